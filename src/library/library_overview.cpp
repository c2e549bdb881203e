/*
 * Turns the library's trips into the overview: local start dates and day numbers, filters by date,
 * length, duration and a circle on the map, a calendar of busy days, and totals by year, month or
 * ISO week. The circle search works in stages: a box around the circle, widened by the track
 * tolerance, picks candidate trips through `trip_cells`. The candidates' decimated tracks are then
 * measured, and only a trip whose nearest kept point falls between the radius and the widened
 * reach has its full records read. Totals add up figures parsed back from the text each trip row
 * shows, so that sums match the rows.
 */
#include "library/library_overview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "protocol/civil_days.h"
#include "protocol/geodesic.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

// A trip as the summaries key it.
using TripKey = std::tuple<uint32_t, int64_t, int64_t>;
// The unit's serial and the first record's logger and position, the same columns that key
// `trip_tracks` and `trip_cells`.
TripKey KeyOf(const LibraryTrip& trip) {
  return {trip.serial, trip.first.logger, trip.first.position};
}

// Dots hold degrees times 1e7 as integers, so they are turned back into degrees before the
// geodesic distance is taken.
double Distance(double lat1, double lon1, const TrackDot& dot) {
  return GeodesicDistance(lat1, lon1, dot.latitude / 1e7, dot.longitude / 1e7);
}

// The degrees of latitude and longitude around `place` that hold every point within `metres`.
struct Box {
  double south, north, west, east;
  bool everyLongitude;
};
// Dividing by 110000 rather than 110500 makes the box slightly too big rather than too small. For
// example, 1000 m gives about 0.00909 degrees of latitude. Longitude is widened by 1/cos of the
// box's edge farthest from the equator: at 60 degrees that doubles it.
Box BoxAround(const NearPlace& place, double metres) {
  // A degree of latitude is at least 110.5 km; a degree of longitude that times cos(latitude).
  const double dLat = metres / 110000.0 + 1e-6;
  Box box{place.latitude - dLat, place.latitude + dLat, 0, 0, false};
  const double widest = std::max(std::abs(box.south), std::abs(box.north));
  // Near a pole the cosine nears zero and the circle may reach over the pole, so the box takes
  // every longitude instead.
  if (widest >= 89.0) {
    box.everyLongitude = true;
    box.west = -180;
    box.east = 180;
    return box;
  }
  const double dLon = dLat / std::cos(DegreesToRadians(widest));
  box.west = place.longitude - dLon;
  box.east = place.longitude + dLon;
  // A half-width of 180 degrees or more already covers the whole circle of longitude.
  if (dLon >= 180) box.everyLongitude = true;
  return box;
}

// Box edges may lie beyond ±180. A dot's longitude is shifted by 360 to meet them: with west
// 179.9, a dot at -179.95 becomes 180.05 and falls inside.
bool InBox(const Box& box, const TrackDot& dot) {
  const double lat = dot.latitude / 1e7;
  if (lat < box.south || lat > box.north) return false;
  if (box.everyLongitude) return true;
  double lon = dot.longitude / 1e7;
  // The box may reach over the date line.
  if (lon < box.west) lon += 360;
  if (lon > box.east) lon -= 360;
  return lon >= box.west && lon <= box.east;
}

// Clamping to ±180 degrees keeps the product within int32 before it is narrowed.
int32_t E7(double degrees) {
  return static_cast<int32_t>(std::clamp(std::lround(degrees * 1e7), -1800000000L, 1800000000L));
}

