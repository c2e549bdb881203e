// What the unit holds, in words for the user: a track's points, length and times, the
// logger's records and time span. Used by the questions asked before data is destroyed and by
// the overview of the main window. Reads only the images and fields already in DeviceState.
#pragma once

#include <QString>
#include <cstdint>

#include "protocol/device_state.h"

namespace kv {

// A packed UTC time as local time of the unit's time zone, "2026-12-14 08:30".
QString LocalTimeText(uint32_t packedTime, int timeZone);

// A length in the unit's distance unit: "12.3 km" or "7.6 miles".
QString LengthText(double metres, const DeviceSettings& settings);

// "250 points, 12.3 km, 2026-12-01 08:00 – 2026-12-01 10:15" for a block holding a track;
// "empty" otherwise.
QString TrackSummary(const uint8_t* block, const DeviceSettings& settings);

// The logger's record count as the unit reported it; with the logger read, its first and last
// record times too: "300 records, 2026-12-01 08:00 – 2026-12-03 17:45".
QString LoggerSummary(const DeviceState& state);

}  // namespace kv
