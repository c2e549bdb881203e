// The map services of the tests on 127.0.0.1: tiles, routing, place search and elevation are
// answered by handlers the test gives, every request is recorded, and nothing else is reached.
// One request per connection (the answer closes it); answers carry CORS headers like the real
// services, so a page loaded from a file may read them.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kv::test {

struct HttpRequest {
  std::string method;
  std::string path;  // with the query
  std::string body;
  std::string userAgent;  // the User-Agent header
};

struct HttpAnswer {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
};

class MapServiceServer {
 public:
  using Handler = std::function<HttpAnswer(const HttpRequest&)>;

  explicit MapServiceServer(Handler handler) : handler_(std::move(handler)) {}
  ~MapServiceServer() { Stop(); }
  MapServiceServer(const MapServiceServer&) = delete;
  MapServiceServer& operator=(const MapServiceServer&) = delete;

  bool Start();
  void Stop();
  std::string Url() const;  // "http://127.0.0.1:<port>"

  std::vector<HttpRequest> Requests();
  void SetHandler(Handler handler);

 private:
  void AcceptLoop();
  void Serve(int fd);

  Handler handler_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptThread_;
  std::mutex mutex_;
  std::vector<HttpRequest> requests_;
  std::vector<std::thread> connections_;
};

}  // namespace kv::test
