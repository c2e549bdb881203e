/*
 * Measures an open file's length by seeking to its end and back.
 */
#include "agps/file_size.h"

namespace kv {

long FileSizeOf(std::FILE* file) {
  const long position = std::ftell(file);
  if (position < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(file);
  std::fseek(file, position, SEEK_SET);
  return size;
}

}  // namespace kv
