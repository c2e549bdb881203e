/*
 * Simulates the unit behind a pseudo-terminal for tests. Start opens the pty pair, puts the slave
 * in raw mode and runs Run on its own thread. Stop wakes that thread through an eventfd, joins it
 * and writes the flash image to the file if it changed. Run polls the master and feeds each byte
 * to UnitLogic, which decodes request frames, applies matching faults and queues framed replies
 * with due times; Run moves due replies into an outbox and writes it when the master is writable.
 * All state sits in Impl under one mutex taken by both the simulator thread and the test-facing
 * accessors. In pass-through mode, bytes go to a receiver model that answers NMEA queries and
 * acknowledges EPO packets until a '+' returns to frame mode.
 */
#include "sim/kv70_sim.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>

#include "link/framing.h"
#include "link/rx_parser.h"

namespace kv::sim {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t kGpsEpochUnix = 315964800;  // 1980-01-06 00:00:00 UTC
constexpr uint16_t kEpoDataCommand = 722;
constexpr size_t kEpoDataBytes = 180;

// Wraps the body in $ and *, followed by the XOR of every body character as two upper-case hex
// digits and CRLF. For example, body "A" gives "$A*41\r\n".
std::string NmeaSentence(const std::string& body) {
  uint8_t x = 0;
  for (char c : body) x ^= static_cast<uint8_t>(c);
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X\r\n", x);
  return "$" + body + tail;
}

}  // namespace

// Shared state of the simulator. The simulator thread and each accessor touch it only with `mutex`
// held.
struct Kv70Sim::Impl {
  std::mutex mutex;
  // The simulator's end of the pty. It becomes -1 after Vanish or Stop, and Run then stops polling
  // it.
  int master = -1;
  int slave = -1;  // kept open so the port survives the program closing and reopening it
  // An eventfd written by Stop. When it becomes readable, Run returns.
  int wake = -1;
  bool stop = false;
  bool vanished = false;

  DeviceInfo info;
  DeviceSettings settings;
  PoiEntry pois[4] = {};
  std::string firmware = "V1.00";
  std::vector<uint8_t> flash = std::vector<uint8_t>(kFlashSize, 0xFF);
  // Set by unit-side flash writes and erases. Stop writes the image to flashFile only when this is
  // set.
  bool flashDirty = false;

  std::vector<Fault> faults;
  // Runs parallel to `faults`, one hit counter per fault, and is used by EpoFaultFor to cap how
  // often an EPO fault fires. AddFault and ClearFaults keep the two the same length.
  std::vector<int> faultHits;
  // Counts of requests seen, per id and across all ids. FaultFor increments them before matching,
  // so the first request counts as 1. ClearFaults resets them.
  std::map<uint8_t, int> requestCounts;
  int anyRequestCount = 0;
  // Every decoded request payload, in arrival order, for tests to inspect.
  std::vector<std::vector<uint8_t>> requests;
  long bytesReceived = 0;

  // The receiver behind pass-through mode.
  bool passThrough = false;
  // Which grammar the receiver parser is in. Idle means between messages, the only state in which
  // '+' is recognised.
  enum class ReceiverInput { Idle, Sentence, Packet } receiverInput = ReceiverInput::Idle;
  RxParser receiverParser;
  // Accepted EPO data keyed by sequence number. A resent sequence number overwrites the earlier
  // data, and the ordered map lets EpoData join the packets in order.
  std::map<uint16_t, std::vector<uint8_t>> epoPackets;
  int epoClosing = 0;
  int plusExits = 0;
  int epoSets = 56;
  double epoAgeHours = 100;

  RxParser unitParser;

  struct Pending {
    Clock::time_point due;
    std::vector<uint8_t> bytes;
    std::function<void()> before;  // runs when the bytes become due (e.g. finish an erase)
  };
  std::deque<Pending> pending;  // ordered by due time
  std::vector<Pending> held;    // replies kept back until the test releases them
  int nudge = -1;               // wakes the simulator thread when held replies are released
  // Bytes already due but not yet written. After a partial write, the unwritten rest stays at the
  // front.
  std::vector<uint8_t> outbox;
  Clock::time_point linkFreeAt;  // when the link has passed the replies sent so far
  // Sum of the clipped byte counts of every PID_SFM_READ answered.
  long bytesAskedToRead = 0;
};

