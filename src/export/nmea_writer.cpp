/*
 * Turns logger records into NMEA 0183 text and CSV rows. Each record gives one GGA and one RMC
 * sentence. Both share a time split into hour, minute, seconds and thousandths, and share
 * coordinates converted to degrees and decimal minutes. CompleteSentence closes each sentence with
 * the checksum of the text appended since its start offset. Both whole-file writers report
 * progress per record and finish with 100.
 */
#include "export/nmea_writer.h"

#include <cstdlib>

namespace kv {
namespace {

// Time of a record: hour and minute from the packed word, seconds from `milliseconds`.
struct RecordTime {
  // The seconds come from the milliseconds field: 12345 gives seconds 12 and thousandths 345.
  explicit RecordTime(const LoggerRecord& r)
      : parts(DecodeDateTime(r.time)),
        seconds(r.milliseconds / 1000),
        thousandths(r.milliseconds % 1000) {}
  DateTimeParts parts;
  int seconds;
  int thousandths;
};

void CompleteSentence(std::string& out, size_t start) {
  // The checksum covers only the text from start to the end of out, which is the sentence just
  // appended.
  const uint8_t checksum = NmeaChecksum(std::string_view(out).substr(start));
  AppendFormat(out, "*%02X\r\n", {static_cast<int>(checksum)});
}

}  // namespace

uint8_t NmeaChecksum(std::string_view sentence) {
  uint8_t sum = 0;
  // A leading "$" is skipped, so the checksum is the same whether or not the sentence carries it.
  for (size_t i = sentence.starts_with('$') ? 1 : 0; i < sentence.size(); ++i) {
    sum ^= static_cast<uint8_t>(sentence[i]);
  }
  return sum;
}

// The value is in units of 1e-7 degree. For example, 356812345 gives 35 degrees and a remainder of
// 6812345. That remainder times 60 and divided by 100 is 4087407, so the minutes are 40 and the
// fraction is (87407 + 5) / 10 = 8741, giving 40.8741.
DegreesMinutes ToDegreesMinutes(int32_t value, bool latitude) {
  // The magnitude is taken in 64 bits so that the minimum int32_t value does not overflow.
  const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
  DegreesMinutes result;
  result.degrees = static_cast<int>(magnitude / 10000000);
  const int64_t m = magnitude % 10000000 * 60 / 100;  // minutes x 100000, truncated
  result.minutes = static_cast<int>(m / 100000);
  result.fraction = static_cast<int>((m % 100000 + 5) / 10);
  // A remainder of 99995 or more rounds the fraction up to 10000. That becomes a whole minute, and
  // reaching 60 minutes adds a degree.
  if (result.fraction == 10000) {
    result.fraction = 0;
    if (++result.minutes == 60) {
      result.minutes = 0;
      ++result.degrees;
    }
  }
  // The sign of the original value sets the hemisphere: zero counts as N or E.
  if (latitude) {
    result.hemisphere = value >= 0 ? 'N' : 'S';
  } else {
    result.hemisphere = value >= 0 ? 'E' : 'W';
  }
  return result;
}

void AppendNmeaRecord(std::string& out, const LoggerRecord& r) {
  const RecordTime t(r);
  const DegreesMinutes lat = ToDegreesMinutes(r.latitude, true);
  const DegreesMinutes lon = ToDegreesMinutes(r.longitude, false);

  size_t start = out.size();
  AppendFormat(out,
               "$GPGGA,%02d%02d%02d.%03d,%02d%02d.%04d,%c,%03d%02d.%04d,%c,1,%02d,%.1f,%.1f,M,,M,,"
               "0000",
               {t.parts.hour, t.parts.minute, t.seconds, t.thousandths, lat.degrees, lat.minutes,
                lat.fraction, lat.hemisphere, lon.degrees, lon.minutes, lon.fraction,
                lon.hemisphere, static_cast<int>(r.satellites), r.hdop * 0.2, r.altitude * 0.01});
  CompleteSentence(out, start);

  start = out.size();
  AppendFormat(
      out,
      "$GPRMC,%02d%02d%02d.%03d,A,%02d%02d.%04d,%c,%03d%02d.%04d,%c,%.2f,%.2f,%02d%02d%02d,"
      ",,A",
      {t.parts.hour, t.parts.minute, t.seconds, t.thousandths, lat.degrees, lat.minutes,
       lat.fraction, lat.hemisphere, lon.degrees, lon.minutes, lon.fraction, lon.hemisphere,
       Knots(KmhOfCmPerSecond(r.speed)), r.course * 0.01, t.parts.day, t.parts.month,
       t.parts.yearSince2000});
  CompleteSentence(out, start);
}

void WriteLoggerNmea(TextOutput& out, std::span<const LoggerRecord> records,
                     const ProgressFn& progress) {
  const size_t count = records.size();
  for (size_t i = 0; i < count; ++i) {
    AppendNmeaRecord(out.text(), records[i]);
    ReportRecordProgress(i, count, progress);
    out.Checkpoint();
  }
  // The final report of 100 also arrives when there are no records.
  if (progress) progress(100);
}

void AppendCsvRow(std::string& out, size_t index, const LoggerRecord& r) {
  const RecordTime t(r);
  // Item numbers start at 1, and the satellite mask is printed as eight hex digits.
  AppendFormat(
      out, "%d,%04d-%02d-%02d,%02d:%02d:%02d.%03d,%.7f,%.7f,%.1f,%.2f,%.2f,%.1f,%d,0x%08X\r\n",
      {static_cast<int64_t>(index + 1), t.parts.yearSince2000 + 2000, t.parts.month, t.parts.day,
       t.parts.hour, t.parts.minute, t.seconds, t.thousandths, r.latitude * kCoordScale,
       r.longitude * kCoordScale, r.altitude * 0.01, KmhOfCmPerSecond(r.speed), r.course * 0.01,
       r.hdop * 0.2, static_cast<int>(r.satellites), r.satelliteMask});
}

void WriteLoggerCsv(TextOutput& out, std::span<const LoggerRecord> records,
                    const ProgressFn& progress) {
  // The header line ends with CR LF like the rows, and it is written even when there are no
  // records.
  out.Append(kCsvHeader);
  out.Append("\r\n");
  const size_t count = records.size();
  for (size_t i = 0; i < count; ++i) {
    AppendCsvRow(out.text(), i, records[i]);
    ReportRecordProgress(i, count, progress);
    out.Checkpoint();
  }
  if (progress) progress(100);
}

}  // namespace kv
