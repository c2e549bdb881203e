/*
 * Converts between protocol payloads and the program's records: each payload starts with its PID
 * byte, followed by fields at fixed offsets read and written with ReadU32, WriteU32 and WriteU16.
 * The 16-byte user name field is held as UTF-16 code units, low byte first, and is converted to
 * and from UTF-8 text, with a round trip that checks whether a name fits. The serial number is
 * formatted for display.
 */
#include "protocol/messages.h"

#include <cstdio>
#include <cstring>

#include "protocol/unit_text.h"

namespace kv {

bool DecodeDeviceInfo(const uint8_t* payload, size_t length, DeviceInfo* info) {
  // 29 bytes: the ID, three 4-byte values and 16 name bytes; bytes past these are ignored.
  if (length < 29) return false;
  info->loggerRecordCount = ReadU32(payload + 1);
  info->infoReserved = ReadU32(payload + 5);
  info->serialNumber = ReadU32(payload + 9);
  std::memcpy(info->userName.data(), payload + 13, 16);
  return true;
}

std::array<uint8_t, 29> EncodeDeviceInfo(const DeviceInfo& info) {
  std::array<uint8_t, 29> p{};
  p[0] = PID_DEVICE_INFO;
  WriteU32(&p[1], info.loggerRecordCount);
  WriteU32(&p[5], info.infoReserved);
  WriteU32(&p[9], info.serialNumber);
  std::memcpy(&p[13], info.userName.data(), 16);
  return p;
}

bool DecodeSettings(const uint8_t* payload, size_t length, DeviceSettings* settings) {
  if (length < 5) return false;
  // Byte 4 packs two values: 0x35 gives interval 3 and minimum speed 5.
  settings->language = payload[1];
  // Read as signed, so 0xFB gives -5.
  settings->timeZone = static_cast<int8_t>(payload[2]);
  settings->distanceUnit = payload[3];
  settings->logInterval = payload[4] >> 4;
  settings->logMinSpeed = payload[4] & 0x0F;
  return true;
}

std::array<uint8_t, 5> EncodeSettingsReport(const DeviceSettings& s) {
  // The speed is masked to its nibble before packing.
  return {PID_SETTINGS, s.language, static_cast<uint8_t>(s.timeZone), s.distanceUnit,
          static_cast<uint8_t>((s.logInterval << 4) | (s.logMinSpeed & 0x0F))};
}

std::array<uint8_t, 8> EncodeSetSettings(const DeviceSettings& s) {
  // Packs the same nibbles by arithmetic; with both values in 0 to 15 this byte equals the
  // report's.
  return {PID_SET_SETTINGS,
          s.language,
          static_cast<uint8_t>(s.timeZone),
          s.distanceUnit,
          static_cast<uint8_t>(s.logInterval * 16 + s.logMinSpeed),
          0x00,
          0x00,
          0xFF};
}

std::array<uint8_t, 17> EncodeSetUserName(const UserNameField& name) {
  std::array<uint8_t, 17> p{};
  p[0] = PID_SET_USER_NAME;
  std::memcpy(&p[1], name.data(), 16);
  return p;
}

std::string UserNameText(const UserNameField& name) {
  std::string text;
  // Two bytes per code unit, stopping at the first zero unit; 16 bytes hold at most 8 units.
  for (size_t i = 0; i + 1 < name.size(); i += 2) {
    uint32_t unit = static_cast<uint32_t>(name[i] | (name[i + 1] << 8));
    if (unit == 0) break;
    if (unit >= 0xD800 && unit <= 0xDFFF) {
      // A surrogate pair makes one character; half of one stands for nothing.
      const uint32_t low =
          i + 3 < name.size() ? static_cast<uint32_t>(name[i + 2] | (name[i + 3] << 8)) : 0;
      if (unit <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
        // For example, 0xD83D followed by 0xDE00 gives 0x1F600.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      } else {
        // A lone or reversed half becomes the replacement character, and the unit after it is
        // decoded on its own.
        unit = kReplacementChar;
      }
    }
    AppendUtf8(text, unit);
  }
  return text;
}

std::string SerialNumberText(uint32_t serialNumber) {
  char text[16];
  // Zero-padded to nine digits: 12345 gives "SNO: 000012345"; ten digits still fit the buffer.
  std::snprintf(text, sizeof text, "SNO: %09u", static_cast<unsigned>(serialNumber));
  return text;
}

UserNameField UserNameFromText(const std::string& text) {
  UserNameField name{};
  size_t units = 0;
  auto put = [&](uint32_t unit) {
    name[units * 2] = static_cast<uint8_t>(unit);
    name[units * 2 + 1] = static_cast<uint8_t>(unit >> 8);
    ++units;
  };
  // Characters past kMaxUserNameChars units are dropped.
  for (size_t i = 0; i < text.size() && units < kMaxUserNameChars;) {
    const Utf8Char c = NextUtf8Char(text, i);
    i += c.length;
    uint32_t cp = c.valid ? c.codePoint : kReplacementChar;
    if (cp >= 0x10000) {
      // A surrogate pair is never split: with one unit left, encoding stops.
      if (units + 2 > kMaxUserNameChars) break;
      cp -= 0x10000;
      put(0xD800 + (cp >> 10));
      put(0xDC00 + (cp & 0x3FF));
    } else {
      put(cp);
    }
  }
  return name;
}

UserNameCheck CheckUserName(const std::string& text) {
  if (!IsPrintableText(text)) return UserNameCheck::NotPrintable;
  // Truncated or replaced characters make the round trip differ from the text, which marks it as
  // too long.
  if (UserNameText(UserNameFromText(text)) != text) return UserNameCheck::TooLong;
  return UserNameCheck::Ok;
}

void ApplyDefaultUserName(UserNameField& name) {
  static const uint8_t kDefault[] = {'U', 0, 'S', 0, 'E', 0, 'R', 0, 0, 0};
  // Only the first 10 bytes are rewritten, to USER in UTF-16 with a zero unit after it; the rest
  // of the field stays as it was.
  if (std::memcmp(name.data(), "KV70USER", 8) == 0) std::memcpy(name.data(), kDefault, 10);
}

std::array<uint8_t, 7> EncodeSfmRead(uint32_t address, uint16_t count) {
  std::array<uint8_t, 7> p{};
  p[0] = PID_SFM_READ;
  // ID, 4-byte address and 2-byte count make the 7 bytes.
  WriteU32(&p[1], address);
  WriteU16(&p[5], count);
  return p;
}

void EncodeSfmWriteHeader(uint8_t* payload, uint32_t address, uint16_t count) {
  payload[0] = PID_SFM_WRITE;
  WriteU32(payload + 1, address);
  WriteU16(payload + 5, count);
}

}  // namespace kv
