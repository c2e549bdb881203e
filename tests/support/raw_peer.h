// The far end of a pseudo-terminal, read and written directly by a test: the program's side
// opens Path() like a unit's port.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

class RawPeer {
 public:
  RawPeer() {
    int slave = -1;
    char name[128];
    EXPECT_EQ(openpty(&master_, &slave, name, nullptr, nullptr), 0);
    path_ = name;
    ::close(slave);
  }
  ~RawPeer() { Close(); }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  const std::string& Path() const { return path_; }

  void Write(const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
      if (n > 0) done += static_cast<size_t>(n);
    }
  }
  void Write(const std::string& text) { Write(std::vector<uint8_t>(text.begin(), text.end())); }

  // What arrives until `count` bytes have come or `ms` pass.
  std::vector<uint8_t> Read(int ms, size_t count = SIZE_MAX) {
    std::vector<uint8_t> out;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (out.size() < count && std::chrono::steady_clock::now() < deadline) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
        uint8_t buffer[4096];
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) out.insert(out.end(), buffer, buffer + n);
      }
    }
    return out;
  }

  // The unit goes away: the program's side sees the port hang up.
  void Close() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

 private:
  int master_ = -1;
  std::string path_;
};

}  // namespace kv
