/*
 * Keeps the books on requests and their replies over TSerialComm. ExpectedReply is made only after
 * a successful send; destroyed without Answered, its destructor records the reply as owed on the
 * connection. Request first settles owed replies (waiting them out, then emptying the ring) before
 * Exchange sends; RequestAgain skips the settling so a late answer to the first copy can serve the
 * resend. Pause sleeps in steps of at most 20 ms, pumping feedback between them.
 */
#include "protocol/request.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

// A reply later than this many time-outs after its request is taken as lost.
constexpr int kLateReplyTimeOuts = 2;

// Sends and waits; an unanswered request leaves its reply owed.
Outcome Exchange(TSerialComm* comm, const uint8_t* payload, uint16_t count, uint8_t replyId,
                 uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  // When the wait gives up, expected is still open at return, so its destructor marks the reply
  // owed.
  std::optional<ExpectedReply> expected =
      ExpectedReply::Send(comm, payload, count, replyId, timeoutMs);
  if (!expected) return Outcome::SendFailed;
  const Reply reply = expected->Wait(dst);
  // Any verdict but Wanted counts as unanswered; the expectation stays open.
  if (reply.verdict != ReplyVerdict::Wanted) return Outcome::NoReply;
  expected->Answered();
  if (lenOut) *lenOut = reply.length;
  return Outcome::Ok;
}

}  // namespace

uint32_t MillisecondsUntil(Clock::time_point until) {
  // Rounded up so a fraction of a millisecond left still waits 1 ms; a past deadline gives 0.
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
  // Stops when every owed reply came, the line hung up, or owed.until passed; only Wanted frames
  // reduce the count.
  while (owed.count > 0 && !comm->HungUp() && Clock::now() < owed.until) {
    const Reply reply = WaitReply(comm, owed.id, MillisecondsUntil(owed.until), nullptr);
    if (reply.verdict == ReplyVerdict::Wanted) --owed.count;
  }
  // Replies not in by owed.until are taken as lost and forgotten.
  owed.count = 0;
  DropStaleBytes(comm);
}

std::optional<ExpectedReply> ExpectedReply::Send(TSerialComm* comm, const uint8_t* payload,
                                                 uint16_t count, uint8_t replyId,
                                                 uint32_t timeoutMs) {
  // The message ID is taken from payload[0], so count must be at least 1.
  if (!SendCommand(comm, payload[0], payload, count)) return std::nullopt;
  return ExpectedReply(comm, replyId, timeoutMs);
}

ExpectedReply::ExpectedReply(TSerialComm* comm, uint8_t replyId, uint32_t timeoutMs)
    : comm_(comm),
      replyId_(replyId),
      deadline_(Clock::now() + std::chrono::milliseconds(timeoutMs)),
      lostAfter_(Clock::now() + kLateReplyTimeOuts * std::chrono::milliseconds(timeoutMs)) {
  TSerialComm::OwedReplies& owed = comm_->Owed();
  // An owed reply may be answering this request instead, so the owed window is stretched to this
  // one's.
  if (owed.count > 0) owed.until = std::max(owed.until, lostAfter_);
}

ExpectedReply::ExpectedReply(ExpectedReply&& other) noexcept
    : comm_(other.comm_),
      replyId_(other.replyId_),
      deadline_(other.deadline_),
      lostAfter_(other.lostAfter_),
      open_(std::exchange(other.open_, false)) {}

ExpectedReply::~ExpectedReply() {
  if (!open_) return;
  TSerialComm::OwedReplies& owed = comm_->Owed();
  // Only one ID is kept, the latest; with nothing owed, until restarts from this request rather
  // than a stale time.
  owed.until = owed.count > 0 ? std::max(owed.until, lostAfter_) : lostAfter_;
  owed.id = replyId_;
  ++owed.count;
}

Reply ExpectedReply::Wait(uint8_t* dst) {
  return WaitReply(comm_, replyId_, MillisecondsUntil(deadline_), dst);
}

bool ExpectedReply::TimeLeft() const { return Clock::now() < deadline_; }

void ExpectedReply::Answered() { open_ = false; }

void ExpectedReply::EarlierReplyArrived() {
  TSerialComm::OwedReplies& owed = comm_->Owed();
  // Counts down only when the owed replies carry this request's ID.
  if (owed.count > 0 && owed.id == replyId_) --owed.count;
}

Outcome Request(TSerialComm* comm, const uint8_t* payload, uint16_t count, uint8_t replyId,
                uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  // Settled first so a reply still on its way is not taken for this request's answer.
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
    // Pause(50) sleeps 20, 20 and 10 ms, pumping after each when feedback is given.
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(20)));
    if (feedback) feedback->Pump();
  }
}

}  // namespace kv
