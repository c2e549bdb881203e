/*
 * Joins the records of the given library trips into one TripSet, points each trip's first and last
 * at its span in the joined records, and takes the unit and time zone from the first trip given.
 */
#include "library/library_trip_set.h"

namespace kv {
namespace {

LoggerSource SourceOf(const std::vector<LibraryUnit>& units, uint32_t serial) {
  LoggerSource source;
  source.serialNumber = serial;
  for (const LibraryUnit& unit : units) {
    // When no unit matches the serial, only the serial is set; when several match, the last one
    // wins.
    if (unit.serial != serial) continue;
    source.userName = unit.userName;
    source.timeZone = unit.timeZone;
    source.miles = unit.distanceUnit != 0;
  }
  return source;
}

}  // namespace

bool TripSetOfLibraryTrips(Library& library, const std::vector<LibraryTrip>& trips, TripSet* set,
                           LibraryFault* fault) {
  *fault = LibraryFault{};
  *set = TripSet{};
  std::vector<LibraryUnit> units;
  if (!library.Units(&units, fault)) return false;
  std::vector<LoggerRecord> records;
  for (const LibraryTrip& libraryTrip : trips) {
    if (!ReadTripRecords(library, libraryTrip, &records, fault)) return false;
    const size_t count = records.size();
    // A trip with no records adds nothing, so the set can hold fewer trips than were given.
    if (count == 0) continue;
    Trip trip = libraryTrip.trip;
    trip.first = set->records.size();
    trip.last = trip.first + count - 1;
    set->records.insert(set->records.end(), records.begin(), records.end());
    set->trips.push_back(trip);
  }
  set->source = SourceOf(units, trips.empty() ? 0 : trips.front().serial);
  // Local times as the trips were stored, not in the zone the unit has now.
  if (!trips.empty()) set->source.timeZone = trips.front().timeZone;
  return true;
}

}  // namespace kv
