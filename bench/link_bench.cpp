// Link figures: parser throughput, CPU of an idle link and of a wait that times out, and the
// transfer of 4 MiB of flash from the simulated unit compared with raw bytes through the
// same kind of pseudo-terminal.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "link/exchange.h"
#include "link/framing.h"
#include "link/rx_parser.h"
#include "link/serial_comm.h"
#include "process_figures.h"
#include "protocol/messages.h"
#include "sim/kv70_sim.h"

namespace {

// A link open on a fresh simulated unit.
struct SimLink {
  SimLink() {
    unit.Start();
    comm.OpenPort(unit.PortPath(), 115200);
    comm.Resume();
  }
  kv::sim::Kv70Sim unit;
  kv::TSerialComm comm;
};

void BM_RxParserThroughput(benchmark::State& state) {
  std::vector<uint8_t> payload(8193);
  for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<uint8_t>(i * 31);
  payload[0] = kv::PID_SFM_DATA;
  std::vector<uint8_t> stream;
  for (int k = 0; k < 64; ++k) {
    std::vector<uint8_t> frame(payload.size() + 8);
    kv::EncodeFrame(payload.data(), payload.size(), frame.data());
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  static kv::RxParser parser;
  int frames = 0;
  for (auto _ : state) {
    kv::ResetGrammar(parser, kv::Grammar::Frame);
    for (uint8_t byte : stream) {
      kv::RxStep(parser, byte);
      if (parser.complete) {
        parser.complete = false;
        ++frames;
      }
    }
    benchmark::DoNotOptimize(frames);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_RxParserThroughput);

// CPU used while a connected link sits idle for 10 s, as a percentage of one core.
void BM_IdleLinkCpu(benchmark::State& state) {
  SimLink link;
  for (auto _ : state) {
    double before = kv::bench::ProcessCpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    state.counters["cpu_percent"] = (kv::bench::ProcessCpuSeconds() - before) / 10 * 100;
  }
}
BENCHMARK(BM_IdleLinkCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// CPU used by a 1000 ms wait that times out.
void BM_WaitTimeoutCpu(benchmark::State& state) {
  SimLink link;
  kv::TSerialComm& comm = link.comm;
  for (auto _ : state) {
    double before = kv::bench::ProcessCpuSeconds();
    kv::WaitReply(&comm, kv::PID_ACK, 1000, nullptr);
    state.counters["cpu_percent"] = (kv::bench::ProcessCpuSeconds() - before) / 1.0 * 100;
  }
}
BENCHMARK(BM_WaitTimeoutCpu)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr uint32_t kTransferBytes = 4 * 1024 * 1024;

// 4 MiB of flash read with PID_SFM_READ / PID_SFM_DATA in 8192-byte chunks.
void BM_FlashTransfer4MiB(benchmark::State& state) {
  SimLink link;
  kv::TSerialComm& comm = link.comm;
  static uint8_t reply[kv::kRxBufferSize];
  for (auto _ : state) {
    for (uint32_t address = 0; address < kTransferBytes; address += kv::kMaxReadChunk) {
      auto request = kv::EncodeSfmRead(address, kv::kMaxReadChunk);
      kv::SendCommand(&comm, 0, request.data(), request.size());
      if (kv::WaitReply(&comm, kv::PID_SFM_DATA, 1000, reply).verdict != kv::ReplyVerdict::Wanted) {
        state.SkipWithError("missed reply");
        return;
      }
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kTransferBytes);
}
BENCHMARK(BM_FlashTransfer4MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes pushed raw through a pseudo-terminal into the ring and taken with ReadByte.
void BM_RawPty4MiB(benchmark::State& state) {
  int master = -1, slave = -1;
  char name[128];
  openpty(&master, &slave, name, nullptr, nullptr);
  close(slave);
  kv::TSerialComm comm;
  comm.OpenPort(name, 115200);
  comm.Resume();
  std::vector<uint8_t> chunk(8201, 0x55);
  for (auto _ : state) {
    std::thread writer([&] {
      for (uint32_t sent = 0; sent < kTransferBytes; sent += kv::kMaxReadChunk) {
        size_t done = 0;
        while (done < chunk.size()) {
          ssize_t n = write(master, chunk.data() + done, chunk.size() - done);
          if (n > 0) done += static_cast<size_t>(n);
        }
      }
    });
    size_t expected = static_cast<size_t>(kTransferBytes / kv::kMaxReadChunk) * chunk.size();
    size_t received = 0;
    uint8_t byte;
    while (received < expected) {
      if (comm.ReadByte(&byte)) {
        ++received;
      } else {
        comm.WaitForBytes(std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
      }
    }
    writer.join();
  }
  close(master);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kTransferBytes);
}
BENCHMARK(BM_RawPty4MiB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