// Demo data loads first. A readable flash file then overwrites the flash image, while info,
// settings and POIs keep their demo values, except the logger count, which is recounted from the
// image.
Kv70Sim::Kv70Sim(SimOptions options) : options_(std::move(options)), impl_(new Impl) {
  Impl& s = *impl_;
  if (options_.demoData) LoadDemoData(s.flash, s.info, s.settings, s.pois);
  if (!options_.flashFile.empty()) {
    std::ifstream file(options_.flashFile, std::ios::binary);
    if (file) {
      // A file shorter than kFlashSize replaces only its own length. The rest keeps the demo data
      // or 0xFF.
      file.read(reinterpret_cast<char*>(s.flash.data()), static_cast<std::streamsize>(kFlashSize));
      // The logger count is what the image holds: records up to the first erased one.
      uint32_t count = 0;
      // Stops at the first all-0xFF record or at the end of the flash. With records 0..299 written
      // and record 300 erased, count becomes 300.
      while (kLoggerAddress + (count + 1) * kLoggerRecordSize <= kFlashSize) {
        const uint8_t* record = s.flash.data() + kLoggerAddress + count * kLoggerRecordSize;
        if (std::all_of(record, record + kLoggerRecordSize, [](uint8_t b) { return b == 0xFF; })) {
          break;
        }
        ++count;
      }
      s.info.loggerRecordCount = count;
    }
  }
  s.faults = options_.faults;
  s.faultHits.assign(s.faults.size(), 0);
  s.epoSets = options_.epoSets;
  s.epoAgeHours = options_.epoAgeHours;
}

Kv70Sim::~Kv70Sim() { Stop(); }

// Returns false as soon as a step fails. Any descriptors opened before the failure stay open until
// Stop, which the destructor calls, closes them.
bool Kv70Sim::Start() {
  Impl& s = *impl_;
  // The master is non-blocking so that Run's read and write never stall the loop.
  s.master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (s.master < 0 || grantpt(s.master) != 0 || unlockpt(s.master) != 0) return false;
  const char* name = ptsname(s.master);
  if (!name) return false;
  portPath_ = name;
  s.slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (s.slave < 0) return false;
  termios tio{};
  tcgetattr(s.slave, &tio);
  // Raw mode stops the line discipline from echoing or translating bytes, so frames pass through
  // unchanged.
  cfmakeraw(&tio);
  tcsetattr(s.slave, TCSANOW, &tio);
  s.wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  s.nudge = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (!options_.linkPath.empty()) {
    ::unlink(options_.linkPath.c_str());
    // Any old link was unlinked just before, because symlink fails when the path already exists.
    if (::symlink(name, options_.linkPath.c_str()) != 0) return false;
  }
  // The thread starts only after every descriptor it polls exists.
  thread_ = std::thread(&Kv70Sim::Run, this);
  return true;
}

// `stop` is set under the lock and the wake eventfd is written, so a poll with no timeout still
// returns. A second call finds the thread not joinable, the descriptors at -1 and flashDirty
// cleared, so it does nothing further.
void Kv70Sim::Stop() {
  Impl& s = *impl_;
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      s.stop = true;
    }
    uint64_t one = 1;
    // An eventfd accepts only an 8-byte counter value.
    [[maybe_unused]] ssize_t n = ::write(s.wake, &one, sizeof one);
    thread_.join();
  }
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.flashDirty && !options_.flashFile.empty()) {
    std::ofstream file(options_.flashFile, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(s.flash.data()),
               static_cast<std::streamsize>(kFlashSize));
    s.flashDirty = false;
  }
  // Each descriptor is closed at most once and set to -1. Vanish may already have done this for
  // master and slave.
  for (int* fd : {&s.master, &s.slave, &s.wake, &s.nudge}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
  if (!options_.linkPath.empty()) ::unlink(options_.linkPath.c_str());
}

namespace {

// The unit's side: everything below runs on the simulator thread with the mutex held.
class UnitLogic {
 public:
  // Keeps references into Impl and the options. It exists only for the life of Run.
  UnitLogic(Kv70Sim::Impl& s, const SimOptions& options) : s_(s), options_(options) {}

