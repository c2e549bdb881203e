/*
 * Moves the unit's flash into DeviceState's images by reading chunks with PID_SFM_READ, each tried
 * up to three times, and erases track areas and the data logger. ReadChunks is the shared loop.
 * ReadMemory wraps it with progress for a plain address range, while ReadLoggerRecords maps record
 * indices to logger chunks, reads only those not yet marked in loggerChunksRead and folds the
 * marks into loggerRead once no chunk is missing. The Ensure functions add the flag check and the
 * failure message. The logger's size comes from the record count read at connect, capped at
 * kMaxLoggerRecords.
 */
#include "protocol/memory.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/exchange.h"
#include "link/string_table.h"

namespace kv {
namespace {

constexpr int kReadAttempts = 3;
constexpr const char* kLoggerReadFailed = "Debug Msg: Fail to get data.";
// RequestErase takes areas 0 to 4, while DeleteTrack takes only 0 to 3.
constexpr int kMaxEraseArea = 4;
// A logger erase gets one completion wait per this many bytes of records.
constexpr uint64_t kLoggerEraseBytesPerWait = 65536;

// Waits until the request's time-out for a chunk's data: only a PID_SFM_DATA reply of exactly
// `count` bytes answers it. A frame of another ID, or a reply of another size (a late answer to
// an earlier request), is passed over for the rest of the time. True with the reply's payload
// in `reply`.
bool AwaitChunk(ExpectedReply& expected, uint16_t count, uint8_t* reply) {
  // A stray frame does not restart the clock: the loop goes on within what is left of the same
  // time-out.
  while (expected.TimeLeft()) {
    const Reply got = expected.Wait(reply);
    switch (got.verdict) {
      case ReplyVerdict::TimedOut:
        return false;
      case ReplyVerdict::Wanted:
        // The payload includes the ID byte, so an 8192-byte chunk needs a 8193-byte reply.
        if (got.length == count + 1u) {
          expected.Answered();
          return true;
        }
        // A wanted ID of the wrong size is counted as a late answer owed by an earlier request,
        // and the wait goes on.
        expected.EarlierReplyArrived();
        break;
      case ReplyVerdict::OtherFrame:
        break;
    }
  }
  return false;
}

// One chunk, asked for up to three times, each attempt waiting its own time-out. Replies owed
// by earlier requests are waited for before the first attempt; a late answer to this chunk's
// earlier attempt answers a later one just as well, and the answer still owed is waited for
// before the next chunk, so that it is never taken for that chunk's bytes.
Outcome ReadChunk(TSerialComm* comm, uint32_t address, uint16_t count, uint8_t* destination,
                  uint8_t* reply) {
  const auto request = EncodeSfmRead(address, count);
  SettleOwedReplies(comm);
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    // Each attempt sends a fresh request; an empty result means it could not be sent, which ends
    // the read at once.
    std::optional<ExpectedReply> expected =
        ExpectedReply::Send(comm, request.data(), request.size(), PID_SFM_DATA, kSfmReadTimeoutMs);
    if (!expected) return Outcome::SendFailed;
    // reply is only scratch space; the chunk's bytes after the ID byte go to destination.
    if (AwaitChunk(*expected, count, reply)) {
      std::memcpy(destination, reply + 1, count);
      return Outcome::Ok;
    }
  }
  // Reached only when all three attempts timed out.
  return Outcome::NoReply;
}

bool EnsureTracks(DeviceState& state, Feedback& feedback, bool& flag,
                  bool (*read)(DeviceState&, Feedback&), const char* failure) {
  // A set flag reuses the image without any traffic.
  if (flag) return true;
  if (!read(state, feedback)) {
    feedback.ShowMessage(failure);
    return false;
  }
  flag = true;
  return true;
}

// For example, 4096 of 16384 bytes gives 25.
int Percent(uint64_t done, uint64_t total) { return static_cast<int>(done * 100 / total); }

// Reads `length` bytes from `start` chunk by chunk; `chunkRead` hears of each chunk's bytes.
bool ReadChunks(DeviceState& state, uint8_t* destination, uint32_t start, uint32_t length,
                Feedback& feedback, const std::function<void(uint32_t)>& chunkRead) {
  std::vector<uint8_t> reply(kRxBufferSize);
  // The end is computed in 64 bits, so start plus length cannot wrap.
  const uint64_t end = uint64_t{start} + length;
  for (uint64_t address = start; address < end;) {
    if (feedback.Cancelled()) return false;  // asked to stop: the read ends between chunks
    // Every chunk is full except the last, which takes the remainder; e.g. 20000 bytes of
    // 8192-byte chunks go as 8192, 8192 and 3616.
    const auto chunk = static_cast<uint16_t>(std::min<uint64_t>(end - address, kMaxReadChunk));
    Outcome outcome = ReadChunk(state.Comm(), static_cast<uint32_t>(address), chunk,
                                destination + (address - start), reply.data());
    // Only a send failure shows a message here; for an unanswered chunk the caller shows its own.
    if (outcome == Outcome::SendFailed) feedback.ShowMessage(LoadText(kTextFailSend));
    if (outcome != Outcome::Ok) return false;
    address += chunk;
    chunkRead(chunk);
  }
  return true;
}

constexpr uint32_t kRecordsPerChunk = kMaxReadChunk / kLoggerRecordSize;

uint32_t LoggerChunks(const DeviceState& state) {
  // Ceiling division: 250 records at 100 per chunk make 3 chunks.
  return (LoggerRecordsInImage(state) + kRecordsPerChunk - 1) / kRecordsPerChunk;
}

bool ChunkRead(const DeviceState& state, uint32_t chunk) {
  // An index beyond the marks counts as unread, so cleared or resized marks read as nothing
  // fetched.
  return chunk < state.loggerChunksRead.size() && state.loggerChunksRead[chunk];
}

}  // namespace

