// libFuzzer target: reading a user's MBTiles file. The input is the whole database file; it is
// opened in memory and read as an import reads it, with the same guards and a small budget of
// work, and every tile handed on must be a picture of at most 1 MiB at a place of its zoom.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tiles/mbtiles_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return 0;
  }
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(size ? size : 1));
  if (!copy) {
    sqlite3_close(db);
    return 0;
  }
  std::memcpy(copy, data, size);
  // SQLite owns the copy from here and frees it with the connection.
  if (sqlite3_deserialize(
          db, "main", copy, static_cast<sqlite3_int64>(size), static_cast<sqlite3_int64>(size),
          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
    sqlite3_close(db);
    return 0;
  }
  kv::MbtilesBudget budget{200000};
  kv::GuardMbtilesConnection(db, &budget);
  kv::MbtilesInfo info;
  std::string problem;
  kv::ReadMbtiles(
      db, &info,
      [](int z, int column, int row, const uint8_t*, size_t tileSize) {
        if (z < 0 || z > 24 || column < 0 || row < 0 || column >= (1 << z) || row >= (1 << z) ||
            tileSize > 1024 * 1024) {
          std::abort();  // a tile the reader should have refused
        }
        return true;
      },
      &problem);
  sqlite3_close(db);
  return 0;
}
