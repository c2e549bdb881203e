// Thin owners of an SQLite connection and its prepared statements. Every value reaches SQL
// through a bound parameter; statement texts are constants of the program.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kv {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool Ready() const { return statement_ != nullptr; }
  // Binds parameter `index` (from 1).
  void Bind(int index, int64_t value);
  void Bind(int index, double value);
  void Bind(int index, const std::string& value);
  void BindBlob(int index, const void* data, size_t size);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ready for the next run, parameters kept.
  void Reset();

  int64_t Int(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;
  const uint8_t* Blob(int column, size_t* size) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteDb {
 public:
  // How a file is opened.
  enum class Mode {
    ReadWrite,  // created when missing
    ReadOnly,
    // Read-only, without locks or the write-ahead log's shared memory: for a file whose folder
    // takes no new files, so that no reader can create them (no one can write it either).
    Immutable,
  };

  SqliteDb();
  ~SqliteDb();
  SqliteDb(SqliteDb&& other) noexcept;
  SqliteDb& operator=(SqliteDb&& other) noexcept;
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens the file; false with the reason in LastError(). A symbolic link is followed: the
  // journal goes beside the file it names, so every program that opens it by either name
  // shares one journal.
  bool Open(const std::string& path, Mode mode = Mode::ReadWrite);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }

  // Runs statements without parameters; false with the reason in LastError().
  bool Execute(const char* sql);
  // Execute, tried again while another program holds the file, as long as a busy wait would
  // wait: for statements SQLite does not wait for itself (a change of the journal mode).
  bool ExecuteWaiting(const char* sql);
  // A statement whose first column of the first row is an integer (a PRAGMA, a count).
  bool QueryInt(const char* sql, int64_t* value);
  SqliteStatement Prepare(const char* sql) const { return SqliteStatement(db_, sql); }

  // While another program holds the file, the connection waits up to 5 seconds, calling `pump`
  // between short sleeps; it stops waiting as soon as `stop` answers true.
  void WaitWith(std::function<void()> pump, std::function<bool()> stop);
  // Whether the last wait ended because `stop` answered true.
  bool WaitStopped() const;
  // SQLite's message of the last failure, with the system's reason when a system call failed.
  std::string LastError() const;
  int LastCode() const;

 private:
  struct Wait;
  static int OnBusy(void* wait, int count);

  sqlite3* db_ = nullptr;
  // Kept on the heap: SQLite holds its address, which must outlive a move of the connection.
  std::unique_ptr<Wait> wait_;
};

// An immediate transaction, rolled back when it ends unless Commit succeeded.
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDb& db) : db_(db) { open_ = db_.Execute("BEGIN IMMEDIATE"); }
  ~SqliteTransaction() {
    if (open_) db_.Execute("ROLLBACK");
  }
  bool Open() const { return open_; }
  bool Commit() {
    if (!db_.Execute("COMMIT")) return false;
    open_ = false;
    return true;
  }

 private:
  SqliteDb& db_;
  bool open_ = false;
};

}  // namespace kv
