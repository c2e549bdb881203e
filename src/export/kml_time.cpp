/*
 * Formats the unit's packed date-time words as KML timestamps: either shifted into the unit's time
 * zone and followed by its offset, or left in UTC and followed by "Z".
 */
#include "export/kml_time.h"

#include <cstdlib>

#include "export/text_format.h"

namespace kv {

// The sign comes from timeZone and the magnitude is split into whole hours and a half. For
// example, -3 gives halfHours 3, which is 1 hour and 30 minutes, so the result is "-01:30".
std::string TimeZoneSuffix(int timeZone) {
  const int halfHours = std::abs(timeZone);
  return Format("%c%02d:%s",
                {timeZone >= 0 ? '+' : '-', halfHours / 2, halfHours % 2 ? "30" : "00"});
}

void AppendKmlTime(std::string& out, const DateTimeParts& utc, KmlTimeForm form, int timeZone) {
  // Only the local form converts the time. The UTC form prints the decoded parts as they are.
  const DateTimeParts t = form == KmlTimeForm::Local ? ToLocalTime(utc, timeZone) : utc;
  AppendFormat(out, "%04d-%02d-%02dT%02d:%02d:%02d",
               {t.yearSince2000 + 2000, t.month, t.day, t.hour, t.minute, t.second});
  if (form == KmlTimeForm::Local) {
    out += TimeZoneSuffix(timeZone);
  } else {
    out += 'Z';
  }
}

std::string FormatKmlTime(uint32_t packedTime, KmlTimeForm form, int timeZone) {
  std::string out;
  AppendKmlTime(out, DecodeDateTime(packedTime), form, timeZone);
  return out;
}

}  // namespace kv
