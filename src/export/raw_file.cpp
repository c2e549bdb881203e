/*
 * Moves one track block between the unit's memory image in DeviceState and a file of exactly
 * kTrackBlockSize bytes. Export writes a slot's active or planned block straight to the file.
 * Import runs LoadRawTrackFile, which reads the file and judges it with CheckRawTrack, then
 * ImportRawBlock, which copies the bytes into the slot's planned block, erases the unit's area and
 * uploads from that copy. ImportRawTrack runs the two in that order, stops at the first failure,
 * and relies on each step to show its own message.
 */
#include "export/raw_file.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "export/export_steps.h"
#include "link/export_file.h"
#include "link/regular_file.h"
#include "link/string_table.h"
#include "protocol/memory.h"
#include "protocol/upload.h"

namespace kv {
namespace {

constexpr int64_t kMaxLatitude = 900000000;    // 90 degrees x 1e7
constexpr int64_t kMaxLongitude = 1800000000;  // 180 degrees x 1e7

// Shows the loaded text and passes `ok` through, so a branch can report and return in one
// statement.
bool Show(Feedback& feedback, int textId, bool ok) {
  feedback.ShowMessage(LoadText(textId));
  return ok;
}

}  // namespace

RawFileCheck CheckRawTrack(const uint8_t* data, size_t size) {
  // The size is tested first, and the short-circuit keeps the trailer bytes from being read in a
  // buffer of any other length.
  if (size != kTrackBlockSize || data[kTrailerOffset] != kTrackMarker ||
      TrailerChecksum(data + kTrailerOffset) != data[kTrailerOffset + 31]) {
    return RawFileCheck::WrongFormat;
  }
  // The count is limited before the loop, so at most kMaxTrackPoints points are ever read.
  const size_t points = ReadTrailer(data).pointCount;
  if (points > kMaxTrackPoints) return RawFileCheck::TooManyPoints;
  // A position off the globe is not a track the unit can follow.
  for (size_t i = 0; i < points; ++i) {
    const TrackPoint point = ReadTrackPoint(data, i);
    // Widening to int64_t before std::abs gives even the most negative value of a narrower field a
    // magnitude that can be represented.
    if (std::abs(int64_t{point.latitude}) > kMaxLatitude ||
        std::abs(int64_t{point.longitude}) > kMaxLongitude) {
      return RawFileCheck::WrongFormat;
    }
  }
  return RawFileCheck::Ok;
}

std::string RawFileName(bool planned, int slot) {
  // Slots count from zero and names from one, so planned slot 0 gives "planTrack1.bin" and active
  // slot 1 gives "activeTrack2.bin".
  return (planned ? "planTrack" : "activeTrack") + std::to_string(slot + 1) + ".bin";
}

bool ExportRawTrack(DeviceState& state, bool planned, int slot, const std::string& path,
                    Feedback& feedback) {
  // Only slots 0 and 1 exist; any other value returns false without showing a message.
  if (slot < 0 || slot > 1) return false;
  const uint8_t* block = planned ? state.PlanBlock(slot) : state.ActiveBlock(slot);
  const FileResult saved = WriteExportFile(
      path,
      [&](std::ostream& stream) {
        stream.write(reinterpret_cast<const char*>(block), kTrackBlockSize);
      },
      CancelledBy(feedback));
  return ReportSaved(saved, feedback);
}

bool LoadRawTrackFile(const std::string& path, std::vector<uint8_t>* block, Feedback& feedback) {
  // Open failures, non-regular files and wrong sizes come back as statuses, and they are handled
  // before any byte is judged.
  InputFile file = ReadRegularFile(path, kTrackBlockSize, true);
  switch (file.status) {
    case InputFileStatus::CannotOpen:
      feedback.ShowMessage(LoadText(kTextFailedOpenFile) + path);
      feedback.ShowDetail(SystemErrorText(path, file.error));
      return false;
    case InputFileStatus::NotRegular:  // a FIFO or a device is never read
    case InputFileStatus::WrongSize:
      return Show(feedback, kTextWrongFormat, false);
    case InputFileStatus::Ok:
      break;
  }
  // Too many points is reported as a failed import, while every other defect is reported as a
  // wrong format.
  switch (CheckRawTrack(file.bytes.data(), file.bytes.size())) {
    case RawFileCheck::WrongFormat:
      return Show(feedback, kTextWrongFormat, false);
    case RawFileCheck::TooManyPoints:
      return Show(feedback, kTextFailedImport, false);
    case RawFileCheck::Ok:
      break;
  }
  *block = std::move(file.bytes);
  // `block` is replaced only on success and is left as it was after any failure.
  return true;
}

bool ImportRawBlock(DeviceState& state, int slot, const std::vector<uint8_t>& block,
                    Feedback& feedback) {
  if (slot < 0 || slot > 1 || block.size() != kTrackBlockSize) return false;
  // Once the erase has gone out the upload is finished even when asked to stop, so that the
  // slot holds the new track rather than nothing; before it, nothing is sent at all.
  if (feedback.Cancelled()) return Show(feedback, kTextFailedImport, false);
  // The planned block is overwritten before the erase and stays overwritten even if the erase or
  // the write then fails; WritePlanTrack sends from this copy.
  uint8_t* mirror = state.PlanBlock(slot);
  std::copy(block.begin(), block.end(), mirror);

  PumpScope pump(state.Comm(), feedback);
  // The request is given slot + 2, so slot 0 sends 2 and slot 1 sends 3.
  switch (RequestErase(state, slot + 2)) {
    case Outcome::SendFailed:
      return Show(feedback, kTextFailSend, false);
    case Outcome::NoReply:
      return Show(feedback, kTextFailedImport, false);
    case Outcome::Ok:
      break;
  }
  // Each slot has its own area: slot 1 writes at kPlanTrackAddress + kTrackAreaSize.
  const uint32_t address = kPlanTrackAddress + static_cast<uint32_t>(slot) * kTrackAreaSize;
  if (!WritePlanTrack(state, mirror, address, feedback)) {
    return Show(feedback, kTextFailedImport, false);
  }
  return Show(feedback, kTextImported, true);
}

bool ImportRawTrack(DeviceState& state, int slot, const std::string& path, Feedback& feedback) {
  if (slot < 0 || slot > 1) return false;
  std::vector<uint8_t> block;
  // The short-circuit means the unit is touched only after the file has been accepted.
  return LoadRawTrackFile(path, &block, feedback) && ImportRawBlock(state, slot, block, feedback);
}

}  // namespace kv
