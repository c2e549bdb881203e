// The unit's command set: message IDs, and the payload layouts the program and the unit share.
// Multi-byte numbers are little-endian. A request that asks for data is answered by its ID
// with bit 7 set; a request that only changes something is answered by PID_ACK.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kv {

enum MessageId : uint8_t {
  PID_CONNECT_CONFIRM = 1,
  PID_ACK = 2,
  PID_CONNECT_READY = 3,
  PID_SFM_READ = 4,
  PID_DEVICE_CMD = 5,
  PID_SET_USER_NAME = 8,
  PID_GET_VERSION = 9,
  PID_GPS_HIGH_BAUD = 10,
  PID_GET_SETTINGS = 11,
  PID_SET_SETTINGS = 12,
  PID_DISCONNECT = 14,
  PID_GPS2VCOM_ON = 21,
  PID_GPS_ON = 23,
  PID_GPS_OFF = 24,
  PID_SFM_ERASE = 28,
  PID_SFM_WRITE = 29,
  PID_CONNECT_REQUEST = 31,
  PID_GET_POI = 48,
  PID_SET_POI = 49,
  PID_DELETE_POI = 50,
  PID_SFM_WRITE_BEGIN = 53,
  PID_SFM_WRITE_END = 54,
  PID_SFM_DATA = 132,
  PID_DEVICE_INFO = 133,
  PID_VERSION = 137,
  PID_SETTINGS = 139,
  PID_POI = 176,
};

// Sub-codes of PID_DEVICE_CMD.
inline constexpr uint8_t kDeviceCmdEraseLogger = 4;
inline constexpr uint8_t kDeviceCmdReadInfo = 5;

// Time-outs of the replies, in milliseconds.
inline constexpr uint32_t kConnectRequestTimeoutMs = 1000;
inline constexpr uint32_t kConnectConfirmTimeoutMs = 800;
inline constexpr uint32_t kConnectPauseMs = 1500;
inline constexpr uint32_t kReadInfoTimeoutMs = 500;
inline constexpr uint32_t kSfmReadTimeoutMs = 1000;
inline constexpr uint32_t kSetSettingsTimeoutMs = 1500;
inline constexpr uint32_t kEraseTimeoutMs = 1000;
inline constexpr uint32_t kWriteBlockTimeoutMs = 1000;
inline constexpr uint32_t kWriteBracketTimeoutMs = 500;
inline constexpr uint32_t kPoiTimeoutMs = 1000;
inline constexpr uint32_t kGpsTimeoutMs = 1000;
inline constexpr uint32_t kGpsHighBaudTimeoutMs = 3000;
inline constexpr uint32_t kDisconnectPauseMs = 300;

// Reading and writing the unit's flash.
inline constexpr uint32_t kMaxReadChunk = 8192;
inline constexpr uint16_t kMaxWriteData = 240;

// The user name field: 16 bytes of UTF-16LE, at most 7 characters and a zero character. A
// unit never given a name reports the ASCII bytes "KV70USER" at its start.
using UserNameField = std::array<uint8_t, 16>;
inline constexpr size_t kMaxUserNameChars = 7;

// DeviceSettings as the unit holds them.
struct DeviceSettings {
  uint8_t language = 0;      // 0-9
  int8_t timeZone = 0;       // half-hours from UTC, -24..+26
  uint8_t distanceUnit = 0;  // 0 = KM, anything else MILE
  uint8_t logInterval = 0;   // seconds, 0-15
  uint8_t logMinSpeed = 0;   // 0-15
  bool operator==(const DeviceSettings&) const = default;
};

// The fields of a PID_DEVICE_INFO payload.
struct DeviceInfo {
  uint32_t loggerRecordCount = 0;
  uint32_t infoReserved = 0;
  uint32_t serialNumber = 0;
  UserNameField userName{};
};

inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void WriteU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void WriteU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// PID_DEVICE_INFO payload (ID at offset 0) of at least 29 bytes; false when shorter.
bool DecodeDeviceInfo(const uint8_t* payload, size_t length, DeviceInfo* info);
// The 29-byte PID_DEVICE_INFO payload the unit sends.
std::array<uint8_t, 29> EncodeDeviceInfo(const DeviceInfo& info);

// PID_SETTINGS payload (ID at offset 0) of at least 5 bytes; false when shorter.
bool DecodeSettings(const uint8_t* payload, size_t length, DeviceSettings* settings);
// The 5-byte PID_SETTINGS payload the unit sends.
std::array<uint8_t, 5> EncodeSettingsReport(const DeviceSettings& settings);
// The 8-byte PID_SET_SETTINGS payload.
std::array<uint8_t, 8> EncodeSetSettings(const DeviceSettings& settings);

// The 17-byte PID_SET_USER_NAME payload.
std::array<uint8_t, 17> EncodeSetUserName(const UserNameField& name);

// The user name as UTF-8, up to its zero character.
std::string UserNameText(const UserNameField& name);
// The serial number as the status bar and kvctl show it: "SNO: 000012345".
std::string SerialNumberText(uint32_t serialNumber);
// The field for a UTF-8 text: its first 7 UTF-16 code units, a zero, zero bytes up to 16.
UserNameField UserNameFromText(const std::string& text);
// Whether the unit can take `text` as its name: well-formed UTF-8 without control characters
// (IsPrintableText) that fits the field (UserNameFromText keeps it whole).
enum class UserNameCheck { Ok, NotPrintable, TooLong };
UserNameCheck CheckUserName(const std::string& text);
// Replaces a "KV70USER" start by "USER" and its zero character, leaving the rest.
void ApplyDefaultUserName(UserNameField& name);

// PID_SFM_READ payload: ID, address, count (7 bytes).
std::array<uint8_t, 7> EncodeSfmRead(uint32_t address, uint16_t count);
// PID_SFM_WRITE payload header: ID, address, count; the data follows (7 + count bytes).
void EncodeSfmWriteHeader(uint8_t* payload, uint32_t address, uint16_t count);

}  // namespace kv
