/*
 * Builds one EPO data packet (command 722, the sequence number, then the data bytes padded to 180)
 * and writes it through EncodeMtkPacket in a single raw write.
 */
#include "agps/epo_packet.h"

#include <cstring>

#include "link/framing.h"
#include "link/serial_comm.h"
#include "protocol/messages.h"

namespace kv {

bool SendEpoPacket(TSerialComm* comm, uint16_t seq, const uint8_t* data, uint16_t count) {
  if (!comm || count > kEpoPacketData) return false;
  // Zero-initialised, so a short last packet, or the closing packet with null data and count 0,
  // carries zeros after its data.
  uint8_t payload[4 + kEpoPacketData] = {};
  WriteU16(payload, kEpoDataCommand);
  WriteU16(payload + 2, seq);
  if (data && count > 0) std::memcpy(payload + 4, data, count);
  uint8_t packet[kEpoPacketSize];
  const size_t length = EncodeMtkPacket(payload, sizeof payload, packet);
  return comm->WriteRaw(packet, length);
}

}  // namespace kv
