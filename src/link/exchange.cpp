#include "link/exchange.h"

#include <chrono>
#include <cstring>

#include "link/framing.h"
#include "link/serial_comm.h"

namespace kv {
namespace {

enum class Verdict { Continue, Yes, No };

// Runs one wait: resets the grammar, feeds every received byte to the parser and lets `judge`
// decide on each complete packet, until it says yes or no or the time is up.
template <typename Judge>
Verdict RunWait(TSerialComm* comm, Grammar grammar, uint32_t timeoutMs, Judge judge) {
  RxParser& parser = comm->Parser();
  ResetGrammar(parser, grammar);
  parser.complete = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    uint8_t byte;
    while (comm->ReadByte(&byte)) {
      RxStep(parser, byte);
      if (!parser.complete) continue;
      parser.complete = false;
      Verdict verdict = judge(parser);
      if (verdict != Verdict::Continue) return verdict;
    }
    if (std::chrono::steady_clock::now() >= deadline) return Verdict::Continue;
    comm->WaitForBytes(deadline);
  }
}

}  // namespace

bool SendCommand(TSerialComm* comm, uint8_t id, const uint8_t* data, uint16_t count) {
  if (!comm || !comm->IsOpen() || count > kMaxSendPayload) return false;
  uint8_t frame[kMaxSendPayload + 8];
  if (!data) {
    data = &id;
    count = 1;
  }
  return comm->WriteRaw(frame, EncodeFrame(data, count, frame));
}

bool WaitReply(TSerialComm* comm, uint8_t id, uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  if (!comm) return false;
  Verdict verdict = RunWait(comm, Grammar::Frame, timeoutMs, [&](const RxParser& p) {
    if (p.buffer[0] == id) {
      if (dst) {
        std::memcpy(dst, p.buffer, p.length);
        if (lenOut) *lenOut = p.length;
      }
      return Verdict::Yes;
    }
    if (dst) {
      dst[0] = p.buffer[0];
      if (lenOut) *lenOut = p.length;
    }
    return Verdict::No;
  });
  if (verdict == Verdict::Continue && lenOut) *lenOut = 0;
  return verdict == Verdict::Yes;
}

bool WaitPmtk(TSerialComm* comm, int number, uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  if (!comm) return false;
  Verdict verdict = RunWait(comm, Grammar::Nmea, timeoutMs, [&](const RxParser& p) {
    if (p.length < 6 || std::memcmp(p.buffer, "$PMTK", 5) != 0) return Verdict::Continue;
    int value = 0;
    size_t i = 5;
    for (; i < p.length && p.buffer[i] >= '0' && p.buffer[i] <= '9' && value < 100000; ++i) {
      value = value * 10 + (p.buffer[i] - '0');
    }
    if (i == 5 || value != number) return Verdict::Continue;
    std::memcpy(dst, p.buffer, p.length);
    *lenOut = p.length;
    return Verdict::Yes;
  });
  return verdict == Verdict::Yes;
}

bool WaitMtkAck(TSerialComm* comm, uint32_t timeoutMs, uint16_t seq) {
  if (!comm) return false;
  Verdict verdict = RunWait(comm, Grammar::Mtk, timeoutMs, [&](const RxParser& p) {
    if (p.length < 12) return Verdict::Continue;  // command, sequence and result
    uint16_t command = static_cast<uint16_t>(p.buffer[0] | (p.buffer[1] << 8));
    uint16_t acked = static_cast<uint16_t>(p.buffer[2] | (p.buffer[3] << 8));
    if (command != 2 || acked != seq) return Verdict::Continue;
    return p.buffer[4] == 1 ? Verdict::Yes : Verdict::No;
  });
  return verdict == Verdict::Yes;
}

}  // namespace kv
