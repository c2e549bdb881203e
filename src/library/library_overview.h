// The library as an overview: each trip's local start date, the filters that find trips (by
// date, by length and duration, by a place they passed), and totals by year, month or week.
// Figures are read from the trips table and the trips' summaries, never from the records,
// except to settle a trip that passed right at the edge of a searched circle.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/library_tracks.h"
#include "library/library_trips.h"

namespace kv {

struct LocalDate {
  int year = 0;
  int month = 0;
  int day = 0;
  auto operator<=>(const LocalDate&) const = default;
};

// The date a trip counts on everywhere in the overview: its start in its own local time, as
// the library shows it.
LocalDate TripLocalDate(const LibraryTrip& trip);

// "2026-03-01" as a date; none for anything that is not a date of the calendar.
std::optional<LocalDate> ParseLocalDate(const std::string& text);
std::string LocalDateText(const LocalDate& date);
// Days since 1970-01-01, and back; the weekday of a date (0 Monday .. 6 Sunday).
int64_t DayNumber(const LocalDate& date);
LocalDate DateOfDayNumber(int64_t days);
int Weekday(const LocalDate& date);

// A circle on the map: "passed within radiusMetres of here".
struct NearPlace {
  double latitude = 0;  // degrees
  double longitude = 0;
  double radiusMetres = 0;
};

struct TripFilter {
  std::optional<LocalDate> from;  // local start dates, inclusive
  std::optional<LocalDate> to;
  std::optional<NearPlace> near;
  std::optional<double> minKm;  // distance
  std::optional<double> maxKm;
  std::optional<int64_t> minSeconds;  // duration
  std::optional<int64_t> maxSeconds;
  // A name among the trips' place names. Trips carry no place names yet: a filter with one finds
  // nothing until they do (TripHasPlaceName is where they are looked at).
  std::string placeName;
};

// Whether `trip` was started or ended at a place called `name`.
bool TripHasPlaceName(const LibraryTrip& trip, const std::string& name);

// Pure: whether a trip meets the filter's dates, lengths and durations (not its place).
bool MeetsFigures(const LibraryTrip& trip, const TripFilter& filter);

// The trips of `trips` (as ListTrips gives them) that meet `filter`, in their order.
bool FilterTrips(Library& library, const std::vector<LibraryTrip>& trips, const TripFilter& filter,
                 std::vector<LibraryTrip>* found, LibraryFault* fault);

// For each of `trips`, whether one of its records lies within the circle (geodesic distance).
bool TripsPassingNear(Library& library, const std::vector<LibraryTrip>& trips,
                      const NearPlace& place, std::vector<bool>* passes, LibraryFault* fault);

// Each trip's summary: the stored one, or figured from its records when the trip is not stored
// as it is listed (listed with another gap setting than it was stored with). Without `dots`
// only the highest points are read.
bool ReadTripTracks(Library& library, const std::vector<LibraryTrip>& trips, bool dots,
                    std::vector<TripTrack>* tracks, LibraryFault* fault);

enum class TotalsPeriod { Year, Month, Week };

// A period's totals in the units they are shown in, each the sum of the trips' figures as
// their rows show them: distances in hundredths of km or miles, heights in whole metres or
// feet.
struct PeriodTotals {
  std::string period;  // "2026", "2026-03", "2026-W09"
  int64_t trips = 0;
  int64_t distanceHundredths = 0;
  int64_t movingSeconds = 0;
  int64_t ascent = 0;
  std::optional<int64_t> highest;  // none when no trip of the period has a height
  int64_t longestHundredths = 0;
};

// The period a date falls in: its year, its month, or its ISO week ("2026-W01").
std::string PeriodOf(const LocalDate& date, TotalsPeriod by);

// Pure: one row per period that has trips, in order, then the total row (period "total");
// `highestMetres` holds each trip's highest point.
std::vector<PeriodTotals> TotalsOf(const std::vector<LibraryTrip>& trips,
                                   const std::vector<double>& highestMetres, TotalsPeriod by,
                                   bool miles);

// One day of the overview's calendar: the trips that start on it (in their own local time) and
// their distance, and its shade: 0 for a day without trips, else 1 to 4 by the quarter of the
// busiest day of the calendar it reaches.
struct CalendarDay {
  LocalDate date;
  int trips = 0;
  double metres = 0;
  int shade = 0;
};

// Pure: every day from `first` to `last`, in order.
std::vector<CalendarDay> CalendarDays(const std::vector<LibraryTrip>& trips, LocalDate first,
                                      LocalDate last);
// The calendar of the twelve months that end with the month of `today`, and of a whole year.
std::pair<LocalDate, LocalDate> LastTwelveMonths(LocalDate today);
std::pair<LocalDate, LocalDate> WholeYear(int year);

// "12.34" as 1234: a figure as its row shows it.
int64_t ShownHundredths(const std::string& text);
std::string HundredthsText(int64_t hundredths);

}  // namespace kv
