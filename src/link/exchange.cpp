#include "link/exchange.h"

#include <chrono>
#include <cstring>

#include "link/framing.h"
#include "link/judges.h"
#include "link/serial_comm.h"

namespace kv {
namespace {

// Runs one wait: resets the grammar, feeds every received byte to the parser and lets `judge`
// decide on each complete packet, until it says yes or no or the time is up.
template <typename Judge>
Verdict RunWait(TSerialComm* comm, Grammar grammar, uint32_t timeoutMs, Judge judge) {
  RxParser& parser = comm->Parser();
  ResetGrammar(parser, grammar);
  parser.complete = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // Read before the ring: the reader stores its last bytes before it marks the port gone.
    const bool gone = comm->HungUp();
    uint8_t byte;
    while (comm->ReadByte(&byte)) {
      RxStep(parser, byte);
      if (!parser.complete) continue;
      parser.complete = false;
      Verdict verdict = judge(parser);
      if (verdict != Verdict::Continue) return verdict;
    }
    // A port that hung up or failed sends nothing more: waiting longer would only delay the
    // failure.
    if (gone || std::chrono::steady_clock::now() >= deadline) return Verdict::Continue;
    comm->WaitForBytes(deadline);
  }
}

}  // namespace

bool SendCommand(TSerialComm* comm, uint8_t id, const uint8_t* data, uint16_t count) {
  if (!comm || !comm->IsOpen() || comm->HungUp() || count > kMaxSendPayload) return false;
  uint8_t frame[kMaxSendPayload + 8];
  if (!data) {
    data = &id;
    count = 1;
  }
  return comm->WriteRaw(frame, EncodeFrame(data, count, frame));
}

Reply WaitReply(TSerialComm* comm, uint8_t id, uint32_t timeoutMs, uint8_t* dst) {
  Reply reply;
  if (!comm) return reply;
  Verdict verdict = RunWait(comm, Grammar::Frame, timeoutMs, [&](const RxParser& p) {
    Verdict v = JudgeReply(p, id);
    if (v == Verdict::Continue) return v;
    reply.id = p.buffer[0];
    reply.length = p.length;
    if (v == Verdict::Yes && dst) std::memcpy(dst, p.buffer, p.length);
    return v;
  });
  if (verdict == Verdict::Yes) reply.verdict = ReplyVerdict::Wanted;
  if (verdict == Verdict::No) reply.verdict = ReplyVerdict::OtherFrame;
  return reply;
}

bool WaitPmtk(TSerialComm* comm, int number, uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  if (!comm) return false;
  Verdict verdict = RunWait(comm, Grammar::Nmea, timeoutMs, [&](const RxParser& p) {
    Verdict v = JudgePmtk(p, number);
    if (v == Verdict::Yes) {
      std::memcpy(dst, p.buffer, p.length);
      *lenOut = p.length;
    }
    return v;
  });
  return verdict == Verdict::Yes;
}

bool WaitMtkAck(TSerialComm* comm, uint32_t timeoutMs, uint16_t seq) {
  if (!comm) return false;
  Verdict verdict = RunWait(comm, Grammar::Mtk, timeoutMs,
                            [&](const RxParser& p) { return JudgeMtkAck(p, seq); });
  return verdict == Verdict::Yes;
}

}  // namespace kv
