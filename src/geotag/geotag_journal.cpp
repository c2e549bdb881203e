/*
 * Keeps the undo journal of geotagging runs on the disk and undoes a run from it. A GeotagJournal
 * takes the lock (Open) and makes a run folder holding a sequence file and an append-only entries
 * file (BeginRun). It then keeps originals as hard links or copies (KeepOriginal), appends one
 * tab-separated line per changed file (Record) and syncs lines and names (MakeDurable), in that
 * order. ListJournalRuns reads every run folder back, and DropOldRuns trims the oldest.
 * UndoJournalRun walks a run's lines newest first, restoring originals and removing created files
 * whose identity still matches what the run wrote.
 */
#include "geotag/geotag_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>

#include "geotag/geotag_temp_file.h"
#include "link/app_settings.h"
#include "link/regular_file.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Names of the files inside each run folder: the lines, the marker an undo leaves, and the run's
// sequence number.
constexpr const char* kEntriesName = "entries";
constexpr const char* kUndoneName = "undone";
constexpr const char* kSequenceName = "sequence";

// Paths are kept one a line: the characters that would break a line are escaped.
std::string Escaped(const std::string& path) {
  std::string text;
  for (char c : path) {
    // Each of these four characters becomes '%' and two upper-case hex digits of its byte: a tab
    // becomes "%09" and "a%b" becomes "a%25b". Escaping '%' itself keeps the mapping reversible,
    // and with tabs and line ends gone a path can neither split a line nor add a field.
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

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// False when `text` holds an escape that Escaped never writes.
bool Unescaped(const std::string& text, std::string* path) {
  path->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      *path += text[i];
      continue;
    }
    // A '%' needs two hex digits after it, and lower-case digits are accepted too; "%4" at the end
    // or "%zz" makes the whole line unreadable.
    const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0) return false;
    *path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // An empty path is refused, so a line whose path field is empty counts as unreadable.
  return !path->empty();
}

