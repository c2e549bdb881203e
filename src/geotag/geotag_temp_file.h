// The new files geotagging makes beside a photo before renaming them into place: hidden, named
// ".<photo>.kvgeotag-XXXXXXXX", created only where nothing exists (never through a symbolic
// link). A run killed between the write and the rename leaves one behind; a later run removes
// its own kind once it is old enough that no run can still be writing it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace kv {

// A file older than this (by its status change time: the written file carries the photo's
// modification time) belongs to no run still going.
inline constexpr std::time_t kLeftoverAgeS = 3600;

// Creates the new file beside `target`; its descriptor, or -1 with errno set.
int CreateTempBeside(const std::string& target, mode_t mode, std::string* tempPath);

// Writes `bytes` whole to `fd`; 0 or the system's error.
int WriteAll(int fd, const uint8_t* bytes, size_t size);

// Whether `name` (a file name, no folder) has the form of these files.
bool IsTempName(const std::string& name);

// Removes from `folder` the regular files of that form whose status changed before
// `now` - kLeftoverAgeS; how many were removed.
size_t RemoveLeftovers(const std::string& folder, std::time_t now);

}  // namespace kv
