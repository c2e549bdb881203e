// A map tile server on 127.0.0.1 for the tile tests: answers GET /Z/X/Y.png with a small PNG,
// "Cache-Control: max-age=N" and an ETag, and a 304 to a request whose If-None-Match names the
// tile's ETag. Every request is counted and its head kept. It can be stopped and started again
// on the same port (the network gone and back), and told to answer with another body.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kv::test {

// A 1 x 1 PNG picture.
inline const std::string& TinyPng() {
  static const std::string png = [] {
    const unsigned char bytes[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
        0xDA, 0x63, 0x64, 0x60, 0xF8, 0x5F, 0x0F, 0x00, 0x02, 0x87, 0x01, 0x80, 0xEB, 0x47,
        0xBA, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }();
  return png;
}

struct TileServerRequest {
  std::string path;
  std::string head;  // request line and header lines

  // The value of a header (name in any case), or empty.
  std::string Header(const std::string& name) const {
    std::string lowerHead = head, lowerName = name;
    for (std::string* text : {&lowerHead, &lowerName}) {
      std::transform(text->begin(), text->end(), text->begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    const size_t at = lowerHead.find("\r\n" + lowerName + ":");
    if (at == std::string::npos) return "";
    size_t begin = at + 3 + name.size();
    while (begin < head.size() && head[begin] == ' ') ++begin;
    return head.substr(begin, head.find("\r\n", begin) - begin);
  }
};

class TileServer {
 public:
  ~TileServer() { Stop(); }

  // Listens on `port` (0: one the system picks, kept for a later Start).
  bool Start(int port = 0) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) return false;
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(listenFd_);
      listenFd_ = -1;
      return false;
    }
    port_ = ntohs(address.sin_port);
    stopping_ = false;
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
  }
  bool Restart() { return Start(port_); }

  void Stop() {
    if (listenFd_ < 0) return;
    stopping_ = true;
    acceptThread_.join();
    ::close(listenFd_);
    listenFd_ = -1;
    std::vector<std::thread> connections;
    {
      std::lock_guard lock(mutex_);
      connections.swap(connections_);
    }
    for (std::thread& connection : connections) connection.join();
  }

  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string Template() const { return Url() + "/{z}/{x}/{y}.png"; }

  // Answers every tile with `body` (and no ETag) instead of the PNG; empty: the PNG again.
  void SetBody(std::string body) {
    std::lock_guard lock(mutex_);
    body_ = std::move(body);
  }
  void SetMaxAge(int seconds) { maxAge_ = seconds; }
  // Holds each answer back this long, so that requests overlap.
  void SetDelay(int ms) { delayMs_ = ms; }
  // The most requests that were being answered at one moment.
  int MostAtOnce() const { return mostAtOnce_; }

  std::vector<TileServerRequest> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  int Count(int status) {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count(statuses_.begin(), statuses_.end(), status));
  }

 private:
  void AcceptLoop() {
    while (!stopping_) {
      pollfd poller{listenFd_, POLLIN, 0};
      if (::poll(&poller, 1, 20) <= 0) continue;
      const int fd = ::accept(listenFd_, nullptr, nullptr);
      if (fd < 0) continue;
      std::lock_guard lock(mutex_);
      connections_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  void Serve(int fd) {
    std::string data;
    char buffer[4096];
    while (data.find("\r\n\r\n") == std::string::npos && data.size() < 65536) {
      pollfd poller{fd, POLLIN, 0};
      if (::poll(&poller, 1, 5000) <= 0) break;
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      data.append(buffer, static_cast<size_t>(n));
    }
    const size_t headEnd = data.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
      ::close(fd);
      return;
    }
    const int atOnce = ++answering_;
    for (int most = mostAtOnce_;
         atOnce > most && !mostAtOnce_.compare_exchange_weak(most, atOnce);) {
    }
    if (delayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_.load()));
    --answering_;
    TileServerRequest request;
    request.head = data.substr(0, headEnd);
    const size_t pathBegin = request.head.find(' ') + 1;
    request.path = request.head.substr(pathBegin, request.head.find(' ', pathBegin) - pathBegin);
    const std::string etag = "\"tile-" + request.path + "\"";
    std::string body, reply;
    int status = 200;
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
      body = body_.empty() ? TinyPng() : body_;
    }
    const std::string freshness = "\r\nCache-Control: max-age=" + std::to_string(maxAge_.load()) +
                                  "\r\nETag: " + etag +
                                  "\r\nLast-Modified: Mon, 07 Dec 2026 10:00:00 GMT";
    if (request.Header("If-None-Match") == etag) {
      status = 304;
      reply = "HTTP/1.1 304 Not Modified" + freshness + "\r\nConnection: close\r\n\r\n";
    } else {
      reply = "HTTP/1.1 200 OK" + freshness +
              "\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(body.size()) +
              "\r\nConnection: close\r\n\r\n" + body;
    }
    {
      std::lock_guard lock(mutex_);
      statuses_.push_back(status);
    }
    for (size_t sent = 0; sent < reply.size();) {
      const ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
    pollfd poller{fd, POLLIN, 0};
    while (::poll(&poller, 1, 1000) > 0 && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
    }
    ::close(fd);
  }

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> maxAge_{1};
  std::atomic<int> delayMs_{0};
  std::atomic<int> answering_{0};
  std::atomic<int> mostAtOnce_{0};
  std::thread acceptThread_;
  std::mutex mutex_;
  std::string body_;
  std::vector<TileServerRequest> requests_;
  std::vector<int> statuses_;
  std::vector<std::thread> connections_;
};

}  // namespace kv::test