bool ReadMemory(DeviceState& state, uint8_t* destination, uint32_t start, uint32_t length,
                bool showProgress, Feedback& feedback) {
  PumpScope pump(state.Comm(), feedback);
  BusyScope busy(feedback, showProgress);
  uint64_t done = 0;
  // Progress counts bytes against length, not chunks.
  return ReadChunks(state, destination, start, length, feedback, [&](uint32_t bytes) {
    done += bytes;
    if (showProgress) feedback.SetProgress(Percent(done, length));
  });
}

// Rounds down to a chunk boundary: at 100 records per chunk, index 205 gives 200.
uint32_t LoggerChunkStart(uint32_t index) { return index / kRecordsPerChunk * kRecordsPerChunk; }

uint32_t LoggerRecordsReadFrom(const DeviceState& state, uint32_t first) {
  const uint32_t total = LoggerRecordsInImage(state);
  if (state.loggerRead) return first < total ? total - first : 0;
  uint32_t end = first;
  // Walks forward while each chunk is marked: with 100 per chunk, 250 records and chunks 0 and 1
  // read, first 30 reaches 100, then 200, then stops at unread chunk 2 and returns 170.
  while (end < total && ChunkRead(state, end / kRecordsPerChunk)) {
    end = std::min(LoggerChunkStart(end) + kRecordsPerChunk, total);
  }
  return end - first;
}

