// Raw data files: one 16384-byte TrackBlock exactly as the unit stores it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

// The names offered by the save dialogs: "activeTrack%d.bin", "planTrack%d.bin".
std::string RawFileName(bool planned, int slot);

// Writes the block of an active (`planned` false) or planned track from trackImage to `path`.
// Shows "Successfully saved", or "Failed to save" (the partial file removed).
bool ExportRawTrack(DeviceState& state, bool planned, int slot, const std::string& path,
                    Feedback& feedback);

enum class RawFileCheck { Ok, WrongFormat, TooManyPoints };

// Judges the bytes of a raw data file: exactly 16384 bytes with the marker 0xBB and a matching
// trailer checksum (else WrongFormat), then at most 1000 points (else TooManyPoints), each
// within ±90° latitude and ±180° longitude (else WrongFormat).
RawFileCheck CheckRawTrack(const uint8_t* data, size_t size);

// Reads and checks a raw track file: "Failed to open the file: <path>" (with the system's
// reason as detail) when it cannot be opened; "Wrong file format." for anything but a regular
// file of the right size, marker and checksum; "Failed to import." above 1000 points. True
// with `block` filled when it can be imported. Needs no unit.
bool LoadRawTrackFile(const std::string& path, std::vector<uint8_t>* block, Feedback& feedback);

// Puts an accepted block into the slot's planned block of trackImage, erases the area and
// writes it with WritePlanTrack. Shows the outcome.
bool ImportRawBlock(DeviceState& state, int slot, const std::vector<uint8_t>& block,
                    Feedback& feedback);

// LoadRawTrackFile and ImportRawBlock: checks `path` (size, marker, checksum, point count), puts it
// into the slot's planned block of trackImage, erases the area and writes it with WritePlanTrack.
// Shows the outcome.
bool ImportRawTrack(DeviceState& state, int slot, const std::string& path, Feedback& feedback);

}  // namespace kv
