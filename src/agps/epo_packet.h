// The binary packets that carry the EPO file to the GPS receiver: MtkPackets of command 722,
// each with a sequence number and 180 data bytes (three satellite records of 60 bytes).
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

class TSerialComm;

inline constexpr size_t kEpoFileSize = 107520;  // 56 sets of 6 hours, 1920 bytes each
inline constexpr int kEpoFullSets = 56;
inline constexpr uint16_t kEpoDataCommand = 722;
inline constexpr uint16_t kEpoPacketData = 180;
inline constexpr size_t kEpoPacketSize = 191;
inline constexpr uint16_t kEpoClosingSequence = 0xFFFF;

// Writes one EPO packet with sequence number `seq` and the `count` bytes of `data` (none when
// null), zero-filled to 180. False without writing when `count` exceeds 180; otherwise the
// result of the one write of the packet's 191 bytes.
bool SendEpoPacket(TSerialComm* comm, uint16_t seq, const uint8_t* data, uint16_t count);

}  // namespace kv
