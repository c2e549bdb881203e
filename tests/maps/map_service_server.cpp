/*
 * Serves HTTP on a loopback port chosen by the system. Start binds, listens and starts a thread
 * that accepts connections and gives each its own thread, which reads one request, records it and
 * answers through the handler. Stop ends that accept loop first, then joins the connection threads
 * taken from the shared list. mutex_ guards the handler, the recorded requests and that list,
 * since connection threads and the test touch them at once.
 */
#include "maps/map_service_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace kv::test {
namespace {

// At most 4 MiB is read per request. Anything longer is cut there and served with what arrived.
constexpr size_t kMaxRequestBytes = 4 << 20;

std::string StatusText(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 404:
      return "Not Found";
    default:
      return "Error";
  }
}

// send may write only part of the data, so it is called until everything is out. MSG_NOSIGNAL
// keeps a peer that has closed from raising SIGPIPE; an error or a zero-byte send returns false.
bool SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Header names are matched in any case by lowering the whole head. 17 is the length of
// "\r\ncontent-length:", so strtoul starts right after the colon and skips the spaces. With no
// such header the body length is 0.
size_t ContentLength(const std::string& head) {
  std::string lower = head;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  return std::strtoul(lower.c_str() + at + 17, nullptr, 10);
}

}  // namespace

bool MapServiceServer::Start() {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenFd_ < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port. getsockname reads it back for port_ and Url.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 64) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listenFd_);
    // With the descriptor back at -1, a later Stop, including the destructor's, returns at once.
    listenFd_ = -1;
    return false;
  }
  port_ = ntohs(address.sin_port);
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void MapServiceServer::Stop() {
  if (listenFd_ < 0) return;
  // The accept loop's poll times out every 50 ms, so it sees the flag soon and the join returns.
  stopping_ = true;
  acceptThread_.join();
  ::close(listenFd_);
  listenFd_ = -1;
  // The accept thread is joined by now, so no new threads are added. The list is swapped out under
  // the lock and joined outside it, because each Serve takes that same mutex to record its
  // request.
  std::vector<std::thread> connections;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    connections.swap(connections_);
  }
  for (std::thread& connection : connections) connection.join();
}

std::string MapServiceServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<HttpRequest> MapServiceServer::Requests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

void MapServiceServer::SetHandler(Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handler_ = std::move(handler);
}

void MapServiceServer::AcceptLoop() {
  while (!stopping_) {
    pollfd poller{listenFd_, POLLIN, 0};
    if (::poll(&poller, 1, 50) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    // Connection threads are only joined by Stop.
    connections_.emplace_back([this, fd] { Serve(fd); });
  }
}

void MapServiceServer::Serve(int fd) {
  std::string data;
  size_t headEnd = std::string::npos;
  char buffer[8192];
  // The head, then as much body as it announces.
  while (data.size() < kMaxRequestBytes) {
    // Reading stops once the data holds the head, the four-byte blank line and the announced body.
    // A 100-byte head with Content-Length 10 ends at 114 bytes. Five seconds of silence or a
    // closed peer also end it.
    if (headEnd != std::string::npos &&
        data.size() >= headEnd + 4 + ContentLength(data.substr(0, headEnd))) {
      break;
    }
    pollfd poller{fd, POLLIN, 0};
    if (::poll(&poller, 1, 5000) <= 0) break;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    data.append(buffer, static_cast<size_t>(n));
    if (headEnd == std::string::npos) headEnd = data.find("\r\n\r\n");
  }
  // Without a complete head the connection is closed with no answer and nothing recorded.
  if (headEnd == std::string::npos) {
    ::close(fd);
    return;
  }
  HttpRequest request;
  const std::string head = data.substr(0, headEnd);
  // "GET /tiles/1/2/3.png HTTP/1.1" splits at its first two spaces into method "GET" and path
  // "/tiles/1/2/3.png", query included.
  const size_t methodEnd = head.find(' ');
  const size_t pathEnd = head.find(' ', methodEnd + 1);
  request.method = head.substr(0, methodEnd);
  request.path = head.substr(methodEnd + 1, pathEnd - methodEnd - 1);
  request.body = data.substr(headEnd + 4);
  // Unlike Content-Length, this match is case-sensitive. 14 is the length of "\r\nUser-Agent: ".
  if (size_t at = head.find("\r\nUser-Agent: "); at != std::string::npos) {
    const size_t begin = at + 14;
    request.userAgent = head.substr(begin, head.find("\r\n", begin) - begin);
  }

  HttpAnswer answer;
  // Preflight requests get 204 with no type and an empty body. They are neither recorded nor
  // passed to the handler.
  if (request.method == "OPTIONS") {
    answer.status = 204;
    answer.contentType.clear();
  } else {
    Handler handler;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
      // The handler is copied under the lock and called outside it, so a slow answer does not hold
      // the mutex.
      handler = handler_;
    }
    answer = handler ? handler(request) : HttpAnswer{404, "text/plain", "no handler"};
  }
  std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                      StatusText(answer.status) +
                      "\r\nAccess-Control-Allow-Origin: *"
                      "\r\nAccess-Control-Allow-Methods: GET, POST, HEAD, OPTIONS"
                      "\r\nAccess-Control-Allow-Headers: Content-Type, Accept"
                      "\r\nCache-Control: no-store"
                      "\r\nConnection: close";
  if (!answer.contentType.empty()) reply += "\r\nContent-Type: " + answer.contentType;
  reply += "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n\r\n";
  // HEAD keeps the body's Content-Length but not the body.
  if (request.method != "HEAD") reply += answer.body;
  SendAll(fd, reply);
  ::shutdown(fd, SHUT_WR);
  // Let the client read the answer before the socket goes.
  pollfd poller{fd, POLLIN, 0};
  // Drains what the client still sends until it closes or stays silent for a second. Closing with
  // unread data could reset the connection before the answer is read.
  while (::poll(&poller, 1, 1000) > 0 && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
  }
  ::close(fd);
}

}  // namespace kv::test
