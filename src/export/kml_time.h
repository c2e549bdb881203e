// Times in KML documents: local (the unit's time zone, with its offset) or UTC ("Z").
#pragma once

#include <cstdint>
#include <string>

#include "protocol/records.h"

namespace kv {

// "+hh:mm" / "-hh:mm" for a time zone in half hours: -24 gives "-12:00", -1 "-00:30",
// 0 "+00:00", 26 "+13:00". Values outside -24..+26 follow the same rule.
std::string TimeZoneSuffix(int timeZone);

enum class KmlTimeForm { Local, Utc };

// "YYYY-MM-DDThh:mm:ss" and the zone designator. The local form shifts the decoded UTC time
// by timeZone x 30 minutes, carrying into the date; the UTC form writes it unchanged + "Z".
void AppendKmlTime(std::string& out, const DateTimeParts& utc, KmlTimeForm form, int timeZone);
std::string FormatKmlTime(uint32_t packedTime, KmlTimeForm form, int timeZone);

}  // namespace kv
