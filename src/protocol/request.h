// One exchange with the unit, as the procedures use it: send a request, wait for its reply.
// The outcome tells a request that could not be sent (the port is gone or the write failed)
// from one that went unanswered, because the procedures report the two differently.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "link/exchange.h"
#include "link/feedback.h"
#include "link/serial_comm.h"

namespace kv {

enum class Outcome { Ok, SendFailed, NoReply };

// The milliseconds left until `until` (rounded up), 0 once it has passed: a wait's time-out.
uint32_t MillisecondsUntil(std::chrono::steady_clock::time_point until);

// Drops the bytes already waiting in the ring. Before a request is sent they can only be a
// reply that came after its wait had given up; left there, the next wait would take it for
// the new request's answer (and a read would store another chunk's bytes).
void DropStaleBytes(TSerialComm* comm);

// Waits for the replies the unit still owes (requests whose waits gave up), then drops what
// is left in the ring. A reply on its way when the next request goes out would otherwise be
// taken for that request's answer: an acknowledgement for the next block's, one chunk's bytes
// for the next chunk's. A reply that has not come within twice its time-out counts as lost.
void SettleOwedReplies(TSerialComm* comm);

// A request sent to the unit that expects a reply: the value owns that expectation. A wait
// that gets the reply closes it (Answered); dropped unanswered, because its wait gave up, it
// leaves the reply owed to the connection, so that the next request waits for it first
// (SettleOwedReplies). While replies are owed, the answer a request gets may be an earlier
// copy's, so the owed ones may now be this one's: they are waited for as long as this one's.
class ExpectedReply {
 public:
  // Sends `count` payload bytes (ID first) expecting a frame with ID `replyId` within
  // `timeoutMs`; nothing when the request could not be sent. Nothing is settled first.
  static std::optional<ExpectedReply> Send(TSerialComm* comm, const uint8_t* payload,
                                           uint16_t count, uint8_t replyId, uint32_t timeoutMs);
  ExpectedReply(ExpectedReply&& other) noexcept;
  ExpectedReply& operator=(ExpectedReply&&) = delete;
  ExpectedReply(const ExpectedReply&) = delete;
  ExpectedReply& operator=(const ExpectedReply&) = delete;
  ~ExpectedReply();

  // Waits until the reply's time-out for the next frame; `dst` (16384 bytes, or null) takes a
  // wanted frame's payload. The caller judges the frame and closes the expectation.
  Reply Wait(uint8_t* dst);
  bool TimeLeft() const;
  // The reply came: nothing is owed for this request.
  void Answered();
  // A reply of this ID came that answers an earlier request: one fewer is owed for those.
  void EarlierReplyArrived();

 private:
  ExpectedReply(TSerialComm* comm, uint8_t replyId, uint32_t timeoutMs);

  TSerialComm* comm_;
  uint8_t replyId_;
  std::chrono::steady_clock::time_point deadline_;
  std::chrono::steady_clock::time_point lostAfter_;  // a reply later than this is taken as lost
  bool open_ = true;
};

// Settles owed replies, sends `count` payload bytes (ID first) and waits up to `timeoutMs` for
// a frame with ID `replyId`; with Ok, `dst` (16384 bytes, or null) holds its payload and
// `lenOut` its length.
Outcome Request(TSerialComm* comm, const uint8_t* payload, uint16_t count, uint8_t replyId,
                uint32_t timeoutMs, uint8_t* dst = nullptr, uint16_t* lenOut = nullptr);

// The same for a message without data (a one-byte payload holding `id`).
Outcome Request(TSerialComm* comm, uint8_t id, uint8_t replyId, uint32_t timeoutMs,
                uint8_t* dst = nullptr, uint16_t* lenOut = nullptr);

// The same request sent again after its reply was missed. Nothing is settled first: a late
// answer to the earlier copy answers this one as well, and is counted so that the answer
// still owed is waited for before the next different request.
Outcome RequestAgain(TSerialComm* comm, const uint8_t* payload, uint16_t count, uint8_t replyId,
                     uint32_t timeoutMs, uint8_t* dst = nullptr, uint16_t* lenOut = nullptr);

// A deliberate pause that keeps the feedback's pump running (every 20 ms).
void Pause(uint32_t ms, Feedback* feedback);

// Routes the link's sleeps to the feedback's pump while a procedure runs, and gives the
// link back the pump it had before: a procedure that calls another (an import that writes a
// planned track) keeps its own pump once the inner one returns.
class PumpScope {
 public:
  PumpScope(TSerialComm* comm, Feedback& feedback) : comm_(comm) {
    if (comm_) outer_ = comm_->SetPump([&feedback] { feedback.Pump(); });
  }
  ~PumpScope() {
    if (comm_) comm_->SetPump(std::move(outer_));
  }
  PumpScope(const PumpScope&) = delete;
  PumpScope& operator=(const PumpScope&) = delete;

 private:
  TSerialComm* comm_;
  std::function<void()> outer_;
};

// Shows the progress bar and the busy cursor for a long operation and restores both on every
// way out of the scope.
class BusyScope {
 public:
  BusyScope(Feedback& feedback, bool show) : feedback_(feedback) {
    if (show) {
      feedback_.ShowProgress(true);
      feedback_.SetProgress(0);
      feedback_.SetBusyCursor(true);
    }
  }
  ~BusyScope() {
    feedback_.ShowProgress(false);
    feedback_.SetBusyCursor(false);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Feedback& feedback_;
};

}  // namespace kv
