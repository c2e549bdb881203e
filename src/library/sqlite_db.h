// Thin owners of an SQLite connection and its prepared statements. Every value reaches SQL
// through a bound parameter; statement texts are constants of the program.
#pragma once

#include <sqlite3.h>

#include <cstdint>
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
  SqliteDb() = default;
  ~SqliteDb();
  SqliteDb(SqliteDb&& other) noexcept;
  SqliteDb& operator=(SqliteDb&& other) noexcept;
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Opens (and creates) the file; false with the reason in LastError().
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }

  // Runs statements without parameters; false with the reason in LastError().
  bool Execute(const char* sql);
  // A statement whose first column of the first row is an integer (a PRAGMA, a count).
  bool QueryInt(const char* sql, int64_t* value);
  SqliteStatement Prepare(const char* sql) const { return SqliteStatement(db_, sql); }

  // SQLite's message of the last failure, with the system's reason when a system call failed.
  std::string LastError() const;
  int LastCode() const;

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace kv
