/*
 * Builds, as strings, the JavaScript calls the logger and photo pages receive: trips as JSON
 * metadata plus packed points in base64, the selection, photo markers, heat data, colour mode and
 * units. Text values are embedded through JsStringLiteral.
 */
#include "maps/logger_statements.h"

#include <QByteArray>
#include <QtEndian>
#include <charconv>
#include <cstdio>

#include "maps/page_statements.h"
#include "shell/map_windows.h"

namespace kv {

std::string LoadTripsStatement(std::span<const LoggerRecord> records, std::span<const Trip> trips) {
  std::string meta = "[";
  size_t count = 0;
  // The buffer is sized from the trips' record counts, at kTripPointFields 32-bit integers per
  // record.
  for (const Trip& trip : trips) count += trip.recordCount;
  QByteArray data(static_cast<qsizetype>(count * kTripPointFields * sizeof(int32_t)), '\0');
  char* out = data.data();
  bool first = true;
  for (const Trip& trip : trips) {
    const DateTimeParts& s = trip.startLocal;
    char entry[128];
    // One JSON object per trip, giving its number as the name, its local start time and its record
    // count; every object after the first is preceded by a comma.
    std::snprintf(entry, sizeof entry,
                  "%s{\"name\":\"%zu\",\"start\":\"%04d-%02d-%02d %02d:%02d:%02d\",\"count\":%zu}",
                  first ? "" : ",", trip.number, s.yearSince2000 + 2000, s.month, s.day, s.hour,
                  s.minute, s.second, trip.recordCount);
    meta += entry;
    first = false;
    // Records from trip.first to trip.last inclusive, stopping at the end of records; erased
    // records are skipped and write nothing.
    for (size_t i = trip.first; i <= trip.last && i < records.size(); ++i) {
      const LoggerRecord& r = records[i];
      if (IsErased(r)) continue;
      // Latitude, longitude, altitude and speed as stored, then seconds since the trip's UTC
      // start; a record 90 s after the start gets 90.
      const int32_t fields[kTripPointFields] = {
          r.latitude, r.longitude, r.altitude, r.speed,
          static_cast<int32_t>(ToUnixTime(DecodeDateTime(r.time)) - trip.startUtc)};
      for (int32_t field : fields) {
        // Written little-endian whatever the host order, advancing four bytes per field.
        qToLittleEndian(field, out);
        out += sizeof(int32_t);
      }
    }
  }
  meta += "]";
  const QByteArray base64 = data.toBase64();
  // The metadata goes in as a string literal, and the base64 goes in single quotes, which the
  // base64 alphabet never contains.
  std::string statement = "LoadTrips(" + JsStringLiteral(meta) + ",'";
  statement.append(base64.constData(), static_cast<size_t>(base64.size()));
  statement += "')";
  return statement;
}

std::string ShowTripsStatement(const std::vector<int>& trips) {
  std::string list = "[";
  for (size_t i = 0; i < trips.size(); ++i) {
    if (i > 0) list += ",";
    list += std::to_string(trips[i]);
  }
  // Indices joined by commas inside one quoted string: {0, 2} gives ShowTrips('[0,2]').
  return "ShowTrips('" + list + "]')";
}

std::string PhotosStatement(const std::vector<PhotoMarker>& photos) {
  // Degrees with 7 decimals and the full stop, whatever the locale.
  auto degrees = [](double value) {
    char buffer[32];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 7);
    // A conversion error falls back to "0".
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
  };
  std::string coordinates = "[", names = "[";
  for (size_t i = 0; i < photos.size(); ++i) {
    const std::string comma = i ? "," : "";
    coordinates += comma + degrees(photos[i].latitude) + "," + degrees(photos[i].longitude);
    names += comma + JsStringLiteral(photos[i].name);
  }
  // Two flat arrays: coordinates as latitude, longitude pairs, and names in the same order, so two
  // photos give four numbers and two names.
  return "ShowPhotos(" + coordinates + "]," + names + "])";
}

std::string HeatStatement(const std::string& heat, const std::string& trips) {
  return "ShowHeat(" + JsStringLiteral(heat) + "," + JsStringLiteral(trips) + ")";
}

std::string ColourByStatement(bool altitude) {
  return altitude ? "ColourBy('altitude')" : "ColourBy('speed')";
}

std::string LoggerUnitStatement(bool metric, std::string_view distUnit, std::string_view heightUnit,
                                std::string_view speedUnit, std::string_view altitudeWord,
                                std::string_view speedWord) {
  // The first argument is 'metric' or 'imperial', followed by the five texts in parameter order as
  // string literals.
  std::string statement = metric ? "UnitOfKV70('metric'" : "UnitOfKV70('imperial'";
  for (std::string_view text : {distUnit, heightUnit, speedUnit, altitudeWord, speedWord}) {
    statement += "," + JsStringLiteral(text);
  }
  return statement + ")";
}

}  // namespace kv
