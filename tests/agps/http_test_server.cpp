#include "http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace kv::test {
namespace {

bool SendAll(int fd, const char* data, size_t count) {
  while (count > 0) {
    // MSG_NOSIGNAL turns a write to a closed peer into a failed send instead of SIGPIPE. A return
    // of 0 also counts as failure.
    ssize_t n = ::send(fd, data, count, MSG_NOSIGNAL);
    if (n <= 0) return false;
    data += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

// The request head, up to the blank line.
std::string ReadHead(int fd) {
  std::string head;
  char c;
  // Reads one byte at a time so that nothing past the head is consumed. It stops at 8192 bytes or
  // on a failed recv, so the head may lack its blank line.
  while (head.size() < 8192 && ::recv(fd, &c, 1, 0) == 1) {
    head += c;
    if (head.size() >= 4 && head.compare(head.size() - 4, 4, "\r\n\r\n") == 0) break;
  }
  return head;
}

}  // namespace

bool HttpTestServer::Start() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  // The port is left 0 from the zeroed address, so the kernel picks one, and getsockname reads it
  // back into port_.
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listenFd_, 16) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    return false;
  }
  port_ = ntohs(address.sin_port);
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void HttpTestServer::Stop() {
  std::call_once(stopOnce_, [this] { StopOnce(); });
}

void HttpTestServer::StopOnce() {
  if (listenFd_ < 0) return;
  stopping_ = true;
  ::shutdown(listenFd_, SHUT_RDWR);  // wakes accept()
  if (acceptThread_.joinable()) acceptThread_.join();
  ::close(listenFd_);
  std::vector<std::thread> connections;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The threads are taken out under the lock and joined outside it, because Serve locks mutex_
    // itself and would block on a join made while holding it.
    connections.swap(connections_);
  }
  for (auto& t : connections) t.join();
}

std::string HttpTestServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void HttpTestServer::SetRoute(const std::string& path, Route route) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = std::move(route);
}

int HttpTestServer::Hits(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  return hits_[path];
}

std::string HttpTestServer::LastHead(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  return heads_[path];
}

size_t HttpTestServer::BytesSent(const std::string& path) {
  std::lock_guard<std::mutex> lock(mutex_);
  return sent_[path];
}

void HttpTestServer::AcceptLoop() {
  while (!stopping_) {
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) {
      // Failed accepts are retried, except once stopping_ is set by StopOnce.
      if (stopping_) return;
      continue;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    connections_.emplace_back([this, fd] { Serve(fd); });
  }
}

void HttpTestServer::Serve(int fd) {
  const std::string head = ReadHead(fd);
  const size_t methodEnd = head.find(' ');
  const size_t pathEnd = head.find(' ', methodEnd + 1);
  if (methodEnd == std::string::npos || pathEnd == std::string::npos) {
    ::close(fd);
    return;
  }
  const std::string method = head.substr(0, methodEnd);
  const std::string path = head.substr(methodEnd + 1, pathEnd - methodEnd - 1);
  Route route;
  bool found;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++hits_[path];
    heads_[path] = head;
    auto it = routes_.find(path);
    found = it != routes_.end();
    if (found) route = it->second;
  }
  // An unknown path gets a default Route with status 404. It is still counted in hits_ and heads_.
  if (!found) route.status = 404;
  const std::string length =
      route.endless ? "" : "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
  const std::string reply =
      "HTTP/1.1 " + std::to_string(route.status) + (route.status == 200 ? " OK" : " Error") +
      "\r\nContent-Type: application/octet-stream\r\n" + length + "Connection: close\r\n\r\n";
  bool ok = SendAll(fd, reply.data(), reply.size());
  if (ok && method == "GET" && !route.body.empty()) {
    const size_t end =
        route.endless ? std::string::npos : std::min(route.cutAfter, route.body.size());
    const size_t piece = route.chunk ? route.chunk : route.body.size();
    bool midwayDone = !route.midway && !route.stallMidway;
    for (size_t sent = 0; ok && sent < end && !stopping_;) {
      // The modulo restarts the body from its start, which is what makes an endless route repeat.
      const size_t at = sent % route.body.size();
      const size_t n = std::min({piece, end - sent, route.body.size() - at});
      ok = SendAll(fd, route.body.data() + at, n);
      if (ok) {
        sent += n;
        std::lock_guard<std::mutex> lock(mutex_);
        sent_[path] += n;
      }
      // Fires once at half the body. For 107520 bytes in 8192-byte chunks that is after the
      // seventh chunk, since 57344 x 2 >= 107520.
      if (!midwayDone && sent * 2 >= route.body.size()) {
        midwayDone = true;
        if (route.midway) route.midway();
        if (route.stallMidway) {
          pollfd gone{fd, POLLRDHUP, 0};
          ::poll(&gone, 1, 60000);
          break;
        }
      }
      if (route.chunkDelayMs > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(route.chunkDelayMs));
      }
    }
  }
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

}  // namespace kv::test
