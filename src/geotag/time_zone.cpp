#include "geotag/time_zone.h"

#include <date/tz.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "geotag/photo_time.h"

namespace kv {
namespace {

// The zone of the database named `name`, its rules read once; null for a name the database
// does not hold as a zone, or a file of the database that cannot be read as one.
const date::time_zone* ZoneNamed(const std::string& name) {
  try {
    const date::time_zone* zone = date::locate_zone(name);
    zone->get_info(date::sys_seconds{});  // reads the zone's file, which may be no zone at all
    return zone;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// The computer's zone: the one TZ names (":Europe/Berlin" or "Europe/Berlin"), else the one
// /etc/localtime stands for; null (UTC) when neither names a zone of the database. A TZ
// written as a rule ("CET-1CEST,M3.5.0,M10.5.0/3") is not read.
const date::time_zone* ComputerZone() {
  static const date::time_zone* const zone = []() -> const date::time_zone* {
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
      const date::time_zone* named = ZoneNamed(*tz == ':' ? tz + 1 : tz);
      if (named) return named;
    }
    try {
      return date::current_zone();
    } catch (const std::exception&) {
      return nullptr;
    }
  }();
  return zone;
}

int Seconds(std::chrono::seconds offset) { return static_cast<int>(offset.count()); }

ZoneAnswer AnswerOf(const date::time_zone* zone, int64_t wallMilliseconds) {
  if (!zone) return ZoneOffset{0};
  const int64_t wallSeconds =
      wallMilliseconds >= 0 ? wallMilliseconds / 1000 : -((-wallMilliseconds + 999) / 1000);
  date::local_info info;
  try {
    info = zone->get_info(date::local_seconds{std::chrono::seconds{wallSeconds}});
  } catch (const std::exception&) {
    // The zone's file was read when the zone was chosen; only a wall time beyond what the
    // library counts in lands here.
    return ZoneOffset{0};
  }
  switch (info.result) {
    case date::local_info::nonexistent:
      return ZoneSkipped{Seconds(info.first.offset), Seconds(info.second.offset)};
    case date::local_info::ambiguous:
      return ZoneAmbiguous{Seconds(info.first.offset), Seconds(info.second.offset)};
    case date::local_info::unique:
      break;
  }
  return ZoneOffset{Seconds(info.first.offset)};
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

}  // namespace

std::string CameraZone::Text() const {
  switch (kind) {
    case Fixed:
      return OffsetText(offsetSeconds);
    case Named:
      return name;
    case Computer:
      return "local";
    case Track:
      break;
  }
  return "track";
}

std::optional<CameraZone> ParseCameraZone(const std::string& text) {
  if (std::optional<int> offset = ParseUtcOffset(text); offset && text != "Z") {
    return CameraZone{CameraZone::Fixed, *offset, {}};
  }
  if (text == "local") return CameraZone{CameraZone::Computer, 0, {}};
  if (text == "track") return CameraZone{CameraZone::Track, 0, {}};
  if (!LooksLikeZoneName(text) || !ZoneNamed(text)) return std::nullopt;
  return CameraZone{CameraZone::Named, 0, text};
}

ZoneAnswer ZoneAnswerAt(const CameraZone& zone, int64_t wallMilliseconds) {
  switch (zone.kind) {
    case CameraZone::Fixed:
      return ZoneOffset{zone.offsetSeconds};
    case CameraZone::Named:
      return AnswerOf(ZoneNamed(zone.name), wallMilliseconds);
    case CameraZone::Track:
      return ZoneOffset{0};
    case CameraZone::Computer:
      break;
  }
  return AnswerOf(ComputerZone(), wallMilliseconds);
}

std::string ComputerZoneName() {
  const date::time_zone* zone = ComputerZone();
  return zone ? std::string(zone->name()) : std::string("UTC");
}

std::optional<int> ZoneOffsetAt(const std::string& name, int64_t utcMilliseconds) {
  const date::time_zone* zone = ZoneNamed(name);
  if (!zone) return std::nullopt;
  const int64_t seconds =
      utcMilliseconds >= 0 ? utcMilliseconds / 1000 : -((-utcMilliseconds + 999) / 1000);
  try {
    return Seconds(zone->get_info(date::sys_seconds{std::chrono::seconds{seconds}}).offset);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::vector<std::string> SystemZoneNames() {
  std::vector<std::string> names;
  try {
    const date::tzdb& database = date::get_tzdb();
    // Read from the system's zoneinfo, every name is a zone of its own, aliases too.
    for (const date::time_zone& zone : database.zones) names.emplace_back(zone.name());
  } catch (const std::exception&) {
    return {};
  }
  // Region/City names only: not the legacy aliases ("CET", "Etc/GMT-3").
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const std::string& name) {
                               return name.find('/') == std::string::npos ||
                                      name.rfind("Etc/", 0) == 0 || !LooksLikeZoneName(name) ||
                                      !std::isupper(static_cast<unsigned char>(name[0]));
                             }),
              names.end());
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace kv
