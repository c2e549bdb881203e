#include "maps/open_map_window.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "agps/url_download.h"
#include "link/app_settings.h"
#include "link/feedback.h"
#include "link/string_table.h"

namespace kv {

QString MapPagePath(const MapHost& host, const char* page) {
  return QDir(host.programFolder).filePath(QStringLiteral("html/") + QString::fromLatin1(page));
}

QMdiSubWindow* OpenMapWindow(const MapHost& host, const MapWindowSpec& spec,
                             const std::function<MapWindow*()>& create) {
  const bool setPoi = spec.messages == OpenMessages::SetPoi;
  const QString path = MapPagePath(host, spec.page);
  if (!QFileInfo(path).isFile()) {
    const std::string text = setPoi ? "Cannot find the file: " : LoadText(kTextFailedOpenFile);
    host.feedback->ShowMessage(text + path.toStdString());
    return nullptr;
  }

  // Without a network the window still opens: the owner's data on this computer stay
  // viewable, on the tiles saved earlier. The probe is for the services that need the
  // internet (routing, search, elevation); the tiles may come from the owner's own network.
  const bool offline = !ProbeConnection(AppSetting(kSettingProbeUrl));
  MapWindow* form = create();
  form->SetServicesOffline(offline);
  QMdiSubWindow* window = host.mdiArea->addSubWindow(form);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(spec.caption);
  form->Navigate(path);
  // The first window fills the area; one opened over a maximized window is maximized too,
  // in front of it.
  bool overMaximized = false;
  for (QMdiSubWindow* other : host.mdiArea->subWindowList()) {
    if (other != window && other->isMaximized()) overMaximized = true;
  }
  if (host.mdiArea->subWindowList().size() == 1 || overMaximized) {
    window->showMaximized();
  } else {
    window->show();
  }
  host.mdiArea->setActiveSubWindow(window);
  return window;
}

}  // namespace kv
