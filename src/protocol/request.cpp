#include "protocol/request.h"

#include <algorithm>
#include <thread>

#include "link/exchange.h"

namespace kv {

void DropStaleBytes(TSerialComm* comm) {
  uint8_t byte;
  while (comm && comm->ReadByte(&byte)) {
  }
}

Outcome Request(TSerialComm* comm, const uint8_t* payload, uint16_t count, uint8_t replyId,
                uint32_t timeoutMs, uint8_t* dst, uint16_t* lenOut) {
  DropStaleBytes(comm);
  if (!SendCommand(comm, payload[0], payload, count)) return Outcome::SendFailed;
  return WaitReply(comm, replyId, timeoutMs, dst, lenOut) ? Outcome::Ok : Outcome::NoReply;
}

Outcome Request(TSerialComm* comm, uint8_t id, uint8_t replyId, uint32_t timeoutMs, uint8_t* dst,
                uint16_t* lenOut) {
  return Request(comm, &id, 1, replyId, timeoutMs, dst, lenOut);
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