bool ReadLoggerRecords(DeviceState& state, uint32_t first, uint32_t end, Feedback& feedback) {
  if (state.loggerRead) return true;
  // The chunk count follows the current record count, which a later connect may change.
  const uint32_t chunks = LoggerChunks(state);
  // Marks of another count (the unit reported anew) tell nothing of this image.
  if (state.loggerChunksRead.size() != chunks) state.loggerChunksRead.assign(chunks, false);
  // Only end is clamped; a first at or past end leaves the chunk range empty.
  end = std::min(end, LoggerRecordsInImage(state));
  const uint32_t firstChunk = first / kRecordsPerChunk;
  // Ceiling again: records 150 to 250 at 100 per chunk cover chunks 1 and 2.
  const uint32_t endChunk = (end + kRecordsPerChunk - 1) / kRecordsPerChunk;
  auto chunkBytes = [&](uint32_t chunk) {
    // The last chunk may be partial: with 250 records, chunk 2 holds 50.
    const uint32_t records =
        std::min(LoggerRecordsInImage(state) - chunk * kRecordsPerChunk, kRecordsPerChunk);
    return records * static_cast<uint32_t>(kLoggerRecordSize);
  };
  // Summing only unread chunks makes the bar run from 0 to 100 over what is actually fetched.
  uint64_t toRead = 0;
  for (uint32_t chunk = firstChunk; chunk < endChunk; ++chunk) {
    if (!ChunkRead(state, chunk)) toRead += chunkBytes(chunk);
  }
  // When every chunk asked for is already marked, nothing is sent and no busy cursor shows.
  if (toRead > 0) {
    PumpScope pump(state.Comm(), feedback);
    BusyScope busy(feedback, true);
    uint64_t done = 0;
    for (uint32_t chunk = firstChunk; chunk < endChunk; ++chunk) {
      if (ChunkRead(state, chunk)) continue;
      const uint32_t offset = chunk * kMaxReadChunk;
      if (!ReadChunks(state, state.loggerImage.data() + offset, kLoggerAddress + offset,
                      chunkBytes(chunk), feedback, [&](uint32_t bytes) {
                        done += bytes;
                        feedback.SetProgress(Percent(done, toRead));
                      })) {
        return false;
      }
      // Marked right after its own read, so a later failure keeps the chunks read so far.
      state.loggerChunksRead[chunk] = true;
    }
  }
  // With no chunk missing the marks fold into loggerRead; zero records leave an empty marks
  // vector, which sets loggerRead at once.
  if (std::find(state.loggerChunksRead.begin(), state.loggerChunksRead.end(), false) ==
      state.loggerChunksRead.end()) {
    state.loggerRead = true;
    state.loggerChunksRead.clear();
  }
  return true;
}

bool ReadActiveTracks(DeviceState& state, Feedback& feedback) {
  return ReadMemory(state, state.trackImage.data() + kActiveTrackAddress, kActiveTrackAddress,
                    2 * kTrackAreaSize, false, feedback);
}

bool ReadPlanTracks(DeviceState& state, Feedback& feedback) {
  return ReadMemory(state, state.trackImage.data() + kPlanTrackAddress, kPlanTrackAddress,
                    2 * kTrackAreaSize, false, feedback);
}

uint32_t LoggerEraseWaits(uint32_t loggerRecordCount) {
  // The count is capped and multiplied in 64 bits.
  const uint64_t bytes =
      uint64_t{std::min(loggerRecordCount, kMaxLoggerRecords)} * kLoggerRecordSize;
  // One more than the whole blocks: 0 bytes gives 1 wait, 65535 bytes gives 1, 65536 bytes gives
  // 2.
  return static_cast<uint32_t>(bytes / kLoggerEraseBytesPerWait + 1);
}

uint32_t LoggerRecordsInImage(const DeviceState& state) {
  return std::min(state.loggerRecordCount, kMaxLoggerRecords);
}

std::vector<LoggerRecord> LoggerRecordsOf(const DeviceState& state) {
  return LoggerRecordsOf(
      std::span(state.loggerImage.data(), size_t{LoggerRecordsInImage(state)} * kLoggerRecordSize));
}

bool ReadLogger(DeviceState& state, Feedback& feedback) {
  if (state.loggerRead) return true;
  // The image holds 129,024 records; a unit holding more is read up to that size.
  const uint32_t records = LoggerRecordsInImage(state);
  if (!ReadLoggerRecords(state, 0, records, feedback)) return false;
  // Reached when the unit's count is above the cap; the records past it stay unread.
  if (records < state.loggerRecordCount) {
    feedback.ShowMessage("The data logger holds " + std::to_string(state.loggerRecordCount) +
                         " records; the first " + std::to_string(records) +
                         " were read. Records left on the unit: " +
                         std::to_string(state.loggerRecordCount - records) + ".");
  }
  return true;
}

bool EnsureActiveTracks(DeviceState& state, Feedback& feedback) {
  return EnsureTracks(state, feedback, state.activeTracksRead, ReadActiveTracks,
                      "Debug Msg: Fail to get Active Track data");
}

