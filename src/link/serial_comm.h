// One connection's serial port: a reader thread moves received bytes into a 16384-byte ring,
// the user-interface thread writes commands with WriteRaw and takes bytes with ReadByte.
//
// The reader blocks in poll() until bytes arrive or it is told to stop; when the ring is full
// it stops taking bytes from the port until the consumer has made room, so unread bytes are
// never overwritten. Waiting consumers sleep on a signal from the reader (WaitForBytes).
#pragma once

#include <termios.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "link/rx_parser.h"

namespace kv {

class TSerialComm {
 public:
  static constexpr size_t kRingSize = 16384;
  static constexpr size_t kReadBatch = 8190;

  TSerialComm();  // created suspended: no port, no thread
  ~TSerialComm();
  TSerialComm(const TSerialComm&) = delete;
  TSerialComm& operator=(const TSerialComm&) = delete;

  // Opens the port at `path` for exclusive use, raw 8N1 at `baudRate`. False when it does not
  // exist, is in use elsewhere, or cannot be configured; the port then stays closed.
  bool OpenPort(const std::string& path, int baudRate);
  // The system's error of the last OpenPort that failed: ENOENT when there is no such port,
  // EACCES when the user may not open it, EBUSY when another program holds it.
  int OpenError() const { return openError_; }
  // Stops the reader thread, puts the port's own terminal settings back and closes it. Always
  // true.
  bool ClosePort();
  // Starts the reader thread on the open port ("resume").
  void Resume();
  // Asks the reader thread to end and waits for it; the port stays open.
  void Terminate();

  bool IsOpen() const { return fd_ >= 0; }
  // True once the far end has gone (the port hung up or failed).
  bool HungUp() const { return hungUp_.load(std::memory_order_acquire); }

  // Writes all `count` bytes; false when no port is open or the write fails or falls short.
  bool WriteRaw(const uint8_t* data, size_t count);
  // Takes the next received byte; false when none is waiting or a batch is being appended.
  bool ReadByte(uint8_t* out);

  // Sleeps until a byte may be taken or `deadline` passes, at most `slice` at a time; calls
  // the pump between slices. Returns at once when bytes are waiting.
  void WaitForBytes(std::chrono::steady_clock::time_point deadline);

  // Called while a wait sleeps (the desktop program keeps its window painted with it).
  // Returns the pump it replaces.
  std::function<void()> SetPump(std::function<void()> pump) {
    return std::exchange(pump_, std::move(pump));
  }

  // True while the reader waits for room: the ring is full and the consumer has not read.
  bool RingFull() const { return readerWaitsForRoom_.load(std::memory_order_acquire); }

  // The parser shared by the waits of this connection.
  RxParser& Parser() { return parser_; }

  // Replies the unit still owes this connection: requests whose waits gave up may still be
  // answered late. Kept with the link so that they outlive the procedure that sent them; the
  // next request waits for them first (protocol/request.h).
  struct OwedReplies {
    uint8_t id = 0;
    int count = 0;
    std::chrono::steady_clock::time_point until{};  // by then a reply is taken as lost
  };
  OwedReplies& Owed() { return owed_; }

 private:
  void Execute();
  void MarkHungUp();  // the port failed: waits end, sends fail
  size_t FreeSpace() const;
  void Append(const uint8_t* data, size_t count);

  int fd_ = -1;
  int openError_ = 0;
  termios savedTermios_{};  // the port's settings before it was opened
  int wakeFd_ = -1;         // eventfd: tells the reader to stop
  std::thread thread_;
  std::atomic<bool> terminate_{false};
  std::atomic<bool> hungUp_{false};

  std::mutex portMutex_;  // serialises calls on the port descriptor

  // Single-producer, single-consumer ring. Equal positions mean empty; the reader keeps one
  // cell free, so the ring holds at most kRingSize - 1 unread bytes.
  std::atomic<size_t> writePos_{0};
  std::atomic<size_t> readPos_{0};
  std::atomic<uint8_t> copying_{0};
  uint8_t ring_[kRingSize] = {};

  // Signals between reader and consumer: bytes arrived, room made.
  std::mutex signalMutex_;
  std::condition_variable bytesArrived_;
  std::condition_variable roomMade_;
  std::atomic<bool> readerWaitsForRoom_{false};

  std::function<void()> pump_;
  RxParser parser_;
  OwedReplies owed_;
};

}  // namespace kv
