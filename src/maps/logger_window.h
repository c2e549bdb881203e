// The data logger window: the trips of a set of logger records listed with their figures
// beside the map. Choosing trips draws them on the map, coloured by speed or altitude, with
// their altitude and speed profiles under it; the chosen trips can be exported in every
// format of the export table. The records come in as a TripSet, from the unit's logger or from
// anywhere else, so any window that holds logger records can show them here.
#pragma once

#include <vector>

#include "maps/map_window.h"
#include "shell/map_windows.h"
#include "trips/trip_set.h"

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace kv {

class LoggerWindow : public MapWindow, public MapPageSetup {
  Q_OBJECT

 public:
  LoggerWindow(const MapHost& host, QWidget* parent = nullptr);

  // Lists the trips and hands every record to the page (now, or once it has loaded). The
  // first trip is chosen.
  void SetTrips(TripSet set);
  // Lists the trips like SetTrips and chooses every one of them.
  void ShowTrips(TripSet set);
  const TripSet& Trips() const { return set_; }
  // Draws everywhere many trips went as a heat layer (now, or once the page has loaded): `heat`
  // as HeatJson writes it, `trips` the trips' numbers and local starts ([[1,"2026-..."],...]).
  // Trips handed over later take its place.
  void ShowHeat(const QString& heat, const QString& trips);
  // Marks photos on the map (now, or once the page has loaded), replacing those marked.
  void ShowPhotos(const std::vector<PhotoMarker>& photos);

  // The chosen trips (indices into Trips().trips), in list order.
  std::vector<int> ChosenTrips() const;
  void ChooseTrips(const std::vector<int>& trips);

  // The chosen trips' records written as `format`, through the save dialog.
  bool ExportChosen(LoggerFormat format);

  // After new settings were saved: the units of the list and of the page follow.
  void ReapplyPageSetup() override;

  QTreeWidget* tripList;
  QComboBox* colourCombo;     // speed, altitude
  QPushButton* exportButton;  // a menu of the four formats

 public slots:
  // Sends the units, the trips and the choice to the page.
  void onPageLoaded();
  void onTripSelectionChanged();
  void onColourChanged();

 private:
  bool Metric() const;
  void FillList();
  void SendUnits();
  void SendTrips();

  TripSet set_;
  std::vector<PhotoMarker> photos_;
  QString heat_, heatTrips_;  // the heat layer shown in place of trips; empty: none
  bool pageReady_ = false;
};

}  // namespace kv
