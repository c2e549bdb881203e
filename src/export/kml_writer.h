// KML 2.2 documents of the active tracks and of the data logger: the header with its five
// styles, one folder per track (summary table, time span, a placemark per point, the path)
// and the footer. Pure writers: they take the records and the unit's settings and produce
// text; nothing here talks to the unit or opens files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "export/text_output.h"
#include "protocol/records.h"

namespace kv {

// The unit's settings an export depends on.
struct ExportOptions {
  int timeZone = 0;    // half hours from UTC
  bool miles = false;  // distanceUnit other than 0
};

// Header and footer, composed whole: BuildKmlHeader replaces `kmlText`, BuildKmlFooter
// appends to it. The user name and icon host are XML-escaped here.
void BuildKmlHeader(std::string& kmlText, const std::string& userName, uint32_t serialNumber,
                    const std::string& iconHost);
void BuildKmlFooter(std::string& kmlText);

struct TrackStatistics {
  double distance = 0;      // metres
  int64_t minAltitude = 0;  // raw: metres + 1000 (active track) or centimetres (logger)
  int64_t maxAltitude = 0;
  int maxSpeed = 0;  // raw: km/h (active track) or cm/s (logger)
  uint32_t firstTime = 0;
  uint32_t lastTime = 0;
};

// One pass over points 0..pointCount-1 of an active-track block; the distance is the trailer's.
TrackStatistics ActiveTrackStatistics(const uint8_t* block);
// One pass over the records; the distance sums GeodesicDistance of consecutive records.
TrackStatistics LoggerStatistics(std::span<const LoggerRecord> records);

// The folder of active track `trackNumber` (1 or 2) of `block`, whose trailer holds at least
// one point.
void WriteActiveTrackFolder(TextOutput& out, int trackNumber, const uint8_t* block,
                            const ExportOptions& options);
// The folder of the records (at least 1); `progress` follows the placemarks.
void WriteLoggerFolder(TextOutput& out, std::span<const LoggerRecord> records,
                       const TrackStatistics& statistics, const ExportOptions& options,
                       const ProgressFn& progress);

}  // namespace kv
