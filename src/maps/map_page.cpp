#include "maps/map_page.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <memory>

#include "link/app_settings.h"
#include "link/feedback.h"
#include "maps/tile_scheme.h"

namespace kv {
MapServices MapServicesFromSettings() {
  return MapServices{PageTileTemplate(), AppSetting(kSettingRoutingUrl),
                     AppSetting(kSettingGeocodeUrl), AppSetting(kSettingElevationUrl)};
}

MapPage::MapPage(QWebEngineView* view, Feedback& feedback, QObject* parent)
    : QObject(parent), view_(view), feedback_(feedback) {
  // The pages are local files that draw with online services.
  view_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  // Tile servers' usage policies ask every client to name itself.
  view_->page()->profile()->setHttpUserAgent(QString::fromStdString(ProgramUserAgent()));
  InstallTileScheme(view_->page()->profile());
  connect(view_, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
  connect(view_, &QWebEngineView::loadFinished, this, [this](bool) { PageLoaded(); });
}

void MapPage::PageLoaded() {
  loading_ = false;
  loaded_ = true;
  // Out of the browser's own event.
  QTimer::singleShot(0, this, &MapPage::DocumentComplete);
}

void MapPage::Navigate(const QString& path, const MapServices& services) {
  // Runs before the page's own scripts, which take their service addresses from it.
  QWebEngineScript script;
  script.setName(QStringLiteral("kvconfig-services"));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setSourceCode(QString::fromStdString(ServicesStatement(services) + offlineStatement_));
  QWebEngineScriptCollection& scripts = view_->page()->scripts();
  for (const QWebEngineScript& old : scripts.find(script.name())) scripts.remove(old);
  scripts.insert(script);
  loading_ = true;
  view_->setUrl(QUrl::fromLocalFile(path));
}

void MapPage::WaitBrowserIdle() {
  if (loading_) {
    QEventLoop loop;
    QTimer::singleShot(kLoadTimeoutMs, &loop, &QEventLoop::quit);
    auto finished = connect(view_, &QWebEngineView::loadFinished, &loop, &QEventLoop::quit);
    if (loading_) loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(finished);
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

std::optional<QVariant> MapPage::Evaluate(const QString& script) {
  // The answer may come after the time-out, when this frame is gone: it only touches `answer`.
  struct Answer {
    bool done = false;
    QVariant value;
    QPointer<QEventLoop> loop;
  };
  auto answer = std::make_shared<Answer>();
  QEventLoop loop;
  answer->loop = &loop;
  view_->page()->runJavaScript(script, [answer](const QVariant& value) {
    answer->done = true;
    answer->value = value;
    if (answer->loop) answer->loop->quit();
  });
  if (!answer->done) {
    QTimer::singleShot(kScriptTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  answer->loop = nullptr;
  if (!answer->done) return std::nullopt;
  return answer->value;
}

void MapPage::RunPageScript(const std::string& statement) {
  if (observer_) observer_(statement);
  // The statement's own completion value is not the page's business; a thrown error or a
  // syntax error leaves `true` unreturned.
  const QString script = QStringLiteral("try{") + QString::fromStdString(statement) +
                         QStringLiteral("\n;true}catch(e){false}");
  Feedback* feedback = &feedback_;
  // A page that closes answers its pending statements with nothing; by then the window and
  // the feedback it reports through may be gone, so the report goes only while the page lives.
  QPointer<MapPage> page(this);
  view_->page()->runJavaScript(script, [page, feedback, statement](const QVariant& result) {
    if (!page || (result.typeId() == QMetaType::Bool && result.toBool())) return;
    // Shown from the application's own loop, not from within the browser's answer.
    QTimer::singleShot(0, page, [feedback, statement] {
      feedback->ShowMessage("Debug Msg: execScript(" + statement + ") fail");
    });
  });
}

PageElement MapPage::ReadPageElement(const std::string& id) {
  PageElement element;
  if (!loaded_) return element;
  const QString script =
      QStringLiteral("(function(){var e=document.getElementById(") +
      QString::fromStdString(JsStringLiteral(id)) +
      QStringLiteral(");return e?{found:true,html:e.innerHTML}:{found:false};})()");
  std::optional<QVariant> result = Evaluate(script);
  if (!result || result->typeId() != QMetaType::QVariantMap) return element;
  const QVariantMap map = result->toMap();
  if (!map.value(QStringLiteral("found")).toBool()) {
    element.status = PageElement::Absent;
    return element;
  }
  element.status = PageElement::Found;
  element.html = map.value(QStringLiteral("html")).toString().toStdString();
  return element;
}

}  // namespace kv
