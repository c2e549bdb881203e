// The port's own terminal settings survive a connection, and a port that cannot be opened says
// why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "link/serial_comm.h"
#include "support/raw_peer.h"

namespace kv {
namespace {

// A terminal as a shell leaves it: line editing and echo at 9600 baud.
termios CookedAt9600(int fd) {
  termios tio{};
  tcgetattr(fd, &tio);
  tio.c_lflag |= ICANON | ECHO | ISIG;
  tio.c_oflag |= OPOST;
  cfsetispeed(&tio, B9600);
  cfsetospeed(&tio, B9600);
  tcsetattr(fd, TCSANOW, &tio);
  tcgetattr(fd, &tio);
  return tio;
}

void ExpectSameSettings(const termios& a, const termios& b) {
  EXPECT_EQ(a.c_iflag, b.c_iflag);
  EXPECT_EQ(a.c_oflag, b.c_oflag);
  EXPECT_EQ(a.c_cflag, b.c_cflag);
  EXPECT_EQ(a.c_lflag, b.c_lflag);
  EXPECT_EQ(cfgetospeed(&a), cfgetospeed(&b));
}

TEST(PortSettings, ArePutBackWhenThePortCloses) {
  RawPeer peer;
  const int watcher = ::open(peer.Path().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(watcher, 0);
  const termios before = CookedAt9600(watcher);
  {
    TSerialComm comm;
    ASSERT_TRUE(comm.OpenPort(peer.Path(), 115200));
    termios during{};
    tcgetattr(watcher, &during);
    EXPECT_EQ(cfgetospeed(&during), B115200);
    EXPECT_EQ(during.c_lflag & ICANON, 0u);
    comm.Resume();
    comm.ClosePort();
  }
  termios after{};
  tcgetattr(watcher, &after);
  ExpectSameSettings(after, before);
  // The port is no longer held for exclusive use: it opens again.
  const int again = ::open(peer.Path().c_str(), O_RDWR | O_NOCTTY);
  EXPECT_GE(again, 0);
  ::close(again);
  ::close(watcher);
}

TEST(PortSettings, AFailedOpenSaysWhyAndChangesNothing) {
  RawPeer peer;
  const int holder = ::open(peer.Path().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(holder, 0);
  const termios before = CookedAt9600(holder);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);  // another program holds it

  TSerialComm comm;
  EXPECT_FALSE(comm.OpenPort(peer.Path(), 115200));
  EXPECT_EQ(comm.OpenError(), EBUSY);
  EXPECT_FALSE(comm.IsOpen());
  termios after{};
  tcgetattr(holder, &after);
  ExpectSameSettings(after, before);
  ::close(holder);

  EXPECT_FALSE(comm.OpenPort("/dev/kv70-no-such-port", 115200));
  EXPECT_EQ(comm.OpenError(), ENOENT);
}

}  // namespace
}  // namespace kv
