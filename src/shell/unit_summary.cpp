/*
 * Turns DeviceState values and raw track blocks into translated text for the user. LocalTimeText
 * and LengthText format single values. TrackSummary and LoggerSummary join a count with a length
 * or with a first–last time span. Every time is shifted by the time zone from the unit's settings.
 */
#include "shell/unit_summary.h"

#include <QCoreApplication>

#include "export/kml_writer.h"
#include "link/string_table.h"
#include "protocol/memory.h"
#include "protocol/records.h"

namespace kv {
namespace {

// This file's texts, under the context the translation sources know them by.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kv::UnitSummary)
};

// English has a singular; the other languages of the program do not mark the plural.
QString Count(uint32_t n, const QString& one, const QString& many) {
  // Only exactly one takes the singular: 0 gives "%1 records" filled to "0 records", and 2 gives
  // "2 records".
  return n == 1 ? one : QString(many).arg(n);
}

QString Span(uint32_t first, uint32_t last, int timeZone) {
  return LocalTimeText(first, timeZone) + QStringLiteral(" – ") + LocalTimeText(last, timeZone);
}

}  // namespace

QString LocalTimeText(uint32_t packedTime, int timeZone) {
  const DateTimeParts local = ToLocalTime(DecodeDateTime(packedTime), timeZone);
  // The decoded year counts from 2000, so 26 prints as 2026; month, day, hour and minute are
  // zero-padded to two digits.
  return QString::asprintf("%04d-%02d-%02d %02d:%02d", 2000 + local.yearSince2000, local.month,
                           local.day, local.hour, local.minute);
}

QString LengthText(double metres, const DeviceSettings& settings) {
  // A distanceUnit of 0 means kilometres and any other value means miles, with one decimal: 12345
  // m prints as "12.3 km".
  if (settings.distanceUnit == 0) return Texts::tr("%1 km").arg(metres / 1000, 0, 'f', 1);
  return Texts::tr("%1 miles").arg(metres / kMetresPerMile, 0, 'f', 1);
}

QString TrackSummary(const uint8_t* block, const DeviceSettings& settings) {
  // A block without a track gives the string table's "empty" text, and its trailer and statistics
  // are not read.
  if (!BlockHoldsTrack(block)) return QString::fromStdString(LoadText(kTextEmpty));
  const TrackTrailer trailer = ReadTrailer(block);
  // The point count comes from the trailer, while the distance and the first and last times come
  // from the computed statistics.
  const TrackStatistics statistics = ActiveTrackStatistics(block);
  return Count(trailer.pointCount, Texts::tr("1 point"), Texts::tr("%1 points")) +
         QStringLiteral(", ") + LengthText(statistics.distance, settings) + QStringLiteral(", ") +
         Span(statistics.firstTime, statistics.lastTime, settings.timeZone);
}

QString LoggerSummary(const DeviceState& state) {
  QString text = Count(state.loggerRecordCount, Texts::tr("1 record"), Texts::tr("%1 records"));
  // With the logger unread or reporting no records, only the count is shown.
  if (!state.loggerRead || state.loggerRecordCount == 0) return text;
  const uint32_t count = LoggerRecordsInImage(state);
  // The image can hold fewer records than the unit reported, even none; then the span is skipped
  // and count - 1 cannot wrap.
  if (count == 0) return text;
  const LoggerRecord first = ReadLoggerRecord(state.loggerImage.data(), 0);
  const LoggerRecord last = ReadLoggerRecord(state.loggerImage.data(), count - 1);
  return text + QStringLiteral(", ") + Span(first.time, last.time, state.settings.timeZone);
}

}  // namespace kv
