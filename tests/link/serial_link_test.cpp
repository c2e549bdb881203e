// The serial link over real pseudo-terminals: a raw pair where the test plays the far end
// byte for byte, and the simulated unit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "link/exchange.h"
#include "link/framing.h"
#include "link/serial_comm.h"
#include "protocol/messages.h"
#include "sim/kv70_sim.h"
#include "support/eventually.h"
#include "support/raw_peer.h"

namespace kv {
namespace {

// Allocates the payload size plus eight bytes for framing: two start bytes, two length bytes, two
// checksum bytes and two end bytes, the layout the SendCommand cases below spell out.
std::vector<uint8_t> Frame(std::vector<uint8_t> payload) {
  std::vector<uint8_t> frame(payload.size() + 8);
  EncodeFrame(payload.data(), payload.size(), frame.data());
  return frame;
}

// Five payload bytes: 2, 0, the sequence number low byte first, then the result; EncodeMtkPacket
// wraps them into the 12-byte packet that WaitMtkAck reads.
std::vector<uint8_t> MtkAck(uint16_t seq, uint8_t result) {
  uint8_t payload[5] = {2, 0, uint8_t(seq & 0xFF), uint8_t(seq >> 8), result};
  std::vector<uint8_t> packet(12);
  EncodeMtkPacket(payload, 5, packet.data());
  return packet;
}

struct OpenLink {
  // EXPECT rather than ASSERT, since a constructor cannot return from the test; a failed open
  // still shows, and the test then fails at its first exchange.
  explicit OpenLink(const std::string& path) {
    EXPECT_TRUE(comm.OpenPort(path, 115200));
    comm.Resume();
  }
  TSerialComm comm;
};

TEST(SendCommand, WritesTheExactFrames) {
  struct Case {
    const char* legend;
    uint8_t id;
    std::vector<uint8_t> data;
    std::vector<uint8_t> expected;
  };
  std::vector<uint8_t> heavy(300, 0xFF);  // sum 0x12AD4 keeps its low 15 bits: 0x2AD4
  // 0x2C 0x01 is the length 300 written low byte first.
  std::vector<uint8_t> heavyFrame = {0xA0, 0xA2, 0x2C, 0x01};
  heavyFrame.insert(heavyFrame.end(), heavy.begin(), heavy.end());
  heavyFrame.insert(heavyFrame.end(), {0xD4, 0x2A, 0xB0, 0xB3});
  const Case cases[] = {
      {"disconnect without data",
       PID_DISCONNECT,
       {},
       {0xA0, 0xA2, 0x01, 0x00, 0x0E, 0x0E, 0x00, 0xB0, 0xB3}},
      {"version without data",
       PID_GET_VERSION,
       {},
       {0xA0, 0xA2, 0x01, 0x00, 0x09, 0x09, 0x00, 0xB0, 0xB3}},
      {"device info request",
       0,
       {0x05, 0x05},
       {0xA0, 0xA2, 0x02, 0x00, 0x05, 0x05, 0x0A, 0x00, 0xB0, 0xB3}},
      {"checksum kept to 15 bits", 0, heavy, heavyFrame},
  };
  // One peer and one link serve every case, and each Read(50) must return exactly one frame, so a
  // byte left over from one case would fail the next.
  RawPeer peer;
  OpenLink link(peer.Path());
  for (const Case& c : cases) {
    ASSERT_TRUE(SendCommand(&link.comm, c.id, c.data.empty() ? nullptr : c.data.data(),
                            static_cast<uint16_t>(c.data.size())))
        << c.legend;
    EXPECT_EQ(peer.Read(50), c.expected) << c.legend;
  }
}

TEST(SendCommand, PayloadLimitIs1016Bytes) {
  RawPeer peer;
  OpenLink link(peer.Path());
  // 1017 bytes are refused before anything is written; 1016 bytes plus the eight framing bytes
  // make the 1024 the peer reads.
  std::vector<uint8_t> payload(1017, 0x01);
  EXPECT_FALSE(SendCommand(&link.comm, 0, payload.data(), 1017));
  EXPECT_TRUE(peer.Read(50).empty());
  EXPECT_TRUE(SendCommand(&link.comm, 0, payload.data(), 1016));
  EXPECT_EQ(peer.Read(100).size(), 1024u);
}

TEST(SerialComm, FailsWithoutAPort) {
  TSerialComm comm;
  uint8_t byte = 0;
  EXPECT_FALSE(comm.WriteRaw(&byte, 1));
  EXPECT_FALSE(comm.ReadByte(&byte));
  EXPECT_FALSE(SendCommand(&comm, PID_ACK, nullptr, 0));
  EXPECT_FALSE(comm.OpenPort("/dev/does-not-exist", 115200));
}

TEST(SerialComm, PortIsExclusive) {
  RawPeer peer;
  TSerialComm first, second;
  ASSERT_TRUE(first.OpenPort(peer.Path(), 115200));
  EXPECT_FALSE(second.OpenPort(peer.Path(), 115200));
  first.ClosePort();
  EXPECT_TRUE(second.OpenPort(peer.Path(), 115200));
}

TEST(WaitReply, TakesTheWantedReplyAndRefusesAnother) {
  sim::SimOptions options;
  // With answerReady set, the simulated unit answers PID_CONNECT_REQUEST with PID_CONNECT_READY,
  // which the second half of this test relies on.
  options.answerReady = true;
  sim::Kv70Sim unit(options);
  ASSERT_TRUE(unit.Start());
  OpenLink link(unit.PortPath());
  uint8_t reply[kRxBufferSize];

  ASSERT_TRUE(SendCommand(&link.comm, PID_GET_VERSION, nullptr, 0));
  const Reply version = WaitReply(&link.comm, PID_VERSION, 500, reply);
  ASSERT_EQ(version.verdict, ReplyVerdict::Wanted);
  EXPECT_EQ(version.id, PID_VERSION);
  // 7 bytes: the id in reply[0], then "V1.00" and its terminating zero from reply[1].
  EXPECT_EQ(version.length, 7);
  EXPECT_STREQ(reinterpret_cast<char*>(reply + 1), "V1.00");

  // The unit answers the request with PID_CONNECT_READY: the wait for PID_ACK ends at once.
  ASSERT_TRUE(SendCommand(&link.comm, PID_CONNECT_REQUEST, nullptr, 0));
  auto start = std::chrono::steady_clock::now();
  const Reply other = WaitReply(&link.comm, PID_ACK, 1000, reply);
  // Returning well before the 1000 ms timeout shows that a complete frame with another id ends the
  // wait instead of being skipped.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  EXPECT_EQ(other.verdict, ReplyVerdict::OtherFrame);
  EXPECT_EQ(other.id, PID_CONNECT_READY);
  EXPECT_EQ(other.length, 1);
}

TEST(WaitReply, LateReplyIsSeenByTheNextWait) {
  sim::Kv70Sim unit;
  ASSERT_TRUE(unit.Start());
  // The Delay fault holds back the unit's answer to PID_GET_SETTINGS beyond the first 100 ms wait.
  unit.AddFault({sim::FaultAction::Delay, PID_GET_SETTINGS, 1, 1, 300});
  OpenLink link(unit.PortPath());
  uint8_t reply[kRxBufferSize];
  ASSERT_TRUE(SendCommand(&link.comm, PID_GET_SETTINGS, nullptr, 0));
  EXPECT_EQ(WaitReply(&link.comm, PID_SETTINGS, 100, reply).verdict, ReplyVerdict::TimedOut);
  // The reply that arrived after the timed-out wait is still in the link and is taken by this
  // wait, so a timeout does not flush late bytes.
  const Reply late = WaitReply(&link.comm, PID_SETTINGS, 1000, reply);
  EXPECT_EQ(late.verdict, ReplyVerdict::Wanted);
  EXPECT_EQ(late.length, 5);
}

TEST(WaitReply, SkipsBadChecksumAndStrayBytes) {
  RawPeer peer;
  OpenLink link(peer.Path());
  std::vector<uint8_t> bad = Frame({PID_ACK});
  // Byte 5 is the first checksum byte of a one-byte payload, so flipping bit 6 makes the frame
  // fail its check; the 0x00 0xB3 0xA2 before it are bytes no frame starts with.
  bad[5] ^= 0x40;
  std::vector<uint8_t> bytes = {0x00, 0xB3, 0xA2};
  bytes.insert(bytes.end(), bad.begin(), bad.end());
  std::vector<uint8_t> good = Frame({PID_ACK, 0x42});
  bytes.insert(bytes.end(), good.begin(), good.end());
  peer.Write(bytes);
  uint8_t reply[kRxBufferSize];
  const Reply ack = WaitReply(&link.comm, PID_ACK, 500, reply);
  ASSERT_EQ(ack.verdict, ReplyVerdict::Wanted);
  // Length 2 is the id plus the 0x42 data byte, which lands in reply[1].
  EXPECT_EQ(ack.length, 2);
  EXPECT_EQ(reply[1], 0x42);
}

TEST(WaitPmtk, ReturnsTheFirstSentenceWithTheNumber) {
  RawPeer peer;
  OpenLink link(peer.Path());
  // Each sentence before the wanted one is passed over: a GPGGA sentence, PMTK001, a GPGSV
  // sentence over the parser's 256-byte limit, and "$PMTK7070", whose number is 7070 and not 707.
  std::string longSentence = "$GPGSV," + std::string(300, '1') + "\r\n";
  peer.Write("$GPGGA,1,2,3*00\r\n$PMTK001,607,3*30\r\n" + longSentence +
             "$PMTK7070\r\n$PMTK707,56,2400,0,0,0,0,0,0,0*2B\r\n");
  uint8_t sentence[257];
  uint16_t length = 0;
  ASSERT_TRUE(WaitPmtk(&link.comm, 707, 500, sentence, &length));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(sentence), length),
            "$PMTK707,56,2400,0,0,0,0,0,0,0*2B\r\n");
  // The first wait consumed everything, so a second wait for 707 times out.
  EXPECT_FALSE(WaitPmtk(&link.comm, 707, 50, sentence, &length));
}

