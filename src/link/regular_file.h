// Reading a small input file (a raw track, the settings file): only regular files are read,
// opened without blocking, so a FIFO or a device is refused at once and never waited on; a
// file above the allowed size is refused without being read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

enum class InputFileStatus { Ok, CannotOpen, NotRegular, WrongSize };

struct InputFile {
  InputFileStatus status = InputFileStatus::CannotOpen;
  int error = 0;  // the system's error when it cannot be opened or read
  std::vector<uint8_t> bytes;
};

// Reads `path` whole when it is a regular file of at most `maxBytes` (with `exactSize`: of
// exactly `maxBytes`).
InputFile ReadRegularFile(const std::string& path, size_t maxBytes, bool exactSize = false);

// "<path>: <the system's text for error>", as kvctl prints the reason of a failure.
std::string SystemErrorText(const std::string& path, int error);

}  // namespace kv
