#include "maps/tile_scheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <cstdio>
#include <memory>
#include <mutex>

#include "link/app_settings.h"
#include "link/string_table.h"
#include "tiles/tile_answer.h"
#include "tiles/tile_service.h"

namespace kv {
namespace {

constexpr char kScheme[] = "kvtile";

std::mutex clockMutex;
TileService::Clock& GivenClock() {
  static TileService::Clock clock = TileService::SystemClockMs;
  return clock;
}
int64_t TileClockMs() {
  std::lock_guard lock(clockMutex);
  return GivenClock()();
}

// The store and the server's address in force; replaced as a whole when the settings change,
// while fetches still under way finish with the one they began with. A change of the server
// alone keeps the one store: the tiles of the old server that are still being fetched are
// answered to their pages but not stored under the new one.
struct TileSource {
  std::string path;
  std::string urlTemplate;
  int64_t quota = 0;
  std::shared_ptr<TileStore> store;
  std::unique_ptr<TileService> service;
};

class TileSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  explicit TileSchemeHandler(QObject* parent) : QWebEngineUrlSchemeHandler(parent) {
    // Every fetch waits for its server's turn (two at a time); the rest wait here.
    fetchers_.setMaxThreadCount(4);
  }
  ~TileSchemeHandler() override { fetchers_.waitForDone(); }

  std::string Use(const std::string& path, const std::string& urlTemplate, int64_t quota) {
    std::lock_guard lock(mutex_);
    if (source_ && source_->path == path && source_->urlTemplate == urlTemplate &&
        source_->quota == quota) {
      return "";
    }
    auto source = std::make_shared<TileSource>();
    source->path = path;
    source->urlTemplate = urlTemplate;
    source->quota = quota;
    std::string notice;
    if (source_ && source_->path == path && source_->quota == quota) {
      source->store = source_->store;
    } else {
      source->store = std::make_shared<TileStore>(quota);
      // A file that is not the program's store is left as it is: tiles are fetched, none kept.
      if (!source->store->Open(path)) notice = StoreProblemText(*source->store);
      if (const std::string aside = MovedAsideText(*source->store); !aside.empty()) notice = aside;
    }
    source->service = std::make_unique<TileService>(*source->store, urlTemplate, TileClockMs);
    const bool otherServer = !source_ || source_->urlTemplate != urlTemplate;
    source_ = std::move(source);
    if (otherServer) {
      QMetaObject::invokeMethod(
          this, [] { TileSourceWatch::Get().Forget(); }, Qt::QueuedConnection);
    }
    return notice;
  }

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    const QUrl url = job->requestUrl();
    const std::optional<TileKey> key = ParseTilePath(url.path().toStdString());
    std::shared_ptr<TileSource> source = Current();
    if (!key || url.host() != QLatin1String("base") || !source) {
      job->fail(QWebEngineUrlRequestJob::UrlInvalid);
      return;
    }
    std::optional<StoredTile> stale;
    if (std::optional<TileAnswer> answer = source->service->Look(*key, &stale)) {
      Reply(job, *answer);
      return;
    }
    QPointer<QWebEngineUrlRequestJob> waiting(job);
    // The handler outlives its fetches: it waits for them when it goes.
    fetchers_.start([this, source, key = *key, stale = std::move(stale), waiting] {
      auto answer = std::make_shared<TileAnswer>(source->service->Fetch(key, stale));
      // The job belongs to the user-interface thread; it may be gone by now (the view moved).
      QMetaObject::invokeMethod(
          this,
          [this, source, waiting, answer] {
            // A fetch begun for a server the user has since left tells nothing of the new one.
            if (answer->reach != TileAnswer::NotAsked && source == Current()) {
              TileSourceWatch::Get().Note(answer->reach == TileAnswer::Unreachable);
            }
            if (waiting) Reply(waiting.data(), *answer);
          },
          Qt::QueuedConnection);
    });
  }

  static void Reply(QWebEngineUrlRequestJob* job, const TileAnswer& answer) {
    if (answer.source == TileAnswer::Blank) {
      job->fail(QWebEngineUrlRequestJob::RequestFailed);
      return;
    }
    auto* body = new QBuffer(job);
    body->setData(reinterpret_cast<const char*>(answer.data.data()),
                  static_cast<qsizetype>(answer.data.size()));
    job->reply(QByteArray(answer.type), body);
  }

  std::vector<OfflineMapArea> Areas() {
    std::shared_ptr<TileSource> source = Current();
    std::vector<OfflineMapArea> areas;
    if (!source) return areas;
    for (const OfflineMap& map : source->store->OfflineMaps()) {
      areas.push_back(
          {map.west, map.south, map.east, map.north, map.minZoom, map.maxZoom, map.attribution});
    }
    return areas;
  }

 private:
  std::shared_ptr<TileSource> Current() {
    std::lock_guard lock(mutex_);
    return source_;
  }

  std::mutex mutex_;
  std::shared_ptr<TileSource> source_;
  QThreadPool fetchers_;
};

TileSchemeHandler* Handler() {
  static QPointer<TileSchemeHandler> handler;
  if (!handler) handler = new TileSchemeHandler(QCoreApplication::instance());
  return handler.data();
}

}  // namespace

void RegisterTileScheme() {
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void InstallTileScheme(QWebEngineProfile* profile) {
  if (!profile->urlSchemeHandler(kScheme)) profile->installUrlSchemeHandler(kScheme, Handler());
}

std::string UseTileSettings() {
  return Handler()->Use(TileStorePath(), AppSetting(kSettingTileUrl), TileStoreQuota());
}

std::vector<OfflineMapArea> OfflineMapAreas() { return Handler()->Areas(); }

TileSourceWatch& TileSourceWatch::Get() {
  static QPointer<TileSourceWatch> watch;
  if (!watch) watch = new TileSourceWatch(QCoreApplication::instance());
  return *watch;
}

void TileSourceWatch::Note(bool unreachable) {
  if (unreachable == unreachable_) return;
  unreachable_ = unreachable;
  emit Changed(unreachable);
}

std::string PageTileTemplate() {
  // The browser keeps the pictures of a page in a memory cache of its own that outlives the
  // page and answers without asking the handler: each page load names its tiles anew, so
  // that a later view is answered by the store (and a stale tile revalidated).
  static int loads = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%s?load=%d", kPageTileTemplate, ++loads);
  return text;
}

void SetTileClock(TileService::Clock clock) {
  std::lock_guard lock(clockMutex);
  GivenClock() = std::move(clock);
}

}  // namespace kv
