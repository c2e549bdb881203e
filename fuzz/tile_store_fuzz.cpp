// libFuzzer target: whatever file is found at the tile store's path. The input is written to a
// file of its own and opened as `kvctl tiles stats` opens it (read, checked whole); a reader
// must leave the file exactly as it was and never move it aside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tiles/tile_store.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char pattern[] = "/tmp/kvfuzz-tiles-XXXXXX";
  if (!::mkdtemp(pattern)) return 0;
  const std::string folder = pattern;
  const std::string path = folder + "/tiles.sqlite";
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::ofstream(path, std::ios::binary) << input;
  {
    kv::TileStore store(1 << 20);
    if (store.Open(path, kv::TileStore::Access::Read, kv::TileStore::Check::Full)) {
      store.Stats();
      store.OfflineMaps();
      store.Find({1, 0, 0}, 1);
    }
    if (!store.MovedAside().empty()) std::abort();  // a reader moved the file
  }
  if (Slurp(path) != input) std::abort();  // a reader changed the file
  std::filesystem::remove_all(folder);
  return 0;
}
