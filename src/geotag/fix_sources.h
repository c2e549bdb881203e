// Where fixes come from: every trip of the trip library (every unit), or the tracks and routes
// of a GPX or KML file read by the route reader (each part of each a trip of its own).
#pragma once

#include <string>

#include "geotag/fix_set.h"
#include "import/route_types.h"
#include "library/library.h"
#include "library/library_trips.h"

namespace kv {

// Every trip of `library`, labelled by its number as the library lists it ("3") and known by
// its LibraryTripIdentity.
bool AddLibraryFixes(Library& library, FixSet* fixes, LibraryFault* fault);

// Who a library trip is: its unit and the place of its first record in the unit's order
// ("7001:0:0"), which a later sync leaves as it is while the trips' numbers shift.
std::string LibraryTripIdentity(const LibraryTrip& trip);

// The timed points of every route and track of the file at `path`, labelled "1", "2", ... by
// route and "2.1", "2.2", ... by part when a route has several (the label is the identity).
// Points without a time are left out; a point without an elevation has no altitude. False with
// `failure` set when the file cannot be read.
bool AddRouteFileFixes(const std::string& path, FixSet* fixes, ReadFailure* failure);

}  // namespace kv