  // The byte is counted before the vanish check, so with vanishAfterBytes 10 the unit vanishes on
  // the tenth byte without processing it.
  void OnByte(uint8_t byte) {
    ++s_.bytesReceived;
    if (options_.vanishAfterBytes >= 0 && s_.bytesReceived >= options_.vanishAfterBytes) {
      Vanish();
      return;
    }
    if (s_.passThrough) {
      OnReceiverByte(byte);
      return;
    }
    RxStep(s_.unitParser, byte);
    if (!s_.unitParser.complete) return;
    s_.unitParser.complete = false;
    // The payload is copied out of the parser's buffer, which the parser reuses for the next
    // frame.
    std::vector<uint8_t> payload(s_.unitParser.buffer, s_.unitParser.buffer + s_.unitParser.length);
    s_.requests.push_back(payload);
    OnRequest(payload);
  }

  // Closing both ends removes the port from the program's view. Replies that are queued, held or
  // unwritten are discarded. A second call does nothing.
  void Vanish() {
    if (s_.vanished) return;
    s_.vanished = true;
    ::close(s_.master);
    ::close(s_.slave);
    s_.master = s_.slave = -1;
    s_.pending.clear();
    s_.held.clear();
    s_.outbox.clear();
  }

 private:
  using Payload = std::vector<uint8_t>;

  // Counts every request, whether or not a fault matches. The first matching fault in list order
  // wins. requestId 0 uses the count across all ids, and count 0 means no limit. For example,
  // occurrence 2 with count 1 for id X matches only the second X request.
  const Fault* FaultFor(uint8_t id) {
    int occurrence = ++s_.requestCounts[id];
    int anyOccurrence = ++s_.anyRequestCount;
    for (size_t i = 0; i < s_.faults.size(); ++i) {
      const Fault& f = s_.faults[i];
      if (f.epo) continue;
      int n = f.requestId == 0 ? anyOccurrence : occurrence;
      if (f.requestId != 0 && f.requestId != id) continue;
      if (n >= f.occurrence && (f.count == 0 || n < f.occurrence + f.count)) return &f;
    }
    return nullptr;
  }

  // occurrence here is the sequence number plus one (ParseFault adds 1), and 0 matches every
  // packet. faultHits caps the total, so "epo-nak:3" NAKs only the first packet with sequence 3
  // and a resend is accepted.
  const Fault* EpoFaultFor(uint16_t seq) {
    for (size_t i = 0; i < s_.faults.size(); ++i) {
      const Fault& f = s_.faults[i];
      if (!f.epo || (f.occurrence != 0 && f.occurrence != seq + 1)) continue;
      if (f.count != 0 && s_.faultHits[i] >= f.count) continue;
      ++s_.faultHits[i];
      return &f;
    }
    return nullptr;
  }

  void Send(Payload payload, int delayMs = 0, bool corrupt = false,
            std::function<void()> before = {}) {
    // The frame is the payload plus 8 bytes added by EncodeFrame.
    std::vector<uint8_t> frame(payload.size() + 8);
    EncodeFrame(payload.data(), payload.size(), frame.data());
    // Flips bit 0 of the byte at index payload size + 4. For a 1-byte payload in a 9-byte frame,
    // that is byte 5.
    if (corrupt) frame[payload.size() + 4] ^= 0x01;
    Queue(std::move(frame), delayMs, std::move(before));
  }

