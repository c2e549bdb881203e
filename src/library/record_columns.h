// How a 32-byte logger record is kept in the records table: its packed time, latitude and
// longitude in columns of their own (bytes 4-7 and 12-19), the other 20 bytes (0-3, 8-11,
// 20-31) in `rest`, as they came from the unit.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "protocol/records.h"
#include "storage/sqlite_db.h"

namespace kv {

inline constexpr size_t kRestSize = 20;

using RecordBytes = std::array<uint8_t, kLoggerRecordSize>;

inline void SplitRecord(const uint8_t* record, uint8_t rest[kRestSize]) {
  std::memcpy(rest, record, 4);
  std::memcpy(rest + 4, record + 8, 4);
  std::memcpy(rest + 8, record + 20, 12);
}

// The record of a row whose columns `first`, `first` + 1 and `first` + 2 are the time, latitude
// and longitude and `first` + 3 the rest; false when the rest is not 20 bytes.
inline bool RecordOfRow(const SqliteStatement& row, int first, uint8_t* record) {
  const auto time = static_cast<uint32_t>(row.Int(first));
  const auto latitude = static_cast<int32_t>(row.Int(first + 1));
  const auto longitude = static_cast<int32_t>(row.Int(first + 2));
  size_t size = 0;
  const uint8_t* rest = row.Blob(first + 3, &size);
  if (size != kRestSize) return false;
  std::memcpy(record, rest, 4);
  std::memcpy(record + 4, &time, 4);
  std::memcpy(record + 8, rest + 4, 4);
  std::memcpy(record + 12, &latitude, 4);
  std::memcpy(record + 16, &longitude, 4);
  std::memcpy(record + 20, rest + 8, 12);
  return true;
}

inline RecordBytes BytesOf(const uint8_t* records, size_t index) {
  RecordBytes bytes;
  std::memcpy(bytes.data(), records + index * kLoggerRecordSize, kLoggerRecordSize);
  return bytes;
}

}  // namespace kv
