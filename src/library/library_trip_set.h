// Trips of the library as a TripSet: their records one after the other, each trip pointing at
// its own, and the unit that recorded the first of them. What the logger viewer draws and
// what the library's exports write, so both read the same records the same way.
#pragma once

#include <vector>

#include "library/library_trips.h"
#include "trips/trip_set.h"

namespace kv {

// False with `fault` set when the library cannot be read.
bool TripSetOfLibraryTrips(Library& library, const std::vector<LibraryTrip>& trips, TripSet* set,
                           LibraryFault* fault);

}  // namespace kv
