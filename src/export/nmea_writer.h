// The data logger as NMEA 0183 sentences (a GGA and an RMC sentence per record) and as a
// comma-separated table. Pure writers; every line ends with CR LF, the last one included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "export/text_output.h"
#include "protocol/records.h"

namespace kv {

// Exclusive-or of every character after the leading "$".
uint8_t NmeaChecksum(std::string_view sentence);

// A coordinate in degrees and minutes with four decimals, rounded half up; a fraction that
// rounds up to a whole minute carries into the minutes and degrees.
struct DegreesMinutes {
  int degrees = 0;
  int minutes = 0;
  int fraction = 0;  // ten-thousandths of a minute
  char hemisphere = 'N';
};
DegreesMinutes ToDegreesMinutes(int32_t value, bool latitude);

// Appends the GGA and RMC sentences of one record, each with its checksum and CR LF.
void AppendNmeaRecord(std::string& out, const LoggerRecord& record);
void WriteLoggerNmea(TextOutput& out, std::span<const LoggerRecord> records,
                     const ProgressFn& progress);

inline constexpr const char* kCsvHeader =
    "Item No.,Date (yyyy-mm-dd),UTC Time (hh:mm:ss.sss),Latitude,Longitude,MSL Altitude (m),"
    "SOG (km/h),COG,HDOP,Satellites Used,ID of satellite used (hex)";

// Appends the CSV row of record `index` (Item No. index + 1) with CR LF.
void AppendCsvRow(std::string& out, size_t index, const LoggerRecord& record);
// The header line and one row per record.
void WriteLoggerCsv(TextOutput& out, std::span<const LoggerRecord> records,
                    const ProgressFn& progress);

}  // namespace kv
