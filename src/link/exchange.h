// Sending one framed command and waiting for one packet: the only way the procedures talk to
// the unit. A wait bounds its whole duration by `timeoutMs`; it sleeps while nothing arrives.
// Bytes left in the ring by an earlier wait (a reply that came too late) are parsed first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

class TSerialComm;

inline constexpr uint16_t kMaxSendPayload = 1016;  // a frame of at most 1024 bytes

// Writes one BinaryFrame. With `data`, the payload is its `count` bytes (which begin with the
// message ID); without, the one-byte payload `id`. False when no port is open, when the port
// has hung up or failed, when `count` exceeds 1016, or when the write fails.
bool SendCommand(TSerialComm* comm, uint8_t id, const uint8_t* data, uint16_t count);

// How a wait for a frame ended.
enum class ReplyVerdict {
  Wanted,      // a frame with the wanted message ID arrived
  OtherFrame,  // a frame with another ID arrived first: the wait ends at once
  TimedOut,    // no frame in time, or the port hung up or failed with no byte left
};

struct Reply {
  ReplyVerdict verdict = ReplyVerdict::TimedOut;
  uint8_t id = 0;       // the frame's message ID (Wanted, OtherFrame)
  uint16_t length = 0;  // its payload's length, the ID included (Wanted, OtherFrame)
};

// Waits for a frame with message ID `id`; `dst` (16384 bytes, or null) gets the wanted frame's
// payload. Ends at once on a frame with another ID, and when the port has hung up or failed.
Reply WaitReply(TSerialComm* comm, uint8_t id, uint32_t timeoutMs, uint8_t* dst);

// Waits for the sentence "$PMTK<number>"; copies it, "$" through CR LF, into `dst` (at least
// 257 bytes) and its length into `lenOut`. False at the time-out.
bool WaitPmtk(TSerialComm* comm, int number, uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut);

// Waits for the receiver's acknowledgement (command 2) of EPO packet `seq`. True for result
// 1, false at once for any other result, false at the time-out.
bool WaitMtkAck(TSerialComm* comm, uint32_t timeoutMs, uint16_t seq);

}  // namespace kv
