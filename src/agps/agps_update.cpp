#include "agps/agps_update.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "agps/download_progress.h"
#include "agps/epo_packet.h"
#include "agps/epo_status.h"
#include "agps/url_download.h"
#include "link/app_settings.h"
#include "link/exchange.h"
#include "link/private_temp_dir.h"
#include "link/regular_file.h"
#include "link/string_table.h"
#include "protocol/messages.h"
#include "protocol/request.h"

namespace kv {
namespace {

constexpr int kStartupAttempts = 3;
constexpr uint32_t kReceiverWakePauseMs = 800;
constexpr uint32_t kStatusTimeoutMs = 1000;
constexpr uint32_t kBinaryModePauseMs = 1000;
constexpr int kPacketTries = 3;
constexpr uint32_t kEpoAckTimeoutMs = 800;
constexpr uint32_t kClosingAckTimeoutMs = 1000;
constexpr int kLeaveBytes = 4;
constexpr uint32_t kLeavePauseMs = 1000;
constexpr const char kEpoPath[] = "/EPO/MTK14.EPO";
constexpr const char kEpoFileName[] = "MTK14.EPO";
constexpr const char kEpoStatusQuery[] = "$PMTK607*33\r\n";
constexpr const char kBinaryModeCommand[] = "$PMTK253,1,115200*00\r\n";

class AgpsRun {
 public:
  AgpsRun(TSerialComm* comm, Feedback& feedback, const AgpsOptions& options)
      : comm_(comm), feedback_(feedback), options_(options) {}

  AgpsReport Run() {
    feedback_.ShowProgress(true);
    feedback_.SetProgress(0);
    feedback_.SetProgressText(LoadText(kTextAgpsPreparing));
    feedback_.Pump();
    feedback_.SetBusyCursor(true);
    Update();
    Cleanup();
    return report_;
  }

 private:
  // Steps up to the closing packet; each failure sets the message and ends them.
  // Between steps a request to stop ends them; the cleanup then runs as after a failure.
  void Update() {
    if (Interrupted() || !StartReceiver() || Interrupted() || !EnterPassThrough()) return;
    EpoStatus status;
    if (Interrupted() || !QueryStatus(&status)) return;
    if (EpoIsCurrent(status, static_cast<int64_t>(std::time(nullptr)))) {
      Finish(AgpsResult::UpToDate, LoadText(kTextAgpsUpToDate));
      return;
    }
    if (Interrupted()) return;
    if (!ProbeConnection(ProbeUrl())) {
      Fail(LoadText(kTextNoInternet));
      return;
    }
    std::vector<uint8_t> file;
    if (Interrupted() || !FetchEpoFile(&file) || Interrupted()) return;
    if (!WriteText(kBinaryModeCommand)) return;
    Pause(kBinaryModePauseMs, &feedback_);
    EnableCommands(false);
    if (!UploadEpoFile(file)) return;
    CloseUpload();
  }

  bool StartReceiver() {
    for (int attempt = 0; attempt < kStartupAttempts; ++attempt) {
      if (Interrupted()) return false;
      switch (StartupAttempt()) {
        case Outcome::Ok:
          return true;
        case Outcome::SendFailed:
          return FailSend();
        case Outcome::NoReply:
          break;
      }
    }
    return Fail("Debug Msg: Fail to change GPS high baud rate.");
  }

  Outcome StartupAttempt() {
    if (Outcome o = Request(comm_, PID_GPS_OFF, PID_ACK, kGpsTimeoutMs); o != Outcome::Ok) {
      return o;
    }
    feedback_.SetProgress(20);
    if (Outcome o = Request(comm_, PID_GPS_ON, PID_ACK, kGpsTimeoutMs); o != Outcome::Ok) {
      return o;
    }
    feedback_.SetProgress(40);
    Pause(kReceiverWakePauseMs, &feedback_);
    feedback_.SetProgress(60);
    Outcome o = Request(comm_, PID_GPS_HIGH_BAUD, PID_ACK, kGpsHighBaudTimeoutMs);
    if (o == Outcome::Ok) feedback_.SetProgress(80);
    return o;
  }

  bool EnterPassThrough() {
    switch (Request(comm_, PID_GPS2VCOM_ON, PID_ACK, kGpsTimeoutMs)) {
      case Outcome::Ok:
        break;
      case Outcome::SendFailed:
        return FailSend();
      case Outcome::NoReply:
        return Fail("Debug Msg: Fail to wait PID_GPS2VCOM_ON.");
    }
    feedback_.SetProgress(90);
    return true;
  }

  bool QueryStatus(EpoStatus* status) {
    if (!WriteText(kEpoStatusQuery)) return false;
    uint8_t sentence[257];
    uint16_t length = 0;
    if (!WaitPmtk(comm_, 707, kStatusTimeoutMs, sentence, &length)) {
      return Fail("Debug Msg: Fail to wait PMTK707.");
    }
    feedback_.SetProgress(95);
    *status = ParseEpoStatus(sentence, length);
    return true;
  }

