// The demo data set: a morning walk from Taipei 101 up Elephant Mountain and a drive from
// Xinyi to Taipei Main Station, as the unit would have recorded them; a planned hike on
// Qixing Mountain; the logger records of the walk; one POI at Taipei 101.
#include <cmath>
#include <cstring>
#include <vector>

#include "sim/kv70_sim.h"

namespace kv::sim {
namespace {

// One corner of a route: latitude and longitude in degrees, plus an altitude that WriteTrack and
// LoggerRecordOf scale.
struct Waypoint {
  double lat, lon, altitude;
};

// One generated sample. heading is a bearing in [0, 360) degrees, and speedKmh stays 0 until
// Walk's second pass fills it in.
struct Fix {
  double lat, lon, altitude, speedKmh, heading;
};

constexpr double kPi = 3.14159265358979323846;

// Haversine great-circle distance on a sphere of radius 6371000 m. For example, 0.001 degree of
// latitude is 1.745e-5 rad times 6371000, about 111.2 m.
double DistanceMetres(double lat1, double lon1, double lat2, double lon2) {
  const double r = 6371000.0, toRad = kPi / 180;
  double dLat = (lat2 - lat1) * toRad, dLon = (lon2 - lon1) * toRad;
  double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(lat1 * toRad) *
                                                           std::cos(lat2 * toRad) *
                                                           std::sin(dLon / 2) * std::sin(dLon / 2);
  return 2 * r * std::asin(std::sqrt(a));
}

// Initial bearing from the first point to the second. atan2 yields -180..180 degrees, and adding
// 360 then fmod maps that to [0, 360). Due east along the equator gives x = 0 and y > 0, so the
// result is 90.
double BearingDegrees(double lat1, double lon1, double lat2, double lon2) {
  const double toRad = kPi / 180;
  double y = std::sin((lon2 - lon1) * toRad) * std::cos(lat2 * toRad);
  double x = std::cos(lat1 * toRad) * std::sin(lat2 * toRad) -
             std::sin(lat1 * toRad) * std::cos(lat2 * toRad) * std::cos((lon2 - lon1) * toRad);
  return std::fmod(std::atan2(y, x) / toRad + 360.0, 360.0);
}

// `count` fixes spread evenly along the waypoints, with a small deterministic wobble.
std::vector<Fix> Walk(const std::vector<Waypoint>& route, int count, double secondsApart) {
  // legStart[i] is the distance in metres from route[0] to route[i]. Needs at least two waypoints
  // because leg starts at 1, and a count of at least two because of the division by count - 1.
  std::vector<double> legStart{0};
  for (size_t i = 1; i < route.size(); ++i) {
    legStart.push_back(legStart.back() + DistanceMetres(route[i - 1].lat, route[i - 1].lon,
                                                        route[i].lat, route[i].lon));
  }
  double total = legStart.back();
  std::vector<Fix> fixes;
  for (int k = 0; k < count; ++k) {
    // The fixes are evenly spaced along the path. With count 180, fix k sits at total * k / 179,
    // so fix 0 is at the start and fix 179 at the last waypoint.
    double along = total * k / (count - 1);
    // Advances to the first leg whose end reaches `along`, capped at the last leg so rounding at
    // the end cannot run past the route.
    size_t leg = 1;
    while (leg + 1 < route.size() && legStart[leg] < along) ++leg;
    double legLength = legStart[leg] - legStart[leg - 1];
    // t is the fraction of the leg already covered. A zero-length leg (a repeated waypoint) gives
    // t = 0 instead of dividing by zero.
    double t = legLength > 0 ? (along - legStart[leg - 1]) / legLength : 0;
    const Waypoint& a = route[leg - 1];
    const Waypoint& b = route[leg];
    // The offset is at most 0.00002 degree, about 2 m of latitude. It depends only on k, so each
    // run produces the same data. It is added to latitude and subtracted from longitude.
    double wobble = std::sin(k * 0.7) * 0.00002;
    // Altitude is interpolated linearly. Heading is the bearing of the whole leg, so it stays
    // constant within a leg.
    Fix fix{a.lat + (b.lat - a.lat) * t + wobble, a.lon + (b.lon - a.lon) * t - wobble,
            a.altitude + (b.altitude - a.altitude) * t, 0,
            BearingDegrees(a.lat, a.lon, b.lat, b.lon)};
    fixes.push_back(fix);
  }
  // Speed comes from the distance to the previous fix, wobble included, converted from m/s to
  // km/h. For example, 14 m in 10 s is 1.4 m/s, or 5.04 km/h.
  for (size_t k = 1; k < fixes.size(); ++k) {
    double metres = DistanceMetres(fixes[k - 1].lat, fixes[k - 1].lon, fixes[k].lat, fixes[k].lon);
    fixes[k].speedKmh = metres / secondsApart * 3.6;
  }
  // The first fix has no predecessor, so it copies the second fix's speed.
  if (fixes.size() > 1) fixes[0].speedKmh = fixes[1].speedKmh;
  return fixes;
}

uint32_t PackedAt(int64_t unixSeconds) { return PackDateTime(FromUnixTime(unixSeconds)); }

// Sums the distances between consecutive fixes, wobble included, so the result is slightly longer
// than the straight route legs.
double PathMetres(const std::vector<Fix>& fixes) {
  double metres = 0;
  for (size_t k = 1; k < fixes.size(); ++k) {
    metres += DistanceMetres(fixes[k - 1].lat, fixes[k - 1].lon, fixes[k].lat, fixes[k].lon);
  }
  return metres;
}

// Builds one track block. The block is first erased to 0xFF, then the points are written by index,
// then the trailer, and finally the trailer checksum.
void WriteTrack(uint8_t* block, const std::vector<Fix>& fixes, int64_t start, double secondsApart,
                bool planned) {
  // Point slots beyond fixes.size() keep the erased 0xFF pattern.
  std::memset(block, 0xFF, kTrackBlockSize);
  for (size_t k = 0; k < fixes.size(); ++k) {
    TrackPoint point{};
    // k * secondsApart is truncated to whole seconds.
    point.time = PackedAt(start + static_cast<int64_t>(k * secondsApart));
    // Degrees are stored as integers in units of 1e-7. For example, 25.03390 becomes 250339000.
    point.latitude = static_cast<int32_t>(std::lround(fixes[k].lat * 1e7));
    point.longitude = static_cast<int32_t>(std::lround(fixes[k].lon * 1e7));
    // The +1000 offset lets altitudes down to -1000 fit in an unsigned 16-bit field, so 9 is
    // stored as 1009.
    point.altitude = static_cast<uint16_t>(std::lround(fixes[k].altitude + 1000));
    // Heading is stored in 2-degree steps wrapped to 0..179. For example, 359.4 halves to 179.7,
    // rounds to 180 and becomes 0. A planned track stores 0xFF heading and 0 speed.
    point.heading = planned ? 0xFF : static_cast<uint8_t>(std::lround(fixes[k].heading / 2) % 180);
    point.speed = planned ? 0 : static_cast<uint8_t>(std::lround(fixes[k].speedKmh));
    WriteTrackPoint(block, k, point);
  }
  TrackTrailer trailer;
  // Trailer fields not assigned below stay 0xFF, like erased flash.
  std::memset(&trailer, 0xFF, sizeof trailer);
  trailer.marker = kTrackMarker;
  trailer.pointCount = static_cast<uint16_t>(fixes.size());
  trailer.distance = static_cast<uint32_t>(std::lround(PathMetres(fixes)));
  trailer.created = PackedAt(start);
  WriteTrailer(block, trailer);
  // The checksum is taken from the trailer bytes just written, so it must come after WriteTrailer.
  block[kTrailerOffset + 31] = TrailerChecksum(block + kTrailerOffset);
}

// index varies the quality, timing and mask fields deterministically from record to record.
LoggerRecord LoggerRecordOf(const Fix& fix, int64_t unixSeconds, int index) {
  LoggerRecord record{};
  record.hdop = static_cast<uint8_t>(4 + index % 5);  // 0.8 - 1.6
  // Satellite count cycles through 7..10.
  record.satellites = static_cast<uint8_t>(7 + index % 4);
  DateTimeParts parts = FromUnixTime(unixSeconds);
  // Whole seconds times 1000 plus a made-up fraction. Second 5 with index 3 gives 5000 + 411 =
  // 5411. The largest possible value, 59999, fits in 16 bits.
  record.milliseconds = static_cast<uint16_t>(parts.second * 1000 + (index * 137) % 1000);
  record.time = PackDateTime(parts);
  // % binds tighter than <<, so the constant is XORed with 0, 16 or 32 depending on index % 3.
  record.satelliteMask = 0x0A4C1235u ^ static_cast<uint32_t>(index % 3 << 4);
  record.latitude = static_cast<int32_t>(std::lround(fix.lat * 1e7));
  record.longitude = static_cast<int32_t>(std::lround(fix.lon * 1e7));
  // Altitude is stored times 100, so 120 becomes 12000.
  record.altitude = static_cast<int32_t>(std::lround(fix.altitude * 100));
  // Dividing km/h by 0.036 gives units of 0.01 m/s. For example, 5.04 km/h becomes 140.
  record.speed = static_cast<uint16_t>(std::lround(fix.speedKmh / 0.036));
  // Course is stored in hundredths of a degree, wrapped so 359.996 becomes 36000 and then 0.
  record.course = static_cast<uint16_t>(std::lround(fix.heading * 100)) % 36000;
  std::memset(record.reserved, 0, sizeof record.reserved);
  return record;
}

}  // namespace

void LoadDemoData(std::vector<uint8_t>& flash, DeviceInfo& info, DeviceSettings& settings,
                  PoiEntry pois[4]) {
  // Every byte outside the tracks and logger records written below stays erased at 0xFF.
  flash.assign(kFlashSize, 0xFF);

  // 28 November 2026, 01:30 UTC (09:30 in Taipei).
  const int64_t walkStart = 1795829400;
  const std::vector<Waypoint> walkRoute = {
      {25.03390, 121.56450, 9},   {25.03300, 121.56540, 10},  {25.03080, 121.56760, 14},
      {25.02760, 121.57060, 48},  {25.02730, 121.57280, 120}, {25.02740, 121.57470, 165},
      {25.02720, 121.57630, 183},
  };
  // 180 fixes 10 s apart span 179 intervals, or 1790 s.
  const std::vector<Fix> walk = Walk(walkRoute, 180, 10);
  WriteTrack(flash.data() + kActiveTrackAddress, walk, walkStart, 10, false);

  // The drive starts four hours after the walk.
  const int64_t driveStart = walkStart + 4 * 3600;
  const std::vector<Waypoint> driveRoute = {
      {25.03360, 121.56480, 10}, {25.03330, 121.55400, 11}, {25.03330, 121.54360, 12},
      {25.03340, 121.52960, 9},  {25.04180, 121.51960, 8},  {25.04780, 121.51700, 7},
  };
  const std::vector<Fix> drive = Walk(driveRoute, 240, 5);
  // The drive goes into the track area right after the walk's.
  WriteTrack(flash.data() + kActiveTrackAddress + kTrackAreaSize, drive, driveStart, 5, false);

  const std::vector<Waypoint> hikeRoute = {
      {25.16520, 121.55130, 780},  {25.16810, 121.55300, 910},  {25.17150, 121.55390, 1050},
      {25.17480, 121.55460, 1120}, {25.17690, 121.55500, 1107},
  };
  // 60 fixes 60 s apart, dated seven days after the walk. As a planned track it carries no heading
  // or speed.
  const std::vector<Fix> hike = Walk(hikeRoute, 60, 60);
  WriteTrack(flash.data() + kPlanTrackAddress, hike, walkStart + 86400 * 7, 60, true);

  // The logger took the walk's positions every 5 s: its speeds are those of that pace.
  const std::vector<Fix> walkLogged = Walk(walkRoute, 180, 5);
  std::vector<LoggerRecord> logger;
  // 180 walk records and then the first 120 drive fixes, 300 in all. The index continues at 180 so
  // the varying fields keep cycling.
  for (int k = 0; k < 180; ++k) {
    logger.push_back(LoggerRecordOf(walkLogged[k], walkStart + k * 5, k));
  }
  for (int k = 0; k < 120; ++k) {
    logger.push_back(LoggerRecordOf(drive[k], driveStart + k * 5, 180 + k));
  }
  // The records are copied byte for byte, so a LoggerRecord must have the flash record's layout.
  std::memcpy(flash.data() + kLoggerAddress, logger.data(), logger.size() * sizeof(LoggerRecord));

  info = DeviceInfo{};
  info.loggerRecordCount = static_cast<uint32_t>(logger.size());
  info.serialNumber = 12345;
  // Only 8 bytes are set. The rest of the 16-byte field keeps what DeviceInfo{} left in it.
  std::memcpy(info.userName.data(), "KV70USER", 8);

  settings = DeviceSettings{0, 16, 0, 5, 3};
  // The coordinates are in 1e-7 degree units. The other slots are {0, 0}, the same value
  // PID_DELETE_POI writes.
  pois[0] = PoiEntry{250330000, 1215654000};
  for (int i = 1; i < 4; ++i) pois[i] = PoiEntry{0, 0};
}

}  // namespace kv::sim
