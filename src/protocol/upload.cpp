#include "protocol/upload.h"

#include <algorithm>
#include <cstring>

#include "link/string_table.h"
#include "protocol/memory.h"
#include "protocol/request.h"

namespace kv {
namespace {

constexpr int kWriteAttempts = 3;

// One PID_SFM_WRITE payload: the header and `count` bytes of `data`.
struct WriteBlock {
  uint8_t payload[7 + kMaxWriteData];
  uint16_t size;
  WriteBlock(uint32_t address, const uint8_t* data, uint16_t count)
      : size(static_cast<uint16_t>(7 + count)) {
    EncodeSfmWriteHeader(payload, address, count);
    std::memcpy(payload + 7, data, count);
  }
};

// Point blocks are sent again when unacknowledged, up to three times; a send that fails ends
// the upload at once. A late acknowledgement of an earlier copy acknowledges the block as well
// (the unit wrote the same bytes); the one still owed is waited for before the next block.
bool WritePointBlock(TSerialComm* comm, const WriteBlock& block, Feedback* feedback,
                     PlanWriteReport& report) {
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
    const Outcome outcome =
        attempt == 0 ? Request(comm, block.payload, block.size, PID_ACK, kWriteBlockTimeoutMs)
                     : RequestAgain(comm, block.payload, block.size, PID_ACK, kWriteBlockTimeoutMs);
    switch (outcome) {
      case Outcome::Ok:
        return true;
      case Outcome::SendFailed:
        report.linkLost = true;
        if (feedback) feedback->ShowMessage(LoadText(kTextFailSend));
        return false;
      case Outcome::NoReply:
        break;
    }
  }
  if (feedback) feedback->ShowMessage("Debug Msg: Fail to wait message(PID_SFM_WRITE)");
  return false;
}

// The bracket messages and the trailer get one try each.
bool SendOnce(TSerialComm* comm, const uint8_t* payload, uint16_t size, uint32_t timeoutMs,
              Feedback* feedback, PlanWriteReport& report) {
  const Outcome outcome = Request(comm, payload, size, PID_ACK, timeoutMs);
  if (outcome == Outcome::Ok) return true;
  if (outcome == Outcome::SendFailed) report.linkLost = true;
  if (feedback) feedback->ShowMessage(LoadText(kTextFailSend));
  return false;
}

// Writes the track; `messages` shows the transport failures, or null to leave them to the
// caller.
bool WriteTrack(DeviceState& state, const uint8_t* block, uint32_t address, Feedback& feedback,
                Feedback* messages, PlanWriteReport& report) {
  const TrackTrailer trailer = ReadTrailer(block);
  if (trailer.marker != kTrackMarker || trailer.pointCount > kMaxTrackPoints) return false;
  PumpScope pump(state.Comm(), feedback);
  const uint32_t total = trailer.pointCount * static_cast<uint32_t>(sizeof(TrackPoint));
  report.blockCount = (total + kMaxWriteData - 1) / kMaxWriteData;
  switch (RequestErase(state, static_cast<int>(address / kTrackAreaSize))) {
    case Outcome::Ok:
      break;
    case Outcome::SendFailed:
      report.linkLost = true;
      return false;
    case Outcome::NoReply:
      report.stage = PlanWriteStage::EraseSent;
      return false;
  }
  report.stage = PlanWriteStage::Erased;

  TSerialComm* comm = state.Comm();
  BusyScope busy(feedback, false);
  const uint8_t begin = PID_SFM_WRITE_BEGIN;
  if (!SendOnce(comm, &begin, 1, kWriteBracketTimeoutMs, messages, report)) return false;
  feedback.ShowProgress(true);
  feedback.SetProgress(0);
  feedback.SetBusyCursor(true);

  for (uint32_t offset = 0; offset < total;) {
    const auto count = static_cast<uint16_t>(std::min<uint32_t>(kMaxWriteData, total - offset));
    if (!WritePointBlock(comm, WriteBlock(address + offset, block + offset, count), messages,
                         report)) {
      return false;
    }
    ++report.blocksAcknowledged;
    offset += count;
    feedback.SetProgress(static_cast<int>(offset * 100 / total));
  }

  // The trailer goes last: its marker is what makes the area hold a track, so an upload cut
  // short leaves an area that reads as empty.
  const WriteBlock trailerBlock(address + kTrailerOffset, block + kTrailerOffset,
                                sizeof(TrackTrailer));
  if (!SendOnce(comm, trailerBlock.payload, trailerBlock.size, kWriteBlockTimeoutMs, messages,
                report)) {
    return false;
  }
  report.stage = PlanWriteStage::TrailerWritten;
  const uint8_t end = PID_SFM_WRITE_END;
  if (!SendOnce(comm, &end, 1, kWriteBracketTimeoutMs, messages, report)) return false;
  report.stage = PlanWriteStage::Finished;
  return true;
}

}  // namespace