  // Downloads the file into a folder of our own, checks it and reads it. The local copy and its
  // folder are gone when this returns, whatever happened.
  bool FetchEpoFile(std::vector<uint8_t>* file) {
    PrivateTempDir folder("kvconfig-epo-");
    if (!folder.Ok()) return Fail(LoadText(kTextFailedAgpsFile));
    const std::string localCopy = folder.FilePath(kEpoFileName);
    feedback_.SetProgressText(LoadText(kTextAgpsDownloading));
    DownloadProgress progress(feedback_, ProbeUrl());
    switch (DownloadUrlToFile(EpoFileUrl(EpoBaseUrl()), localCopy, kEpoDownloadLimits, &progress)) {
      case DownloadResult::Ok:
        break;
      case DownloadResult::TooLarge:
        return Fail(LoadText(kTextBadAgpsFile));
      case DownloadResult::Failed:
        return !Interrupted() && Fail(LoadText(kTextFailedAgpsFile));
    }
    InputFile copy = ReadRegularFile(localCopy, kEpoFileSize, true);
    std::remove(localCopy.c_str());
    if (copy.status == InputFileStatus::WrongSize) return Fail(LoadText(kTextBadAgpsFile));
    if (copy.status != InputFileStatus::Ok) return Fail(LoadText(kTextFailedAgpsFile));
    // A page of text in place of the file (a portal, an error page) never reaches the receiver.
    if (!LooksLikeEpoData(copy.bytes.data(), copy.bytes.size())) {
      return Fail(LoadText(kTextBadAgpsFile));
    }
    *file = std::move(copy.bytes);
    return true;
  }

  bool UploadEpoFile(const std::vector<uint8_t>& file) {
    const std::string packets =
        std::to_string((kEpoFileSize + kEpoPacketData - 1) / kEpoPacketData);
    size_t offset = 0;
    uint16_t seq = 0;
    while (offset < kEpoFileSize) {
      feedback_.SetProgressText(
          FillText(LoadText(kTextAgpsSending), {std::to_string(seq + 1), packets}));
      const uint16_t count =
          static_cast<uint16_t>(std::min<size_t>(kEpoPacketData, kEpoFileSize - offset));
      if (Interrupted()) return false;
      bool accepted = false;
      for (int attempt = 0; attempt < kPacketTries && !accepted; ++attempt) {
        if (!SendEpoPacket(comm_, seq, file.data() + offset, count)) return FailSend();
        accepted = WaitMtkAck(comm_, kEpoAckTimeoutMs, seq);
      }
      if (!accepted) return Fail("Debug Msg: Fail to wait EPO_ACK.");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      offset += count;
      ++seq;
      feedback_.SetProgress(static_cast<int>(offset * 100 / kEpoFileSize));
      feedback_.Pump();
    }
    return true;
  }

  void CloseUpload() {
    SendEpoPacket(comm_, kEpoClosingSequence, nullptr, 0);  // a lost write shows as no reply
    if (!WaitMtkAck(comm_, kClosingAckTimeoutMs, kEpoClosingSequence)) {
      Fail("Debug Msg: Fail to wait EPO_ACK(0xFFFF).");
      return;
    }
    Finish(AgpsResult::Updated, LoadText(kTextAgpsUpdated));
  }

  // Runs on every path: leaves pass-through, powers the receiver down, restores the window
  // and shows the message. A message set here replaces the one before. The bar is gone before
  // the message, so that a failure never shows beside a full bar.
  void Cleanup() {
    feedback_.SetProgressText(LoadText(kTextAgpsFinishing));
    for (int i = 1; i <= kLeaveBytes; ++i) {
      if (!WriteText("+")) break;
      Pause(kLeavePauseMs, &feedback_);
      feedback_.SetProgress(i * 100 / kLeaveBytes);
    }
    switch (Request(comm_, PID_GPS_OFF, PID_ACK, kGpsTimeoutMs)) {
      case Outcome::Ok:
        break;
      case Outcome::SendFailed:
        FailSend();
        break;
      case Outcome::NoReply:
        Fail("Debug Msg: Failed to wait GPS_OFF.");
        break;
    }
    feedback_.SetBusyCursor(false);
    EnableCommands(true);
    feedback_.ShowProgress(false);
    feedback_.SetProgress(0);
    feedback_.SetProgressText({});
    feedback_.ShowMessage(report_.message);
  }

  // Writes a PMTK sentence or the "+" byte to the port.
  bool WriteText(const char* text) {
    if (!comm_ || !comm_->WriteRaw(reinterpret_cast<const uint8_t*>(text), std::strlen(text))) {
      return FailSend();
    }
    return true;
  }

  void EnableCommands(bool enabled) {
    if (options_.enableCommands) options_.enableCommands(enabled);
  }

  std::string EpoBaseUrl() const {
    return options_.epoBaseUrl.empty() ? AppSetting(kSettingEpoUrl) : options_.epoBaseUrl;
  }
  std::string ProbeUrl() const {
    return options_.probeUrl.empty() ? AppSetting(kSettingProbeUrl) : options_.probeUrl;
  }

  void Finish(AgpsResult result, std::string message) {
    report_.result = result;
    report_.message = std::move(message);
  }
  bool Fail(std::string message) {
    Finish(AgpsResult::Failed, std::move(message));
    return false;
  }
  bool FailSend() { return Fail(LoadText(kTextFailSend)); }
  // True (and the run failed, without a message of its own) once the program is asked to stop.
  bool Interrupted() {
    if (!feedback_.Cancelled()) return false;
    Fail("");
    return true;
  }

  TSerialComm* comm_;
  Feedback& feedback_;
  const AgpsOptions& options_;
  AgpsReport report_;
};

}  // namespace

bool LooksLikeEpoData(const uint8_t* data, size_t size) {
  // EPO records are binary (satellite numbers 1-32, packed times): a file holding no control
  // byte but tab, line and page breaks is text, whatever its size.
  for (size_t i = 0; i < size; ++i) {
    const uint8_t b = data[i];
    if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v') || b == 0x7F) {
      return true;
    }
  }
  return false;
}

std::string EpoFileUrl(const std::string& baseUrl) {
  std::string base = baseUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + kEpoPath;
}

AgpsReport DownloadAgps(DeviceState& state, Feedback& feedback, const AgpsOptions& options) {
  TSerialComm* comm = state.Comm();
  PumpScope pump(comm, feedback);
  return AgpsRun(comm, feedback, options).Run();
}

}  // namespace kv