  // With a link rate set, each reply's transmission time starts after the later of its due time
  // and the end of the previous reply. At 960 bytes/s, a 9-byte frame therefore adds about 9.4 ms.
  // upper_bound keeps replies with equal due times in the order they were queued.
  void Queue(std::vector<uint8_t> bytes, int delayMs, std::function<void()> before = {}) {
    auto due = Clock::now() + std::chrono::milliseconds(delayMs + options_.replyLatencyMs);
    if (options_.linkBytesPerSecond > 0) {
      // The bytes follow those still on the way and are there once the last one has arrived.
      due = std::max(due, s_.linkFreeAt) +
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                static_cast<double>(bytes.size()) / options_.linkBytesPerSecond));
      s_.linkFreeAt = due;
    }
    Kv70Sim::Impl::Pending p{due, std::move(bytes), std::move(before)};
    auto at = std::upper_bound(s_.pending.begin(), s_.pending.end(), p.due,
                               [](Clock::time_point due, const auto& q) { return due < q.due; });
    s_.pending.insert(at, std::move(p));
  }

  // The replies of one request, before faults.
  struct Reply {
    Reply(Payload p, int delay = 0, std::function<void()> run = {})
        : payload(std::move(p)), delayMs(delay), before(std::move(run)) {}
    Payload payload;
    int delayMs;
    std::function<void()> before;
  };

  // Maps a request to zero or more replies before any fault is applied. Too-short or out-of-range
  // requests get no reply, the same as unknown ids. Expects a non-empty payload, since it reads
  // p[0].
  std::vector<Reply> Answer(const Payload& p) {
    const uint8_t id = p[0];
    auto ack = [] { return std::vector<Reply>{Reply({PID_ACK})}; };
    switch (id) {
      case PID_CONNECT_REQUEST:
        return {Reply({options_.answerReady ? uint8_t(PID_CONNECT_READY) : uint8_t(PID_ACK)})};
      case PID_CONNECT_CONFIRM:
      case PID_SFM_WRITE_BEGIN:
      case PID_GPS_OFF:
      case PID_GPS_ON:
      case PID_GPS_HIGH_BAUD:
        return ack();
      case PID_SFM_WRITE_END:
        // SaveFlash only marks the image dirty; the file is written at Stop.
        SaveFlash();
        return ack();
      case PID_GPS2VCOM_ON: {
        // The acknowledgement goes out first; then the port belongs to the receiver.
        s_.passThrough = true;
        s_.receiverInput = Kv70Sim::Impl::ReceiverInput::Idle;
        return ack();
      }
      case PID_DEVICE_CMD:
        // Only the read-info and erase-logger subcommands answer. Any other subcommand gets
        // nothing.
        if (p.size() >= 2 && p[1] == kDeviceCmdReadInfo) {
          auto info = EncodeDeviceInfo(s_.info);
          return {Reply(Payload(info.begin(), info.end()))};
        }
        if (p.size() >= 2 && p[1] == kDeviceCmdEraseLogger) return EraseLogger();
        return {};
      case PID_GET_VERSION: {
        Payload reply{PID_VERSION};
        reply.insert(reply.end(), s_.firmware.begin(), s_.firmware.end());
        // The version string goes out NUL-terminated.
        reply.push_back(0);
        return {Reply(reply)};
      }
      case PID_GET_SETTINGS: {
        auto report = EncodeSettingsReport(s_.settings);
        return {Reply(Payload(report.begin(), report.end()))};
      }
      case PID_SET_SETTINGS:
        if (p.size() < 5) return {};
        DecodeSettings(p.data(), p.size(), &s_.settings);
        return ack();
      case PID_SET_USER_NAME:
        if (p.size() < 17) return {};
        std::memcpy(s_.info.userName.data(), p.data() + 1, 16);
        return ack();
      case PID_GET_POI: {
        if (p.size() < 2 || p[1] > 3) return {};
        Payload reply(9);
        reply[0] = PID_POI;
        // The entry's 8 bytes are copied as they lie in memory.
        std::memcpy(reply.data() + 1, &s_.pois[p[1]], 8);
        return {Reply(reply)};
      }
      case PID_SET_POI:
        if (p.size() < 10 || p[1] > 3) return {};
        std::memcpy(&s_.pois[p[1]], p.data() + 2, 8);
        return ack();
      case PID_DELETE_POI:
        if (p.size() < 2 || p[1] > 3) return {};
        s_.pois[p[1]] = PoiEntry{0, 0};
        return ack();
      case PID_SFM_READ: {
        if (p.size() < 7) return {};
        uint32_t address = ReadU32(&p[1]);
        uint32_t count = ReadU16(&p[5]);
        // Rejects a zero count, a count over kMaxReadChunk, or an address past the end, then clips
        // the count to what remains. From kFlashSize - 10, a request for 100 bytes returns 10.
        if (count == 0 || count > kMaxReadChunk || address >= kFlashSize) return {};
        count = std::min<uint32_t>(count, static_cast<uint32_t>(kFlashSize - address));
        s_.bytesAskedToRead += count;
        Payload reply(1 + count);
        reply[0] = PID_SFM_DATA;
        std::memcpy(reply.data() + 1, s_.flash.data() + address, count);
        return {Reply(reply)};
      }
      case PID_SFM_ERASE: {
        if (p.size() < 2 || p[1] > 4) return {};
        // p[1] picks one of five track areas, each kTrackAreaSize long, counted from the start of
        // the flash.
        std::fill_n(s_.flash.begin() + p[1] * kTrackAreaSize, kTrackAreaSize, 0xFF);
        SaveFlash();
        return ack();
      }
      case PID_SFM_WRITE: {
        if (p.size() < 7) return {};
        uint32_t address = ReadU32(&p[1]);
        uint32_t count = ReadU16(&p[5]);
        // The payload must hold `count` bytes after its 7-byte header, and the whole write must
        // fit inside the flash.
        if (p.size() < 7 + count || address + count > kFlashSize) return {};
        std::memcpy(s_.flash.data() + address, p.data() + 7, count);
        s_.flashDirty = true;
        return ack();
      }
      default:
        return {};  // PID_DISCONNECT and anything unknown get no reply
    }
  }

  // The unit acknowledges at once and reports completion once the flash is erased.
  std::vector<Reply> EraseLogger() {
    // A count beyond the flash erases what the flash holds.
    const auto bytes = static_cast<uint32_t>(std::min<uint64_t>(
        uint64_t{s_.info.loggerRecordCount} * kLoggerRecordSize, kFlashSize - kLoggerAddress));
    // Adds loggerEraseMsPer64k for each whole 64 KiB block, plus 50 ms. For example, 200000 bytes
    // gives 3 blocks; the partial block adds nothing.
    int eraseMs = static_cast<int>(bytes / 65536) * options_.loggerEraseMsPer64k + 50;
    // Runs when the completion reply falls due, so reads made between the ACK and the completion
    // still see the old logger data.
    auto finish = [this, bytes] {
      std::fill_n(s_.flash.begin() + kLoggerAddress,
                  std::min<size_t>(bytes, kFlashSize - kLoggerAddress), 0xFF);
      s_.info.loggerRecordCount = 0;
      SaveFlash();
    };
    // The completion reply is PID_SFM_DATA with 0x00, sent eraseMs later.
    return {Reply({PID_ACK}), Reply({PID_SFM_DATA, 0x00}, eraseMs, finish)};
  }

  // The frame is built now. Its due time is replaced on release, and no other fault applies to
  // held replies.
  void HoldBack(Reply reply) {
    std::vector<uint8_t> frame(reply.payload.size() + 8);
    EncodeFrame(reply.payload.data(), reply.payload.size(), frame.data());
    s_.held.push_back({Clock::now(), std::move(frame), std::move(reply.before)});
  }

  // Vanish and Ignore act before Answer, so an ignored request changes no state. Drop, Delay,
  // WrongId and Corrupt touch only the first reply. Dropping the erase-logger ACK still sends the
  // completion reply.
  void OnRequest(const Payload& payload) {
    const Fault* fault = FaultFor(payload[0]);
    if (fault && fault->action == FaultAction::Vanish) {
      Vanish();
      return;
    }
    if (fault && fault->action == FaultAction::Ignore) return;
    std::vector<Reply> replies = Answer(payload);
    for (size_t i = 0; i < replies.size(); ++i) {
      Reply& r = replies[i];
      bool first = i == 0;
      if (fault && fault->action == FaultAction::Hold) {  // every reply of the request
        HoldBack(std::move(r));
        continue;
      }
      if (first && fault) {
        switch (fault->action) {
          case FaultAction::Drop:
            // A dropped reply's `before` still runs, so the request takes effect even though no
            // reply goes out.
            if (r.before) r.before();
            continue;
          case FaultAction::Delay:
            r.delayMs += fault->delayMs;
            break;
          case FaultAction::WrongId:
            // An ACK becomes PID_SFM_DATA, and any other id becomes an ACK.
            r.payload[0] = r.payload[0] == PID_ACK ? uint8_t(PID_SFM_DATA) : uint8_t(PID_ACK);
            break;
          default:
            break;
        }
      }
      bool corrupt = first && fault && fault->action == FaultAction::Corrupt;
      Send(std::move(r.payload), r.delayMs, corrupt, std::move(r.before));
    }
  }

  void SaveFlash() { s_.flashDirty = true; }

  // Pass-through: NMEA commands, binary EPO packets, and "+" to leave.
  void OnReceiverByte(uint8_t byte) {
    using Input = Kv70Sim::Impl::ReceiverInput;
    RxParser& parser = s_.receiverParser;
    // Between messages, '+' leaves pass-through, '$' starts a sentence, 0x04 starts a packet, and
    // every other byte is ignored.
    if (s_.receiverInput == Input::Idle) {
      if (byte == '+') {
        s_.passThrough = false;
        ++s_.plusExits;
        // Resetting the unit parser discards any half-received frame from before pass-through
        // began.
        ResetGrammar(s_.unitParser, Grammar::Frame);
        return;
      }
      if (byte == '$') {
        s_.receiverInput = Input::Sentence;
        ResetGrammar(parser, Grammar::Nmea);
      } else if (byte == 0x04) {
        s_.receiverInput = Input::Packet;
        ResetGrammar(parser, Grammar::Mtk);
      } else {
        return;
      }
    }
    // The start byte itself is fed to the freshly reset parser.
    RxStep(parser, byte);
    if (parser.complete) {
      parser.complete = false;
      if (s_.receiverInput == Input::Sentence) {
        OnSentence(std::string(parser.buffer, parser.buffer + parser.length));
      } else {
        // Strips the 7 bytes of packet framing, the same overhead EncodeMtkPacket's output is
        // sized for below.
        OnPacket(parser.buffer, static_cast<size_t>(parser.length - 7));
      }
    }
    // Once the parser is back at a start state, the message has ended, whether it completed or was
    // rejected, so the receiver returns to Idle.
    if (parser.state == RxState::SentenceStart || parser.state == RxState::MtkStart1) {
      s_.receiverInput = Input::Idle;
    }
  }

  void OnSentence(const std::string& sentence) {
    if (sentence.rfind("$PMTK607", 0) != 0) return;  // PMTK253 needs no answer
    int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    // The data's time is now minus its age, in seconds since the GPS epoch, and is then split into
    // week and seconds of week. For example, 1000000 s gives week 1 and 395200 s.
    int64_t gpsSeconds = now - static_cast<int64_t>(s_.epoAgeHours * 3600) - kGpsEpochUnix;
    char body[96];
    std::snprintf(body, sizeof body, "PMTK707,%d,%lld,%lld,0,0,0,0,0,0", s_.epoSets,
                  static_cast<long long>(gpsSeconds / 604800),
                  static_cast<long long>(gpsSeconds % 604800));
    std::string reply = NmeaSentence(body);
    // The sentence is queued as raw bytes, without the unit's framing.
    Queue(std::vector<uint8_t>(reply.begin(), reply.end()), 0);
  }

  void OnPacket(const uint8_t* payload, size_t length) {
    // A data packet is a 2-byte command, a 2-byte sequence number and 180 data bytes. Shorter
    // packets and other commands are dropped without reply.
    if (length < 4 + kEpoDataBytes || ReadU16(payload) != kEpoDataCommand) return;
    uint16_t seq = ReadU16(payload + 2);
    const Fault* fault = EpoFaultFor(seq);
    if (fault && fault->action == FaultAction::Vanish) {
      Vanish();
      return;
    }
    if (fault && fault->action == FaultAction::Drop) return;
    // A NAK leaves the data unstored.
    uint8_t result = fault && fault->action == FaultAction::EpoNak ? 0 : 1;
    if (result == 1) {
      // Sequence 0xFFFF is the closing packet: it is counted, not stored.
      if (seq == 0xFFFF) {
        ++s_.epoClosing;
      } else {
        s_.epoPackets[seq].assign(payload + 4, payload + 4 + kEpoDataBytes);
      }
    }
    // The sequence number goes low byte first, followed by the result byte.
    uint8_t ack[5] = {2, 0, static_cast<uint8_t>(seq & 0xFF), static_cast<uint8_t>(seq >> 8),
                      result};
    std::vector<uint8_t> packet(sizeof ack + 7);
    EncodeMtkPacket(ack, sizeof ack, packet.data());
    // Only a Delay fault changes when the acknowledgement is due.
    Queue(std::move(packet), fault && fault->action == FaultAction::Delay ? fault->delayMs : 0);
  }

  Kv70Sim::Impl& s_;
  const SimOptions& options_;
};

}  // namespace

