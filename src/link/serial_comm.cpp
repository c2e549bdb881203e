#include "link/serial_comm.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "link/trace.h"

namespace kv {
namespace {

constexpr auto kPumpSlice = std::chrono::milliseconds(20);
constexpr int kWriteStallMs = 2000;  // a write that cannot progress this long has failed

speed_t SpeedOf(int baudRate) {
  switch (baudRate) {
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 230400:
      return B230400;
    case 460800:
      return B460800;
    case 921600:
      return B921600;
    default:
      return B115200;
  }
}

bool ConfigureRaw8N1(int fd, int baudRate) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return false;
  cfmakeraw(&tio);
  tio.c_cflag &= ~(PARENB | CSTOPB | CSIZE | CRTSCTS);
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  if (cfsetispeed(&tio, SpeedOf(baudRate)) != 0 || cfsetospeed(&tio, SpeedOf(baudRate)) != 0) {
    return false;
  }
  return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

TSerialComm::TSerialComm() = default;

TSerialComm::~TSerialComm() { ClosePort(); }

bool TSerialComm::OpenPort(const std::string& path, int baudRate) {
  if (fd_ >= 0) return false;
  openError_ = 0;
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    openError_ = errno;
    return false;
  }
  // The port's own settings are put back when it is closed: a port that is not a unit (a
  // terminal given by mistake) must not be left raw at another speed.
  if (tcgetattr(fd, &savedTermios_) != 0) {
    openError_ = errno;
    ::close(fd);
    return false;
  }
  // Exclusive use, like an unshared open: TIOCEXCL for other users, and an advisory lock,
  // which also holds between programs run by root.
  bool ok = ::ioctl(fd, TIOCEXCL) == 0;
  if (ok && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ok = false;
    errno = errno == EWOULDBLOCK ? EBUSY : errno;
  }
  if (ok && !ConfigureRaw8N1(fd, baudRate)) ok = false;
  int wake = ok ? ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK) : -1;
  if (!ok || wake < 0) {
    openError_ = errno;
    tcsetattr(fd, TCSANOW, &savedTermios_);
    ::ioctl(fd, TIOCNXCL);
    ::close(fd);
    return false;
  }
  tcflush(fd, TCIOFLUSH);
  fd_ = fd;
  wakeFd_ = wake;
  terminate_ = false;
  hungUp_ = false;
  return true;
}

void TSerialComm::Resume() {
  if (fd_ < 0 || thread_.joinable()) return;
  terminate_ = false;
  thread_ = std::thread(&TSerialComm::Execute, this);
}

void TSerialComm::Terminate() {
  if (!thread_.joinable()) return;
  terminate_ = true;
  uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
  {
    std::lock_guard<std::mutex> lock(signalMutex_);
    roomMade_.notify_all();
  }
  thread_.join();
}

bool TSerialComm::ClosePort() {
  Terminate();  // the reader has left its read before the descriptor goes
  if (fd_ >= 0) {
    std::lock_guard<std::mutex> lock(portMutex_);
    tcsetattr(fd_, TCSANOW, &savedTermios_);  // fails harmlessly on a port that is gone
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
  }
  if (wakeFd_ >= 0) {
    ::close(wakeFd_);
    wakeFd_ = -1;
  }
  return true;
}

bool TSerialComm::WriteRaw(const uint8_t* data, size_t count) {
  if (fd_ < 0) return false;
  TraceBytes("TX", data, count);
  std::lock_guard<std::mutex> lock(portMutex_);
  size_t done = 0;
  while (done < count) {
    ssize_t n = ::write(fd_, data + done, count - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd out{fd_, POLLOUT, 0};
      if (::poll(&out, 1, kWriteStallMs) <= 0 || (out.revents & (POLLERR | POLLHUP))) break;
    } else {
      break;
    }
  }
  return done == count;
}

bool TSerialComm::ReadByte(uint8_t* out) {
  if (copying_.load()) return false;
  size_t read = readPos_.load(std::memory_order_relaxed);
  if (read == writePos_.load(std::memory_order_acquire)) return false;
  *out = ring_[read];
  readPos_.store((read + 1) % kRingSize);
  if (readerWaitsForRoom_.load()) {
    std::lock_guard<std::mutex> lock(signalMutex_);
    roomMade_.notify_one();
  }
  return true;
}

void TSerialComm::WaitForBytes(std::chrono::steady_clock::time_point deadline) {
  auto until = std::min(deadline, std::chrono::steady_clock::now() + kPumpSlice);
  {
    std::unique_lock<std::mutex> lock(signalMutex_);
    bytesArrived_.wait_until(lock, until, [this] {
      return hungUp_.load() ||
             readPos_.load(std::memory_order_relaxed) != writePos_.load(std::memory_order_acquire);
    });
  }
  if (pump_) pump_();
}

size_t TSerialComm::FreeSpace() const {
  size_t read = readPos_.load();
  size_t write = writePos_.load(std::memory_order_relaxed);
  return (read + kRingSize - write - 1) % kRingSize;
}

void TSerialComm::Append(const uint8_t* data, size_t count) {
  copying_.store(1);
  size_t write = writePos_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < count; ++i) {
    ring_[write] = data[i];
    write = (write + 1) % kRingSize;
  }
  writePos_.store(write, std::memory_order_release);
  copying_.store(0);
  std::lock_guard<std::mutex> lock(signalMutex_);
  bytesArrived_.notify_all();
}

void TSerialComm::MarkHungUp() {
  hungUp_ = true;
  std::lock_guard<std::mutex> lock(signalMutex_);
  bytesArrived_.notify_all();
}

void TSerialComm::Execute() {
  pthread_setname_np(pthread_self(), "TSerialComm");
  uint8_t batch[kReadBatch];
  while (!terminate_.load()) {
    if (FreeSpace() == 0) {
      std::unique_lock<std::mutex> lock(signalMutex_);
      readerWaitsForRoom_ = true;
      roomMade_.wait(lock, [this] { return terminate_.load() || FreeSpace() > 0; });
      readerWaitsForRoom_ = false;
      continue;
    }
    // After a hang-up only the wake-up descriptor is watched: the port has nothing more.
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {fd_, POLLIN, 0}};
    int watched = hungUp_.load() ? 1 : 2;
    if (::poll(fds, watched, -1) < 0) {
      if (errno == EINTR) continue;
      MarkHungUp();
      break;
    }
    if (fds[0].revents) break;
    if (watched < 2 || fds[1].revents == 0) continue;
    ssize_t n;
    {
      std::lock_guard<std::mutex> lock(portMutex_);
      n = ::read(fd_, batch, std::min(kReadBatch, FreeSpace()));
    }
    if (n > 0) {
      TraceBytes("RX", batch, static_cast<size_t>(n));
      Append(batch, static_cast<size_t>(n));
    } else if ((n < 0 && errno != EAGAIN && errno != EINTR) ||
               (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) {
      // A raw port reads 0 bytes when nothing is waiting; only an error or a hang-up with
      // nothing left to read means the far end is gone.
      MarkHungUp();
    }
  }
}

}  // namespace kv
