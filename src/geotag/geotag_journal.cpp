#include "geotag/geotag_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "link/regular_file.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEntriesName = "entries";
constexpr const char* kUndoneName = "undone";

// Paths are kept one a line: the characters that would break a line are escaped.
std::string Escaped(const std::string& path) {
  std::string text;
  for (char c : path) {
    if (c == '%' || c == '\t' || c == '\n' || c == '\r') {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", static_cast<unsigned char>(c));
      text += code;
    } else {
      text += c;
    }
  }
  return text;
}

std::string Unescaped(const std::string& text) {
  std::string path;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      path += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      path += text[i];
    }
  }
  return path;
}

std::string IdentityFields(const FileIdentity& id) {
  return std::to_string(id.device) + "\t" + std::to_string(id.inode) + "\t" +
         std::to_string(id.size) + "\t" + std::to_string(id.modifiedNs);
}

struct Entry {
  char kind = 0;  // 'R' replaced, 'C' created
  std::string stored;
  FileIdentity written;
  std::string path;
};

bool ReadEntries(const std::string& folder, std::vector<Entry>* entries) {
  std::ifstream in(folder + "/" + kEntriesName);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Entry entry;
    std::string kind, path;
    if (!(fields >> kind >> entry.stored >> entry.written.device >> entry.written.inode >>
          entry.written.size >> entry.written.modifiedNs) ||
        kind.size() != 1 || (kind[0] != 'R' && kind[0] != 'C')) {
      continue;  // a line cut short by a crash
    }
    fields.get();  // the tab before the path
    std::getline(fields, path);
    if (path.empty()) continue;
    entry.kind = kind[0];
    entry.path = Unescaped(path);
    entries->push_back(std::move(entry));
  }
  return true;
}

// Copies `from` to a new file `to` with its permissions and times.
int CopyFile(const std::string& from, const std::string& to) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  struct stat info {};
  ::fstat(in, &info);
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 07777);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  int error = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    for (ssize_t done = 0; done < got && error == 0;) {
      const ssize_t put = ::write(out, buffer + done, static_cast<size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0)
        error = errno;
      else
        done += put;
    }
    if (error != 0) break;
  }
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  if (error == 0 && ::futimens(out, times) != 0) error = errno;
  if (error == 0 && ::fsync(out) != 0) error = errno;
  ::close(in);
  if (::close(out) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(to.c_str());
  return error;
}

// A new name beside `target` for a file about to be renamed over it.
std::string TempBeside(const std::string& target) {
  static std::mt19937 random{std::random_device{}()};
  const fs::path path = target;
  return (path.parent_path() /
          ("." + path.filename().string() + ".undo" + std::to_string(random() % 1000000)))
      .string();
}

// Puts the kept original back at `path`: a hard link beside it (or a copy), renamed over it.
int PutBack(const std::string& stored, const std::string& path) {
  std::string temp;
  int error = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    temp = TempBeside(path);
    if (::link(stored.c_str(), temp.c_str()) == 0) {
      error = 0;
      break;
    }
    error = errno;
    if (error == EEXIST) continue;
    error = CopyFile(stored, temp);
    if (error != EEXIST) break;
  }
  if (error != 0) return error;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
  }
  return error;
}

std::string RunFolder(const std::string& run) { return GeotagJournalFolder() + "/" + run; }

bool ValidRunName(const std::string& run) {
  return !run.empty() && run.find('/') == std::string::npos && run != "." && run != "..";
}

}  // namespace

bool IdentityOf(const std::string& path, FileIdentity* identity) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  identity->device = info.st_dev;
  identity->inode = info.st_ino;
  identity->size = info.st_size;
  identity->modifiedNs =
      static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return true;
}

std::string GeotagJournalFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
    return std::string(state) + "/kvconfig/geotag";
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/state/kvconfig/geotag";
}

bool GeotagJournal::Begin(std::string* reason) {
  if (!folder_.empty()) return true;
  const std::string base = GeotagJournalFolder();
  std::error_code error;
  fs::create_directories(base, error);
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  for (int n = 1; n < 100; ++n) {
    const std::string run = n == 1 ? stamp : std::string(stamp) + "-" + std::to_string(n);
    const std::string folder = base + "/" + run;
    if (::mkdir(folder.c_str(), 0700) == 0) {
      run_ = run;
      folder_ = folder;
      PruneJournalRuns();
      return true;
    }
    if (errno != EEXIST) {
      *reason = SystemErrorText(folder, errno);
      return false;
    }
  }
  *reason = SystemErrorText(base, EEXIST);
  return false;
}

