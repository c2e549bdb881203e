// A simulated unit on a pseudo-terminal and a DeviceState pointed at it. The simulator answers
// the connect request with PID_CONNECT_READY unless told otherwise, so that connecting does
// not cost the 1500 ms pause of the other handshake.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "link/recording_feedback.h"
#include "protocol/connection.h"
#include "protocol/device_state.h"
#include "sim/kv70_sim.h"

namespace kv::testing {

inline sim::SimOptions FastOptions() {
  sim::SimOptions options;
  options.answerReady = true;
  return options;
}

// A fault of `action` on `count` requests with ID `id` from the `occurrence`-th on (0: all).
inline sim::Fault FaultOn(sim::FaultAction action, uint8_t id, int occurrence, int count) {
  sim::Fault fault;
  fault.action = action;
  fault.requestId = id;
  fault.occurrence = occurrence;
  fault.count = count;
  return fault;
}
inline sim::Fault Drop(uint8_t id, int occurrence, int count) {
  return FaultOn(sim::FaultAction::Drop, id, occurrence, count);
}

// Waits until the last request `unit` received has ID `id`; false after 30 s. A program that
// ends with a request it awaits no answer to (the disconnect) may exit before the simulator
// has read that request from the port.
inline bool LastRequestArrives(sim::Kv70Sim& unit, uint8_t id) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (;;) {
    const std::vector<std::vector<uint8_t>> requests = unit.Requests();
    if (!requests.empty() && !requests.back().empty() && requests.back()[0] == id) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

struct SimSession {
  explicit SimSession(sim::SimOptions options = FastOptions()) : sim(std::move(options)) {
    started = sim.Start();
    EXPECT_TRUE(started);
    state.portNames = {sim.PortPath()};
    state.selectedPort = 0;
  }
  ~SimSession() { sim.Stop(); }

  // Connects and forgets what the connect sent and showed.
  bool ConnectQuietly() {
    bool ok = Connect(state, feedback);
    sim.ClearRequests();
    feedback = RecordingFeedback();
    return ok;
  }

  // The payloads the unit received with message ID `id`.
  std::vector<std::vector<uint8_t>> RequestsWithId(uint8_t id) {
    std::vector<std::vector<uint8_t>> found;
    for (auto& request : sim.Requests()) {
      if (!request.empty() && request[0] == id) found.push_back(request);
    }
    return found;
  }

  // The message IDs the unit received, in order.
  std::vector<uint8_t> RequestIds() {
    std::vector<uint8_t> ids;
    for (auto& request : sim.Requests()) ids.push_back(request.empty() ? 0 : request[0]);
    return ids;
  }

  bool LastRequestArrives(uint8_t id) { return testing::LastRequestArrives(sim, id); }

  sim::Kv70Sim sim;
  bool started = false;
  DeviceState state;
  RecordingFeedback feedback;
};

// Logger records whose bytes differ from record to record.
inline std::vector<LoggerRecord> MakeLoggerRecords(size_t count) {
  std::vector<LoggerRecord> records(count);
  for (size_t i = 0; i < count; ++i) {
    records[i] = LoggerRecord{};
    records[i].hdop = static_cast<uint8_t>(i);
    records[i].satellites = 7;
    records[i].time = 0x28000000u + static_cast<uint32_t>(i);
    records[i].latitude = 250000000 + static_cast<int32_t>(i);
    records[i].longitude = 1215000000 - static_cast<int32_t>(i);
  }
  return records;
}

inline std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> bytes;
  for (int v : values) bytes.push_back(static_cast<uint8_t>(v));
  return bytes;
}

}  // namespace kv::testing
