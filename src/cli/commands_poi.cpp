// kvctl poi set and poi delete.
#include <cmath>

#include "cli/cli_common.h"
#include "protocol/poi.h"

namespace kv::cli {
namespace {

// The number of POI slots on the unit, matching the 1 to 4 that poi set and poi delete accept.
constexpr int kPoiSlots = 4;

// Converts degrees to the unit's integer coordinate: divides by kCoordScale and rounds to nearest.
int32_t ToUnitCoordinate(double degrees) {
  return static_cast<int32_t>(std::llround(degrees / kCoordScale));
}

// All three arguments are checked before RunOnUnit, so a usage error never connects to the unit.
int RunPoiSet(const Invocation& in) {
  auto index = ParseSlot(in.args[0], kPoiSlots);
  if (!index) return UsageError(in, "N must be 1, 2, 3 or 4");
  auto latitude = ParseNumber(in.args[1], -90, 90);
  if (!latitude) return UsageError(in, "LAT must be degrees from -90 to 90");
  auto longitude = ParseNumber(in.args[2], -180, 180);
  if (!longitude) return UsageError(in, "LON must be degrees from -180 to 180");
  // Built once, before the unit is reached, and captured by reference into the lambda.
  const PoiEntry poi{ToUnitCoordinate(*latitude), ToUnitCoordinate(*longitude)};
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return SetPoi(state, *index, poi, feedback);
  });
}

int RunPoiDelete(const Invocation& in) {
  auto index = ParseSlot(in.args[0], kPoiSlots);
  if (!index) return UsageError(in, "N must be 1, 2, 3 or 4");
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return DeletePoi(state, *index, feedback);
  });
}

bool RegisterCommands() {
  RegisterCommand({.words = {"poi", "set"},
                   .arguments = "N LAT LON",
                   .summary = "store POI N (1-4) at LAT LON, in degrees (e.g. 25.0330 121.5654)",
                   .minArgs = 3,
                   .maxArgs = 3,
                   .run = RunPoiSet});
  RegisterCommand({.words = {"poi", "delete"},
                   .arguments = "N",
                   .summary = "delete POI N (1-4)",
                   .minArgs = 1,
                   .maxArgs = 1,
                   .run = RunPoiDelete});
  return true;
}

const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
