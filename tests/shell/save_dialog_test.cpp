// The save dialog of every export: a title that says what is saved, the file type in the
// user's words, and a proposed name of the unit, the content and today's date; a name chosen
// once is proposed again unless the exporter asks for an empty one.
#include "shell/save_dialog.h"

#include <gtest/gtest.h>

#include <QDate>

#include "recording_dialogs.h"

namespace kv {
namespace {

struct SaveCase {
  const char* content;
  const char* extension;
  const char* title;
  const char* filter;
};

TEST(SaveDialogTest, TitleFilterAndDatedNameSayWhatIsSaved) {
  const SaveCase cases[] = {
      {"logger", "gpx", "Export the data logger", "GPX files (*.gpx)"},
      {"logger", "txt", "Export the data logger", "NMEA text files (*.txt)"},
      {"active-tracks", "kml", "Export the active tracks", "KML files (*.kml)"},
      {"trips", "csv", "Export the chosen trips", "CSV files (*.csv)"},
  };
  const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  for (const SaveCase& c : cases) {
    testing::RecordingDialogs dialogs;
    dialogs.paths = {QStringLiteral("/tmp/chosen.") + c.extension};
    const ChooseSaveFile choose = SaveDialog(dialogs, nullptr, c.content);
    EXPECT_EQ(choose({"ignored|*.x", c.extension, false}),
              std::string("/tmp/chosen.") + c.extension);
    EXPECT_EQ(dialogs.saveTitles, QStringList{c.title}) << c.content;
    EXPECT_EQ(
        dialogs.saveRequests,
        QStringList{
            QStringLiteral("%1|%2|KV70-%3-%4.%2").arg(c.filter, c.extension, c.content, today)});
  }
}

TEST(SaveDialogTest, TheLastNameChosenIsProposedAgainUnlessAnEmptyOneIsAsked) {
  testing::RecordingDialogs dialogs;
  QString lastName;
  const ChooseSaveFile choose = SaveDialog(dialogs, &lastName, "logger");
  dialogs.paths = {"/tmp/mine.gpx", "/tmp/again.gpx", ""};
  choose({"", "gpx", false});
  choose({"", "gpx", false});
  choose({"", "gpx", true});
  ASSERT_EQ(dialogs.saveRequests.size(), 3);
  EXPECT_TRUE(dialogs.saveRequests[1].endsWith("|/tmp/mine.gpx"));
  EXPECT_TRUE(dialogs.saveRequests[2].contains("|KV70-logger-"));
  EXPECT_EQ(lastName, "/tmp/again.gpx") << "a cancelled dialog keeps the last name";
}

}  // namespace
}  // namespace kv
