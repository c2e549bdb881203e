// kvctl plan import, plan list-tracks: routes and tracks from GPX, KML and (through the
// converter) other files into a planned track.
#include <climits>
#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "import/route_collector.h"
#include "import/route_file.h"
#include "import/route_import.h"
#include "link/string_table.h"
#include "protocol/records.h"

namespace kv::cli {
namespace {

// The number of planned-track slots; ParseSlot checks N against it, so only 1 or 2 is accepted.
constexpr int kTrackSlots = 2;

// --track: a number 1..N picks a route by position, "N.M" part M of route N, anything else a
// route by name; --join takes every part of the route.
std::optional<RouteChoice> ChoiceOf(const Invocation& in, std::string* problem) {
  RouteChoice choice;
  choice.join = in.Has("join");
  if (auto track = in.Option("track")) {
    // Without a dot, substr(0, npos) is the whole text and part stays empty.
    const size_t dot = track->find('.');
    const auto route = ParseInt(track->substr(0, dot), 1, INT_MAX);
    const auto part =
        dot == std::string::npos ? std::nullopt : ParseInt(track->substr(dot + 1), 1, INT_MAX);
    // "3" selects route index 2, and "3.2" selects route index 2, part index 1. "3.x", "0" and any
    // other text fall back to a lookup by that full text as a name, so a route named "2.5" can
    // only be reached by number.
    if (route && (dot == std::string::npos || part)) {
      choice.index = static_cast<size_t>(*route - 1);
      if (part) choice.part = static_cast<size_t>(*part - 1);
    } else {
      choice.name = *track;
    }
  }
  // A numbered part cannot be combined with --join; a route name or a route number with --join is
  // accepted.
  if (choice.part && choice.join) {
    *problem = "--join takes every part of a route: give the route's number, not one part's";
    return std::nullopt;
  }
  return choice;
}

// The message, and why on the line after it.
int ReadFailed(const ReadFailure& failure, const std::string& path) {
  const ReadMessage message = DescribeReadFailure(failure, path);
  std::cerr << message.message << "\n";
  if (!message.detail.empty()) std::cerr << message.detail << "\n";
  // For a route in several parts, a hint names the command that lists the parts and the options
  // that pick them.
  if (failure.problem == ReadProblem::SeveralParts) {
    std::cerr << "plan list-tracks FILE lists them; --track N.M takes part M of route N, --join "
                 "all of them\n";
  }
  return kExitFailure;
}

// For example, 12340 m prints as "12.34 km"; with miles set, the metres are divided by
// kMetresPerMile instead.
std::string Distance(double metres, bool miles) {
  char text[64];
  if (miles) {
    std::snprintf(text, sizeof text, "%.2f miles", metres / kMetresPerMile);
  } else {
    std::snprintf(text, sizeof text, "%.2f km", metres / 1000);
  }
  return text;
}

// Prints the points the fit kept out of the file's total, the length, the joined parts with their
// uncounted gaps, the largest deviation, and any note on the times. The flush puts all of this on
// screen before UploadRoute is called.
void PrintFigures(const PreparedRoute& route, bool miles) {
  char deviation[64];
  std::snprintf(deviation, sizeof deviation, "%.1f m", route.fit.deviationM);
  std::cout << "points: " << route.fit.indices.size() << " of " << route.totalPoints << "\n"
            << "length: " << Distance(route.lengthM, miles) << "\n";
  if (route.parts > 1) {
    std::cout << "parts: " << route.parts << " joined, " << Distance(route.gapsM, miles)
              << " between them not counted\n";
  }
  std::cout << "largest deviation: " << deviation << "\n";
  if (const auto note = TimesNote(route)) {
    std::cout << "note: " << note->message << "\n";
    if (!note->detail.empty()) std::cout << "      " << note->detail << "\n";
  }
  std::cout.flush();
}

int RunPlanImport(const Invocation& in) {
  // args[0] and args[1] exist because the command takes exactly two arguments.
  auto slot = ParseSlot(in.args[0], kTrackSlots);
  if (!slot) return UsageError(in, "N must be 1 or 2");
  const std::string path = in.args[1];
  std::string problem;
  const std::optional<RouteChoice> choice = ChoiceOf(in, &problem);
  if (!choice) return UsageError(in, problem);
  // The file is read and fitted before anything is sent to the unit.
  RouteFile file = ReadRouteFile(path, choice);
  if (file.failure.problem != ReadProblem::None) return ReadFailed(file.failure, path);
  // Fitting happens before RunOnUnit, so a dry run or a failed read never needs the unit;
  // CurrentPackedUtc supplies the current time to PrepareRoute.
  const PreparedRoute route = PrepareRoute(file.points, CurrentPackedUtc());
  if (in.Has("dry-run")) {
    // A dry run has no unit settings to read, so it always prints kilometres.
    PrintFigures(route, false);
    return kExitOk;
  }
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    // With the unit connected, its distance unit decides between km and miles.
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
  // Singular only for exactly one: "1 point", but "0 points".
  const auto points = [](size_t count) {
    return std::to_string(count) + (count == 1 ? " point" : " points");
  };
  for (const RouteListing& route : file.listing.routes) {
    ++number;
    std::cout << number << ": " << (route.kind == RouteKind::Track ? "track" : "route") << " \""
              << route.name << "\", " << points(route.pointCount);
    if (route.parts.size() > 1) {
      std::cout << " in " << route.parts.size() << " "
                << PartWord(route.partKind, route.parts.size());
    }
    std::cout << "\n";
    // Parts are listed only for routes in more than one part, numbered N.M to match --track N.M.
    for (size_t part = 0; route.parts.size() > 1 && part < route.parts.size(); ++part) {
      std::cout << "  " << number << "." << part + 1 << ": " << PartWord(route.partKind, 1) << " "
                << part + 1 << ", " << points(route.parts[part]) << "\n";
    }
  }
  std::cout << "waypoints: " << file.listing.waypoints << "\n";
  return kExitOk;
}

bool RegisterCommands() {
  RegisterCommand(
      {.words = {"plan", "import"},
       .arguments = "N FILE",
       .summary = "write a route or track of a file into planned track N (1-2)",
       .details = "The route is fitted to at most 1000 points (Douglas-Peucker at the smallest\n"
                  "tolerance that fits, both ends kept); the points kept, the route's length and\n"
                  "the largest deviation of a dropped point are printed before the upload.\n"
                  "A route in several parts (the segments of a GPX track, the lines of a KML\n"
                  "MultiGeometry) takes one part (--track N.M) or all of them (--join); joined,\n"
                  "the unit draws a line from each part to the next, but the gaps do not count\n"
                  "in the length shown or stored. The data logger's CSV table (logger\n"
                  "export-csv) reads as a track. Other formats (TCX, FIT, IGC, NMEA, ...) are\n"
                  "converted with gpsbabel when it is installed.",
       .options = {{"track", "NAME|N|N.M",
                    "the route or track to import, or part M of route N (default: the first)"},
                   {"join", "", "join every part of a route in several parts"},
                   {"dry-run", "", "read and fit the file, print the figures, send nothing"}},
       .minArgs = 2,
       .maxArgs = 2,
       .run = RunPlanImport});
  // Registered with needsUnit false, since listing only reads the file.
  RegisterCommand({.words = {"plan", "list-tracks"},
                   .arguments = "FILE",
                   .summary = "list the routes and tracks of a file, with their parts",
                   .minArgs = 1,
                   .maxArgs = 1,
                   .run = RunPlanListTracks,
                   .needsUnit = false});
  return true;
}

const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