// The trips whose decimated track has a point in a grid cell of the box.
bool CandidatesIn(Library& library, const Box& box, std::set<TripKey>* keys) {
  // Each query takes one row of cells, from the cell of the west edge to the cell of the east
  // edge.
  SqliteStatement select = library.Db().Prepare(
      "SELECT serial, first_logger, first_position FROM trip_cells WHERE cell BETWEEN ?1 AND ?2");
  if (!select.Ready()) return false;
  // Longitude spans as cells of one row: one span, or two over the date line.
  std::vector<std::pair<double, double>> spans;
  if (box.everyLongitude) {
    spans = {{-180, 180}};
  } else if (box.west < -180) {
    spans = {{box.west + 360, 180}, {-180, box.east}};
  } else if (box.east > 180) {
    spans = {{box.west, 180}, {-180, box.east - 360}};
  } else {
    spans = {{box.west, box.east}};
  }
  const int32_t south = E7(std::max(box.south, -90.0)), north = E7(std::min(box.north, 90.0));
  // Rows step south to north by one cell height. The last row is clamped to `north` so that the
  // northern edge's row is always queried.
  for (int32_t lat = south;; lat += kTrackCellE7) {
    const int32_t row = std::min(lat, north);
    for (const auto& [west, east] : spans) {
      select.Bind(1, TrackCellOf(row, E7(west)));
      select.Bind(2, TrackCellOf(row, E7(east)));
      int step;
      while ((step = select.Step()) == SQLITE_ROW) {
        // The set drops a trip met in several cells or spans.
        keys->insert({static_cast<uint32_t>(select.Int(0)), select.Int(1), select.Int(2)});
      }
      // The statement is reset before its step result is judged, so it can be bound again. Any end
      // other than SQLITE_DONE is a read failure.
      select.Reset();
      if (step != SQLITE_DONE) return false;
    }
    // Two latitudes in the same cell row are told apart only by comparing their cells at longitude
    // 0.
    if (row == north || TrackCellOf(row, 0) == TrackCellOf(north, 0)) break;
  }
  return true;
}

// Whether a record of the trip lies within the circle: for a trip whose decimated track came
// within the tolerance of its edge.
bool RecordsPassNear(Library& library, const LibraryTrip& trip, const NearPlace& place,
                     bool* passes, LibraryFault* fault) {
  // Every record of the trip is read; `any_of` stops at the first one inside the radius.
  std::vector<LoggerRecord> records;
  if (!ReadTripRecords(library, trip, &records, fault)) return false;
  *passes = std::any_of(records.begin(), records.end(), [&](const LoggerRecord& r) {
    return GeodesicDistance(place.latitude, place.longitude, r.latitude / 1e7, r.longitude / 1e7) <=
           place.radiusMetres;
  });
  return true;
}

// Text that does not start with a number counts as 0.
int64_t NumberOfText(const std::string& text) {
  long long value = 0;
  return std::sscanf(text.c_str(), "%lld", &value) == 1 ? value : 0;
}

}  // namespace

LocalDate TripLocalDate(const LibraryTrip& trip) {
  const DateTimeParts& start = trip.trip.startLocal;
  return {2000 + start.yearSince2000, start.month, start.day};
}

int64_t DayNumber(const LocalDate& date) { return DaysFromCivil(date.year, date.month, date.day); }

LocalDate DateOfDayNumber(int64_t days) {
  const CivilDate date = CivilFromDays(days);
  return {static_cast<int>(date.year), date.month, date.day};
}

// The double modulo keeps days before 1970 in range. Day -1 (1969-12-31) gives (-1 + 3) mod 7 = 2,
// a Wednesday.
int Weekday(const LocalDate& date) {
  // 1970-01-01 was a Thursday (3 counting from Monday).
  return static_cast<int>(((DayNumber(date) + 3) % 7 + 7) % 7);
}

std::optional<LocalDate> ParseLocalDate(const std::string& text) {
  LocalDate date;
  char extra = 0;
  // Requiring exactly three fields rejects any text that would also fill `extra`.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &extra) != 3 ||
      date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) {
    return std::nullopt;
  }
  // A day the month has: it reads back as itself.
  if (DateOfDayNumber(DayNumber(date)) != date) return std::nullopt;
  return date;
}

