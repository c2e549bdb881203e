/*
 * Builds the one environment the map tests share. The constructor draws the fixture tile and
 * starts the loopback server with Answer as its handler. It then points the program's service URLs
 * at the server through environment variables, starts the simulated unit and shows a main window
 * with an MDI area. Answer runs on the server's connection threads, so the heights and route
 * answer it reads share mutex_ with their setters. The page helpers evaluate script in a form's
 * page and wait by processing events.
 */
#include "maps/map_test_env.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "maps/slot_combo_box.h"
#include "protocol/connection.h"

namespace kv::test {
namespace {

// Set by Create and cleared by Destroy. Get dereferences it unchecked.
MapTestEnv* instance = nullptr;

// A calm fixture tile: land colour, a grid and a river, so screenshots show where tiles are.
std::string TilePng() {
  // Drawn once by the constructor and sent for every tile request.
  QImage tile(256, 256, QImage::Format_RGB32);
  tile.fill(QColor(0xee, 0xf0, 0xe6));
  QPainter painter(&tile);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0xd7, 0xdc, 0xcf), 1));
  for (int i = 0; i < 256; i += 32) {
    painter.drawLine(i, 0, i, 255);
    painter.drawLine(0, i, 255, i);
  }
  painter.setPen(QPen(QColor(0xa9, 0xc8, 0xe8), 10));
  painter.drawLine(0, 200, 255, 120);
  painter.setPen(QPen(QColor(0xff, 0xff, 0xff), 6));
  painter.drawLine(60, 0, 100, 255);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  tile.save(&buffer, "PNG");
  return bytes.toStdString();
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

MapTestEnv& MapTestEnv::Get() { return *instance; }

void MapTestEnv::Create() { instance = new MapTestEnv(); }

void MapTestEnv::Destroy() {
  delete instance;
  instance = nullptr;
}

MapTestEnv::MapTestEnv() {
  dialogs_.confirmDefault = {ConfirmAnswer::Proceed, -1};
  tilePng_ = TilePng();
  routeAnswer_ = Fixture("route_roads.json");
  server_ = std::make_unique<MapServiceServer>([this](const HttpRequest& r) { return Answer(r); });
  server_->Start();
  const std::string url = server_->Url();
  // The URLs carry the port chosen in Start, so they can only be set after it.
  setenv("KVCONFIG_PROBE_URL", (url + "/probe").c_str(), 1);
  setenv("KVCONFIG_TILE_URL", (url + "/tiles/{z}/{x}/{y}.png").c_str(), 1);
  setenv("KVCONFIG_ROUTING_URL", (url + "/route/v1").c_str(), 1);
  setenv("KVCONFIG_GEOCODE_URL", (url + "/search").c_str(), 1);
  setenv("KVCONFIG_ELEVATION_URL", (url + "/elevation").c_str(), 1);

  sim::SimOptions options;
  options.answerReady = true;
  sim_ = std::make_unique<sim::Kv70Sim>(options);
  sim_->Start();
  // The simulated unit's port is the only one listed and is selected, so Connect links to it.
  state_.portNames = {sim_->PortPath()};
  state_.selectedPort = 0;

  window_ = std::make_unique<QMainWindow>();
  mdiArea_ = new QMdiArea(window_.get());
  window_->setCentralWidget(mdiArea_);
  window_->resize(1000, 640);
  window_->show();
}

MapHost MapTestEnv::Host() {
  return MapHost{&state_, &feedback_, &dialogs_, mdiArea_, QStringLiteral(KV_BINARY_DIR)};
}

bool MapTestEnv::Connect() {
  // When already linked, the link is dropped first so each call connects afresh.
  if (state_.linked) Disconnect(state_);
  return kv::Connect(state_, feedback_);
}

void MapTestEnv::SetHeights(std::map<int32_t, int> heights) {
  std::lock_guard<std::mutex> lock(mutex_);
  heights_ = std::move(heights);
}

void MapTestEnv::SetRouteAnswer(std::string json) {
  std::lock_guard<std::mutex> lock(mutex_);
  routeAnswer_ = std::move(json);
}

HttpAnswer MapTestEnv::Answer(const HttpRequest& request) {
  // HEAD requests and the probe are answered before the lock is taken.
  if (request.method == "HEAD" || StartsWith(request.path, "/probe")) {
    return {200, "text/plain", "ok"};
  }
  // tilePng_ is only written in the constructor, so it is read without the lock.
  if (StartsWith(request.path, "/tiles/")) return {200, "image/png", tilePng_};
  std::lock_guard<std::mutex> lock(mutex_);
  if (StartsWith(request.path, "/route/v1/")) return {200, "application/json", routeAnswer_};
  if (StartsWith(request.path, "/search")) return {200, "application/json", "[]"};
  // Each location is matched by its latitude rounded to 1e-7 degrees, so 25.0331 looks up
  // 250331000. Unknown latitudes get 0, and the results keep the order of the locations.
  if (StartsWith(request.path, "/elevation")) {
    const QJsonObject body =
        QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    QJsonArray results;
    for (const QJsonValue& location : body.value("locations").toArray()) {
      const double latitude = location.toObject().value("latitude").toDouble();
      const auto e7 = static_cast<int32_t>(std::lround(latitude * 1e7));
      auto found = heights_.find(e7);
      QJsonObject result;
      result.insert("elevation", found == heights_.end() ? 0 : found->second);
      results.append(result);
    }
    QJsonObject answer;
    answer.insert("results", results);
    return {200, "application/json", QJsonDocument(answer).toJson().toStdString()};
  }
  return {404, "text/plain", "not here"};
}

void MapTestEnv::WaitForPage(MapWindow* form) {
  auto* combo = form->findChild<SlotComboBox*>();
  WaitUntil([&] { return form->Page().HasDocument() && combo && !combo->isHidden(); });
}

void MapTestEnv::Screenshot(MapWindow* form, const QString& name, QWidget* window) {
  WaitUntil([&] {
    return PageValue(form, "document.querySelectorAll('.leaflet-tile-loaded').length > 0") ==
           "true";
  });
  // Tiles fade in; give the compositor a moment to paint the last frame.
  QTest::qWait(600);
  const QString folder = QStringLiteral(KV_BINARY_DIR "/screenshots");
  QDir().mkpath(folder);
  (window ? window : window_.get())->grab().save(folder + "/" + name + ".png");
}

std::vector<std::string> MapTestEnv::TakeMessages() {
  std::vector<std::string> messages;
  // The swap leaves the recorded messages empty. The recorded events are also cleared but not
  // returned.
  messages.swap(feedback_.messages);
  feedback_.events.clear();
  return messages;
}

std::string PageValue(MapWindow* form, const std::string& expression) {
  // Wrapping the expression in String() makes every value text, so a true test compares as "true".
  // No answer from the page gives "<no answer>".
  auto value = form->Page().Evaluate(QString::fromStdString("String(" + expression + ")"));
  return value ? value->toString().toStdString() : "<no answer>";
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  return QTest::qWaitFor(condition, timeoutMs);
}

StatementLog::StatementLog(MapWindow* form) : form(form) {
  form->Page().SetStatementObserver([this](const std::string& s) { statements.push_back(s); });
}

// Removes the observer, so the page stops calling into a log that no longer exists.
StatementLog::~StatementLog() { form->Page().SetStatementObserver(nullptr); }

std::string Fixture(const std::string& name) {
  // A fixture that cannot be opened yields empty text.
  std::ifstream file(std::string(KV_TEST_DATA) + "/maps/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace kv::test
