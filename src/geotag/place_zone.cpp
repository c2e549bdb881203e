/*
 * Finds the time zone name at a latitude and longitude in a table linked into the program. The
 * constructor checks the table's header and reads its zone names; if that fails, every lookup
 * gives nullopt. ZoneOf walks a quadtree with CellOf, halving a box at each level. The cell
 * reached is either empty, a single zone, or a leaf of quantised polygons. For a leaf, ZoneInLeaf
 * runs an even-odd test on the polygons. An empty cell, or a leaf in which no polygon holds the
 * point, falls back to the hour-wide nautical zone for the longitude. Check reads the whole table
 * once to validate it.
 */
#include "geotag/place_zone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "geotag/zone_table.h"

namespace kv {

// Generated at build time from the zone boundaries (build_zone_table.mjs describes the layout).
extern const unsigned char* const kZoneTable;
extern const size_t kZoneTableSize;

namespace {

// A child word's top two bits say what it names. Neither bit set means a node index, where 0 marks
// an empty cell. One bit marks a zone index and the other a leaf index. Both set is refused.
constexpr uint32_t kZoneTag = 0x40000000;
constexpr uint32_t kLeafTag = 0x80000000;
constexpr uint32_t kTagMask = 0xC0000000;

// Little-endian.
uint32_t U32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// Reads zigzag varints, never past `end` (a bad table reads as zeros and ends the leaf).
struct Reader {
  const unsigned char* at;
  const unsigned char* end;
  bool ok = true;
  // Reading past the end returns 0 and clears `ok`. Callers test `ok` after each group of reads
  // rather than after every byte.
  uint32_t Byte() {
    if (at >= end) {
      ok = false;
      return 0;
    }
    return *at++;
  }
  uint32_t Word() {
    const uint32_t low = Byte();
    return low | Byte() << 8;
  }
  // A varint of at most five bytes, then zigzag-decoded: 1 gives -1, 2 gives 1, 3 gives -2.
  int32_t Step() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const uint32_t b = Byte();
      value |= (b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    return static_cast<int32_t>(value >> 1) ^ -static_cast<int32_t>(value & 1);
  }
};

}  // namespace

ZoneTable::ZoneTable(const unsigned char* data, size_t size) : data_(data), size_(size) {
  // The table needs a 40-byte header, its magic bytes and format 1; otherwise it stays invalid.
  if (size < 40 || std::memcmp(data, "KVZT", 4) != 0 || U32(data + 4) != 1) return;
  nodeCount_ = U32(data + 8);
  const uint32_t zoneCount = U32(data + 12);
  leafCount_ = U32(data + 16);
  const uint32_t namesOffset = U32(data + 20);
  nodesOffset_ = U32(data + 24);
  leavesOffset_ = U32(data + 28);
  blobOffset_ = U32(data + 32);
  // The header's total size must match. The offset array holds leafCount_ + 1 entries, because
  // each leaf ends where the next one begins. The size checks divide rather than multiply, so
  // large counts cannot overflow.
  if (U32(data + 36) != size || namesOffset > size || nodesOffset_ > size || nodeCount_ == 0 ||
      (size - nodesOffset_) / 16 < nodeCount_ || leavesOffset_ > size ||
      (size - leavesOffset_) / 4 < uint64_t{leafCount_} + 1 || blobOffset_ > size) {
    return;
  }
  const char* name = reinterpret_cast<const char*>(data + namesOffset);
  const char* namesEnd = reinterpret_cast<const char*>(data + nodesOffset_);
  // Each name ends with a NUL before the node array starts. A name without its NUL leaves the
  // table invalid.
  for (uint32_t i = 0; i < zoneCount; ++i) {
    const void* nul = std::memchr(name, 0, static_cast<size_t>(namesEnd - name));
    if (!nul) return;
    names_.emplace_back(name, static_cast<const char*>(nul) - name);
    name = static_cast<const char*>(nul) + 1;
  }
  valid_ = true;
}

// Each level halves the box and keeps the quadrant that holds the point: 0 is north-east, 1
// north-west, 2 south-west, 3 south-east. A point exactly on a midline goes north or east. On
// return `box` bounds the cell, and ZoneInLeaf needs this box to place the point. The limit of 64
// levels ends a table whose nodes loop.
std::optional<uint32_t> ZoneTable::CellOf(double latitude, double longitude, Box* box) const {
  uint32_t node = 0;
  for (int depth = 0; depth < 64; ++depth) {
    const double midLat = (box->top + box->bottom) / 2;
    const double midLon = (box->left + box->right) / 2;
    int quadrant;
    if (latitude >= midLat) {
      quadrant = longitude >= midLon ? 0 : 1;
      box->bottom = midLat;
    } else {
      quadrant = longitude < midLon ? 2 : 3;
      box->top = midLat;
    }
    if (quadrant == 0 || quadrant == 3) {
      box->left = midLon;
    } else {
      box->right = midLon;
    }
    const uint32_t child = U32(data_ + nodesOffset_ + node * 16 + quadrant * 4);
    if (child == 0 || (child & kTagMask) != 0) return child;
    if (child >= nodeCount_) return std::nullopt;
    node = child;
  }
  return std::nullopt;
}

// The first zone of the leaf whose rings hold the point (even-odd over each zone's rings),
// kNoZone for none, kBadLeaf when the leaf cannot be read.
uint32_t ZoneTable::ZoneInLeaf(uint32_t leaf, double latitude, double longitude,
                               const Box& box) const {
  // A leaf's bytes lie between its offset and the next leaf's offset in the blob. They hold a
  // feature count, then the x and y bit widths. Each feature then gives a zone, a ring count, and
  // rings whose first vertex is absolute and whose later vertices are deltas.
  if (leaf >= leafCount_) return kBadLeaf;
  const uint32_t begin = U32(data_ + leavesOffset_ + leaf * 4);
  const uint32_t end = U32(data_ + leavesOffset_ + leaf * 4 + 4);
  if (begin > end || end > size_ - blobOffset_) return kBadLeaf;
  Reader in{data_ + blobOffset_ + begin, data_ + blobOffset_ + end};
  const uint32_t features = in.Byte();
  const uint32_t bitsX = in.Byte(), bitsY = in.Byte();
  if (bitsX < 1 || bitsX > 16 || bitsY < 1 || bitsY > 16) return kBadLeaf;
  // The point is mapped onto the leaf's grid, which runs from 0 to 2^bits - 1 across the box. With
  // bitsX 8, a point halfway across gives 127.5.
  const double px = (longitude - box.left) / (box.right - box.left) * ((1 << bitsX) - 1);
  const double py = (latitude - box.bottom) / (box.top - box.bottom) * ((1 << bitsY) - 1);
  uint32_t found = kNoZone;
  for (uint32_t f = 0; f < features && in.ok; ++f) {
    const uint32_t zone = in.Word();
    const uint32_t rings = in.Word();
    bool inside = false;
    for (uint32_t r = 0; r < rings && in.ok; ++r) {
      const uint32_t vertices = in.Word();
      if (vertices == 0) continue;
      const int32_t firstX = static_cast<int32_t>(in.Word());
      const int32_t firstY = static_cast<int32_t>(in.Word());
      int32_t x = firstX, y = firstY;
      for (uint32_t v = 1; v <= vertices; ++v) {
        int32_t nx = firstX, ny = firstY;  // the closing edge back to the first vertex
        if (v < vertices) {
          nx = x + in.Step();
          ny = y + in.Step();
        }
        // The even-odd crossing test, carried across all of a feature's rings, so a ring inside
        // another acts as a hole.
        if ((y > py) != (ny > py) && px < (nx - x) * (py - y) / (ny - y) + x) inside = !inside;
        x = nx;
        y = ny;
      }
    }
    if (!in.ok || zone >= names_.size()) return kBadLeaf;
    // The first feature that holds the point wins. While checking, reading goes on so that the
    // rest of the leaf is validated.
    if (inside && found == kNoZone) {
      found = zone;
      if (!checking_) return found;
    }
  }
  // A leaf must be read exactly to its end; bytes left over mark it as bad.
  if (!in.ok || in.at != in.end) return kBadLeaf;
  return found;
}

std::optional<std::string_view> ZoneTable::ZoneOf(double latitude, double longitude) const {
  // NaN fails every comparison here, so it is refused.
  if (!(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180)) {
    return std::nullopt;
  }
  if (!valid_) return std::nullopt;
  // Points exactly on a pole or on ±180° are pulled just inside. The nautical fallback below still
  // uses the unclamped longitude.
  const double lat = std::clamp(latitude, -89.9999, 89.9999);
  const double lon = std::clamp(longitude, -179.9999, 179.9999);
  Box box;
  const std::optional<uint32_t> cell = CellOf(lat, lon, &box);
  if (!cell) return std::nullopt;
  if (*cell == 0) return NauticalZone(longitude);
  const uint32_t index = *cell & ~kTagMask;
  if ((*cell & kTagMask) == kZoneTag) {
    if (index >= names_.size()) return std::nullopt;
    return names_[index];
  }
  const uint32_t zone = ZoneInLeaf(index, lat, lon, box);
  if (zone == kBadLeaf) return std::nullopt;
  if (zone == kNoZone) return NauticalZone(longitude);
  return names_[zone];
}

// Setting `checking_` makes ZoneInLeaf read every feature instead of stopping at the first match.
// The point (0, 0) and an empty Box only drive the parsing, and any zone found is ignored.
bool ZoneTable::Check(std::string* fault) {
  if (!valid_) {
    *fault = "the table's header or zone names cannot be read";
    return false;
  }
  checking_ = true;
  // Every node's children, and every leaf read to its end.
  for (uint32_t node = 0; node < nodeCount_; ++node) {
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
      const uint32_t child = U32(data_ + nodesOffset_ + node * 16 + quadrant * 4);
      const uint32_t index = child & ~kTagMask;
      const uint32_t tag = child & kTagMask;
      // A plain child must be a node index; 0, the empty cell, passes because nodeCount_ is at
      // least 1.
      if ((tag == 0 && child >= nodeCount_) || (tag == kZoneTag && index >= names_.size()) ||
          (tag == kLeafTag && index >= leafCount_) || tag == kTagMask) {
        *fault = "node " + std::to_string(node) + " has a bad child";
        checking_ = false;
        return false;
      }
    }
  }
  for (uint32_t leaf = 0; leaf < leafCount_; ++leaf) {
    if (ZoneInLeaf(leaf, 0, 0, Box{}) == kBadLeaf) {
      *fault = "cell " + std::to_string(leaf) + " cannot be read";
      checking_ = false;
      return false;
    }
  }
  checking_ = false;
  return true;
}

