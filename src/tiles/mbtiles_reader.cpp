/*
 * Checks and reads an MBTiles file that comes from outside. GuardMbtilesConnection must be called
 * first on the open connection: it tightens SQLite's settings and limits and installs a progress
 * handler that spends an MbtilesBudget. ReadMbtiles then runs SQLite's quick check, reads and
 * validates the metadata through ReadMetadata, and walks the tiles table, checking each row's
 * place, size and picture type before handing it to the sink. Each failure returns false with a
 * sentence for the user in `problem`.
 */
#include "tiles/mbtiles_reader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "tiles/tile_answer.h"
#include "tiles/tile_fetch.h"

namespace kv {
namespace {

constexpr int kMaxZoom = 24;
constexpr int kMaxTextBytes = 4096;  // of a metadata value the program uses

// SQLite calls CountStep about once per this many virtual machine steps, so each call takes this
// many from the budget.
constexpr int kStepsPerCall = 100;

int CountStep(void* pointer) {
  auto* budget = static_cast<MbtilesBudget*>(pointer);
  budget->stepsLeft -= kStepsPerCall;
  // Example: with 250 steps left, the third call leaves -50 and interrupts; the statement then
  // fails with SQLITE_INTERRUPT, which SqliteReason words as too much work.
  return budget->stepsLeft < 0 ? 1 : 0;  // non-zero interrupts the statement
}

class Statement {
 public:
  // A statement that fails to prepare, as on a missing table, is left not Ready, and Step then
  // answers SQLITE_MISUSE instead of using a null handle.
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool Ready() const { return statement_ != nullptr; }
  int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_MISUSE; }
  sqlite3_stmt* Get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  // The size is asked for after the text, so it counts the bytes of the text conversion; a NULL
  // value gives "".
  const int size = sqlite3_column_bytes(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : "";
}

bool Fail(std::string* problem, std::string reason) {
  *problem = std::move(reason);
  return false;
}

std::string SqliteReason(sqlite3* db) {
  // Extended codes are masked to their primary code before comparison.
  const int code = sqlite3_errcode(db) & 0xFF;
  if (code == SQLITE_INTERRUPT) return "the file takes too much work to read";
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return "the file is damaged";
  return sqlite3_errmsg(db);
}

bool ParseDouble(const std::string& text, double* value) {
  const char* begin = text.data();
  while (begin < text.data() + text.size() && *begin == ' ') ++begin;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(*value);
}

// "west,south,east,north" in degrees, on the globe, west of east and south of north.
bool ParseBounds(const std::string& text, MbtilesInfo* info) {
  double values[4] = {};
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The last part runs to the end, so a fifth value stays in it and fails to parse: "1,2,3,4,5"
    // gives "4,5".
    const size_t end = i < 3 ? text.find(',', start) : text.size();
    if (end == std::string::npos || !ParseDouble(text.substr(start, end - start), &values[i])) {
      return false;
    }
    start = end + 1;
  }
  const auto [west, south, east, north] = values;
  if (west < -180 || east > 180 || south < -90 || north > 90 || west >= east || south >= north) {
    return false;
  }
  info->west = west;
  // Example: "5.9,-89,10.5,47.8" is accepted and stored with south raised to -85.0511, the edge
  // the defaults of MbtilesInfo use.
  info->south = std::max(south, -85.0511);
  info->east = east;
  info->north = std::min(north, 85.0511);
  return true;
}

// Whether the text is UTF-8 without control characters.
bool CleanText(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80) continue;
    // Lead bytes 0xC2 to 0xDF take one continuation byte, 0xE0 to 0xEF two, 0xF0 to 0xF4 three;
    // 0x80 to 0xC1 are refused.
    const int more = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
    // The sequence must end inside the text: for two-byte "é" at i = 0, more is 1 and 0 + 1 < 2
    // passes.
    if (more < 0 || i + static_cast<size_t>(more) >= text.size()) return false;
    for (int k = 1; k <= more; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += static_cast<size_t>(more);
  }
  return true;
}

