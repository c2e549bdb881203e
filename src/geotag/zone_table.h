// The built-in table of zone boundaries as the program reads it: a quadtree whose cells are
// sea, one zone, or a few zones' rings (build_zone_table.mjs writes it and describes its
// layout). Nothing outside the build writes it; Check reads all of it, for the build's own
// check that the table it made can be read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class ZoneTable {
 public:
  ZoneTable(const unsigned char* data, size_t size);
  // The zone holding the position, the nautical zone at sea; nullopt for an impossible
  // position or a table that cannot be read.
  std::optional<std::string_view> ZoneOf(double latitude, double longitude) const;
  // Reads every node and cell of the table; false with `fault` where one cannot be read.
  bool Check(std::string* fault);
  size_t ZoneCount() const { return names_.size(); }

 private:
  struct Box {
    double top = 89.9999, bottom = -89.9999, left = -179.9999, right = 179.9999;
  };
  static constexpr uint32_t kNoZone = 0xFFFFFFFF;
  static constexpr uint32_t kBadLeaf = 0xFFFFFFFE;
  std::optional<uint32_t> CellOf(double latitude, double longitude, Box* box) const;
  uint32_t ZoneInLeaf(uint32_t leaf, double latitude, double longitude, const Box& box) const;

  const unsigned char* data_;
  size_t size_;
  bool valid_ = false;
  bool checking_ = false;
  uint32_t nodeCount_ = 0, leafCount_ = 0;
  uint32_t nodesOffset_ = 0, leavesOffset_ = 0, blobOffset_ = 0;
  std::vector<std::string_view> names_;
};

// The table built into the program.
const ZoneTable& BuiltInZoneTable();

}  // namespace kv
