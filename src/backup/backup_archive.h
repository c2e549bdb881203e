// The container of a backup: a POSIX tar compressed with gzip, held in memory. Packing and
// unpacking only; what the entries mean is the codec's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kv {

struct ArchiveEntry {
  std::string name;
  std::vector<uint8_t> data;
};

// Packs the entries in order, each a regular file of mode 0644 dated `modified` (seconds
// since 1970). False when libarchive fails.
bool PackArchive(const std::vector<ArchiveEntry>& entries, int64_t modified,
                 std::vector<uint8_t>* archive);

// Why an archive was refused, and the entry being read at the time (empty before the first).
struct UnpackProblem {
  std::string entry;
  std::string detail;
  bool unexpected = false;  // the entry's name is refused
};

// The largest size an entry of this name may have; 0 refuses the name.
using EntryLimit = std::function<size_t(const std::string& name)>;

// Unpacks a tar (gzip-compressed or not). Refuses anything that is not a regular file, a name
// that `limit` refuses or gives twice, an entry larger than its limit, and a file cut short.
bool UnpackArchive(const uint8_t* data, size_t size, const EntryLimit& limit,
                   std::vector<ArchiveEntry>* entries, UnpackProblem* problem);

}  // namespace kv
