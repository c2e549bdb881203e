// Parsers of the texts the map pages leave in their result elements (inner HTML): the point
// count "number", the length "dist", the "latLng" and "elevation" lists of the roads and trails
// pages, and the point picked on the Set POI page. Pure functions of text, no Qt: they take
// whatever a page wrote and never read past it.
//
// Entries are read like C's sscanf: white space may precede each integer, the separators
// between the integers must be there, and whatever follows the last integer of an entry is
// skipped up to and including the next ">" (so both "<br>" and "<BR>" end an entry). A
// missing entry, an integer that does not fit 32 bits, or a date outside the ranges of the
// unit's packed time word makes the whole list unusable.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "protocol/records.h"

namespace kv {

// A route point in 1e-7 degrees, as the roads page lists it ("%d,%d<br>").
struct PagePosition {
  int32_t latitude = 0;
  int32_t longitude = 0;
  bool operator==(const PagePosition&) const = default;
};

// A trails point with its UTC time ("%d,%d,%d-%d-%d %d:%d:%d UTC<br>"); the year in full.
struct PageTimedPosition {
  int32_t latitude = 0;
  int32_t longitude = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool operator==(const PageTimedPosition&) const = default;
};

// "%d": the integer at the start of the text.
std::optional<int32_t> ParsePageInteger(std::string_view text);

// "%f": the number at the start of the text, held as a 32-bit float; only finite values.
// The full stop is the decimal separator whatever the locale.
std::optional<float> ParsePageFloat(std::string_view text);

// The first `count` entries of the roads page's "latLng".
std::optional<std::vector<PagePosition>> ParseRoadsLatLng(std::string_view text, int count);

// The first `count` entries of the trails page's "latLng"; each date must fit the unit's
// packed time: years 2000 to 2085 (month index 1 to 1023), months 1-12, days 1-31, hours
// 0-23, minutes and seconds 0-59.
std::optional<std::vector<PageTimedPosition>> ParseTrailsLatLng(std::string_view text, int count);

// The first `count` entries of "elevation" ("%d<br>", metres).
std::optional<std::vector<int32_t>> ParseElevations(std::string_view text, int count);

// The Set POI page's "latLng" ("%d,%d<"): two integers in 1e-7 degrees, the latitude within
// +-90 degrees and the longitude within +-180 degrees.
std::optional<PoiEntry> ParsePoiLatLng(std::string_view text);

// The trails page's time of a point as the unit's time parts.
DateTimeParts PageTimeParts(const PageTimedPosition& point);

}  // namespace kv
