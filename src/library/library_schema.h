// The library's tables and the steps that bring an older file up to the current version
// (PRAGMA user_version). Each step runs inside the caller's transaction.
#pragma once

#include <cstdint>

#include "storage/sqlite_db.h"

namespace kv {

// Marks a file as this program's library (PRAGMA application_id): "KVLB".
inline constexpr int64_t kLibraryApplicationId = 0x4B564C42;
inline constexpr int64_t kLibrarySchemaVersion = 5;

// Runs the steps from `fromVersion` to kLibrarySchemaVersion and stamps the file.
bool MigrateLibrary(SqliteDb& db, int64_t fromVersion);

}  // namespace kv
