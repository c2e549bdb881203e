// The Geotag Photos window: photos or folders chosen by the user, each planned against every
// trip of the library and listed with a thumbnail, its camera time, the UTC time used and the
// result or the reason it stays untagged. The zone, the clock offset and "Set the clock from a
// photo..." plan the list again at once, from what was read; Write plans each photo again
// against the library as it is then and tags it (progress, Cancel ending after the current
// photo), and Undo puts the last run back.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "geotag/fix_set.h"
#include "geotag/geotag_plan.h"
#include "shell/map_windows.h"
#include "trips/trip_set.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace kv {

class Feedback;
class UserDialogs;

class GeotagWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GeotagWindow(UserDialogs& dialogs, QWidget* parent = nullptr);
  // The program's stop (a confirmed quit) ends a run of Write after its current batch.
  void StopWith(const Feedback& quitting) { quitting_ = &quitting; }

  // Reads the photos of `paths` (files, or folders with their subfolders) into the list.
  void AddPaths(const QStringList& paths);
  // Plans every photo again with the zone and offset shown.
  void Replan();
  // Tags the photos the list shows as tagged; then reads them again.
  void WritePhotos();
  // Undoes the last run that wrote, after a question.
  void UndoLastRun();
  // The clock offset that makes `photo` show `shown` ("YYYY-MM-DDTHH:MM:SS"); false when the
  // photo has no time or the text is no time, told to the user.
  bool SetClockFromPhoto(const QString& photo, const QString& shown);

  const std::vector<PhotoPlan>& Plans() const { return plans_; }

  // The library's trips the photos to tag fall in (by identity, not number), in the library's
  // order; false (told) when the library cannot be read.
  bool TripsOfPhotos(TripSet* set);
  // The photos to tag where they would be tagged.
  std::vector<PhotoMarker> PhotoMarkers() const;

  QTableWidget* PhotoTable;
  QComboBox* ComboZone;
  QSpinBox* SpinOffset;
  QPushButton* ButtonAddPhotos;
  QPushButton* ButtonAddFolder;
  QPushButton* ButtonClockPhoto;
  QPushButton* ButtonShowOnMap;
  QPushButton* ButtonWrite;
  QPushButton* ButtonUndo;
  QPushButton* ButtonCancel;
  QProgressBar* Progress;
  QLabel* LabelSummary;
  QLabel* LabelZoneHint;  // the camera's zone or clock is probably off

 signals:
  // "Show on map": the trips the photos fall in, to be drawn on the Library Map.
  void ShowOnMapRequested(const kv::TripSet& set, const std::vector<kv::PhotoMarker>& photos);

 protected:
  // While photos are read or written the window stays: Cancel ends the work first.
  void closeEvent(QCloseEvent* event) override;

 private:
  GeotagOptions Options() const;
  void LoadFixes();
  void ShowRow(int row);
  void ShowSummary();
  // The zones of the units the library knows, among the choices after the track's.
  void AddUnitZones();
  // Says so when most photos fall between trips, with the offset that would place most.
  void ShowZoneHint();
  // Runs `step` for 0..count-1 with the progress bar and Cancel; false when cancelled.
  bool WithProgress(int count, const std::function<void(int)>& step);
  void ChooseClockPhoto();
  // What tells that the program is quitting.
  const Feedback& Quitting() const;
  // The photos the map shows: those just written and those the list would tag.
  std::vector<const PhotoPlan*> MapPlans() const;

  UserDialogs& dialogs_;
  FixSet fixes_;
  std::vector<PhotoPlan> plans_;
  const Feedback* quitting_ = nullptr;
  std::vector<PhotoPlan> written_;  // as planned when written, since the last Undo
  QString lastWrite_;               // what the last Write did, until the list is planned again
  bool cancelled_ = false;
  bool busy_ = false;
};

}  // namespace kv
