#include "geotag/time_zone.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "geotag/photo_time.h"

namespace kv {
namespace {

// The C library answers for one zone at a time, the one TZ names, process-wide: every question
// about another zone goes through this lock and puts TZ back afterwards.
std::mutex zoneMutex;

std::string ZoneFolder() {
  const char* folder = std::getenv("TZDIR");
  return folder && *folder ? folder : "/usr/share/zoneinfo";
}

// A name as the database writes them: letters, digits and "/_+-", no "..", not absolute.
bool LooksLikeZoneName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name.front() == '/' ||
      name.find("..") != std::string::npos) {
    return false;
  }
  return std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '/' || c == '_' || c == '+' || c == '-';
  });
}

bool ZoneFileExists(const std::string& name) {
  struct stat info {};
  return ::stat((ZoneFolder() + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// mktime's answer for the wall time in the zone in force; the seconds east of UTC.
int LocalOffset(int64_t wallSeconds) {
  const WallTime wall = WallTimeOf(wallSeconds * 1000);
  std::tm calendar{};
  calendar.tm_year = wall.year - 1900;
  calendar.tm_mon = wall.month - 1;
  calendar.tm_mday = wall.day;
  calendar.tm_hour = wall.hour;
  calendar.tm_min = wall.minute;
  calendar.tm_sec = wall.second;
  calendar.tm_isdst = -1;
  const std::time_t utc = std::mktime(&calendar);
  if (utc == static_cast<std::time_t>(-1)) return 0;
  // mktime moved a skipped wall time forward; tm_gmtoff is the offset of the time it chose.
  std::tm chosen{};
  localtime_r(&utc, &chosen);
  return static_cast<int>(chosen.tm_gmtoff);
}

}  // namespace

std::string CameraZone::Text() const {
  switch (kind) {
    case Fixed:
      return OffsetText(offsetSeconds);
    case Named:
      return name;
    case Computer:
      break;
  }
  return {};
}

std::optional<CameraZone> ParseCameraZone(const std::string& text) {
  if (std::optional<int> offset = ParseUtcOffset(text); offset && text != "Z") {
    return CameraZone{CameraZone::Fixed, *offset, {}};
  }
  if (!LooksLikeZoneName(text) || !ZoneFileExists(text)) return std::nullopt;
  return CameraZone{CameraZone::Named, 0, text};
}

int ZoneOffsetAt(const CameraZone& zone, int64_t wallMilliseconds) {
  if (zone.kind == CameraZone::Fixed) return zone.offsetSeconds;
  const int64_t wallSeconds =
      wallMilliseconds >= 0 ? wallMilliseconds / 1000 : -((-wallMilliseconds + 999) / 1000);
  std::lock_guard<std::mutex> lock(zoneMutex);
  if (zone.kind == CameraZone::Computer) {
    ::tzset();
    return LocalOffset(wallSeconds);
  }
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  ::setenv("TZ", (":" + zone.name).c_str(), 1);
  ::tzset();
  const int offset = LocalOffset(wallSeconds);
  if (old) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  return offset;
}

std::vector<std::string> SystemZoneNames() {
  std::vector<std::string> names;
  const std::filesystem::path folder = ZoneFolder();
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().lexically_relative(folder).string();
    // Region/City names only: not the legacy aliases, the "posix" and "right" copies, or the
    // database's own tables.
    if (name.find('/') == std::string::npos || name.rfind("posix/", 0) == 0 ||
        name.rfind("right/", 0) == 0 || name.rfind("Etc/", 0) == 0 || !LooksLikeZoneName(name) ||
        !std::isupper(static_cast<unsigned char>(name[0]))) {
      continue;
    }
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kv
