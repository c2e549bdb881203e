/*
 * Collects the chosen trips' records from the library into a TripSet and writes them with the
 * logger exports' writer; a failed library read returns false before any export starts.
 */
#include "library/library_export.h"

#include "library/library_trip_set.h"

namespace kv {

bool ExportLibraryTrips(Library& library, const std::vector<LibraryTrip>& trips,
                        LoggerFormat format, const ChooseSaveFile& choose, Feedback& feedback,
                        LibraryFault* fault) {
  TripSet set;
  if (!TripSetOfLibraryTrips(library, trips, &set, fault)) return false;
  return ExportLoggerRecords(format, set.records, set.source, choose, feedback);
}

}  // namespace kv
