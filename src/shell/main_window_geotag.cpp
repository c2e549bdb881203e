// The main window and geotagging: the Geotag Photos window, opened from the Data Logger menu
// or the Library window, at most once.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/geotag_window.h"
#include "shell/main_window.h"
#include "shell/shell_feedback.h"
#include "shell/user_dialogs.h"

namespace kv {

void MainWindow::onGeotagPhotos() {
  if (geotagWindow_) {
    BringToFront(geotagWindow_);
    return;
  }
  auto* content = new GeotagWindow(*dialogs_);
  content->StopWith(*feedback_);
  geotagWindow_ = mdiArea_->addSubWindow(content);
  geotagWindow_->setAttribute(Qt::WA_DeleteOnClose);
  geotagWindow_->setWindowTitle(content->windowTitle());
  connect(content, &GeotagWindow::ShowOnMapRequested, this,
          [this](const TripSet& set, const std::vector<PhotoMarker>& photos) {
            ShowTripsOnLibraryMap(set, true);
            emit LibraryPhotosShown(photos);
          });
  connect(geotagWindow_, &QObject::destroyed, this, [this] {
    geotagWindow_ = nullptr;
    Action("showGeotagWindowAction")->setVisible(false);
    Action("showGeotagWindowAction")->setChecked(false);
  });
  Action("showGeotagWindowAction")->setVisible(true);
  // As large as it likes, never larger than the area it lies in, and wholly inside it.
  const QSize wanted = QSize(1000, 520).expandedTo(geotagWindow_->minimumSizeHint());
  geotagWindow_->resize(wanted.boundedTo(mdiArea_->viewport()->size()));
  geotagWindow_->move(0, 0);
  BringToFront(geotagWindow_);
}

}  // namespace kv