TEST(WaitMtkAck, JudgesSequenceAndResult) {
  RawPeer peer;
  OpenLink link(peer.Path());
  std::vector<uint8_t> bytes = MtkAck(4, 1);
  std::vector<uint8_t> five = MtkAck(5, 1);
  bytes.insert(bytes.end(), five.begin(), five.end());
  peer.Write(bytes);
  // The ack for sequence 4 is passed over and the wait succeeds on the ack for 5 with result 1.
  EXPECT_TRUE(WaitMtkAck(&link.comm, 500, 5));
  peer.Write(MtkAck(5, 0));
  auto start = std::chrono::steady_clock::now();
  // An ack for the right sequence with result 0 ends the wait at once with false, well inside its
  // 1000 ms.
  EXPECT_FALSE(WaitMtkAck(&link.comm, 1000, 5));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  // Nothing is sent, so waiting for sequence 0xFFFF runs out its 50 ms.
  EXPECT_FALSE(WaitMtkAck(&link.comm, 50, 0xFFFF));
}

// More than the ring holds arrives while the consumer is stalled: the reader stops taking
// bytes from the port until there is room, so nothing is lost or reordered.
TEST(SerialComm, StalledConsumerLosesNothing) {
  RawPeer peer;
  OpenLink link(peer.Path());
  // Byte n of the stream is (n * 7 / 3) mod 256; for example, byte 3 is 7 and byte 4 is 9. A lost,
  // doubled or reordered byte therefore shows up as a mismatch at the reader.
  constexpr size_t kTotal = 3 * 1024 * 1024;
  std::thread writer([&] {
    std::vector<uint8_t> chunk(4096);
    for (size_t sent = 0; sent < kTotal; sent += chunk.size()) {
      for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<uint8_t>((sent + i) * 7 / 3);
      peer.Write(chunk);
    }
  });
  // Reading starts only once the ring is full, so the stalled-consumer case is reached before any
  // byte is drained.
  ASSERT_TRUE(testing::Eventually([&link] { return link.comm.RingFull(); }));
  size_t received = 0;
  size_t mismatches = 0;
  // A stuck reader ends the loop after 60 s instead of hanging the run; received is then below
  // kTotal and the check fails.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (received < kTotal && std::chrono::steady_clock::now() < deadline) {
    uint8_t byte;
    if (link.comm.ReadByte(&byte)) {
      if (byte != static_cast<uint8_t>(received * 7 / 3)) ++mismatches;
      ++received;
    } else {
      link.comm.WaitForBytes(std::chrono::steady_clock::now() + std::chrono::milliseconds(50));
    }
  }
  writer.join();
  EXPECT_EQ(received, kTotal);
  EXPECT_EQ(mismatches, 0u);
}

TEST(SerialComm, HangUpFailsWritesAndStopsReading) {
  RawPeer peer;
  OpenLink link(peer.Path());
  // The link sees the closing of the peer's end as a hang-up. Afterwards writes fail, a wait with
  // a null reply buffer times out, and ClosePort still succeeds.
  peer.Close();
  ASSERT_TRUE(testing::Eventually([&link] { return link.comm.HungUp(); }));
  uint8_t byte = 0x2B;
  EXPECT_FALSE(link.comm.WriteRaw(&byte, 1));
  EXPECT_TRUE(link.comm.HungUp());
  EXPECT_EQ(WaitReply(&link.comm, PID_ACK, 100, nullptr).verdict, ReplyVerdict::TimedOut);
  EXPECT_TRUE(link.comm.ClosePort());
  EXPECT_FALSE(link.comm.IsOpen());
}

}  // namespace
}  // namespace kv
