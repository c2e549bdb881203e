// A full AGPS update (download from a loopback HTTP server, 598 packets to the simulated
// receiver, cleanup) timed against the least the protocol allows: the 800 ms start-up pause,
// the 1000 ms after PMTK253, 598 pauses of 1 ms and the four pauses of 1000 ms in the cleanup.
// Reports wall time, its excess over that minimum, and CPU as a share of one core.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "agps/agps_update.h"
#include "agps/epo_packet.h"
#include "agps/url_download.h"
#include "link/feedback.h"
#include "link/private_temp_dir.h"
#include "process_figures.h"
#include "protocol/device_state.h"
#include "sim/kv70_sim.h"

namespace {

constexpr double kMinimumMs = 800 + 1000 + 598 * 1 + 4 * 1000;

int FreePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  return ntohs(address.sin_port);
}

// python3's http.server on a folder holding EPO/MTK14.EPO, for the length of the benchmark.
class EpoServer {
 public:
  EpoServer() : folder_("kvbench-epo-") {
    std::filesystem::create_directory(folder_.FilePath("EPO"));
    std::ofstream out(folder_.FilePath("EPO/MTK14.EPO"), std::ios::binary);
    for (size_t i = 0; i < kv::kEpoFileSize; ++i) out.put(static_cast<char>(i * 131 + 7));
    out.close();
    const std::string port = std::to_string(FreePort());
    url_ = "http://127.0.0.1:" + port;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDOUT_FILENO);
      ::dup2(quiet, STDERR_FILENO);
      ::execlp("python3", "python3", "-m", "http.server", port.c_str(), "--bind", "127.0.0.1",
               "--directory", folder_.Path().c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; i < 100 && !kv::ProbeConnection(url_ + "/"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~EpoServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Url() const { return url_; }

 private:
  kv::PrivateTempDir folder_;
  std::string url_;
  pid_t pid_ = -1;
};

void BM_AgpsFullUpdate(benchmark::State& state) {
  EpoServer server;
  kv::sim::Kv70Sim unit;
  unit.Start();
  double wallMs = 0, cpuSeconds = 0;
  bool allUpdated = true;
  for (auto _ : state) {
    state.PauseTiming();
    unit.SetEpoState(55, 1);
    kv::DeviceState device;
    device.serialComm = std::make_unique<kv::TSerialComm>();
    device.serialComm->OpenPort(unit.PortPath(), 115200);
    device.serialComm->Resume();
    kv::SilentFeedback feedback;
    kv::AgpsOptions options;
    options.epoBaseUrl = server.Url();
    options.probeUrl = server.Url() + "/";
    state.ResumeTiming();

    const double cpuStart = kv::bench::ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    kv::AgpsReport report = kv::DownloadAgps(device, feedback, options);
    wallMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds += kv::bench::ProcessCpuSeconds() - cpuStart;
    allUpdated = allUpdated && report.result == kv::AgpsResult::Updated;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["wall_ms"] = wallMs / runs;
  state.counters["minimum_ms"] = kMinimumMs;
  state.counters["over_minimum_pct"] = (wallMs / runs / kMinimumMs - 1) * 100;
  // Everything in this process, the simulated unit's thread included: an upper bound.
  state.counters["process_cpu_pct"] = cpuSeconds * 1000 / wallMs * 100;
  state.counters["updated"] = allUpdated ? 1 : 0;
  unit.Stop();
}
BENCHMARK(BM_AgpsFullUpdate)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