bool GeotagJournal::Append(const std::string& line, std::string* reason) {
  const std::string path = folder_ + "/" + kEntriesName;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) {
    *reason = SystemErrorText(path, errno);
    return false;
  }
  const std::string text = line + "\n";
  int error = 0;
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    error = errno ? errno : EIO;
  ::close(fd);
  if (error != 0) *reason = SystemErrorText(path, error);
  return error == 0;
}

GeotagJournal::~GeotagJournal() {
  if (folder_.empty()) return;
  const std::string path = folder_ + "/" + kEntriesName;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool GeotagJournal::KeepOriginal(const std::string& path, std::string* stored,
                                 std::string* reason) {
  if (!Begin(reason)) return false;
  char name[16];
  std::snprintf(name, sizeof name, "%06zu", ++kept_);
  const std::string target = folder_ + "/" + name;
  // A hard link keeps the replaced file itself: the rename over the photo only takes its name.
  if (::link(path.c_str(), target.c_str()) != 0) {
    if (const int error = CopyFile(path, target); error != 0) {
      *reason = SystemErrorText(target, error);
      return false;
    }
  }
  *stored = name;
  return true;
}

bool GeotagJournal::Replaced(const std::string& path, const std::string& stored,
                             const FileIdentity& written, std::string* reason) {
  return Append("R\t" + stored + "\t" + IdentityFields(written) + "\t" + Escaped(path), reason);
}

bool GeotagJournal::Created(const std::string& path, const FileIdentity& written,
                            std::string* reason) {
  if (!Begin(reason)) return false;
  return Append("C\t-\t" + IdentityFields(written) + "\t" + Escaped(path), reason);
}

std::vector<JournalRun> ListJournalRuns() {
  std::vector<JournalRun> runs;
  std::error_code error;
  for (const auto& item : fs::directory_iterator(GeotagJournalFolder(), error)) {
    if (!item.is_directory(error)) continue;
    JournalRun run;
    run.id = item.path().filename().string();
    std::vector<Entry> entries;
    ReadEntries(item.path().string(), &entries);
    for (const Entry& entry : entries) (entry.kind == 'R' ? run.replaced : run.created)++;
    run.undone = fs::exists(item.path() / kUndoneName, error);
    runs.push_back(std::move(run));
  }
  std::sort(runs.begin(), runs.end(),
            [](const JournalRun& a, const JournalRun& b) { return a.id < b.id; });
  return runs;
}

void PruneJournalRuns(size_t keep) {
  std::vector<JournalRun> runs = ListJournalRuns();
  if (runs.size() <= keep) return;
  for (size_t i = 0; i + keep < runs.size(); ++i) {
    std::error_code error;
    fs::remove_all(RunFolder(runs[i].id), error);
  }
}

bool UndoJournalRun(const std::string& run, UndoOutcome* outcome, std::string* reason) {
  std::string id = run;
  if (id.empty()) {
    std::vector<JournalRun> runs = ListJournalRuns();
    for (auto it = runs.rbegin(); it != runs.rend() && id.empty(); ++it) {
      // A run whose every write failed kept nothing to put back.
      if (!it->undone && it->replaced + it->created > 0) id = it->id;
    }
    if (id.empty()) {
      *reason = "no run to undo";
      return false;
    }
  }
  const std::string folder = RunFolder(id);
  std::vector<Entry> entries;
  if (!ValidRunName(id) || !ReadEntries(folder, &entries)) {
    *reason = "no run " + id;
    return false;
  }
  outcome->run = id;
  // The last change first, so that a file written twice ends as it was before the run.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    FileIdentity now;
    if (!IdentityOf(it->path, &now) || !(now == it->written)) {
      outcome->changed.push_back(it->path);
      continue;
    }
    if (it->kind == 'C') {
      if (::unlink(it->path.c_str()) != 0) {
        outcome->failed.push_back(SystemErrorText(it->path, errno));
      } else {
        ++outcome->removed;
      }
      continue;
    }
    if (const int error = PutBack(folder + "/" + it->stored, it->path); error != 0) {
      outcome->failed.push_back(SystemErrorText(it->path, error));
    } else {
      ++outcome->restored;
    }
  }
  std::ofstream(folder + "/" + kUndoneName) << "undone\n";
  return true;
}

}  // namespace kv