bool EnsurePlanTracks(DeviceState& state, Feedback& feedback) {
  return EnsureTracks(state, feedback, state.planTracksRead, ReadPlanTracks,
                      "Debug Msg: Fail to get Plan Track data");
}

bool EnsureLogger(DeviceState& state, Feedback& feedback) {
  if (ReadLogger(state, feedback)) return true;
  feedback.ShowMessage(kLoggerReadFailed);
  return false;
}

bool EnsureLoggerRecords(DeviceState& state, uint32_t first, uint32_t end, Feedback& feedback) {
  if (ReadLoggerRecords(state, first, end, feedback)) return true;
  feedback.ShowMessage(kLoggerReadFailed);
  return false;
}

Outcome RequestErase(DeviceState& state, int area) {
  // An area out of range is reported as not sent, and nothing goes out.
  if (area < 0 || area > kMaxEraseArea) return Outcome::SendFailed;
  const uint8_t request[] = {PID_SFM_ERASE, static_cast<uint8_t>(area)};
  // Waits for the acknowledgement only; there is no reply payload to keep.
  return Request(state.Comm(), request, sizeof request, PID_ACK, kEraseTimeoutMs);
}

bool EraseArea(DeviceState& state, int area) { return RequestErase(state, area) == Outcome::Ok; }

bool DeleteTrack(DeviceState& state, int area, Feedback& feedback) {
  PumpScope pump(state.Comm(), feedback);
  // The range check comes first, so an invalid area never reaches the unit.
  if (area < 0 || area > 3 || !EraseArea(state, area)) {
    feedback.ShowMessage(LoadText(kTextFailedDelete));
    return false;
  }
  // Each area is kTrackAreaSize bytes from address 0, so area 2 clears 0x8000 to 0xBFFF.
  std::fill_n(state.trackImage.begin() + area * kTrackAreaSize, kTrackAreaSize, 0xFF);
  feedback.ShowMessage(LoadText(kTextDeleted));
  return true;
}

bool DeleteLogger(DeviceState& state, Feedback& feedback) {
  // Without the info reply the record count is not the unit's, so the wait count would be
  // meaningless.
  if (!state.reported.info) {
    feedback.ShowMessage(LoadText(kTextLoggerNotReported));
    return false;
  }
  if (state.loggerRecordCount == 0) {
    feedback.ShowMessage(LoadText(kTextNoData));
    return false;
  }
  PumpScope pump(state.Comm(), feedback);
  BusyScope busy(feedback, true);
  const uint8_t request[] = {PID_DEVICE_CMD, kDeviceCmdEraseLogger};
  // The acknowledgement only starts the erase; its completion comes as PID_SFM_DATA afterwards.
  switch (Request(state.Comm(), request, sizeof request, PID_ACK, kEraseTimeoutMs)) {
    case Outcome::SendFailed:
      feedback.ShowMessage(LoadText(kTextFailSend));
      return false;
    case Outcome::NoReply:
      feedback.ShowMessage(LoadText(kTextFailedDelete));
      return false;
    case Outcome::Ok:
      break;
  }
  // The unit reports the end of the erase with PID_SFM_DATA; it takes about a second per
  // started 64 KB of logger data, counted over no more than the memory holds.
  const uint32_t waits = LoggerEraseWaits(state.loggerRecordCount);
  bool done = false;
  for (uint32_t i = 0; i < waits && !done; ++i) {
    // Progress is set before each wait: with 4 waits it shows 25, 50, 75 and 100.
    feedback.SetProgress(static_cast<int>((i * 100 + 100) / waits));
    done = WaitReply(state.Comm(), PID_SFM_DATA, kEraseTimeoutMs, nullptr).verdict ==
           ReplyVerdict::Wanted;
  }
  if (done) {
    feedback.SetProgress(100);
    // The count is zeroed only when completion was seen.
    state.loggerRecordCount = 0;
    feedback.ShowMessage(LoadText(kTextDeleted));
  } else {
    feedback.ShowMessage(LoadText(kTextFailedDelete));
  }
  // The logger image is marked unread whatever the outcome.
  state.loggerRead = false;
  state.loggerChunksRead.clear();
  feedback.SetProgress(0);
  return done;
}

}  // namespace kv