template <typename Number>
bool ParseNumber(const std::string& text, Number* value) {
  // from_chars must succeed and use the whole text: "12x", "", " 12" and a value out of the type's
  // range are refused, as is a leading '-' for unsigned types.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

// Four decimal fields in the order ParseIdentity reads them back: device, inode, size,
// modification time in nanoseconds.
std::string IdentityFields(const FileIdentity& id) {
  return std::to_string(id.device) + "\t" + std::to_string(id.inode) + "\t" +
         std::to_string(id.size) + "\t" + std::to_string(id.modifiedNs);
}

// The caller checks the field count first, so fields[first] to fields[first + 3] exist; parsing
// stops at the first field that fails.
bool ParseIdentity(const std::vector<std::string>& fields, size_t first, FileIdentity* id) {
  return ParseNumber(fields[first], &id->device) && ParseNumber(fields[first + 1], &id->inode) &&
         ParseNumber(fields[first + 2], &id->size) &&
         ParseNumber(fields[first + 3], &id->modifiedNs);
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    // Every tab ends a field, so "a\t\tb" gives three fields with an empty middle one, and an
    // empty line gives one empty field; with npos, substr takes the rest of the line.
    const size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

// The whole regular file at `path` (opened without waiting: a FIFO is refused), sized by what
// it holds; 0 or the system's error.
int ReadWholeFile(const std::string& path, std::string* bytes, struct stat* info) {
  // O_NONBLOCK keeps open from waiting on a FIFO with no writer; the S_ISREG check on the opened
  // descriptor then refuses it and any other non-regular file with EINVAL.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fstat(fd, info) == 0 ? 0 : errno;
  if (error == 0 && !S_ISREG(info->st_mode)) error = EINVAL;
  if (error == 0) {
    // The buffer is sized from fstat: if the file shrinks meanwhile, read returns 0 early and
    // resize keeps only what arrived; bytes added after fstat are not read.
    bytes->assign(static_cast<size_t>(info->st_size), '\0');
    size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t got = ::read(fd, bytes->data() + done, bytes->size() - done);
      // A read cut short by a signal is retried; any other failure keeps the bytes read so far and
      // returns its errno.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error = errno;
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    bytes->resize(done);
  }
  ::close(fd);
  return error;
}

// The lines of a run's journal; the numbers of those that cannot be read go to `unreadable`
// (the last one, cut short by a crash, included). False when there is no journal.
bool ReadEntries(const std::string& folder, std::vector<JournalEntry>* entries,
                 std::vector<size_t>* unreadable) {
  std::string text;
  struct stat info {};
  // A missing or unreadable entries file makes the run look as if it had no journal.
  if (ReadWholeFile(folder + "/" + kEntriesName, &text, &info) != 0) return false;
  size_t number = 0;
  // Lines are counted from 1. A final newline ends the loop without an extra empty line, while a
  // last line without one is still parsed and numbered as unreadable when incomplete. An empty
  // line in the middle fails to parse too.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    ++number;
    JournalEntry entry;
    if (ParseJournalLine(text.substr(start, end - start), &entry)) {
      entries->push_back(std::move(entry));
    } else {
      unreadable->push_back(number);
    }
    start = end + 1;
  }
  return true;
}

int SyncPath(const std::string& path, bool folder) {
  // Syncing a folder makes the names made or removed in it durable, not only file contents;
  // O_DIRECTORY makes the open fail for a path that is not a folder.
  const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Copies the regular file `from` to a new file `to` with its permissions and times, synced.
int CopyFile(const std::string& from, const std::string& to) {
  std::string bytes;
  struct stat info {};
  if (const int error = ReadWholeFile(from, &bytes, &info); error != 0) return error;
  // O_EXCL and O_NOFOLLOW make the copy fail rather than write through an existing file or link at
  // `to`; the mode keeps the permission and set-id bits of the source.
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         info.st_mode & 07777);
  if (out < 0) return errno;
  int error = WriteAll(out, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  // Times are set after the bytes so the write does not change them again; any failure, the final
  // close included, removes the half-made copy.
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  if (error == 0 && ::futimens(out, times) != 0) error = errno;
  if (error == 0 && ::fdatasync(out) != 0) error = errno;
  if (::close(out) != 0 && error == 0) error = errno;
  if (error != 0) ::unlink(to.c_str());
  return error;
}

// Puts the kept original back at `path`: a hard link beside it (or a copy), renamed over it.
int PutBack(const std::string& stored, const std::string& path) {
  std::string temp;
  // The temporary file only reserves a fresh name: it is closed and removed at once, because link
  // needs a name that does not exist yet.
  const int fd = CreateTempBeside(path, 0600, &temp);
  if (fd < 0) return errno;
  ::close(fd);
  ::unlink(temp.c_str());  // the name is ours for a moment: link or copy into it
  // A hard link makes the restored path the very file kept in the run's folder, with no bytes
  // copied; where linking fails, a copy with the same mode and times is made instead.
  int error = ::link(stored.c_str(), temp.c_str()) == 0 ? 0 : CopyFile(stored, temp);
  // rename replaces the name in one step, so the path names either the current file or the
  // original; if it fails, the temporary name is removed.
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = errno;
    ::unlink(temp.c_str());
  }
  return error;
}

std::string RunFolder(const std::string& run) { return GeotagJournalFolder() + "/" + run; }

bool ValidRunName(const std::string& run) {
  // A run name must be one plain name: not empty, no '/', not starting with '.', so it can neither
  // leave the journal's folder nor be '.', '..' or a hidden entry.
  return !run.empty() && run.find('/') == std::string::npos && run[0] != '.';
}

// "20240501-101500" and "20240501-101500-12": the time, then the count within its second.
std::pair<std::string, uint64_t> NameOrder(const std::string& id) {
  // The second dash, searched from just after the first: "20240501-101500-12" gives
  // ("20240501-101500", 12), and "20240501-101500" gives (itself, 1), so a plain name sorts before
  // its "-2" sibling of the same second.
  const size_t dash = id.find('-', id.find('-') + 1);
  uint64_t n = 1;
  if (dash == std::string::npos || !ParseNumber(id.substr(dash + 1), &n)) return {id, 1};
  return {id.substr(0, dash), n};
}

uint64_t FolderBytes(const std::string& folder) {
  uint64_t bytes = 0;
  std::error_code error;
  // Only regular files directly in the folder are counted, by lstat so links are not followed; an
  // unreadable folder counts 0 bytes.
  for (const auto& item : fs::directory_iterator(folder, error)) {
    struct stat info {};
    if (::lstat(item.path().c_str(), &info) == 0 && S_ISREG(info.st_mode)) bytes += info.st_size;
  }
  return bytes;
}

// Makes `folder` and the folders above it; 0 or the system's error, with the folder it
// concerns in `failed`.
int MakeFolders(const std::string& folder, std::string* failed) {
  std::string path;
  // Builds the path one component at a time: "/a/b" goes "/", "/a", "/a/b", and a relative "a/b"
  // goes "a", "a/b"; new folders get mode 0700.
  for (const fs::path& part : fs::path(folder)) {
    path = path.empty() || path == "/" ? path + part.string() : path + "/" + part.string();
    // mkdir also answers EEXIST when the name is a file, so the stat after the loop checks that
    // the last one really is a folder.
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) continue;
    *failed = path;
    return errno;
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    *failed = folder;
    return errno != 0 ? errno : ENOTDIR;
  }
  return 0;
}

}  // namespace

