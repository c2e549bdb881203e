// The Library window: above the list, an overview of the trips (a calendar of twelve months
// shaded by distance, the chosen year's totals beside the year before's, and a year selector);
// under it every trip of the library on this computer by date with its figures;
// the chosen trips are shown on the Library Map, exported in every format of the export table,
// and a trip is deleted only after a question.
// Choosing days in the calendar chooses their trips in the list, and the list's choice is
// framed in the calendar: one choice, which the Library Map follows.
// It needs no unit: it reads the library file alone.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "library/library_export.h"
#include "library/library_overview.h"
#include "library/library_trips.h"
#include "trips/trip_set.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace kv {

class Feedback;
class TripCalendar;
class UserDialogs;

class LibraryWindow : public QWidget {
  Q_OBJECT

 public:
  LibraryWindow(UserDialogs& dialogs, Feedback& feedback, QWidget* parent = nullptr);

  // Opens the library again and lists its trips; a library that cannot be used is told once
  // and leaves the list empty.
  void Reload();

  // Tells whether a map draws the chosen trips: while it does, every new choice is read and
  // handed over through TripsChosen. Without it, no map does.
  void SetMapFollows(std::function<bool()> mapFollows);

  // The day the calendar of the last twelve months ends in (the computer's date unless told).
  void SetToday(LocalDate today);

  // The button that exports the chosen trips in `format`.
  QPushButton* ExportButton(LoggerFormat format) const;

  QTreeWidget* TripList;
  QLabel* LabelSummary;
  QPushButton* ButtonDeleteTrip;
  QPushButton* ButtonShowOnMap;
  QPushButton* ButtonGeotag;
  QPushButton* ButtonSync;  // enabled by the main window while a unit is connected
  TripCalendar* Calendar;
  QComboBox* ComboYear;  // "Last 12 months", then each year with trips, the latest first
  QLabel* LabelYearTotals;
  QLabel* LabelLastYearTotals;
  QLabel* LabelNoTrips;  // how trips get into an empty library
  QPushButton* ButtonShowAll;

 signals:
  // The chosen trips' records and figures, for the map that follows the choice.
  void TripsChosen(const kv::TripSet& set);
  // "Show on map": the chosen trips' records and figures, to be drawn on the Library Map.
  void ShowOnMapRequested(const kv::TripSet& set);
  // "Geotag Photos...": photos tagged from the library's trips.
  void GeotagRequested();
  // "Sync": the connected unit's new logger records added to the library.
  void SyncRequested();
  // "Show all on map" for many trips: everywhere they went, as the Library Map's heat layer
  // (HeatJson of their decimated tracks), with each trip's number and local start.
  void ShowHeatRequested(const QString& heat, const QString& trips);

 private:
  // The trips chosen in the list, in order.
  std::vector<LibraryTrip> ChosenTrips() const;
  // Reads the chosen trips' records; a library that cannot be read is told.
  bool ReadChosen(TripSet* set);
  void ShowChosenOnMap();
  void ExportChosen(LoggerFormat format);
  void DeleteChosen();
  // Asks whether to delete `trip` (with `note`, when not empty) and deletes it as shown; none
  // when the user said no.
  std::optional<TripDeletion> AskAndDelete(const LibraryTrip& trip, const QString& note);
  // The trip of the list that starts at `first`, as listed now.
  std::optional<LibraryTrip> ListedTrip(uint32_t serial, RecordPlace first) const;
  void UpdateButtons();
  void FillYears();
  // The calendar and the totals of the year the selector shows.
  void FillOverview();
  // Chooses the trips that start from `first` to `last` in the list.
  void ChooseDays(LocalDate first, LocalDate last);
  // Every trip of the calendar's span, or the chosen ones: lines for a few, heat for many.
  void ShowAllOnMap();
  void ShowFault(const LibraryFault& fault);

  UserDialogs& dialogs_;
  Feedback& feedback_;
  Library library_;
  bool open_ = false;
  std::vector<LibraryTrip> trips_;
  std::vector<std::pair<LoggerFormat, QPushButton*>> exportButtons_;  // in the table's order
  std::function<bool()> mapFollows_;
  LocalDate today_;
};

}  // namespace kv
