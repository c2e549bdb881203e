// Turns the route a planning page shows into the unit's planned-track block: the points in
// the page's order, heading 0xFF and speed 0, and the trailer. Pure: no Qt, no I/O.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// The inner HTML of the page's result elements.
struct RouteTexts {
  std::string number;     // point count
  std::string dist;       // length: metres (roads), km or miles (trails)
  std::string latLng;     // one entry per point
  std::string elevation;  // one height in metres per point
};

enum class RouteVerdict {
  Built,     // the block holds the route
  NoPoints,  // "number" is 0: nothing to save
  Refused,   // a count outside 1..1000, or a text that does not parse: the block is untouched
};

// Roads: every point carries `created` as its time; "dist" is in metres.
RouteVerdict BuildRoadsBlock(const RouteTexts& texts, uint32_t created, uint8_t* block);

// Trails: every point keeps the UTC time the page gave it; "dist" is in kilometres, or in
// miles (x 1609) when `miles`.
RouteVerdict BuildTrailsBlock(const RouteTexts& texts, bool miles, uint32_t created,
                              uint8_t* block);

}  // namespace kv
