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

// Waits for a frame. True when one with message ID `id` arrived: `dst` (16384 bytes, or null)
// gets its payload and `lenOut` its length. False at once on a frame with another ID (`lenOut`
// = its length, `dst[0]` = its ID when given). False at the time-out, `lenOut` = 0; at once
// when the port has hung up or failed and no byte is left.
bool WaitReply(TSerialComm* comm, uint8_t id, uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut);

// Waits for the sentence "$PMTK<number>"; copies it, "$" through CR LF, into `dst` (at least
// 257 bytes) and its length into `lenOut`. False at the time-out.
bool WaitPmtk(TSerialComm* comm, int number, uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut);

// Waits for the receiver's acknowledgement (command 2) of EPO packet `seq`. True for result
// 1, false at once for any other result, false at the time-out.
bool WaitMtkAck(TSerialComm* comm, uint32_t timeoutMs, uint16_t seq);

}  // namespace kv