const ZoneTable& BuiltInZoneTable() {
  // Built on first use; C++ makes this function-local initialisation thread-safe.
  static const ZoneTable table(kZoneTable, kZoneTableSize);
  return table;
}

std::string_view NauticalZone(double longitude) {
  static const std::array<std::string, 25> kNames = [] {
    std::array<std::string, 25> names;
    for (int hours = -12; hours <= 12; ++hours) {
      // The database's sign is POSIX's: "Etc/GMT-9" is nine hours east of Greenwich.
      names[hours + 12] = hours == 0  ? "Etc/GMT"
                          : hours > 0 ? "Etc/GMT-" + std::to_string(hours)
                                      : "Etc/GMT+" + std::to_string(-hours);
    }
    return names;
  }();
  const double clamped = std::isnan(longitude) ? 0 : std::clamp(longitude, -180.0, 180.0);
  // Each zone is 15° wide and centred on a multiple of 15°. Longitude 7.4 gives floor(14.9/15) =
  // 0, which is "Etc/GMT". Longitude 100 gives 7, which is "Etc/GMT-7". Longitude -180 gives -12,
  // which is "Etc/GMT+12".
  const int hours = std::clamp(static_cast<int>(std::floor((clamped + 7.5) / 15)), -12, 12);
  return kNames[hours + 12];
}

std::optional<std::string_view> ZoneOfPlace(double latitude, double longitude) {
  return BuiltInZoneTable().ZoneOf(latitude, longitude);
}

}  // namespace kv