bool WritePlanTrack(DeviceState& state, const uint8_t* block, uint32_t address,
                    Feedback& feedback) {
  PlanWriteReport report;
  return WriteTrack(state, block, address, feedback, &feedback, report);
}

bool WritePlanTrack(DeviceState& state, const uint8_t* block, uint32_t address, Feedback& feedback,
                    PlanWriteReport& report) {
  report = {};
  if (WriteTrack(state, block, address, feedback, nullptr, report)) return true;
  // A request that went unanswered because the unit was pulled out is the unit gone too.
  if (state.Comm() && state.Comm()->HungUp()) report.linkLost = true;
  return false;
}

std::string PlanWriteFailureText(const PlanWriteReport& report, int slot) {
  const std::string track = std::to_string(slot + 1);
  const std::string cause =
      LoadText(report.linkLost ? kTextUnitGoneDuringWrite : kTextUnitSilentDuringWrite);
  switch (report.stage) {
    case PlanWriteStage::NothingSent:
      // Pulled out before the first request went (while a question was open, say).
      return LoadText(report.linkLost ? kTextUnitGoneBeforeWrite : kTextUnitSilentDuringWrite) +
             "\n" + FillText(LoadText(kTextPlanTrackUnchanged), {track});
    case PlanWriteStage::Erased:
      return cause + "\n" +
             FillText(LoadText(kTextPlanTrackEmptied),
                      {track, std::to_string(report.blocksAcknowledged),
                       std::to_string(report.blockCount)});
    case PlanWriteStage::EraseSent:
    case PlanWriteStage::TrailerWritten:
    case PlanWriteStage::Finished:
      break;
  }
  return cause + "\n" + FillText(LoadText(kTextPlanTrackMayBeIncomplete), {track});
}

TrackPoint PlannedPoint(int32_t latitude, int32_t longitude, int32_t metres, uint32_t time) {
  constexpr uint8_t kPlannedHeading = 0xFF;
  constexpr int64_t kAltitudeOffset = 1000;
  TrackPoint point;
  point.time = time;
  point.latitude = latitude;
  point.longitude = longitude;
  // Stored as metres + 1000 in 16 bits, wrapping as the unit's field does.
  point.altitude = static_cast<uint16_t>(static_cast<int64_t>(metres) + kAltitudeOffset);
  point.heading = kPlannedHeading;
  point.speed = 0;
  return point;
}

void FinishPlanBlock(uint8_t* block, uint16_t pointCount, uint32_t distanceMetres,
                     uint32_t created) {
  const size_t used = std::min<size_t>(pointCount, kMaxTrackPoints) * sizeof(TrackPoint);
  std::fill(block + used, block + kTrailerOffset, 0xFF);
  std::fill(block + kTrailerOffset, block + kTrackBlockSize, 0xFF);
  TrackTrailer trailer;
  std::memset(&trailer, 0xFF, sizeof trailer);
  trailer.marker = kTrackMarker;
  trailer.pointCount = pointCount;
  trailer.distance = distanceMetres;
  trailer.created = created;
  WriteTrailer(block, trailer);
  block[kTrailerOffset + 31] = TrailerChecksum(block + kTrailerOffset);
}

}  // namespace kv