// "KIND STORED WRITTEN(4) PATH [ORIGINAL(4)]": older versions wrote no original.
std::string JournalLine(const JournalEntry& entry) {
  // Kind letter, then the stored name or "-" for a created file, four written-identity fields, the
  // escaped path, and for a replaced file four original-identity fields: 7 fields for a created
  // file, 11 for a replaced one.
  std::string line = entry.kind == JournalEntry::Replaced ? "R\t" + entry.stored : "C\t-";
  line += "\t" + IdentityFields(entry.written) + "\t" + Escaped(entry.path);
  if (entry.kind == JournalEntry::Replaced) line += "\t" + IdentityFields(entry.original);
  return line;
}

bool ParseJournalLine(const std::string& line, JournalEntry* entry) {
  const std::vector<std::string> fields = SplitTabs(line);
  // 7 fields are a created file, or a replaced file from a journal that kept no original (its
  // original is left as the caller's entry holds it); 11 are a replaced file with its original. A
  // created line with 11 fields is refused.
  if (fields.size() != 7 && fields.size() != 11) return false;
  if (fields[0] == "R") {
    entry->kind = JournalEntry::Replaced;
    entry->stored = fields[1];
    // A kept original is a plain name inside the run's folder.
    if (entry->stored.empty() || entry->stored.find('/') != std::string::npos ||
        entry->stored[0] == '.') {
      return false;
    }
  } else if (fields[0] == "C" && fields[1] == "-" && fields.size() == 7) {
    entry->kind = JournalEntry::Created;
  } else {
    return false;
  }
  if (!ParseIdentity(fields, 2, &entry->written) || !Unescaped(fields[6], &entry->path)) {
    return false;
  }
  return fields.size() == 7 || ParseIdentity(fields, 7, &entry->original);
}

FileIdentity IdentityOf(const struct stat& info) {
  FileIdentity identity;
  identity.device = info.st_dev;
  identity.inode = info.st_ino;
  identity.size = info.st_size;
  // The modification time in nanoseconds, so two writes within one second still differ: tv_sec 10
  // and tv_nsec 5 give 10000000005.
  identity.modifiedNs =
      static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return identity;
}

bool IdentityOf(const std::string& path, FileIdentity* identity) {
  struct stat info {};
  // stat follows links; a missing path and a non-regular file both answer false.
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  *identity = IdentityOf(info);
  return true;
}

std::string GeotagJournalFolder() {
  // XDG_STATE_HOME is used only when it is an absolute path; otherwise HOME, and with HOME unset
  // the result is "/.local/state/kvconfig/geotag".
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
    return std::string(state) + "/kvconfig/geotag";
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/state/kvconfig/geotag";
}

JournalLock::~JournalLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

JournalLock::Outcome JournalLock::Take(std::string* reason) {
  // A second Take on a lock already held answers Taken without opening again.
  if (fd_ >= 0) return Outcome::Taken;
  const std::string base = GeotagJournalFolder();
  std::string failed;
  if (const int error = MakeFolders(base, &failed); error != 0) {
    *reason = SystemErrorText(failed, error);
    return Outcome::Failed;
  }
  // The folder itself is locked: nothing else is added to it.
  const std::string& path = base;
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *reason = SystemErrorText(path, errno);
    return Outcome::Failed;
  }
  // The lock is on the open folder itself and lasts until fd_ is closed; LOCK_NB makes a held lock
  // answer Busy at once instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Outcome::Busy;
    *reason = SystemErrorText(path, error);
    return Outcome::Failed;
  }
  fd_ = fd;
  return Outcome::Taken;
}

JournalLock::Outcome GeotagJournal::Open(std::string* reason) { return lock_.Take(reason); }

