// Raw data files: one 16384-byte TrackBlock exactly as the unit stores it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

// Checks `path` (size, marker, checksum, point count), puts it into the slot's planned block
// of trackImage, erases the area and writes it with WritePlanTrack. Shows the outcome.
bool ImportRawTrack(DeviceState& state, int slot, const std::string& path, Feedback& feedback);

}  // namespace kv
