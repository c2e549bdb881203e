/*
 * Maps a track file's extension to a converter input format and runs the converter through
 * posix_spawnp, with its stdin and stdout on /dev/null and its stderr on a pipe. The parent reads
 * that pipe until the child closes it, the deadline passes or the caller cancels. It kills the
 * child in the last two cases, always reaps it, and turns the exit status and captured text into
 * the error message.
 */
#include "import/format_converter.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

extern char** environ;

namespace kv {
namespace {

struct Extension {
  const char* extension;
  const char* format;
};

// Extensions are matched in lower case, and several extensions can share one format, as tcx and
// crs do.
constexpr Extension kConverted[] = {
    {"tcx", "gtrnctr"},     {"crs", "gtrnctr"}, {"fit", "garmin_fit"},
    {"igc", "igc"},         {"nmea", "nmea"},   {"gdb", "gdb"},
    {"geojson", "geojson"}, {"loc", "geo"},     {"plt", "ozi"},
};

constexpr const char* kConverter = "gpsbabel";
// A read is appended whole whenever the text is still below this cap, so the kept text can exceed
// it by up to one 512-byte buffer.
constexpr size_t kMaxErrorText = 2000;

class Pipe {
 public:
  // O_CLOEXEC keeps both ends out of the child, except the write end that the file actions copy
  // onto its stderr.
  Pipe() { ok_ = ::pipe2(ends_, O_CLOEXEC) == 0; }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  bool Ok() const { return ok_; }
  int Read() const { return ends_[0]; }
  int Write() const { return ends_[1]; }
  void CloseRead() { Close(0); }
  void CloseWrite() { Close(1); }

 private:
  void Close(int end) {
    // Each end is set to -1 once closed, so the destructor after an explicit close does nothing.
    if (ok_ && ends_[end] >= 0) ::close(ends_[end]);
    ends_[end] = -1;
  }
  int ends_[2] = {-1, -1};
  bool ok_ = false;
};

// Collects the child's stderr until it closes it; false when the deadline passes or the read
// is cancelled first.
bool CollectErrors(int fd, std::chrono::steady_clock::time_point deadline,
                   const std::function<bool()>& cancelled, std::string* text) {
  char buffer[512];
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || (cancelled && cancelled())) return false;
    pollfd wait{fd, POLLIN, 0};
    // Waits at most 100 ms at a time, or less when the deadline is nearer, so the deadline and
    // cancel are rechecked often.
    const int ready = ::poll(&wait, 1, static_cast<int>(std::min<int64_t>(left.count(), 100)));
    // A poll error other than an interrupt ends the read as if the child had finished, so the
    // caller waits for it without killing it.
    if (ready < 0 && errno != EINTR) return true;
    if (ready <= 0) continue;
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // End of file, meaning every write end is closed, or a hard read error counts as finished.
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return true;
    if (got > 0 && text->size() < kMaxErrorText) text->append(buffer, static_cast<size_t>(got));
  }
}

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

}  // namespace

std::optional<std::string> ConverterFormatFor(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  // A dot before the last slash belongs to a directory, so the file has no extension;
  // "runs.v2/track" gives nothing.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string extension = path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Extension& entry : kConverted) {
    if (extension == entry.extension) return std::string(entry.format);
  }
  return std::nullopt;
}

bool ConvertToGpx(const std::string& format, const std::string& input, const std::string& output,
                  int timeoutMs, std::string* error, const std::function<bool()>& cancelled) {
  Pipe errors;
  if (!errors.Ok()) {
    *error = std::string("cannot start ") + kConverter + ": " + std::strerror(errno);
    return false;
  }
  // Routes, tracks and waypoints; the file names are arguments of their own, never parsed
  // by a shell.
  std::vector<std::string> words = {kConverter, "-r",  "-t",  "-w", "-i",
                                    format,     "-f",  input, "-o", "gpx,gpxver=1.1",
                                    "-F",       output};
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors.Write(), STDERR_FILENO);
  pid_t child = -1;
  const int spawned = ::posix_spawnp(&child, kConverter, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or the read would never see end of file when the child
  // exits.
  errors.CloseWrite();
  if (spawned != 0) {
    *error = spawned == ENOENT
                 ? std::string(kConverter) + " is not installed"
                 : std::string("cannot start ") + kConverter + ": " + std::strerror(spawned);
    return false;
  }

  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const bool finished = CollectErrors(errors.Read(), deadline, cancelled, &text);
  // The child is killed before the wait, so waitpid cannot block on a child that ran past the
  // deadline.
  if (!finished) ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Cancel is checked first, so a stop is reported as cancelled whenever cancelled answers true
  // now, even after the deadline.
  if (!finished && cancelled && cancelled()) {
    *error = std::string(kConverter) + " was stopped";
    return false;
  }
  if (!finished) {
    *error = std::string(kConverter) + " took longer than " + std::to_string(timeoutMs / 1000) +
             " s and was stopped";
    return false;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  text = Trimmed(text);
  // Exit code 127 with no error text is read as the converter not being found.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && text.empty()) {
    *error = std::string(kConverter) + " is not installed";
  } else {
    *error = std::string(kConverter) + " failed" + (text.empty() ? "" : ": " + text);
  }
  return false;
}

}  // namespace kv
