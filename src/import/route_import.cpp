/*
 * Turns the points of a chosen route into the unit's planned track block. PrepareRoute fits the
 * points to the track limit, measures the length and gaps, decides whether the file's times can be
 * kept, and writes each kept point into a block filled with 0xFF. TimesNote and
 * DescribeReadFailure turn the outcomes into user messages. UploadRoute copies the block into the
 * device state's mirror for a slot and writes it.
 */
#include "import/route_import.h"

#include <algorithm>
#include <cmath>

#include "link/string_table.h"
#include "protocol/geodesic.h"
#include "protocol/records.h"
#include "protocol/upload.h"

namespace kv {
namespace {

constexpr double kCoordUnitsPerDegree = 1e7;
// Metres that fit the altitude field: stored 0..65535 is -1000..64535 m.
constexpr double kLowestMetres = -1000;
constexpr double kHighestMetres = 64535;

int32_t CoordUnits(double degrees) {
  // 47.1234567 degrees becomes 471234567 units.
  return static_cast<int32_t>(std::lround(degrees * kCoordUnitsPerDegree));
}

int32_t ElevationMetres(const std::optional<double>& elevation) {
  // A missing or non-finite elevation counts as 0 m, and values outside the field are clamped:
  // 70000 m is stored as 64535 m.
  if (!elevation || !std::isfinite(*elevation)) return 0;
  return static_cast<int32_t>(std::lround(std::clamp(*elevation, kLowestMetres, kHighestMetres)));
}

// The instants the packed time word can hold.
bool Packable(int64_t seconds) {
  // The bounds are computed once, on the first call.
  static const int64_t first = ToUnixTime({0, 1, 1, 0, 0, 0});
  static const int64_t last = ToUnixTime({85, 3, 31, 23, 59, 59});
  return seconds >= first && seconds <= last;
}

uint32_t MetresForTrailer(double metres) {
  // NaN and lengths of 0 or less give 0, and the rest are truncated to whole metres, at most the
  // largest 32-bit value.
  if (!(metres > 0)) return 0;
  return static_cast<uint32_t>(std::min(std::trunc(metres), 4294967295.0));
}

double LegM(const RoutePoint& a, const RoutePoint& b) {
  const double d = GeodesicDistance(a.latitude, a.longitude, b.latitude, b.longitude);
  // Nearly antipodal neighbours do not converge; such a leg is no route anyway.
  return std::isfinite(d) ? d : 0;
}

}  // namespace

double RouteLengthM(const std::vector<RoutePoint>& points) {
  double total = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    // A leg into a point that starts a part is a gap, so it is skipped.
    if (!points[i].startsPart) total += LegM(points[i - 1], points[i]);
  }
  return total;
}

PreparedRoute PrepareRoute(const std::vector<RoutePoint>& points, uint32_t created) {
  PreparedRoute route;
  route.totalPoints = points.size();
  route.fit = FitRoute(points, kMaxTrackPoints);
  route.lengthM = RouteLengthM(points);
  // Each part start after the first point adds a part, and its leg from the previous part's end
  // adds to the gaps.
  for (size_t i = 1; i < points.size(); ++i) {
    if (!points[i].startsPart) continue;
    ++route.parts;
    route.gapsM += LegM(points[i - 1], points[i]);
  }

  const auto& kept = route.fit.indices;
  // Only the kept points decide whether times are kept. The first kept point without a time is
  // also the point named in the detail.
  const auto untimed =
      std::find_if(kept.begin(), kept.end(), [&](size_t i) { return !points[i].time.has_value(); });
  const bool allTimed = untimed == kept.end();
  const bool packable = allTimed && std::all_of(kept.begin(), kept.end(), [&](size_t i) {
                          return Packable(*points[i].time);
                        });
  // Unreadable times count as times here, so a file whose times all failed to parse still gets the
  // incomplete note.
  const bool fileHasTimes = std::any_of(points.begin(), points.end(), [](const RoutePoint& p) {
    return p.time.has_value() || p.timeUnreadable;
  });
  route.timesFromFile = allTimed && packable;
  route.timesOutOfRange = allTimed && !packable;
  route.timesIncomplete = !allTimed && fileHasTimes;
  if (route.timesIncomplete) {
    route.timesDetail =
        "point " + std::to_string(*untimed + 1) +
        (points[*untimed].timeUnreadable ? ": its time is no real date and time" : " has no time");
  }

  // Slots past the kept points keep the 0xFF fill.
  route.block.assign(kTrackBlockSize, 0xFF);
  for (size_t k = 0; k < kept.size(); ++k) {
    const RoutePoint& p = points[kept[k]];
    // When the file's times are not kept, every point carries `created`, the time of saving.
    const uint32_t time = route.timesFromFile ? PackDateTime(FromUnixTime(*p.time)) : created;
    WriteTrackPoint(route.block.data(), k,
                    PlannedPoint(CoordUnits(p.latitude), CoordUnits(p.longitude),
                                 ElevationMetres(p.elevation), time));
  }
  FinishPlanBlock(route.block.data(), static_cast<uint16_t>(kept.size()),
                  MetresForTrailer(route.lengthM), created);
  return route;
}

std::optional<ReadMessage> TimesNote(const PreparedRoute& route) {
  // Times that are out of range come first and carry no detail line.
  if (route.timesOutOfRange) return ReadMessage{LoadText(kTextRouteTimesNotKept), ""};
  if (route.timesIncomplete) {
    return ReadMessage{LoadText(kTextRouteTimesIncomplete), route.timesDetail};
  }
  return std::nullopt;
}

ReadMessage DescribeReadFailure(const ReadFailure& failure, const std::string& path) {
  switch (failure.problem) {
    case ReadProblem::None:
      return {};
    case ReadProblem::NotRegularFile:
    case ReadProblem::CannotOpen:
      return {LoadText(kTextFailedOpenFile) + path, failure.detail};
    case ReadProblem::WrongFormat:
      return {LoadText(kTextWrongFormat), failure.detail};
    case ReadProblem::NoData:
      return {LoadText(kTextNoData), failure.detail};
    case ReadProblem::BadPoint:
      return {LoadText(kTextBadRoutePoint), failure.detail};
    case ReadProblem::NoSuchRoute:
      return {LoadText(kTextNoSuchRoute), failure.detail};
    case ReadProblem::ConverterFailed:
      return {LoadText(kTextConversionFailed), failure.detail};
    case ReadProblem::SeveralParts:
      return {LoadText(kTextRouteInParts), failure.detail};
    // A cancelled read is no failure to show, so, as for None, the message is empty.
    case ReadProblem::Cancelled:
      return {};
  }
  return {};
}

bool UploadRoute(DeviceState& state, int slot, const std::vector<uint8_t>& block,
                 Feedback& feedback) {
  // Only slots 0 and 1 exist, and only a full-size block is accepted. Anything else returns false
  // without a message.
  if (slot < 0 || slot > 1 || block.size() != kTrackBlockSize) return false;
  uint8_t* mirror = state.PlanBlock(slot);
  // The mirror is updated before the write, and WritePlanTrack writes from the mirror.
  std::copy(block.begin(), block.end(), mirror);
  // Slot 1's area starts one track area after slot 0's.
  const uint32_t address = kPlanTrackAddress + static_cast<uint32_t>(slot) * kTrackAreaSize;
  PlanWriteReport report;
  const bool written = WritePlanTrack(state, mirror, address, feedback, report);
  feedback.ShowMessage(written ? LoadText(kTextImported) : PlanWriteFailureText(report, slot));
  return written;
}

}  // namespace kv
