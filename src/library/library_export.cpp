#include "library/library_export.h"

namespace kv {
namespace {

LoggerSource SourceOf(const std::vector<LibraryUnit>& units, uint32_t serial) {
  LoggerSource source;
  source.serialNumber = serial;
  for (const LibraryUnit& unit : units) {
    if (unit.serial != serial) continue;
    source.userName = unit.userName;
    source.timeZone = unit.timeZone;
    source.miles = unit.distanceUnit != 0;
  }
  return source;
}

}  // namespace

bool ExportLibraryTrips(Library& library, const std::vector<LibraryTrip>& trips,
                        LoggerFormat format, const ChooseSaveFile& choose, Feedback& feedback,
                        LibraryFault* fault) {
  *fault = LibraryFault{};
  std::vector<LibraryUnit> units;
  if (!library.Units(&units, fault)) return false;
  std::vector<uint8_t> image, tripImage;
  for (const LibraryTrip& trip : trips) {
    if (!ReadTripRecords(library, trip, &tripImage, fault)) return false;
    image.insert(image.end(), tripImage.begin(), tripImage.end());
  }
  const std::vector<LoggerRecord> records =
      LoggerRecordsOf(image.data(), image.size() / kLoggerRecordSize);
  const uint32_t serial = trips.empty() ? 0 : trips.front().serial;
  return ExportLoggerRecords(format, records, SourceOf(units, serial), choose, feedback);
}

}  // namespace kv
