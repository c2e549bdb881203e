// Exports of trips from the library, without the unit: the chosen trips' records, in order,
// written by the logger exports' own writer, so that a trip exported from the library reads
// exactly as the same records exported from the unit.
#pragma once

#include <vector>

#include "export/exports.h"
#include "library/library_trips.h"
#include "link/feedback.h"

namespace kv {

// Asks for the file and writes the records of `trips` ("Successfully saved" or "Failed to
// save"); the document names the unit of the first trip. False with `fault` set (and nothing
// shown) when the library cannot be read.
bool ExportLibraryTrips(Library& library, const std::vector<LibraryTrip>& trips,
                        LoggerFormat format, const ChooseSaveFile& choose, Feedback& feedback,
                        LibraryFault* fault);

}  // namespace kv