// Each pass first, under the lock, moves due replies to the outbox and works out the time to the
// next one. It then polls without the lock, so accessors can run meanwhile, and finally takes the
// lock again to read and write.
void Kv70Sim::Run() {
  Impl& s = *impl_;
  UnitLogic unit(s, options_);
  uint8_t buffer[16384];
  for (;;) {
    int timeoutMs = -1;
    bool wantWrite;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (s.stop) return;
      auto now = Clock::now();
      while (!s.pending.empty() && s.pending.front().due <= now) {
        auto& p = s.pending.front();
        // `before` runs before its bytes reach the outbox, so an erase is finished before its
        // completion reply can be read.
        if (p.before) p.before();
        s.outbox.insert(s.outbox.end(), p.bytes.begin(), p.bytes.end());
        s.pending.pop_front();
      }
      if (!s.pending.empty()) {
        auto wait = std::chrono::ceil<std::chrono::milliseconds>(s.pending.front().due - now);
        // Stays -1, waiting indefinitely, when nothing is pending.
        timeoutMs = static_cast<int>(std::max<int64_t>(1, wait.count()));
      }
      wantWrite = !s.outbox.empty();
    }
    pollfd fds[3] = {{s.wake, POLLIN, 0},
                     {s.nudge, POLLIN, 0},
                     {s.master, static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0}};
    // After Vanish, the master is -1 and only the two eventfds are watched.
    int watched = s.master >= 0 ? 3 : 2;
    // An interrupted poll just loops again; any other poll error ends the thread.
    if (::poll(fds, watched, timeoutMs) < 0 && errno != EINTR) return;
    if (fds[0].revents) return;
    if (fds[1].revents) {
      uint64_t count;
      // Reading resets the eventfd so it stops reporting readiness. The nudge only needs to wake
      // the loop to recompute its timeout.
      [[maybe_unused]] ssize_t n = ::read(s.nudge, &count, sizeof count);
    }
    if (watched < 3) continue;

    std::lock_guard<std::mutex> lock(s.mutex);
    if (fds[2].revents & POLLIN) {
      // A non-blocking read with no data returns -1, so no byte is processed. Processing stops
      // mid-buffer once the unit vanishes.
      ssize_t n = ::read(s.master, buffer, sizeof buffer);
      for (ssize_t i = 0; i < n && !s.vanished; ++i) unit.OnByte(buffer[i]);
    }
    // The master may have closed while processing this batch. A partial write removes only the
    // bytes written.
    if (s.master >= 0 && !s.outbox.empty()) {
      ssize_t n = ::write(s.master, s.outbox.data(), s.outbox.size());
      if (n > 0) s.outbox.erase(s.outbox.begin(), s.outbox.begin() + n);
    }
  }
}

