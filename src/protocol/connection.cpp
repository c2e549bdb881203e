/*
 * Runs the connect procedure as a chain of steps over one serial link: open the port, handshake,
 * then read device info, version, settings and the four POIs into DeviceState. Each step returns a
 * StepResult that either lets the chain go on or ends it with the one message to show. The
 * optional replies only set their flag in state.reported when they arrive, while a send failure or
 * a missing POI stops the chain. All read steps share one receive buffer allocated by Connect.
 * Disconnect clears the connection and image flags before it looks at the port at all.
 */
#include "protocol/connection.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "link/exchange.h"
#include "link/string_table.h"
#include "protocol/request.h"

namespace kv {
namespace {

constexpr int kBaudRate = 115200;
// Each attempt is a whole request-and-confirm exchange; after this many unconfirmed attempts the
// connect fails with kTextFailConnect.
constexpr int kHandshakeAttempts = 2;
// The firmware text is cut at this many characters even when the reply is longer or holds no
// terminating zero.
constexpr size_t kMaxFirmwareChars = 15;

// A step of the connect procedure ends the procedure with a message, or lets it go on.
struct StepResult {
  // Defaults to true, so a step that returns {} lets the chain go on.
  bool ok = true;
  std::string message;
};

// A failure message comes either from the text table or from a literal.
StepResult Fail(int textId) { return {false, LoadText(textId)}; }
StepResult Fail(const char* text) { return {false, text}; }

// One handshake attempt. The unit answers PID_CONNECT_REQUEST with PID_ACK, after which it
// needs 1500 ms before it takes PID_CONNECT_CONFIRM, or with PID_CONNECT_READY, after which
// the confirmation goes at once. `attemptOk` tells whether the confirmation was acknowledged.
StepResult HandshakeAttempt(TSerialComm* comm, Feedback& feedback, bool* attemptOk) {
  *attemptOk = false;
  DropStaleBytes(comm);
  if (!SendCommand(comm, PID_CONNECT_REQUEST, nullptr, 0)) return Fail(kTextFailSend);
  const Reply answer = WaitReply(comm, PID_ACK, kConnectRequestTimeoutMs, nullptr);
  // Three cases: PID_ACK pauses kConnectPauseMs and then confirms; a PID_CONNECT_READY frame
  // confirms at once; anything else (a time-out or another frame) ends this attempt unconfirmed.
  if (answer.verdict == ReplyVerdict::Wanted) {
    Pause(kConnectPauseMs, &feedback);
  } else if (!(answer.verdict == ReplyVerdict::OtherFrame && answer.id == PID_CONNECT_READY)) {
    // An unconfirmed attempt still returns ok, so Handshake tries again; only a send failure stops
    // the retries.
    return {};
  }
  DropStaleBytes(comm);
  if (!SendCommand(comm, PID_CONNECT_CONFIRM, nullptr, 0)) return Fail(kTextFailSend);
  *attemptOk =
      WaitReply(comm, PID_ACK, kConnectConfirmTimeoutMs, nullptr).verdict == ReplyVerdict::Wanted;
  return {};
}

StepResult Handshake(TSerialComm* comm, Feedback& feedback) {
  for (int attempt = 0; attempt < kHandshakeAttempts; ++attempt) {
    bool confirmed = false;
    StepResult result = HandshakeAttempt(comm, feedback, &confirmed);
    // Stops at once on a send failure or on a confirmed attempt; an ok result that was not
    // confirmed goes on to the next attempt.
    if (!result.ok || confirmed) return result;
  }
  return Fail(kTextFailConnect);
}

// The information, version and settings replies are optional: a missing one leaves the
// fields as they were and its flag in `reported` clear.
StepResult ReadDeviceInfo(DeviceState& state, uint8_t* reply) {
  // The info request is the command ID followed by its sub-command byte.
  const uint8_t request[] = {PID_DEVICE_CMD, kDeviceCmdReadInfo};
  uint16_t length = 0;
  Outcome outcome = Request(state.Comm(), request, sizeof request, PID_DEVICE_INFO,
                            kReadInfoTimeoutMs, reply, &length);
  // Only a send failure ends the connect; a time-out or an undecodable reply leaves the fields
  // unchanged and reported.info clear.
  if (outcome == Outcome::SendFailed) return Fail(kTextFailSend);
  DeviceInfo info;
  if (outcome == Outcome::Ok && DecodeDeviceInfo(reply, length, &info)) {
    state.userName = info.userName;
    // Replaces a name whose first eight bytes are the ASCII text KV70USER with the UTF-16 name
    // USER.
    ApplyDefaultUserName(state.userName);
    state.loggerRecordCount = info.loggerRecordCount;
    state.infoReserved = info.infoReserved;
    state.serialNumber = info.serialNumber;
    state.reported.info = true;
  }
  return {};
}

StepResult ReadVersion(DeviceState& state, uint8_t* reply) {
  uint16_t length = 0;
  Outcome outcome =
      Request(state.Comm(), PID_GET_VERSION, PID_VERSION, kReadInfoTimeoutMs, reply, &length);
  if (outcome == Outcome::SendFailed) return Fail(kTextFailSend);
  if (outcome == Outcome::Ok) {
    // The payload's first byte is the reply ID; the text starts after it.
    const char* text = reinterpret_cast<const char*>(reply + 1);
    // A zero length leaves nothing to read; e.g. a 20-byte reply gives 19 bytes, of which at most
    // 15 are taken, fewer when a zero comes first.
    size_t available = length > 0 ? length - 1u : 0u;
    state.firmwareVersion.assign(text, strnlen(text, std::min(available, kMaxFirmwareChars)));
    state.reported.version = true;
  }
  return {};
}

StepResult ReadSettings(DeviceState& state, uint8_t* reply) {
  uint16_t length = 0;
  Outcome outcome =
      Request(state.Comm(), PID_GET_SETTINGS, PID_SETTINGS, kReadInfoTimeoutMs, reply, &length);
  if (outcome == Outcome::SendFailed) return Fail(kTextFailSend);
  if (outcome == Outcome::Ok && DecodeSettings(reply, length, &state.settings)) {
    state.reported.settings = true;
  }
  return {};
}

// The four POIs are required: a missing one ends the connect.
StepResult ReadPois(DeviceState& state, uint8_t* reply) {
  // One request per POI index, 0 to 3.
  for (uint8_t index = 0; index < 4; ++index) {
    const uint8_t request[] = {PID_GET_POI, index};
    uint16_t length = 0;
    Outcome outcome =
        Request(state.Comm(), request, sizeof request, PID_POI, kReadInfoTimeoutMs, reply, &length);
    if (outcome == Outcome::SendFailed) return Fail(kTextFailSend);
    // The reply must hold the ID byte plus one whole PoiEntry; anything shorter ends the connect.
    if (outcome == Outcome::NoReply || length < 1 + sizeof(PoiEntry)) {
      return Fail("Debug Msg: Fail to get POI data.");
    }
    // The entry's bytes are copied as they stand into the aligned array.
    std::memcpy(&state.pois[index], reply + 1, sizeof(PoiEntry));
  }
  return {};
}

}  // namespace

bool Connect(DeviceState& state, Feedback& feedback) {
  // An index outside portNames, including -1 for none, ends the connect before any port is
  // touched.
  if (state.selectedPort < 0 || static_cast<size_t>(state.selectedPort) >= state.portNames.size()) {
    feedback.ShowMessage(LoadText(kTextNoUnit));
    return false;
  }
  // Cleared first, so the flags speak only of this connect.
  state.reported = {};
  // The new link replaces the one of the last connection, which the unique_ptr destroys.
  state.serialComm = std::make_unique<TSerialComm>();
  TSerialComm* comm = state.Comm();
  if (!comm->OpenPort(state.portNames[state.selectedPort], kBaudRate)) {
    feedback.ShowMessage(LoadText(kTextFailOpenPort));
    return false;
  }
  PumpScope pump(comm, feedback);
  comm->Resume();

  // One buffer serves every step; each reply overwrites the last.
  std::vector<uint8_t> reply(kRxBufferSize);
  // A step runs only when every step before it succeeded, so the message shown is always that of
  // the first failure.
  StepResult result = Handshake(comm, feedback);
  if (result.ok) result = ReadDeviceInfo(state, reply.data());
  if (result.ok) result = ReadVersion(state, reply.data());
  if (result.ok) result = ReadSettings(state, reply.data());
  if (result.ok) result = ReadPois(state, reply.data());

  if (!result.ok) {
    comm->ClosePort();
    feedback.ShowMessage(result.message);
    return false;
  }
  // connectedPort is set only here, after every step has succeeded.
  state.connectedPort = state.selectedPort;
  state.linked = true;
  return true;
}

void Disconnect(DeviceState& state) {
  // The flags are cleared even when there is no link or open port, so the next use of the images
  // reads them afresh.
  state.connectedPort = -1;
  state.linked = false;
  state.activeTracksRead = false;
  state.planTracksRead = false;
  state.loggerRead = false;
  state.loggerChunksRead.clear();
  TSerialComm* comm = state.Comm();
  if (!comm || !comm->IsOpen()) return;
  if (!comm->HungUp()) {  // a port that failed has no unit to say goodbye to
    SendCommand(comm, PID_DISCONNECT, nullptr, 0);  // the unit does not answer
    Pause(kDisconnectPauseMs, nullptr);
  }
  comm->ClosePort();
}

}  // namespace kv
