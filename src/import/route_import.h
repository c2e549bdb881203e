// A route from another tool as a planned track: fitted to the unit's 1000 points, the points
// and trailer built as the planning windows build theirs, and written with WritePlanTrack.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "import/route_fit.h"
#include "import/route_types.h"
#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// A message for the user and the detail for the line after it (empty for none).
struct ReadMessage {
  std::string message;
  std::string detail;
};

struct PreparedRoute {
  RouteFit fit;
  size_t totalPoints = 0;
  double lengthM = 0;          // geodesic length of the route as the file has it, gaps not counted
  size_t parts = 1;            // lines or segments joined
  double gapsM = 0;            // from the end of each part to the start of the next
  bool timesFromFile = false;  // false: every point carries the time of saving
  bool timesOutOfRange = false;  // the file's times could not be packed: a note for the user
  bool timesIncomplete = false;  // some points have a time, a kept one has none: a note too
  std::string timesDetail;       // which point, for the line after that note
  std::vector<uint8_t> block;    // the 16384-byte TrackBlock
};

// Fits `points` (at least 2, valid positions) and builds the block. Points keep the file's UTC
// times when every kept point has one within 2000-01-01 .. 2085-03-31 (what the packed time
// holds); otherwise all carry `created`, the time of saving. Altitude = elevation + 1000,
// rounded (elevation 0 m when the file has none). Parts joined are one line on the unit; the
// trailer's distance is the route's length without the gaps between them, as shown.
PreparedRoute PrepareRoute(const std::vector<RoutePoint>& points, uint32_t created);

// Geodesic length in metres along the points, from each part's start to its end: the legs
// into a point that starts a part are gaps, not route.
double RouteLengthM(const std::vector<RoutePoint>& points);

// The note when the file's times are not kept (nothing when the file has none, or they are
// kept), with the detail for the line after it.
std::optional<ReadMessage> TimesNote(const PreparedRoute& route);

// The message for a failed read and the detail for the line after it.
ReadMessage DescribeReadFailure(const ReadFailure& failure, const std::string& path);

// Puts `block` into the slot's planned block of trackImage and writes it with WritePlanTrack.
// Shows "Successfully imported." or, in one message, why it failed and what the slot holds now.
bool UploadRoute(DeviceState& state, int slot, const std::vector<uint8_t>& block,
                 Feedback& feedback);

}  // namespace kv
