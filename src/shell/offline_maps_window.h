// Window > Offline Maps…: the offline maps the user added, each with its area, zoom levels,
// size and attribution, with Add (offline_map_command.h) and Remove (after a question). A
// change is announced at once (MapsChanged), so that open map windows name the maps anew.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kv {

class Feedback;
class UserDialogs;

class OfflineMapsWindow : public QDialog {
  Q_OBJECT

 public:
  OfflineMapsWindow(QWidget* parent, UserDialogs& dialogs, const Feedback& feedback);

  // Lists the maps of the store in force again.
  void Refresh();

 signals:
  // A map was added, replaced or removed.
  void MapsChanged();

 private:
  void Add();
  void Remove();

  UserDialogs& dialogs_;
  const Feedback& feedback_;
  QTableWidget* table_;
  QLabel* problem_;  // why the store cannot be read, when it cannot
  QPushButton* removeButton_;
  std::vector<int64_t> ids_;  // the listed maps' ids, by row
};

}  // namespace kv
