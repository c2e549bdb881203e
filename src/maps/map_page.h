// The bridge between a map window and its page in the embedded browser: navigation with the
// map services handed over before the page's own scripts run, the page-loaded event, running
// a statement, reading an element's inner HTML, and waiting until the browser is idle. The
// browser answers asynchronously and runs the statements of one page in the order given.
// Statements are sent without waiting: a statement the page rejects is reported when its
// answer comes. Reading an element waits for the answer in a local event loop that takes no
// user input and gives up after a time-out, so nothing hangs. (Right after a page has loaded,
// an answer awaited in a local loop can be held back until that loop ends; the page-loaded
// handlers therefore only send.)
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <string>

#include "maps/page_statements.h"

class QWebEngineView;

namespace kv {

class Feedback;

// The outcome of reading an element.
struct PageElement {
  enum Status { Found, Absent, Unreadable };  // Unreadable: no document, or no answer
  Status status = Unreadable;
  std::string html;  // inner HTML, UTF-8
};

// The map services of the settings (routing, place search, elevation); the tiles come from
// the program's own scheme, which asks the tile server of the settings.
MapServices MapServicesFromSettings();

class MapPage : public QObject {
  Q_OBJECT

 public:
  MapPage(QWebEngineView* view, Feedback& feedback, QObject* parent = nullptr);

  // Loads the page file with the given services.
  void Navigate(const QString& path, const MapServices& services);
  // Whether the network was found gone, and the offline maps, for the next Navigate.
  void SetOfflineState(bool offline, const std::vector<OfflineMapArea>& maps) {
    offlineStatement_ = OfflineStatement(offline, maps);
  }

  // A document has finished loading at least once.
  bool HasDocument() const { return loaded_; }

  // Processes pending events (no user input) while the browser is still loading, up to a
  // time-out.
  void WaitBrowserIdle();

  // Runs the statement in the page, after those sent before; when the page rejects it, shows
  // "Debug Msg: execScript(<statement>) fail".
  void RunPageScript(const std::string& statement);

  // The inner HTML of the element with that id.
  PageElement ReadPageElement(const std::string& id);

  // Evaluates an expression in the page and returns its value, or none without an answer.
  std::optional<QVariant> Evaluate(const QString& script);

  // Told of every statement before it runs (tracing and tests).
  void SetStatementObserver(std::function<void(const std::string&)> observer) {
    observer_ = std::move(observer);
  }

  static constexpr int kLoadTimeoutMs = 30000;
  static constexpr int kScriptTimeoutMs = 10000;

 signals:
  // The page has finished loading (the browser's document-complete).
  void DocumentComplete();

 private:
  void PageLoaded();

  QWebEngineView* view_;
  Feedback& feedback_;
  bool loading_ = false;
  bool loaded_ = false;
  std::string offlineStatement_;
  std::function<void(const std::string&)> observer_;
};

}  // namespace kv
