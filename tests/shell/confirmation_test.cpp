// Nothing on the unit is destroyed unasked: deleting a track or the logger, importing over a
// planned track. The question names what will be lost; Cancel, the default, sends nothing;
// the logger's question offers to export it first and comes back afterwards.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "protocol/messages.h"
#include "protocol/records.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

// Treats as destructive any flash erase or write, and any PID_DEVICE_CMD whose second byte is not
// 5; a device command with byte 5, or with no second byte, does not count.
bool ErasesSomething(const std::vector<std::vector<uint8_t>>& requests) {
  for (const std::vector<uint8_t>& request : requests) {
    // Skipping empty requests keeps request[0] from reading past the end.
    if (request.empty()) continue;
    if (request[0] == PID_SFM_ERASE || request[0] == PID_SFM_WRITE) return true;
    if (request[0] == PID_DEVICE_CMD && request.size() > 1 && request[1] != 5) return true;
  }
  return false;
}

// Three logger records on 1 December 2026 from 08:00:00 UTC, a minute apart.
std::vector<LoggerRecord> ThreeRecords() {
  std::vector<LoggerRecord> records(3);
  for (int i = 0; i < 3; ++i) {
    // Fields run year, month, day, hour, minute, second, so record i falls at 08:0i:00 UTC.
    records[i].time = PackDateTime({26, 12, 1, 8, i, 0});
    records[i].latitude = 250000000 + i * 1000;
    records[i].longitude = 1215000000;
  }
  return records;
}

TEST(ConfirmationTest, CancelledTrackDeletionSendsNothing) {
  ShellSession s;
  MainWindow& w = *s.window;
  ASSERT_TRUE(s.ConnectUnit());
  // Emitting the signal lets the submenu set up its items as it does just before it opens; the
  // assertion below checks that track 1's item is enabled afterwards.
  emit w.Menu("deletePlanTrackMenu")->aboutToShow();
  ASSERT_TRUE(w.Action("deletePlanTrack", 0)->isEnabled());
  s.sim.ClearRequests();
  // No answer is queued, so the question is answered with Cancel.
  w.Action("deletePlanTrack", 0)->trigger();
  EXPECT_FALSE(ErasesSomething(s.sim.Requests()));
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
  ASSERT_EQ(s.dialogs.confirmations.size(), 1);
  const Confirmation& asked = s.dialogs.lastConfirmation;
  EXPECT_EQ(asked.question, "Delete planned track 1 on the KV-70?");
  ASSERT_FALSE(asked.lines.isEmpty());
  // The expected point count comes from the plan block's trailer, so it follows whatever track the
  // simulated unit holds.
  const TrackTrailer trailer = ReadTrailer(w.State().PlanBlock(0));
  EXPECT_TRUE(asked.lines[0].startsWith(QStringLiteral("%1 points, ").arg(trailer.pointCount)))
      << asked.lines[0].toStdString();
  EXPECT_TRUE(asked.lines[0].contains(" km, ")) << asked.lines[0].toStdString();
  EXPECT_EQ(asked.proceedCaption, "Delete");
}

