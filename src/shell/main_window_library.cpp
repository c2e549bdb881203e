// The main window and the trip library: the Library window, the sync after each connect and
// the library's line in the logger's delete question.
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "library/library_sync.h"
#include "link/string_table.h"
#include "shell/library_window.h"
#include "shell/main_window.h"
#include "shell/shell_feedback.h"
#include "shell/sync_progress.h"
#include "shell/unit_overview.h"
#include "shell/user_dialogs.h"

namespace kv {

void MainWindow::onLibrary() {
  if (libraryWindow_) {
    BringToFront(libraryWindow_);
    return;
  }
  auto* content = new LibraryWindow(*dialogs_, *feedback_);
  libraryWindow_ = mdiArea_->addSubWindow(content);
  libraryWindow_->setAttribute(Qt::WA_DeleteOnClose);
  libraryWindow_->setWindowTitle(content->windowTitle());
  connect(libraryWindow_, &QObject::destroyed, this, [this] {
    libraryWindow_ = nullptr;
    Action("showLibraryWindowAction")->setVisible(false);
    Action("showLibraryWindowAction")->setChecked(false);
  });
  Action("showLibraryWindowAction")->setVisible(true);
  // A new choice is read and handed over only while the Library Map is open to draw it.
  content->SetMapFollows([this] { return MapWindowOf(MapKind::LibraryMap) != nullptr; });
  connect(content, &LibraryWindow::ShowOnMapRequested, this,
          [this](const TripSet& set) { ShowTripsOnLibraryMap(set, true); });
  connect(content, &LibraryWindow::GeotagRequested, this, &MainWindow::onGeotagPhotos);
  connect(content, &LibraryWindow::SyncRequested, this, &MainWindow::onSyncLibrary);
  content->ButtonSync->setEnabled(state_.linked);
  connect(this, &MainWindow::unitChanged, content,
          [this, content] { content->ButtonSync->setEnabled(state_.linked); });
  connect(content, &LibraryWindow::ShowHeatRequested, this,
          [this](const QString& heat, const QString& trips) {
            OpenMapWindow(MapKind::LibraryMap);
            if (MapWindowOf(MapKind::LibraryMap)) emit LibraryHeatShown(heat, trips);
          });
  connect(content, &LibraryWindow::TripsChosen, this,
          [this](const TripSet& set) { ShowTripsOnLibraryMap(set, false); });
  // As large as it likes, but never larger than the area it lies in.
  const QSize wanted = QSize(900, 420).expandedTo(libraryWindow_->minimumSizeHint());
  libraryWindow_->resize(wanted.boundedTo(mdiArea_->viewport()->size()));
  libraryWindow_->move(0, 0);
  BringToFront(libraryWindow_);
}

void MainWindow::SyncLibraryAfterConnect() {
  if (!LibrarySyncEnabled() || (state_.reported.info && state_.loggerRecordCount == 0)) return;
  SyncLibraryNow();
}

void MainWindow::onSyncLibrary() {
  if (state_.linked) SyncLibraryNow();
}

void MainWindow::SyncLibraryNow() {
  if (!state_.reported.info) {
    // A unit that did not say which it is: the library is not even opened.
    SyncResult unreported;
    unreported.outcome = SyncOutcome::UnitNotReported;
    feedback_->ShowMessage(SyncResultText(unreported));
    return;
  }
  Library library;
  library.WaitWith(*feedback_);
  LibraryFault fault;
  // Only the records the library lacks are read; a long read shows its progress and Cancel.
  SyncProgress progress(this, *feedback_, tr("Bringing the trip library up to date…"));
  if (!library.Open(LibraryPath(), Library::Check::Full, &fault, Library::Access::Write)) {
    if (fault.kind != LibraryFault::None) {
      libraryStatus->clear();
      dialogs_->Show(QString::fromStdString(LibraryFaultText(fault)));
    }
    return;
  }
  overview_->ShowSyncing(true);
  const SyncResult result = SyncLibrary(state_, library, progress);
  overview_->ShowSyncing(false);
  auto reload = [this] {
    if (!libraryWindow_) return;
    if (auto* content = qobject_cast<LibraryWindow*>(libraryWindow_->widget())) content->Reload();
  };
  switch (result.outcome) {
    case SyncOutcome::Synced:
      libraryStatus->setText(
          tr("Library: %1 new records, %2 trips")
              .arg(QString::fromStdString(GroupedNumber(result.counts.newRecords)))
              .arg(QString::fromStdString(GroupedNumber(result.counts.trips))));
      progress.Tell({});
      reload();
      return;
    case SyncOutcome::LibraryFailed:
      libraryStatus->clear();
      progress.Tell({});
      dialogs_->Show(QString::fromStdString(SyncResultText(result)));
      return;
    case SyncOutcome::UnitNotReported:
    case SyncOutcome::LoggerUnread:
    case SyncOutcome::Stopped: {
      // What was read is kept: the window shows it. A unit pulled out is told once: what
      // stopped, what the library holds, and that the next sync goes on from there.
      const bool gone = unitLost_ || (state_.Comm() && state_.Comm()->HungUp());
      progress.Tell(gone ? tr("The KV-70 was disconnected, so the sync stopped. The library "
                              "keeps the %1 new records read before (%2 trips in all); the next "
                              "sync goes on from there.")
                               .arg(QString::fromStdString(GroupedNumber(result.counts.newRecords)))
                               .arg(QString::fromStdString(GroupedNumber(result.counts.trips)))
                               .toStdString()
                         : SyncResultText(result),
                    gone);
      if (result.counts.newRecords > 0) reload();
      return;
    }
  }
}

void MainWindow::ShowTripsOnLibraryMap(const TripSet& set, bool open) {
  if (open) OpenMapWindow(MapKind::LibraryMap);
  if (MapWindowOf(MapKind::LibraryMap)) emit LibraryTripsShown(set);
}

QString MainWindow::LibraryCoverageLine() {
  Library library;
  library.WaitWith(*feedback_);
  LibraryFault fault;
  const bool exists = QFile::exists(QString::fromStdString(LibraryPath()));
  std::string text;
  if ((exists &&
       !library.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read)) ||
      !LibraryCoverageText(state_, exists ? &library : nullptr, *feedback_, &text, &fault)) {
    if (fault.kind != LibraryFault::None) {
      dialogs_->Show(QString::fromStdString(LibraryFaultText(fault)));
    }
    return {};
  }
  return QString::fromStdString(text);
}

}  // namespace kv
