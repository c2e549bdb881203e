// libFuzzer target: the parsers of the map pages' result elements and the route blocks built
// from them take any text a page may leave. The first byte picks the count and the unit; the
// rest is split at NUL bytes into the element texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "maps/page_parsers.h"
#include "maps/route_block.h"
#include "protocol/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int count = data[0] % 8;
  const bool miles = data[0] & 0x80;
  std::vector<std::string> parts(4);
  size_t part = 0;
  for (size_t i = 1; i < size; ++i) {
    if (data[i] == 0 && part + 1 < parts.size()) {
      ++part;
      continue;
    }
    parts[part].push_back(static_cast<char>(data[i]));
  }
  const std::string& all = parts[0];
  kv::ParsePageInteger(all);
  kv::ParsePageFloat(all);
  kv::ParsePoiLatLng(all);
  kv::ParseRoadsLatLng(all, count);
  kv::ParseTrailsLatLng(all, count);
  kv::ParseElevations(all, count);

  const kv::RouteTexts texts{parts[0], parts[1], parts[2], parts[3]};
  std::vector<uint8_t> block(kv::kTrackBlockSize, 0xFF);
  kv::BuildRoadsBlock(texts, 0, block.data());
  kv::BuildTrailsBlock(texts, miles, 0, block.data());
  return 0;
}