TEST(ConfirmationTest, LoggerQuestionNamesRecordsTimesAndLibraryAndOffersExportAndBackup) {
  ShellSession s;
  MainWindow& w = *s.window;
  s.sim.SetLoggerRecords(ThreeRecords());
  s.sim.SetSettings(DeviceSettings{0, 2, 0, 5, 3});  // UTC+01:00
  ASSERT_TRUE(s.ConnectUnit());

  // Cancelled: the logger stays.
  s.sim.ClearRequests();
  w.Action("deleteLoggerAction")->trigger();
  EXPECT_FALSE(ErasesSomething(s.sim.Requests()));
  ASSERT_EQ(s.dialogs.confirmations.size(), 1);
  // The records at 08:00 and 08:02 UTC are shown at 09:00 and 09:02 because the unit's zone is
  // UTC+01:00.
  EXPECT_EQ(s.dialogs.confirmations[0],
            "Delete the data logger on the KV-70?\n"
            "3 records, 2026-12-01 09:00 – 2026-12-01 09:02\n"
            "This cannot be undone.\n"
            "3 records are not in the library yet");
  ASSERT_EQ(s.dialogs.lastConfirmation.offers.size(), 2u);
  EXPECT_EQ(s.dialogs.lastConfirmation.offers[0].caption, "Export to GPX first…");
  EXPECT_EQ(s.dialogs.lastConfirmation.offers[1].caption, "Back up first…");

  // Export first, then delete: the export's dialog comes between the two questions.
  QTemporaryDir folder;
  s.dialogs.paths = {folder.filePath("logger.gpx")};
  // The first answer picks offer 0, the export; the question is then asked again and answered with
  // Proceed.
  s.dialogs.confirmAnswers = {{ConfirmAnswer::Offer, 0}, {ConfirmAnswer::Proceed, -1}};
  w.Action("deleteLoggerAction")->trigger();
  // Three in all: one from the cancelled run, then the question before the export and again after
  // it.
  EXPECT_EQ(s.dialogs.confirmations.size(), 3);
  EXPECT_EQ(s.dialogs.saveRequests.size(), 1);
  EXPECT_TRUE(QFile::exists(folder.filePath("logger.gpx")));
  EXPECT_TRUE(ErasesSomething(s.sim.Requests()));
  // The export's message comes before the deletion's, which shows the export ran before the logger
  // was erased.
  EXPECT_EQ(s.dialogs.messages, (QStringList{"Successfully saved", "Successfully deleted."}));
}

TEST(ConfirmationTest, ImportOverAPlannedTrackAsksFirst) {
  ShellSession s;
  MainWindow& w = *s.window;
  ASSERT_TRUE(s.ConnectUnit());
  QTemporaryDir folder;
  const QString path = folder.filePath("track.bin");
  s.dialogs.paths = {path};
  emit w.Menu("activeTrackRawMenu")->aboutToShow();
  // Saves active track 1's raw data to the path, giving the import below a file to read.
  w.Action("activeTrackRaw", 0)->trigger();
  const std::vector<uint8_t> before = s.sim.ReadFlash(0x8000, 0x4000);

  s.dialogs.paths = {path};
  // Clearing the export's message lets the check below see only what the import reports.
  s.dialogs.messages.clear();
  // With no answer queued, the replace question is answered with Cancel.
  w.Action("importPlanTrack", 0)->trigger();  // planned track 1 holds the demo route
  ASSERT_EQ(s.dialogs.confirmations.size(), 1);
  EXPECT_TRUE(s.dialogs.confirmations[0].startsWith(
      "Planned track 1 on the KV-70 already holds a track. Replace it?"));
  EXPECT_TRUE(s.dialogs.messages.isEmpty());
  // The flash range captured above must be unchanged after the import was cancelled.
  EXPECT_EQ(s.sim.ReadFlash(0x8000, 0x4000), before);
}

// The program's own box: Cancel is the default and the Escape button; the offer and the
// destroying button carry the question's captions.
TEST(ConfirmationTest, TheBoxDefaultsToCancel) {
  QWidget parent;
  QtUserDialogs dialogs(&parent);
  Confirmation question;
  question.question = "Delete the data logger on the KV-70?";
  question.AddLine("3 records");
  question.proceedCaption = "Delete";
  question.AddOffer("Export to GPX first…", [] {});
  QStringList captions;
  bool cancelIsDefault = false;
  // The zero-delay timer fires inside the message box's own event loop, while Confirm below is
  // still waiting for its answer.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* button : box->buttons()) captions << button->text();
    cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel) &&
                      box->escapeButton() == box->button(QMessageBox::Cancel);
    // Clicking the default button is what ends Confirm; the expected Cancel answer follows only if
    // that button is Cancel.
    box->defaultButton()->click();
  });
  EXPECT_EQ(dialogs.Confirm(question).kind, ConfirmAnswer::Cancel);
  EXPECT_TRUE(cancelIsDefault);
  EXPECT_TRUE(captions.contains("Delete"));
  EXPECT_TRUE(captions.contains("Export to GPX first…"));
}

}  // namespace
}  // namespace kv