bool ReadMetadata(sqlite3* db, MbtilesInfo* info, std::string* problem) {
  Statement rows(db, "SELECT name, value FROM metadata");
  if (!rows.Ready()) return Fail(problem, "it has no metadata table");
  std::string bounds;
  int step;
  while ((step = rows.Step()) == SQLITE_ROW) {
    // Rows whose name is not text are skipped; a repeated name keeps the last value read.
    if (sqlite3_column_type(rows.Get(), 0) != SQLITE_TEXT) continue;
    const std::string name = ColumnText(rows.Get(), 0);
    // An overlong value of any other key is skipped, so only these four keys can refuse the file
    // for length.
    if (sqlite3_column_bytes(rows.Get(), 1) > kMaxTextBytes) {
      if (name == "name" || name == "attribution" || name == "format" || name == "bounds") {
        return Fail(problem, "its metadata value '" + name + "' is too long");
      }
      continue;
    }
    const std::string value = ColumnText(rows.Get(), 1);
    if (name == "name") info->name = value;
    if (name == "attribution") info->attribution = value;
    if (name == "format") info->format = value;
    if (name == "bounds") bounds = value;
  }
  if (step != SQLITE_DONE) return Fail(problem, SqliteReason(db));
  if (info->format == "jpeg") info->format = "jpg";
  if (info->format != "png" && info->format != "jpg") {
    return Fail(problem, info->format.empty()
                             ? "its metadata names no tile format (png or jpg)"
                             : "its tiles are '" + info->format + "', not PNG or JPEG pictures");
  }
  // Checked before PlainAttribution, so the markup as stored must be clean too.
  if (!CleanText(info->name) || !CleanText(info->attribution)) {
    return Fail(problem, "its name or attribution is not plain UTF-8 text");
  }
  // Without bounds the defaults of MbtilesInfo stay.
  if (!bounds.empty() && !ParseBounds(bounds, info)) {
    return Fail(problem, "its bounds '" + bounds + "' are not west,south,east,north in degrees");
  }
  info->attribution = PlainAttribution(info->attribution);
  return true;
}

}  // namespace

void GuardMbtilesConnection(sqlite3* db, MbtilesBudget* budget) {
  // Nothing from the file's schema runs functions with side effects; no value is larger than a
  // tile may be.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  // A longer value fails its statement inside SQLite, before ReadMbtiles's own check against
  // kMaxTileBytes sees it.
  sqlite3_limit(db, SQLITE_LIMIT_LENGTH, static_cast<int>(kMaxTileBytes) + 1024);
  sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 100000);
  sqlite3_limit(db, SQLITE_LIMIT_EXPR_DEPTH, 100);
  sqlite3_limit(db, SQLITE_LIMIT_COMPOUND_SELECT, 10);
  // With no attached databases, statements reach no file but this one.
  sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
  sqlite3_progress_handler(db, kStepsPerCall, CountStep, budget);
}

