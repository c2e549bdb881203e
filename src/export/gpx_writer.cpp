/*
 * Writes GPX 1.1 text into a TextOutput: a header with the user's name and serial number, one
 * track for each call of the active-track or logger writer, then a footer, in that order. Each
 * point becomes a trkpt with scaled coordinates, an elevation and a UTC time decoded from the
 * packed value. Names go through XML escaping, and Checkpoint is called after every point.
 */
#include "export/gpx_writer.h"

#include "protocol/records.h"

namespace kv {
namespace {

void AppendUtcTime(std::string& out, uint32_t packed) {
  const DateTimeParts t = DecodeDateTime(packed);
  // The packed year counts from 2000, so a yearSince2000 of 24 prints as 2024.
  AppendFormat(out, "<time>%04d-%02d-%02dT%02d:%02d:%02dZ</time>",
               {t.yearSince2000 + 2000, t.month, t.day, t.hour, t.minute, t.second});
}

void WriteTrackStart(TextOutput& out, const std::string& name) {
  out.Append("  <trk>\n    <name>");
  AppendXmlEscaped(out.text(), name);
  out.Append("</name>\n    <trkseg>\n");
}

void WriteTrackEnd(TextOutput& out) { out.Append("    </trkseg>\n  </trk>\n"); }

}  // namespace

void WriteGpxHeader(TextOutput& out, const std::string& userName, uint32_t serialNumber) {
  out.Append(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gpx version=\"1.1\" creator=\"KVconfig\" xmlns=\"http://www.topografix.com/GPX/1/1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
      "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
      "  <metadata>\n    <name>");
  AppendXmlEscaped(out.text(), userName);
  // The serial number is zero-padded to nine digits, so 12345 prints as 000012345.
  out.Append(" KV-70(SNO:%09u)</name>\n  </metadata>\n", {serialNumber});
}

void WriteGpxFooter(TextOutput& out) { out.Append("</gpx>\n"); }

void WriteActiveTrackGpx(TextOutput& out, const std::string& name, const uint8_t* block) {
  const size_t count = ReadTrailer(block).pointCount;
  WriteTrackStart(out, name);
  for (size_t i = 0; i < count; ++i) {
    const TrackPoint p = ReadTrackPoint(block, i);
    out.Append(
        "      <trkpt lat=\"%.7f\" lon=\"%.7f\">\n        <ele>%d</ele>\n        ",
        {p.latitude * kCoordScale, p.longitude * kCoordScale, static_cast<int>(p.altitude) - 1000});
    AppendUtcTime(out.text(), p.time);
    out.Append("\n      </trkpt>\n");
    out.Checkpoint();
  }
  WriteTrackEnd(out);
}

void WriteLoggerGpx(TextOutput& out, const std::string& name, std::span<const LoggerRecord> records,
                    const ProgressFn& progress) {
  WriteTrackStart(out, name);
  const size_t count = records.size();
  for (size_t i = 0; i < count; ++i) {
    const LoggerRecord& r = records[i];
    out.Append("      <trkpt lat=\"%.7f\" lon=\"%.7f\">\n        <ele>%.2f</ele>\n        ",
               {r.latitude * kCoordScale, r.longitude * kCoordScale, r.altitude * 0.01});
    AppendUtcTime(out.text(), r.time);
    out.Append("\n        <sat>%d</sat>\n        <hdop>%.1f</hdop>\n      </trkpt>\n",
               {static_cast<int>(r.satellites), r.hdop * 0.2});
    ReportRecordProgress(i, count, progress);
    out.Checkpoint();
  }
  // 100 is reported once after the loop, even for an empty span.
  if (progress) progress(100);
  WriteTrackEnd(out);
}

}  // namespace kv
