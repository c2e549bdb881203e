/*
 * Wraps SQLite handles in movable owners. A SqliteStatement owns one prepared statement and
 * finalizes it on destruction or reassignment. A SqliteDb owns one connection and a heap-held Wait
 * record, which is registered as the busy handler's data when the connection is opened. Because
 * Wait lives behind a unique_ptr, moving a SqliteDb carries the handle and the very Wait it was
 * registered with together. WaitWith sets the pump and stop callbacks that OnBusy calls while
 * another process holds a lock; ExecuteWaiting uses the same loop for busy results from
 * sqlite3_exec.
 */
#include "storage/sqlite_db.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

namespace kv {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  // A failed prepare leaves statement_ null; Step then reports SQLITE_MISUSE without calling into
  // SQLite.
  if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

void SqliteStatement::Bind(int index, int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::Bind(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
}

void SqliteStatement::Bind(int index, const std::string& value) {
  // The byte length is passed, so embedded zero bytes are kept; SQLITE_TRANSIENT makes SQLite copy
  // the text, so the string need not outlive the call.
  sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                    SQLITE_TRANSIENT);
}

void SqliteStatement::BindBlob(int index, const void* data, size_t size) {
  sqlite3_bind_blob(statement_, index, data, static_cast<int>(size), SQLITE_TRANSIENT);
}

int SqliteStatement::Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }

void SqliteStatement::Reset() { sqlite3_reset(statement_); }

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // A NULL column gives an empty string, and the copy ends at the first zero byte.
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

const uint8_t* SqliteStatement::Blob(int column, size_t* size) const {
  const void* data = sqlite3_column_blob(statement_, column);
  *size = static_cast<size_t>(sqlite3_column_bytes(statement_, column));
  return static_cast<const uint8_t*>(data);
}

// Shared by a connection's busy handler and ExecuteWaiting: pump runs on each busy call, stop can
// end the wait early, and stopped records whether it did.
struct SqliteDb::Wait {
  std::function<void()> pump;
  std::function<bool()> stop;
  bool stopped = false;
};

namespace {

constexpr int kWaitStepMs = 10;
constexpr int kWaitLimitMs = 5000;

// `path` as a URI that opens it immutable: every character outside the unreserved ones is
// escaped, so that no name can add a parameter of its own.
std::string ImmutableUri(const std::string& path) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    // Only unreserved characters and '/' pass unescaped, so a '?' in the path becomes "%3F" and a
    // space becomes "%20", and no path can end the file name and add a parameter.
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SqliteDb::SqliteDb() : wait_(std::make_unique<Wait>()) {}

SqliteDb::~SqliteDb() { Close(); }

SqliteDb::SqliteDb(SqliteDb&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), wait_(std::move(other.wait_)) {
  // The source keeps a fresh Wait of its own, so its WaitWith and WaitStopped still work.
  other.wait_ = std::make_unique<Wait>();
}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept {
  if (this != &other) {
    Close();
    db_ = std::exchange(other.db_, nullptr);
    // The source now has no connection, so the old Wait it receives by the swap is never reached
    // through a busy handler.
    std::swap(wait_, other.wait_);
  }
  return *this;
}

bool SqliteDb::Open(const std::string& path, Mode mode) {
  Close();
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  std::string name = path;
  // Read-only and immutable opens drop both read-write and create, so a missing file fails instead
  // of being made.
  if (mode != Mode::ReadWrite) flags = SQLITE_OPEN_READONLY;
  if (mode == Mode::Immutable) {
    flags |= SQLITE_OPEN_URI;
    name = ImmutableUri(path);
  }
  if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
  // Extended codes are on, which is why callers mask codes with 0xFF to get the primary code, such
  // as SQLITE_BUSY.
  sqlite3_extended_result_codes(db_, 1);
  // Another program holding the library (the desktop program syncing) is waited for briefly.
  wait_->stopped = false;
  sqlite3_busy_handler(db_, &SqliteDb::OnBusy, wait_.get());
  return true;
}

void SqliteDb::WaitWith(std::function<void()> pump, std::function<bool()> stop) {
  wait_->pump = std::move(pump);
  wait_->stop = std::move(stop);
}

bool SqliteDb::WaitStopped() const { return wait_->stopped; }

// Each call sleeps 10 ms and returns 1 to retry; once count reaches 500 (5000 / 10), it returns 0
// and SQLite gives up with busy, so the wait lasts about five seconds unless stop ends it sooner.
int SqliteDb::OnBusy(void* data, int count) {
  auto* wait = static_cast<Wait*>(data);
  // Cleared on each call, so WaitStopped reflects only the latest wait.
  wait->stopped = false;
  if (wait->pump) wait->pump();
  if (wait->stop && wait->stop()) {
    wait->stopped = true;
    return 0;
  }
  if (count * kWaitStepMs >= kWaitLimitMs) return 0;
  sqlite3_sleep(kWaitStepMs);
  return 1;
}

void SqliteDb::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool SqliteDb::Execute(const char* sql) {
  return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDb::ExecuteWaiting(const char* sql) {
  for (int count = 0;; ++count) {
    if (Execute(sql)) return true;
    // Retries while the failure is busy, counting tries as OnBusy does; any other error, or a stop
    // or timeout, ends with false.
    if ((LastCode() & 0xFF) != SQLITE_BUSY || OnBusy(wait_.get(), count) == 0) return false;
  }
}

bool SqliteDb::QueryInt(const char* sql, int64_t* value) {
  SqliteStatement statement = Prepare(sql);
  // With no row, or a statement that failed to prepare, this returns false and leaves *value
  // untouched.
  if (statement.Step() != SQLITE_ROW) return false;
  *value = statement.Int(0);
  return true;
}

std::string SqliteDb::LastError() const {
  // Without a handle, this reports out of memory, matching LastCode's SQLITE_NOMEM.
  if (!db_) return "out of memory";
  const int system = sqlite3_system_errno(db_);
  const int code = sqlite3_errcode(db_) & 0xFF;
  // A failed system call (a full disk, a read error) is told in the system's own words.
  if (system != 0 && (code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN)) {
    return std::strerror(system);
  }
  // SQLite keeps no system error for a full disk: a write that found no space is what it means.
  if (code == SQLITE_FULL) return std::strerror(ENOSPC);
  return sqlite3_errmsg(db_);
}

int SqliteDb::LastCode() const { return db_ ? sqlite3_errcode(db_) : SQLITE_NOMEM; }

}  // namespace kv
