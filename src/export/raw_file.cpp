#include "export/raw_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "export/export_file.h"
#include "link/string_table.h"
#include "protocol/memory.h"
#include "protocol/upload.h"

namespace kv {
namespace {

// Reads a raw file into `block`; `read` is the number of bytes taken, 0 for a file of another
// size than one TrackBlock (it is refused without being read). False when it cannot be opened.
bool ReadRawFile(const std::string& path, std::vector<uint8_t>& block, size_t* read) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  struct stat info {};
  bool sized = ::fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
               info.st_size == static_cast<off_t>(kTrackBlockSize);
  *read = sized ? std::fread(block.data(), 1, kTrackBlockSize, file) : 0;
  std::fclose(file);
  return true;
}

constexpr int64_t kMaxLatitude = 900000000;    // 90 degrees x 1e7
constexpr int64_t kMaxLongitude = 1800000000;  // 180 degrees x 1e7

bool Show(Feedback& feedback, int textId, bool ok) {
  feedback.ShowMessage(LoadText(textId));
  return ok;
}

}  // namespace

RawFileCheck CheckRawTrack(const uint8_t* data, size_t size) {
  if (size != kTrackBlockSize || data[kTrailerOffset] != kTrackMarker ||
      TrailerChecksum(data + kTrailerOffset) != data[kTrailerOffset + 31]) {
    return RawFileCheck::WrongFormat;
  }
  const size_t points = ReadTrailer(data).pointCount;
  if (points > kMaxTrackPoints) return RawFileCheck::TooManyPoints;
  // A position off the globe is not a track the unit can follow.
  for (size_t i = 0; i < points; ++i) {
    const TrackPoint point = ReadTrackPoint(data, i);
    if (std::abs(int64_t{point.latitude}) > kMaxLatitude ||
        std::abs(int64_t{point.longitude}) > kMaxLongitude) {
      return RawFileCheck::WrongFormat;
    }
  }
  return RawFileCheck::Ok;
}

std::string RawFileName(bool planned, int slot) {
  return (planned ? "planTrack" : "activeTrack") + std::to_string(slot + 1) + ".bin";
}

bool ExportRawTrack(DeviceState& state, bool planned, int slot, const std::string& path,
                    Feedback& feedback) {
  if (slot < 0 || slot > 1) return false;
  const uint8_t* block = planned ? state.PlanBlock(slot) : state.ActiveBlock(slot);
  const bool saved = WriteExportFile(path, [&](std::ostream& stream) {
    stream.write(reinterpret_cast<const char*>(block), kTrackBlockSize);
  });
  if (!saved) return Show(feedback, kTextFailedSave, false);
  return Show(feedback, kTextSaved, true);
}

bool ImportRawTrack(DeviceState& state, int slot, const std::string& path, Feedback& feedback) {
  if (slot < 0 || slot > 1) return false;
  std::vector<uint8_t> block(kTrackBlockSize);
  size_t read = 0;
  if (!ReadRawFile(path, block, &read)) {
    feedback.ShowMessage(LoadText(kTextFailedOpenFile) + path);
    return false;
  }
  switch (CheckRawTrack(block.data(), read)) {
    case RawFileCheck::WrongFormat:
      return Show(feedback, kTextWrongFormat, false);
    case RawFileCheck::TooManyPoints:
      return Show(feedback, kTextFailedImport, false);
    case RawFileCheck::Ok:
      break;
  }
  uint8_t* mirror = state.PlanBlock(slot);
  std::copy(block.begin(), block.end(), mirror);

  PumpScope pump(state.Comm(), feedback);
  switch (RequestErase(state, slot + 2)) {
    case Outcome::SendFailed:
      return Show(feedback, kTextFailSend, false);
    case Outcome::NoReply:
      return Show(feedback, kTextFailedImport, false);
    case Outcome::Ok:
      break;
  }
  const uint32_t address = kPlanTrackAddress + static_cast<uint32_t>(slot) * kTrackAreaSize;
  if (!WritePlanTrack(state, mirror, address, feedback)) {
    return Show(feedback, kTextFailedImport, false);
  }
  return Show(feedback, kTextImported, true);
}

}  // namespace kv
