// Reading the unit's flash into the images of DeviceState, and erasing track areas and the
// data logger.
#pragma once

#include <cstdint>
#include <vector>

#include "link/feedback.h"
#include "protocol/device_state.h"
#include "protocol/request.h"

namespace kv {

// Reads `length` bytes from unit address `start` into `destination`, in chunks of at most
// 8192 bytes, each asked for up to three times (only a reply of exactly the asked size counts;
// stray frames are passed over while an attempt runs).
// With `showProgress` the bar and busy cursor run during the read; both are restored on every
// path. Shows "Fail to send data" when a request cannot be sent.
bool ReadMemory(DeviceState& state, uint8_t* destination, uint32_t start, uint32_t length,
                bool showProgress, Feedback& feedback);

bool ReadActiveTracks(DeviceState& state, Feedback& feedback);  // 0x0000-0x7FFF, no progress
bool ReadPlanTracks(DeviceState& state, Feedback& feedback);    // 0x8000-0xFFFF, no progress
// Reads the logger (at most the image's 129,024 records) when `loggerRead` is clear, with
// progress; sets `loggerRead` on success. Only the chunks not read yet are asked for. When the
// unit holds more records than the image, tells the user how many were left on the unit.
bool ReadLogger(DeviceState& state, Feedback& feedback);
// Reads the logger image's chunks that hold records `first` to `end` (exclusive) and are not
// read yet, in the unit's order, with progress; each chunk read stays marked even when a later
// one fails. Sets `loggerRead` once every chunk of the image is read.
bool ReadLoggerRecords(DeviceState& state, uint32_t first, uint32_t end, Feedback& feedback);
// How many records from `first` on the image holds without a chunk missing.
uint32_t LoggerRecordsReadFrom(const DeviceState& state, uint32_t first);
// The index of the first record in the chunk that holds record `index`.
uint32_t LoggerChunkStart(uint32_t index);
// The records the logger image holds after ReadLogger: the unit's count, at most 129,024.
uint32_t LoggerRecordsInImage(const DeviceState& state);
// The records of the logger image after ReadLogger, erased ones left out.
std::vector<LoggerRecord> LoggerRecordsOf(const DeviceState& state);

// The callers' pattern: read when the flag is clear; on failure show "Debug Msg: Fail to get
// Active Track data" (or Plan Track) and return false; on success set the flag.
bool EnsureActiveTracks(DeviceState& state, Feedback& feedback);
bool EnsurePlanTracks(DeviceState& state, Feedback& feedback);
// ReadLogger, showing "Debug Msg: Fail to get data." on failure.
bool EnsureLogger(DeviceState& state, Feedback& feedback);
// ReadLoggerRecords, showing the same on failure.
bool EnsureLoggerRecords(DeviceState& state, uint32_t first, uint32_t end, Feedback& feedback);

// Erases one 16 KB track area (0-4); true when the unit acknowledged within 1000 ms.
bool EraseArea(DeviceState& state, int area);
// The same, telling a request that could not be sent from one left unanswered (an area above
// 4 counts as not sent; nothing goes out).
Outcome RequestErase(DeviceState& state, int area);

// Deletes an active (area 0-1) or planned (area 2-3) track: erase, fill the image with 0xFF,
// show "Successfully deleted." or "Failed to delete.".
bool DeleteTrack(DeviceState& state, int area, Feedback& feedback);

// The completion waits of a logger erase: one per started 64 KB of the records, counting no
// more records than the memory holds (at most 64 waits, whatever count a unit claims).
uint32_t LoggerEraseWaits(uint32_t loggerRecordCount);

// Erases the data logger and waits for the unit's completion reply; shows the outcome. Refuses
// ("KV-70 did not report how many records its data logger holds.") when the count is unknown.
bool DeleteLogger(DeviceState& state, Feedback& feedback);

}  // namespace kv
