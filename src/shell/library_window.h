// The Library window: every trip of the library on this computer by date with its figures;
// the chosen trips are shown on the Library Map, exported (KML, GPX, CSV), and a trip is
// deleted only after a question.
// It needs no unit: it reads the library file alone.
#pragma once

#include <QWidget>
#include <vector>

#include "library/library_export.h"
#include "library/library_trips.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kv {

class Feedback;
class UserDialogs;

class LibraryWindow : public QWidget {
  Q_OBJECT

 public:
  LibraryWindow(UserDialogs& dialogs, Feedback& feedback, QWidget* parent = nullptr);

  // Opens the library again and lists its trips; a library that cannot be used is told once
  // and leaves the list empty.
  void Reload();

  // The trips chosen in the list, in order.
  std::vector<LibraryTrip> ChosenTrips() const;
  // The open library, for reading the chosen trips' records.
  Library& Store() { return library_; }

  QTreeWidget* TripList;
  QLabel* LabelSummary;
  QPushButton* ButtonExportKML;
  QPushButton* ButtonExportGPX;
  QPushButton* ButtonExportCSV;
  QPushButton* ButtonDeleteTrip;
  QPushButton* ButtonShowOnMap;

 signals:
  // The chosen trips changed (a map beside the list draws them).
  void TripsChosen();
  // "Show on map": the chosen trips are to be drawn on the Library Map.
  void ShowOnMapRequested();

 private:
  void ExportChosen(LoggerFormat format);
  void DeleteChosen();
  void UpdateButtons();
  void ShowFault(const LibraryFault& fault);

  UserDialogs& dialogs_;
  Feedback& feedback_;
  Library library_;
  bool open_ = false;
  std::vector<LibraryTrip> trips_;
};

}  // namespace kv
