// kvctl plan import, plan list-tracks: routes and tracks from GPX, KML and (through the
// converter) other files into a planned track.
#include <climits>
#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "import/route_file.h"
#include "import/route_import.h"
#include "link/string_table.h"
#include "protocol/records.h"

namespace kv::cli {
namespace {

constexpr int kTrackSlots = 2;

// --track: a number 1..N picks by position, anything else by name.
RouteChoice ChoiceOf(const Invocation& in) {
  RouteChoice choice;
  if (auto track = in.Option("track")) {
    if (auto number = ParseInt(*track, 1, INT_MAX)) {
      choice.index = static_cast<size_t>(*number - 1);
    } else {
      choice.name = *track;
    }
  }
  return choice;
}

// The message, and why on the line after it.
int ReadFailed(const ReadFailure& failure, const std::string& path) {
  const ReadMessage message = DescribeReadFailure(failure, path);
  std::cerr << message.message << "\n";
  if (!message.detail.empty()) std::cerr << message.detail << "\n";
  return kExitFailure;
}

void PrintFigures(const PreparedRoute& route, bool miles) {
  char length[64];
  if (miles) {
    std::snprintf(length, sizeof length, "%.2f miles", route.lengthM / kMetresPerMile);
  } else {
    std::snprintf(length, sizeof length, "%.2f km", route.lengthM / 1000);
  }
  char deviation[64];
  std::snprintf(deviation, sizeof deviation, "%.1f m", route.fit.deviationM);
  std::cout << "points: " << route.fit.indices.size() << " of " << route.totalPoints << "\n"
            << "length: " << length << "\n"
            << "largest deviation: " << deviation << "\n";
  if (route.timesOutOfRange) std::cout << "note: " << LoadText(kTextRouteTimesNotKept) << "\n";
  std::cout.flush();
}

int RunPlanImport(const Invocation& in) {
  auto slot = ParseSlot(in.args[0], kTrackSlots);
  if (!slot) return UsageError(in, "N must be 1 or 2");
  const std::string path = in.args[1];
  // The file is read and fitted before anything is sent to the unit.
  RouteFile file = ReadRouteFile(path, ChoiceOf(in));
  if (file.failure.problem != ReadProblem::None) return ReadFailed(file.failure, path);
  const PreparedRoute route = PrepareRoute(file.points, CurrentPackedUtc());
  if (in.Has("dry-run")) {
    PrintFigures(route, false);
    return kExitOk;
  }
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    PrintFigures(route, state.settings.distanceUnit != 0);
    return UploadRoute(state, *slot, route.block, feedback);
  });
}

int RunPlanListTracks(const Invocation& in) {
  const std::string path = in.args[0];
  const RouteFile file = ReadRouteFile(path, std::nullopt);
  // A file without routes still lists its waypoints; any other failure is reported.
  if (file.failure.problem != ReadProblem::None && file.failure.problem != ReadProblem::NoData) {
    return ReadFailed(file.failure, path);
  }
  size_t number = 0;
  for (const RouteListing& route : file.listing.routes) {
    std::cout << ++number << ": " << (route.kind == RouteKind::Track ? "track" : "route") << " \""
              << route.name << "\", " << route.pointCount
              << (route.pointCount == 1 ? " point" : " points") << "\n";
  }
  std::cout << "waypoints: " << file.listing.waypoints << "\n";
  return kExitOk;
}

bool RegisterCommands() {
  RegisterCommand(
      {.words = {"plan", "import"},
       .arguments = "N FILE",
       .summary = "write a GPX or KML route or track into planned track N (1-2)",
       .details = "The route is fitted to at most 1000 points (Douglas-Peucker at the smallest\n"
                  "tolerance that fits, both ends kept); the points kept, the route's length and\n"
                  "the largest deviation of a dropped point are printed before the upload.\n"
                  "Other formats (TCX, FIT, IGC, NMEA, ...) are converted with gpsbabel when it\n"
                  "is installed.",
       .options = {{"track", "NAME|INDEX", "the route or track to import (default: the first)"},
                   {"dry-run", "", "read and fit the file, print the figures, send nothing"}},
       .minArgs = 2,
       .maxArgs = 2,
       .run = RunPlanImport});
  RegisterCommand({.words = {"plan", "list-tracks"},
                   .arguments = "FILE",
                   .summary = "list the routes and tracks of a GPX or KML file",
                   .minArgs = 1,
                   .maxArgs = 1,
                   .run = RunPlanListTracks,
                   .needsUnit = false});
  return true;
}

const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