bool GeotagJournal::BeginRun(std::string* reason) {
  // A run already begun is reused, so BeginRun can be called before each batch.
  if (!folder_.empty()) return true;
  const std::string base = GeotagJournalFolder();
  uint64_t sequence = 0;
  // One past the highest sequence of the runs on the disk (a run with no readable sequence counts
  // 0), so order holds even when the clock runs back.
  for (const JournalRun& run : ListJournalRuns()) sequence = std::max(sequence, run.sequence);
  ++sequence;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  // Names go "20240501-101500", then "-2" up to "-999" within the same second; EEXIST moves on to
  // the next name, and when all 999 are taken the call fails with EEXIST.
  for (int n = 1; n < 1000; ++n) {
    const std::string run = n == 1 ? stamp : std::string(stamp) + "-" + std::to_string(n);
    const std::string folder = base + "/" + run;
    if (::mkdir(folder.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      *reason = SystemErrorText(folder, errno);
      return false;
    }
    // The sequence number and the folder's name on the disk before anything is kept in it.
    const std::string sequencePath = folder + "/" + kSequenceName;
    const int fd = ::open(sequencePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const std::string text = std::to_string(sequence) + "\n";
    int error =
        fd < 0 ? errno : WriteAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (fd >= 0 && error == 0 && ::fdatasync(fd) != 0) error = errno;
    if (fd >= 0) ::close(fd);
    const std::string entriesPath = folder + "/" + kEntriesName;
    if (error == 0) {
      // The entries file stays open for the run; O_APPEND puts each Record after the last.
      entries_ =
          ::open(entriesPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
      if (entries_ < 0) error = errno;
    }
    // The run folder is synced for its two new names, and the journal's folder for the run
    // folder's own name.
    if (error == 0) error = SyncPath(folder, true);
    if (error == 0) error = SyncPath(base, true);
    if (error != 0) {
      *reason = SystemErrorText(folder, error);
      if (entries_ >= 0) ::close(entries_);
      entries_ = -1;
      // On any failure the half-made run folder goes and folder_ stays empty, so a later call
      // starts over.
      fs::remove_all(folder);
      return false;
    }
    run_ = run;
    folder_ = folder;
    return true;
  }
  *reason = SystemErrorText(base, EEXIST);
  return false;
}

GeotagJournal::~GeotagJournal() {
  if (entries_ >= 0) ::close(entries_);
  // A run that recorded no line has nothing to undo: its folder goes, with any originals kept for
  // files that were not written in the end.
  if (!folder_.empty() && recorded_ == 0) {
    std::error_code error;
    fs::remove_all(folder_, error);
  }
}

bool GeotagJournal::KeepOriginal(int fd, const struct stat& info, const uint8_t* bytes, size_t size,
                                 KeptOriginal* kept, std::string* reason) {
  char name[24];
  {
    // Only the counter is taken under the mutex, so concurrent callers get distinct names
    // ("000001", "000002", ...) while the linking or copying runs in parallel.
    std::lock_guard<std::mutex> lock(keep_);
    std::snprintf(name, sizeof name, "%06zu", ++kept_);
  }
  const std::string target = folder_ + "/" + name;
  // A hard link to the open file keeps the replaced file itself, whatever its name points at
  // meanwhile: the rename over the photo only takes its name.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  // AT_SYMLINK_FOLLOW makes linkat follow the /proc entry to the open file it stands for rather
  // than linking the link itself.
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    // Another file system, or one without hard links: a copy of the bytes read.
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           info.st_mode & 07777);
    // The copy holds the caller's bytes with the file's mode and times; if any step fails the
    // partial copy is removed and nothing is kept.
    int error = out < 0 ? errno : WriteAll(out, bytes, size);
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (out >= 0 && error == 0 && ::futimens(out, times) != 0) error = errno;
    if (out >= 0 && error == 0 && ::fdatasync(out) != 0) error = errno;
    if (out >= 0 && ::close(out) != 0 && error == 0) error = errno;
    if (error != 0) {
      if (out >= 0) ::unlink(target.c_str());
      *reason = SystemErrorText(target, error);
      return false;
    }
  }
  kept->stored = name;
  return true;
}

void GeotagJournal::Forget(const KeptOriginal& kept) {
  // A KeptOriginal with an empty name removes nothing.
  if (!kept.stored.empty()) ::unlink((folder_ + "/" + kept.stored).c_str());
}

bool GeotagJournal::Record(const std::vector<JournalEntry>& entries, std::string* reason) {
  std::string text;
  for (const JournalEntry& entry : entries) text += JournalLine(entry) + "\n";
  // An empty batch writes nothing and succeeds, even before BeginRun.
  if (text.empty()) return true;
  const std::string path = folder_ + "/" + kEntriesName;
  if (entries_ < 0) {
    *reason = SystemErrorText(path, EBADF);
    return false;
  }
  if (const int error =
          WriteAll(entries_, reinterpret_cast<const uint8_t*>(text.data()), text.size());
      error != 0) {
    *reason = SystemErrorText(path, error);
    return false;
  }
  // recorded_ counts lines, not batches; once it is above 0 the destructor keeps the folder.
  recorded_ += entries.size();
  return true;
}

bool GeotagJournal::MakeDurable(std::string* reason) {
  const std::string path = folder_ + "/" + kEntriesName;
  // fdatasync of the entries file makes the appended lines durable; this has to finish before any
  // file of the batch is put in place.
  if (entries_ < 0 || ::fdatasync(entries_) != 0) {
    *reason = SystemErrorText(path, entries_ < 0 ? EBADF : errno);
    return false;
  }
  // The kept originals' names.
  if (const int error = SyncPath(folder_, true); error != 0) {
    *reason = SystemErrorText(folder_, error);
    return false;
  }
  return true;
}

std::vector<JournalRun> ListJournalRuns() {
  std::vector<JournalRun> runs;
  std::error_code error;
  for (const auto& item : fs::directory_iterator(GeotagJournalFolder(), error)) {
    const std::string id = item.path().filename().string();
    // Hidden names, non-folders and links to folders are skipped. A folder with no entries file is
    // still listed, with no lines counted.
    if (!ValidRunName(id) || !item.is_directory(error) || item.is_symlink(error)) continue;
    JournalRun run;
    run.id = id;
    std::vector<JournalEntry> entries;
    ReadEntries(item.path().string(), &entries, &run.unreadableLines);
    for (const JournalEntry& entry : entries) {
      (entry.kind == JournalEntry::Replaced ? run.replaced : run.created)++;
    }
    const InputFile sequence = ReadRegularFile((item.path() / kSequenceName).string(), 32);
    std::string text(sequence.bytes.begin(), sequence.bytes.end());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // A missing or garbled sequence file gives 0, which sorts the run before every numbered one.
    if (!ParseNumber(text, &run.sequence)) run.sequence = 0;
    run.undone = fs::exists(item.path() / kUndoneName, error);
    run.bytes = FolderBytes(item.path().string());
    runs.push_back(std::move(run));
  }
  // Sequence first, so runs made after the clock was set back still sort by the order they began;
  // the name breaks ties, so of two runs of sequence 0 "20240501-101500" comes before
  // "20240501-101500-2".
  std::sort(runs.begin(), runs.end(), [](const JournalRun& a, const JournalRun& b) {
    if (a.sequence != b.sequence) return a.sequence < b.sequence;
    return NameOrder(a.id) < NameOrder(b.id);
  });
  return runs;
}

std::string JournalEntriesPath(const std::string& run) {
  return RunFolder(run) + "/" + kEntriesName;
}

JournalLimits JournalLimitsInForce() {
  JournalLimits limits;
  uint64_t mb = 0;
  // Only 1 MB up to just under 2^40 MB is taken, so the shift by 20 stays within 64 bits; 0,
  // garbage or an unset setting keep 2048 MB. The run count is not a setting.
  if (ParseNumber(AppSetting(kSettingGeotagJournalMb), &mb) && mb > 0 && mb < (uint64_t{1} << 40)) {
    limits.bytes = mb << 20;
  }
  return limits;
}

std::vector<JournalRun> DropOldRuns(const JournalLimits& limits, const std::string& current) {
  std::vector<JournalRun> runs = ListJournalRuns();
  uint64_t total = 0;
  for (const JournalRun& run : runs) total += run.bytes;
  std::vector<JournalRun> dropped;
  size_t left = runs.size();
  // Runs come oldest first, so the oldest go first. The current run counts toward both limits but
  // is never removed, and a folder that fails to be removed stays counted. Example: 22 runs within
  // the size limit lose the two oldest, leaving 20.
  for (const JournalRun& run : runs) {
    if (left <= limits.runs && total <= limits.bytes) break;
    if (run.id == current) continue;
    std::error_code error;
    fs::remove_all(RunFolder(run.id), error);
    if (error) continue;
    total -= run.bytes;
    --left;
    dropped.push_back(run);
  }
  return dropped;
}

UndoOutcome UndoJournalRun(const std::string& run) {
  UndoOutcome outcome;
  // The undo takes the lock itself and never waits: while a run or another undo holds the journal,
  // it answers Busy.
  JournalLock lock;
  switch (lock.Take(&outcome.reason)) {
    case JournalLock::Outcome::Taken:
      break;
    case JournalLock::Outcome::Busy:
      outcome.status = UndoOutcome::Busy;
      return outcome;
    case JournalLock::Outcome::Failed:
      outcome.status = UndoOutcome::Failed;
      return outcome;
  }
  std::string id = run;
  if (id.empty()) {
    const std::vector<JournalRun> runs = ListJournalRuns();
    // From the newest back, the first run neither undone nor empty.
    for (auto it = runs.rbegin(); it != runs.rend() && id.empty(); ++it) {
      // A run whose every write failed kept nothing to put back.
      if (!it->undone && it->replaced + it->created > 0) id = it->id;
    }
    if (id.empty()) {
      outcome.status = UndoOutcome::NoRunToUndo;
      return outcome;
    }
  }
  outcome.run = id;
  const std::string folder = RunFolder(id);
  std::vector<JournalEntry> entries;
  // A name given by the caller is checked before it is joined to the folder; a run without an
  // entries file is NoSuchRun.
  if (!ValidRunName(id) || !ReadEntries(folder, &entries, &outcome.unreadableLines)) {
    outcome.status = UndoOutcome::NoSuchRun;
    return outcome;
  }
  std::error_code error;
  // The "undone" marker makes a second undo of the same run answer AlreadyUndone rather than undo
  // again.
  if (fs::exists(fs::path(folder) / kUndoneName, error)) {
    outcome.status = UndoOutcome::AlreadyUndone;
    return outcome;
  }
  std::set<std::string> folders;
  // The last change first, so that a file written twice ends as it was before the run.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const JournalEntry& entry = *it;
    FileIdentity now;
    const bool exists = IdentityOf(entry.path, &now);
    // A line is written before its file is put in place: a run stopped between the two left
    // the file as it was, which is no change since.
    const bool neverPlaced =
        entry.kind == JournalEntry::Created
            ? !exists && ::access(entry.path.c_str(), F_OK) != 0
            : exists && entry.original != FileIdentity{} && now == entry.original;
    // For a replaced file only a known original (not all zero) can show it was never placed; for a
    // created file nothing at the path at all, not even a folder, means there is nothing to
    // remove.
    if (neverPlaced) continue;
    // A missing file, or one whose device, inode, size or modification time differs from what the
    // run wrote, has been changed since: it is named and left alone.
    if (!exists || !(now == entry.written)) {
      outcome.changed.push_back(entry.path);
      continue;
    }
    int failure = 0;
    if (entry.kind == JournalEntry::Created) {
      failure = ::unlink(entry.path.c_str()) == 0 ? 0 : errno;
      if (failure == 0) ++outcome.removed;
    } else {
      failure = PutBack(folder + "/" + entry.stored, entry.path);
      if (failure == 0) ++outcome.restored;
    }
    if (failure != 0) {
      outcome.failed.push_back(SystemErrorText(entry.path, failure));
    } else {
      // The folder of each restored or removed file is synced afterwards so the renames and
      // removals are durable.
      folders.insert(fs::path(entry.path).parent_path().string());
    }
  }
  for (const std::string& changedFolder : folders) SyncPath(changedFolder, true);
  // The marker is written even when some files failed or were changed, and its own errors are
  // ignored; the status is Undone in every such case, with the details in the lists.
  const std::string undone = folder + "/" + kUndoneName;
  if (const int fd = ::open(undone.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
    static constexpr char kText[] = "undone\n";
    WriteAll(fd, reinterpret_cast<const uint8_t*>(kText), sizeof kText - 1);
    ::fdatasync(fd);
    ::close(fd);
    SyncPath(folder, true);
  }
  outcome.status = UndoOutcome::Undone;
  return outcome;
}

}  // namespace kv
