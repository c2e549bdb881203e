// The library's trips: kept with their figures in the trips table, so that listing them reads
// one small table however many records the library holds. A unit's trips are cut from its
// records in the unit's own order, as the unit cuts its logger: a pause longer than the gap or
// a clock that goes back starts a trip. Every sync rebuilds a unit's trips from the last trip
// that starts at or before the first place it changed (the trips before it cannot
// change: where a trip ends depends only on neighbouring records), and all of the unit's trips
// when the gap differs from the one they were figured with. Which steps count as moving follows
// the distance unit and minimum speed of the sync that brought each record, so that settings
// changed later leave a trip's figures as they were; its local times likewise follow the zone of
// the sync that brought its first record. Reading never writes: trips figured with
// another gap are figured again in memory until the next sync.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/library.h"
#include "trips/trip_split.h"

namespace kv {

struct LibraryTrip {
  uint32_t serial = 0;
  RecordPlace first;  // where its first and last record stand in the unit's order
  RecordPlace last;
  uint32_t startTime = 0;  // PackedDateTime of the first and the last record
  uint32_t endTime = 0;
  bool miles = false;  // the unit's distance unit at its last sync
  int timeZone = 0;    // half hours from UTC: the unit's zone when its first record was synced
  // Its number over the whole library, its figures and local times; `first` and `last` are
  // not used.
  Trip trip;
};

// Brings the trips of `serial` up to date inside the caller's transaction; `changed` tells
// whether records were added or moved, the first place that changed being `firstChanged`.
bool RefreshTrips(Library& library, uint32_t serial, bool changed, RecordPlace firstChanged,
                  LibraryFault* fault);

// Every trip of the library, numbered from 1: in order of start time, each unit's trips in the
// unit's order. Trips figured with another gap setting than the one in force are figured again.
bool ListTrips(Library& library, std::vector<LibraryTrip>* trips, LibraryFault* fault);

// The records of a trip, in the unit's order; a damaged-library fault when they are not as many
// as the trip holds.
bool ReadTripRecords(Library& library, const LibraryTrip& trip, std::vector<LoggerRecord>* records,
                     LibraryFault* fault);

enum class TripDeletion {
  Deleted,
  Changed,  // the library's trip no longer is the one shown (a sync grew it): nothing deleted
  Gone,     // no trip starts at its first record any more: nothing deleted
  Failed,   // the library failed (`fault`)
};

// Deletes a trip's records and the trip itself, in one transaction: the trip as shown, named
// by its first and last record and its count; one that no longer matches is left as it is.
TripDeletion DeleteTrip(Library& library, const LibraryTrip& shown, LibraryFault* fault);

}  // namespace kv
