// A small HTTP/1.1 server on 127.0.0.1 for the download tests. Each path answers with its
// configured body; a body can be sent slowly, cut short, or run a hook half-way through.
// One thread per connection, so a client can make other requests while a download runs.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kv::test {

class HttpTestServer {
 public:
  struct Route {
    std::string body;
    int status = 200;
    size_t cutAfter = std::string::npos;  // close after this many body bytes (length stays whole)
    size_t chunk = 0;                     // send in pieces of this size (0: all at once)
    int chunkDelayMs = 0;                 // pause after each piece
    std::function<void()> midway;         // run once when half the body has been sent
    bool stallMidway = false;             // half-way, send nothing more until the client goes
    bool endless = false;  // no length; the body is sent again and again until the client goes
  };

  HttpTestServer() = default;
  ~HttpTestServer() { Stop(); }
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  bool Start();  // listens on a port the system picks
  // Stops listening (later connections are refused) and waits for open connections to end.
  void Stop();
  std::string Url() const;  // "http://127.0.0.1:<port>"

  void SetRoute(const std::string& path, Route route);
  // Requests received for `path` (any method).
  int Hits(const std::string& path);
  // The head (request line and header lines) of the last request for `path`.
  std::string LastHead(const std::string& path);
  // Body bytes sent for `path`, over all requests.
  size_t BytesSent(const std::string& path);

 private:
  void StopOnce();
  void AcceptLoop();
  void Serve(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::once_flag stopOnce_;
  std::thread acceptThread_;
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> hits_;
  std::map<std::string, std::string> heads_;
  std::map<std::string, size_t> sent_;
  std::vector<std::thread> connections_;
};

}  // namespace kv::test
