/*
 * Fills a FixSet from one of two sources. The first is the library's logged trips, converted
 * record by record from packed times and scaled coordinates. The second is a route file, whose
 * routes are split into parts wherever a point starts a new one. Each trip or part becomes one
 * trip with a label for the user. Either function returns false at the first read failure and
 * leaves the trips already added in `fixes`.
 */
#include "geotag/fix_sources.h"

#include "import/route_file.h"
#include "library/library_trips.h"

namespace kv {

bool AddLibraryFixes(Library& library, FixSet* fixes, LibraryFault* fault) {
  std::vector<LibraryTrip> trips;
  if (!ListTrips(library, &trips, fault)) return false;
  std::vector<LoggerRecord> records;
  for (const LibraryTrip& trip : trips) {
    if (!ReadTripRecords(library, trip, &records, fault)) return false;
    std::vector<Fix> trail;
    trail.reserve(records.size());
    for (const LoggerRecord& record : records) {
      const DateTimeParts time = DecodeDateTime(record.time);
      Fix fix;
      // `milliseconds` counts from the minute: its part below the second refines the packed
      // time when it agrees with the packed second.
      const int millisecond =
          record.milliseconds / 1000 == time.second ? record.milliseconds % 1000 : 0;
      fix.milliseconds = ToUnixTime(time) * 1000 + millisecond;
      fix.latitude = record.latitude * kCoordScale;
      fix.longitude = record.longitude * kCoordScale;
      // The record's altitude is divided by 100 to give the metres that Fix holds.
      fix.altitude = record.altitude / 100.0;
      trail.push_back(fix);
    }
    // The label is the trip's number, and the identity joins serial, logger and position, e.g.
    // "7:1:40".
    fixes->AddTrip(std::to_string(trip.trip.number), LibraryTripIdentity(trip), std::move(trail));
  }
  return true;
}

std::string LibraryTripIdentity(const LibraryTrip& trip) {
  return std::to_string(trip.serial) + ":" + std::to_string(trip.first.logger) + ":" +
         std::to_string(trip.first.position);
}

bool AddRouteFileFixes(const std::string& path, FixSet* fixes, ReadFailure* failure) {
  RouteFileContents contents = ReadWholeRouteFile(path, {});
  if (contents.failure.problem != ReadProblem::None) {
    *failure = contents.failure;
    return false;
  }
  for (size_t r = 0; r < contents.routes.size(); ++r) {
    const ReadRoute& route = contents.routes[r];
    std::vector<std::vector<Fix>> parts(1);
    for (size_t i = 0; i < route.points.size(); ++i) {
      const RoutePoint& point = route.points[i];
      // A new part opens only after the current one has a fix, so a start on the first point or
      // repeated starts make no empty part.
      if (point.startsPart && !parts.back().empty()) parts.emplace_back();
      // A point without a time is left out, but its start of a part has already been honoured.
      if (!point.time) continue;
      parts.back().push_back(
          {*point.time * 1000, point.latitude, point.longitude, point.elevation});
    }
    for (size_t p = 0; p < parts.size(); ++p) {
      std::string label = std::to_string(r + 1);
      // Route 2 with three parts gives "2.1", "2.2" and "2.3"; with a single part it gives "2".
      if (parts.size() > 1) label += "." + std::to_string(p + 1);
      // The label also serves as the identity, and an empty last part is dropped by AddTrip.
      fixes->AddTrip(label, label, std::move(parts[p]));
    }
  }
  return true;
}

}  // namespace kv