std::string LocalDateText(const LocalDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

bool TripHasPlaceName(const LibraryTrip&, const std::string&) { return false; }

bool MeetsFigures(const LibraryTrip& trip, const TripFilter& filter) {
  const LocalDate date = TripLocalDate(trip);
  const double km = trip.trip.distanceMetres / 1000.0;
  const int64_t seconds = trip.trip.durationSeconds;
  // Each bound applies only when it is set. Dates compare field by field, year first, through the
  // defaulted ordering.
  return (!filter.from || date >= *filter.from) && (!filter.to || date <= *filter.to) &&
         (!filter.minKm || km >= *filter.minKm) && (!filter.maxKm || km <= *filter.maxKm) &&
         (!filter.minSeconds || seconds >= *filter.minSeconds) &&
         (!filter.maxSeconds || seconds <= *filter.maxSeconds);
}

bool FilterTrips(Library& library, const std::vector<LibraryTrip>& trips, const TripFilter& filter,
                 std::vector<LibraryTrip>* found, LibraryFault* fault) {
  found->clear();
  std::vector<LibraryTrip> figures;
  for (const LibraryTrip& trip : trips) {
    // The cheap checks run first; only the trips left go to the circle search, which reads the
    // database.
    if (!MeetsFigures(trip, filter)) continue;
    if (!filter.placeName.empty() && !TripHasPlaceName(trip, filter.placeName)) continue;
    figures.push_back(trip);
  }
  if (!filter.near) {
    *found = std::move(figures);
    return true;
  }
  std::vector<bool> passes;
  if (!TripsPassingNear(library, figures, *filter.near, &passes, fault)) return false;
  for (size_t i = 0; i < figures.size(); ++i) {
    if (passes[i]) found->push_back(figures[i]);
  }
  return true;
}

namespace {

// The stored summaries of those of `trips` that are stored as they are listed (`stored`).
bool ReadStoredTracks(Library& library, const std::vector<LibraryTrip>& trips, bool dots,
                      std::vector<TripTrack>* tracks, std::vector<bool>* stored,
                      LibraryFault* fault) {
  // Both outputs are sized to `trips`, so index i always answers for `trips[i]`, even when no row
  // is found for it.
  tracks->assign(trips.size(), TripTrack{});
  stored->assign(trips.size(), false);
  std::map<TripKey, size_t> wanted;
  for (size_t i = 0; i < trips.size(); ++i) wanted[KeyOf(trips[i])] = i;
  SqliteStatement select = library.Db().Prepare(
      dots ? "SELECT serial, first_logger, first_position, last_logger, last_position, highest, "
             "dots FROM trip_tracks"
           : "SELECT serial, first_logger, first_position, last_logger, last_position, highest "
             "FROM trip_tracks");
  int step;
  while ((step = select.Step()) == SQLITE_ROW) {
    auto at = wanted.find({static_cast<uint32_t>(select.Int(0)), select.Int(1), select.Int(2)});
    if (at == wanted.end()) continue;
    // Stored for the trip as it is listed only when it ends where the listed one does.
    if (RecordPlace{select.Int(3), select.Int(4)} != trips[at->second].last) continue;
    TripTrack& track = (*tracks)[at->second];
    track.highestMetres = select.Real(5);
    if (dots) {
      size_t size = 0;
      const uint8_t* bytes = select.Blob(6, &size);
      if (!UnpackTrack(bytes, size, &track.dots)) {
        *fault = {LibraryFault::Damaged, library.Path(), "a trip track that is not whole dots"};
        return false;
      }
    }
    (*stored)[at->second] = true;
  }
  // A step that did not reach SQLITE_DONE is a read error and is handed to `library.Fail`.
  return step == SQLITE_DONE || library.Fail(fault);
}

}  // namespace

bool ReadTripTracks(Library& library, const std::vector<LibraryTrip>& trips, bool dots,
                    std::vector<TripTrack>* tracks, LibraryFault* fault) {
  std::vector<bool> stored;
  if (!ReadStoredTracks(library, trips, dots, tracks, &stored, fault)) return false;
  std::vector<LoggerRecord> records;
  for (size_t i = 0; i < trips.size(); ++i) {
    if (stored[i]) continue;
    // Only trips with no matching stored row cost a read of their records; one vector is reused
    // for each of them.
    if (!ReadTripRecords(library, trips[i], &records, fault)) return false;
    (*tracks)[i] = TrackOfRecords(records);
  }
  return true;
}

bool TripsPassingNear(Library& library, const std::vector<LibraryTrip>& trips,
                      const NearPlace& place, std::vector<bool>* passes, LibraryFault* fault) {
  passes->assign(trips.size(), false);
  // Decimated tracks can stray from the records by up to the tolerance, so the box and the final
  // check both use the radius plus that tolerance.
  const double reach = place.radiusMetres + kTrackToleranceMetres;
  const Box box = BoxAround(place, reach);
  std::set<TripKey> candidates;
  if (!CandidatesIn(library, box, &candidates)) return library.Fail(fault);
  // Trips not stored as they are listed have no cells of their own: they are looked at too.
  std::vector<TripTrack> unused;
  std::vector<bool> stored;
  // Read without dots only to learn which trips are stored. Unstored trips have no cells, so
  // missing from the cell lookup cannot rule them out.
  if (!ReadStoredTracks(library, trips, false, &unused, &stored, fault)) return false;
  std::vector<LibraryTrip> chosen;
  std::vector<size_t> chosenAt;
  for (size_t i = 0; i < trips.size(); ++i) {
    if (stored[i] && candidates.count(KeyOf(trips[i])) == 0) continue;
    chosen.push_back(trips[i]);
    chosenAt.push_back(i);
  }
  std::vector<TripTrack> tracks;
  if (!ReadTripTracks(library, chosen, true, &tracks, fault)) return false;
  for (size_t k = 0; k < chosen.size(); ++k) {
    double nearest = INFINITY;
    // Only dots inside the box count; with none, `nearest` stays infinite and the trip fails.
    for (const TrackDot& dot : tracks[k].dots) {
      if (!InBox(box, dot)) continue;
      nearest = std::min(nearest, Distance(place.latitude, place.longitude, dot));
    }
    // A kept point inside proves it; none within the tolerance of the edge disproves it; in
    // between, the trip's records settle it.
    bool passed = nearest <= place.radiusMetres;
    // With a radius of 500 m, a nearest dot at 480 m passes at once. One at 520 m, still within
    // the reach, has its records read. One beyond the reach fails.
    if (!passed && nearest <= reach &&
        !RecordsPassNear(library, chosen[k], place, &passed, fault)) {
      return false;
    }
    (*passes)[chosenAt[k]] = passed;
  }
  return true;
}

std::string PeriodOf(const LocalDate& date, TotalsPeriod by) {
  char text[16];
  switch (by) {
    case TotalsPeriod::Year:
      std::snprintf(text, sizeof text, "%04d", date.year);
      break;
    case TotalsPeriod::Month:
      std::snprintf(text, sizeof text, "%04d-%02d", date.year, date.month);
      break;
    case TotalsPeriod::Week: {
      // The ISO week: the one holding the week's Thursday, whose year it belongs to.
      const int64_t day = DayNumber(date);
      // Moving back to Monday and then three days on gives the Thursday of the date's week.
      // 2027-01-01, a Friday, gives 2026-12-31, which lies (364 / 7) + 1 = 53 weeks into 2026, so
      // "2026-W53".
      const LocalDate thursday = DateOfDayNumber(day - Weekday(date) + 3);
      const int64_t first = DayNumber({thursday.year, 1, 1});
      const int week = static_cast<int>((DayNumber(thursday) - first) / 7 + 1);
      std::snprintf(text, sizeof text, "%04d-W%02d", thursday.year, week);
      break;
    }
  }
  return text;
}

std::vector<CalendarDay> CalendarDays(const std::vector<LibraryTrip>& trips, LocalDate first,
                                      LocalDate last) {
  const int64_t start = DayNumber(first), end = DayNumber(last);
  std::vector<CalendarDay> days;
  // A range that ends before it starts gives no days.
  if (end < start) return days;
  days.resize(static_cast<size_t>(end - start + 1));
  for (size_t i = 0; i < days.size(); ++i) {
    days[i].date = DateOfDayNumber(start + static_cast<int64_t>(i));
  }
  for (const LibraryTrip& trip : trips) {
    const int64_t day = DayNumber(TripLocalDate(trip));
    // Trips outside the range are skipped, so a day's index is its offset from `first`.
    if (day < start || day > end) continue;
    CalendarDay& cell = days[static_cast<size_t>(day - start)];
    ++cell.trips;
    cell.metres += trip.trip.distanceMetres;
  }
  double most = 0;
  for (const CalendarDay& day : days) most = std::max(most, day.metres);
  for (CalendarDay& day : days) {
    if (day.trips == 0) continue;
    // A day of trips that went nowhere still shows it was a day out.
    day.shade = most > 0 ? std::clamp(static_cast<int>(std::ceil(4 * day.metres / most)), 1, 4) : 1;
  }
  return days;
}

std::pair<LocalDate, LocalDate> LastTwelveMonths(LocalDate today) {
  // For 2026-03-15, month 3 - 11 = -8 wraps to April 2025. The range ends the day before
  // 2026-04-01, which is 2026-03-31. In December, the next month is January of the next year.
  LocalDate first{today.year, today.month - 11, 1};
  if (first.month < 1) {
    first.month += 12;
    --first.year;
  }
  LocalDate last{today.year + (today.month == 12 ? 1 : 0), today.month % 12 + 1, 1};
  return {first, DateOfDayNumber(DayNumber(last) - 1)};
}

std::pair<LocalDate, LocalDate> WholeYear(int year) { return {{year, 1, 1}, {year, 12, 31}}; }

int64_t ShownHundredths(const std::string& text) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits = negative ? text.substr(1) : text;
  const size_t point = digits.find('.');
  // The sign is taken off first, so "-0.05" keeps it although its whole part is 0.
  int64_t value = NumberOfText(digits.substr(0, point)) * 100;
  if (point != std::string::npos) {
    // Only two decimals are read, padded and not rounded: "12.3" gives 1230 and "1.239" gives 123.
    std::string fraction = digits.substr(point + 1, 2);
    while (fraction.size() < 2) fraction += '0';
    value += NumberOfText(fraction);
  }
  return negative ? -value : value;
}

