#include "protocol/request.h"

#include <algorithm>
#include <thread>

#include "link/exchange.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

// A reply later than this many time-outs after its request is taken as lost.
constexpr int kLateReplyTimeOuts = 2;

Clock::time_point LostAfter(Clock::time_point sent, uint32_t timeoutMs) {
  return sent + kLateReplyTimeOuts * std::chrono::milliseconds(timeoutMs);
}

// Sends and waits; an unanswered request leaves its reply owed.
Outcome Exchange(TSerialComm* comm, const uint8_t* payload, uint16_t count, uint8_t replyId,
                 uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  if (!SendCommand(comm, payload[0], payload, count)) return Outcome::SendFailed;
  const auto sent = Clock::now();
  RequestSent(comm, sent, timeoutMs);
  if (const Reply reply = WaitReply(comm, replyId, timeoutMs, dst);
      reply.verdict == ReplyVerdict::Wanted) {
    if (lenOut) *lenOut = reply.length;
    return Outcome::Ok;
  }
  OweReply(comm, replyId, sent, timeoutMs);
  return Outcome::NoReply;
}

}  // namespace

uint32_t MillisecondsUntil(Clock::time_point until) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
  return static_cast<uint32_t>(std::max<int64_t>(left, 0));
}

void DropStaleBytes(TSerialComm* comm) {
  uint8_t byte;
  while (comm && comm->ReadByte(&byte)) {
  }
}

void SettleOwedReplies(TSerialComm* comm) {
  if (!comm) return;
  TSerialComm::OwedReplies& owed = comm->Owed();
  while (owed.count > 0 && !comm->HungUp() && Clock::now() < owed.until) {
    const Reply reply = WaitReply(comm, owed.id, MillisecondsUntil(owed.until), nullptr);
    if (reply.verdict == ReplyVerdict::Wanted) --owed.count;
  }
  owed.count = 0;
  DropStaleBytes(comm);
}

void RequestSent(TSerialComm* comm, Clock::time_point sent, uint32_t timeoutMs) {
  TSerialComm::OwedReplies& owed = comm->Owed();
  if (owed.count > 0) owed.until = std::max(owed.until, LostAfter(sent, timeoutMs));
}

void OweReply(TSerialComm* comm, uint8_t replyId, Clock::time_point sent, uint32_t timeoutMs) {
  TSerialComm::OwedReplies& owed = comm->Owed();
  const auto until = LostAfter(sent, timeoutMs);
  owed.until = owed.count > 0 ? std::max(owed.until, until) : until;
  owed.id = replyId;
  ++owed.count;
}

void ReplyArrived(TSerialComm* comm, uint8_t replyId) {
  TSerialComm::OwedReplies& owed = comm->Owed();
  if (owed.count > 0 && owed.id == replyId) --owed.count;
}

Outcome Request(TSerialComm* comm, const uint8_t* payload, uint16_t count, uint8_t replyId,
                uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  SettleOwedReplies(comm);
  return Exchange(comm, payload, count, replyId, timeoutMs, dst, lenOut);
}

Outcome Request(TSerialComm* comm, uint8_t id, uint8_t replyId, uint32_t timeoutMs, uint8_t* dst,
                uint16_t* lenOut) {
  return Request(comm, &id, 1, replyId, timeoutMs, dst, lenOut);
}

Outcome RequestAgain(TSerialComm* comm, const uint8_t* payload, uint16_t count, uint8_t replyId,
                     uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  return Exchange(comm, payload, count, replyId, timeoutMs, dst, lenOut);
}

void Pause(uint32_t ms, Feedback* feedback) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (auto now = std::chrono::steady_clock::now(); now < end;
       now = std::chrono::steady_clock::now()) {
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(20)));
    if (feedback) feedback->Pump();
  }
}

}  // namespace kv