// The nudge makes Run recompute its timeout. Without it, Run could sleep until the old timeout, or
// indefinitely.
void Kv70Sim::ReleaseHeld() {
  Impl& s = *impl_;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    // Due now, ahead of any reply that is due later, in the order they were held.
    auto at = std::upper_bound(s.pending.begin(), s.pending.end(), Clock::now(),
                               [](Clock::time_point due, const auto& q) { return due < q.due; });
    for (auto& p : s.held) p.due = Clock::now();
    s.pending.insert(at, std::make_move_iterator(s.held.begin()),
                     std::make_move_iterator(s.held.end()));
    s.held.clear();
  }
  uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(s.nudge, &one, sizeof one);
}

// Counts each pending reply plus one for a non-empty outbox, however many frames it holds. Held
// replies are not counted.
int Kv70Sim::RepliesOnTheWay() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return static_cast<int>(impl_->pending.size()) + (impl_->outbox.empty() ? 0 : 1);
}

int Kv70Sim::HeldReplies() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return static_cast<int>(impl_->held.size());
}

DeviceInfo Kv70Sim::Info() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->info;
}
void Kv70Sim::SetInfo(const DeviceInfo& info) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->info = info;
}
DeviceSettings Kv70Sim::Settings() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->settings;
}
void Kv70Sim::SetSettings(const DeviceSettings& settings) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->settings = settings;
}
PoiEntry Kv70Sim::Poi(int index) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // `index & 3` wraps any index into 0..3, so 5 reads slot 1 and -1 reads slot 3.
  return impl_->pois[index & 3];
}
void Kv70Sim::SetPoi(int index, const PoiEntry& poi) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->pois[index & 3] = poi;
}
std::string Kv70Sim::Firmware() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->firmware;
}
// An address past the end yields an empty vector, and the count is clipped to the end of the
// flash.
std::vector<uint8_t> Kv70Sim::ReadFlash(uint32_t address, uint32_t count) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (address >= kFlashSize) return {};
  count = std::min<uint32_t>(count, static_cast<uint32_t>(kFlashSize - address));
  return std::vector<uint8_t>(impl_->flash.begin() + address,
                              impl_->flash.begin() + address + count);
}
void Kv70Sim::WriteFlash(uint32_t address, const std::vector<uint8_t>& bytes) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // A write that would pass the end is refused as a whole. Changes made here do not set
  // flashDirty.
  if (address + bytes.size() > kFlashSize) return;
  std::copy(bytes.begin(), bytes.end(), impl_->flash.begin() + address);
}
// The whole logger region is erased first. loggerRecordCount is the full vector size even when
// fewer records fit, and EraseLogger clamps such counts.
void Kv70Sim::SetLoggerRecords(const std::vector<LoggerRecord>& records) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  size_t count =
      std::min<size_t>(records.size(), (kFlashSize - kLoggerAddress) / kLoggerRecordSize);
  std::fill(impl_->flash.begin() + kLoggerAddress, impl_->flash.end(), 0xFF);
  if (count > 0) {  // an empty vector may hold no buffer at all
    std::memcpy(impl_->flash.data() + kLoggerAddress, records.data(), count * kLoggerRecordSize);
  }
  impl_->info.loggerRecordCount = static_cast<uint32_t>(records.size());
}
// Keeps faultHits the same length as faults.
void Kv70Sim::AddFault(const Fault& fault) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->faults.push_back(fault);
  impl_->faultHits.push_back(0);
}
// Occurrence counting restarts from 1 for faults added later. The request log is kept.
void Kv70Sim::ClearFaults() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->faults.clear();
  impl_->faultHits.clear();
  impl_->requestCounts.clear();
  impl_->anyRequestCount = 0;
}
// Takes effect in the next PMTK607 answer.
void Kv70Sim::SetEpoState(int sets, double ageHours) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->epoSets = sets;
  impl_->epoAgeHours = ageHours;
}
std::vector<std::vector<uint8_t>> Kv70Sim::Requests() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->requests;
}
void Kv70Sim::ClearRequests() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->requests.clear();
}
long Kv70Sim::BytesReceived() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->bytesReceived;
}
long Kv70Sim::BytesAskedToRead() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->bytesAskedToRead;
}
// Joins the 180-byte data of packets 0, 1, 2 and so on in key order. With packets 0, 1 and 3
// received, it returns 360 bytes.
std::vector<uint8_t> Kv70Sim::EpoData() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::vector<uint8_t> data;
  uint16_t expected = 0;
  for (const auto& [seq, bytes] : impl_->epoPackets) {
    if (seq != expected++) break;  // only the run of packets in order from 0
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  return data;
}
int Kv70Sim::EpoClosingPackets() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->epoClosing;
}
int Kv70Sim::PassThroughExits() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->plusExits;
}
bool Kv70Sim::Vanished() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->vanished;
}

}  // namespace kv::sim
