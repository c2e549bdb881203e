// The library's trips: kept with their figures in the trips table, so that listing them reads
// one small table however many records the library holds. Every sync rebuilds a unit's trips
// from the last trip that starts at or before its oldest new record (the trips before it
// cannot change: new records only ever join or follow it), and all of the unit's trips when
// the gap or the unit's minimum speed differs from the ones they were figured with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/library.h"
#include "trips/trip_split.h"

namespace kv {

struct LibraryTrip {
  size_t number = 0;  // from 1, over the whole library in order of start time
  uint32_t serial = 0;
  uint32_t startTime = 0;  // PackedDateTime of the first and the last record
  uint32_t endTime = 0;
  bool miles = false;  // the unit's distance unit at its last sync
  Trip trip;           // figures and local times; `first` and `last` are not used
};

// Brings the trips of `serial` up to date inside the caller's transaction; `added` tells
// whether records were added, the oldest of them at `firstNewTime`.
bool RefreshTrips(Library& library, uint32_t serial, bool added, uint32_t firstNewTime);

// Every trip of the library in order of start time, numbered from 1. Trips figured with
// another gap setting than the one in force are figured again first.
bool ListTrips(Library& library, std::vector<LibraryTrip>* trips, LibraryFault* fault);

// The records of a trip, in time order.
bool ReadTripRecords(Library& library, const LibraryTrip& trip, std::vector<LoggerRecord>* records,
                     LibraryFault* fault);

// Deletes a trip's records and the trip itself, in one transaction.
bool DeleteTrip(Library& library, const LibraryTrip& trip, LibraryFault* fault);

}  // namespace kv
