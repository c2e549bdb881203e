// kv70sim: a simulated KV-70 on a pseudo-terminal. It answers the unit's command set from an
// in-memory unit (settings, POIs, a 4 MiB flash image) and, in pass-through mode, plays the
// GPS receiver (PMTK607/707, PMTK253, EPO packets). Faults can be injected per request.
// Runs on its own thread; usable in-process from tests and as the kv70sim program.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "protocol/messages.h"
#include "protocol/records.h"

namespace kv::sim {

inline constexpr size_t kFlashSize = 0x400000;  // 4 MiB

enum class FaultAction {
  Drop,     // no reply
  Delay,    // reply after `delayMs`
  Corrupt,  // reply with a wrong checksum
  WrongId,  // reply with another message ID (PID_SFM_DATA <-> PID_ACK)
  Vanish,   // close the port instead of replying
  Ignore,   // the request is lost on the way: the unit neither acts on it nor replies
  EpoNak,   // (EPO packets) acknowledge with result 0
  Hold,     // keep the replies back until ReleaseHeld() (in-process only)
};

// Applies to requests with message ID `requestId` (0: any request). `occurrence` counts those
// requests from 1; the fault hits `count` consecutive occurrences from there (0: all of them).
// For EPO packets `requestId` is ignored and `occurrence` is the sequence number + 1 (0: every
// packet, `count` times in all; Delay holds back their acknowledgements).
struct Fault {
  FaultAction action = FaultAction::Drop;
  uint8_t requestId = 0;
  int occurrence = 1;
  int count = 1;
  int delayMs = 0;
  bool epo = false;  // matches EPO data packets instead of unit requests
};

// Parses "drop:4:2", "delay:4:2:1500", "corrupt:9:1", "wrongid:4:1", "vanish:29:3", "ignore:29:4",
// "epo-nak:5", "epo-drop:5:3" (action:id:occurrence[:count or delay]).
bool ParseFault(const std::string& text, Fault* fault);

struct SimOptions {
  bool answerReady = false;       // answer PID_CONNECT_REQUEST with PID_CONNECT_READY
  bool demoData = true;           // load the built-in demo data set
  std::string flashFile;          // load and save the flash image here
  std::string linkPath;           // make a symlink to the port here
  int epoSets = 56;               // EPO sets the receiver holds
  double epoAgeHours = 100;       // age of the receiver's first EPO set
  int loggerEraseMsPer64k = 150;  // time the unit takes to erase 64 KB of logger
  long vanishAfterBytes = -1;     // close the port after this many received bytes
  // The link to the computer: every reply comes `replyLatencyMs` after its request and takes
  // its length at `linkBytesPerSecond` to arrive, one reply after another (0: at once, as fast
  // as the pseudo-terminal goes).
  double linkBytesPerSecond = 0;
  int replyLatencyMs = 0;
  std::vector<Fault> faults;
};

// A real unit's link for demos and benchmarks: USB full speed, whose virtual COM port hands
// the host one 64-byte packet per 1 ms frame, and a reply that starts 5 ms after its request.
inline constexpr double kRealLinkBytesPerSecond = 64000;
inline constexpr int kRealReplyLatencyMs = 5;

class Kv70Sim {
 public:
  explicit Kv70Sim(SimOptions options = {});
  ~Kv70Sim();
  Kv70Sim(const Kv70Sim&) = delete;
  Kv70Sim& operator=(const Kv70Sim&) = delete;

  bool Start();  // opens the pseudo-terminal and starts answering
  void Stop();
  const std::string& PortPath() const { return portPath_; }

  // The unit's state, readable and settable from tests at any time.
  DeviceInfo Info();
  void SetInfo(const DeviceInfo& info);
  DeviceSettings Settings();
  void SetSettings(const DeviceSettings& settings);
  PoiEntry Poi(int index);
  void SetPoi(int index, const PoiEntry& poi);
  std::string Firmware();
  std::vector<uint8_t> ReadFlash(uint32_t address, uint32_t count);
  void WriteFlash(uint32_t address, const std::vector<uint8_t>& bytes);
  void SetLoggerRecords(const std::vector<LoggerRecord>& records);  // also sets the count
  void AddFault(const Fault& fault);
  void ClearFaults();
  void SetEpoState(int sets, double ageHours);
  // Sends the replies kept back by Hold faults, in the order their requests came.
  void ReleaseHeld();
  int HeldReplies();
  // Replies due later or not yet written to the port (held ones not counted): 0 once every
  // reply so far is on its way to the program.
  int RepliesOnTheWay();

  // What the unit received, in order: the payload of every good frame (ID first).
  std::vector<std::vector<uint8_t>> Requests();
  void ClearRequests();
  // Total bytes received from the program.
  long BytesReceived();
  // The bytes of flash the program asked to read (PID_SFM_READ), counted over every request.
  long BytesAskedToRead();
  // Raw bytes the receiver got in pass-through mode, and the EPO data it accepted: 180
  // bytes per packet in sequence order (the closing packet excluded).
  std::vector<uint8_t> EpoData();
  int EpoClosingPackets();  // closing packets (0xFFFF) received
  int PassThroughExits();   // "+" bytes that left pass-through mode
  bool Vanished();          // the port was closed by a fault

  struct Impl;  // the unit's state, shared with the simulator thread

 private:
  void Run();
  SimOptions options_;
  std::string portPath_;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
};

// The built-in demo data set: two recorded tracks, one planned track, POIs, a logger of 300
// records along a walk and a drive in Taipei.
void LoadDemoData(std::vector<uint8_t>& flash, DeviceInfo& info, DeviceSettings& settings,
                  PoiEntry pois[4]);

}  // namespace kv::sim
