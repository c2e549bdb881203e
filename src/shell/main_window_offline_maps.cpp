// Window > Offline Maps…: one window of the offline maps, kept while the program runs.
#include "shell/main_window.h"
#include "shell/offline_maps_window.h"

namespace kv {

void MainWindow::onOfflineMaps() {
  if (!offlineMapsWindow_) {
    offlineMapsWindow_ = new OfflineMapsWindow(this, Dialogs(), Feedback());
    connect(offlineMapsWindow_, &OfflineMapsWindow::MapsChanged, this,
            &MainWindow::OfflineMapsChanged);
  }
  // The store may have changed meanwhile (kvctl).
  offlineMapsWindow_->Refresh();
  offlineMapsWindow_->show();
  offlineMapsWindow_->raise();
  offlineMapsWindow_->activateWindow();
}

}  // namespace kv