bool ReadMbtiles(sqlite3* db, MbtilesInfo* info, const MbtilesTileSink& sink,
                 std::string* problem) {
  {
    // The block finalizes the check before the metadata and tiles are read.
    Statement check(db, "PRAGMA quick_check");
    if (check.Step() != SQLITE_ROW) return Fail(problem, SqliteReason(db));
    if (ColumnText(check.Get(), 0) != "ok") return Fail(problem, "the file is damaged");
  }
  if (!ReadMetadata(db, info, problem)) return false;
  Statement tiles(db, "SELECT zoom_level, tile_column, tile_row, tile_data FROM tiles");
  if (!tiles.Ready()) return Fail(problem, "it has no tiles table");
  int step;
  info->tiles = 0;
  // Starting at the extremes lets the first tile set both; tiles of zoom 3 and 7 give 3 and 7.
  info->minZoom = kMaxZoom;
  info->maxZoom = 0;
  while ((step = tiles.Step()) == SQLITE_ROW) {
    sqlite3_stmt* row = tiles.Get();
    for (int column = 0; column < 3; ++column) {
      if (sqlite3_column_type(row, column) != SQLITE_INTEGER) {
        return Fail(problem, "a tile's zoom, column or row is not a whole number");
      }
    }
    const int64_t z = sqlite3_column_int64(row, 0), x = sqlite3_column_int64(row, 1),
                  y = sqlite3_column_int64(row, 2);
    const std::string place = std::to_string(z) + "/" + std::to_string(x) + "/" + std::to_string(y);
    // At zoom z a side holds 2^z tiles: at z = 3 columns and rows run 0 to 7, so 3/8/0 is refused;
    // z ≤ 24 keeps the shift small.
    if (z < 0 || z > kMaxZoom || x < 0 || y < 0 || x >= (int64_t{1} << z) ||
        y >= (int64_t{1} << z)) {
      return Fail(problem, "tile " + place + " lies outside its zoom level");
    }
    const int type = sqlite3_column_type(row, 3);
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(row, 3));
    const size_t size = static_cast<size_t>(sqlite3_column_bytes(row, 3));
    // A text value is refused even when its bytes form a picture.
    if (type != SQLITE_BLOB || size > kMaxTileBytes) {
      return Fail(problem, "tile " + place + " is not a picture of at most 1 MiB");
    }
    // At most the first 16 bytes are copied for the type check.
    const char* kind = TileImageType(std::vector<uint8_t>(data, data + std::min<size_t>(size, 16)));
    const bool fits = kind && ((info->format == "png" && std::strcmp(kind, "image/png") == 0) ||
                               (info->format == "jpg" && std::strcmp(kind, "image/jpeg") == 0));
    if (!fits) {
      return Fail(problem, "tile " + place + " is not a " +
                               (info->format == "png" ? "PNG" : "JPEG") + " picture");
    }
    ++info->tiles;
    info->minZoom = std::min(info->minZoom, static_cast<int>(z));
    info->maxZoom = std::max(info->maxZoom, static_cast<int>(z));
    // Tiles already taken stay with the sink when a later one fails; the caller must undo them.
    if (!sink(static_cast<int>(z), static_cast<int>(x), static_cast<int>(y), data, size)) {
      return Fail(problem, "its tiles could not be stored");
    }
  }
  if (step != SQLITE_DONE) return Fail(problem, SqliteReason(db));
  if (info->tiles == 0) return Fail(problem, "it holds no tiles");
  return true;
}

std::string PlainAttribution(const std::string& html) {
  static const struct {
    const char* entity;
    const char* text;
  } kEntities[] = {{"&copy;", "\xC2\xA9"}, {"&amp;", "&"}, {"&lt;", "<"},  {"&gt;", ">"},
                   {"&quot;", "\""},       {"&#39;", "'"}, {"&nbsp;", " "}};
  std::string text;
  bool inTag = false;
  // Everything from '<' to the next '>' is dropped, so an unclosed tag drops the rest; an '&' not
  // starting a listed entity is kept. Example: "<b>Maps</b> &amp; data" gives "Maps & data".
  for (size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    if (inTag) {
      inTag = c != '>';
      continue;
    }
    if (c == '<') {
      inTag = true;
      continue;
    }
    if (c == '&') {
      bool known = false;
      for (const auto& entity : kEntities) {
        const size_t length = std::strlen(entity.entity);
        if (html.compare(i, length, entity.entity) == 0) {
          text += entity.text;
          i += length - 1;
          known = true;
          break;
        }
      }
      if (known) continue;
    }
    text += c;
  }
  // Only spaces are trimmed, including those made from &nbsp;; an all-space text gives "".
  const size_t begin = text.find_first_not_of(' ');
  const size_t end = text.find_last_not_of(' ');
  return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

}  // namespace kv