std::string HundredthsText(int64_t hundredths) {
  char text[32];
  // Both parts come from the absolute value, so -5 prints as "-0.05".
  std::snprintf(text, sizeof text, "%s%lld.%02lld", hundredths < 0 ? "-" : "",
                static_cast<long long>(std::llabs(hundredths) / 100),
                static_cast<long long>(std::llabs(hundredths) % 100));
  return text;
}

std::vector<PeriodTotals> TotalsOf(const std::vector<LibraryTrip>& trips,
                                   const std::vector<double>& highestMetres, TotalsPeriod by,
                                   bool miles) {
  // The map orders the zero-padded period texts, which sort in time order.
  std::map<std::string, PeriodTotals> periods;
  PeriodTotals total;
  total.period = "total";
  for (size_t i = 0; i < trips.size(); ++i) {
    const LibraryTrip& trip = trips[i];
    const std::string period = PeriodOf(TripLocalDate(trip), by);
    PeriodTotals& row = periods[period];
    row.period = period;
    // The figures exactly as the trip's row shows them.
    const TripRow shown = TripRowOf(trip.trip, miles);
    const int64_t distance = ShownHundredths(shown[static_cast<size_t>(TripColumn::Distance)]);
    // Hundredths are cut down to whole metres or feet, dropping any fraction.
    const int64_t ascent = ShownHundredths(shown[static_cast<size_t>(TripColumn::Ascent)]) / 100;
    // A trip without a known highest point leaves the period's as it is.
    const bool hasHeight = i < highestMetres.size();
    const int64_t height = hasHeight ? std::llround(ShownHeight(highestMetres[i], miles)) : 0;
    for (PeriodTotals* sum : {&row, &total}) {
      ++sum->trips;
      sum->distanceHundredths += distance;
      sum->movingSeconds += trip.trip.movingSeconds;
      sum->ascent += ascent;
      // `value_or(height)` lets the first known height start the maximum.
      if (hasHeight) sum->highest = std::max(sum->highest.value_or(height), height);
      sum->longestHundredths = std::max(sum->longestHundredths, distance);
    }
  }
  std::vector<PeriodTotals> rows;
  for (auto& [period, row] : periods) rows.push_back(row);
  // The total row always comes last, after every period row.
  rows.push_back(total);
  return rows;
}

}  // namespace kv
