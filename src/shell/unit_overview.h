// The main window's home while a unit is connected: what the program knows about the unit
// (owner, serial number, firmware, settings, POIs, the four track slots, the data logger),
// laid out in cards behind the map windows. Each item's buttons run the main window's own
// commands, so every question they ask is still asked; a button is offered only while its
// command is. It shows only what DeviceState already holds (UnitOverviewModel); its Read
// buttons take the commands' own read path. It follows the main window's unitChanged and
// hides on disconnect. Its look is in the program's style sheet.
#pragma once

#include <QScrollArea>
#include <array>
#include <map>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace kv {

class MainWindow;
struct UnitOverviewModel;

class UnitOverview : public QScrollArea {
  Q_OBJECT

 public:
  // Lies in the main window's MDI area, under its child windows, and follows its size.
  explicit UnitOverview(MainWindow& main);

  // Shows what DeviceState holds now; hidden and emptied while no unit is connected.
  void Refresh();
  // Says on the logger's card that its records are being added to the library.
  void ShowSyncing(bool syncing);

  // A recorded or planned track slot: its summary and its commands.
  struct TrackSlotView {
    QLabel* summary = nullptr;
    QPushButton* importButton = nullptr;  // planned slots only
    QPushButton* exportButton = nullptr;  // to a raw data file
    QPushButton* deleteButton = nullptr;
  };

  QLabel* userNameValue;
  QLabel* serialNumberValue;
  QLabel* firmwareValue;
  QLabel* languageValue;
  QLabel* timeZoneValue;
  QLabel* distanceUnitValue;
  QLabel* logIntervalValue;
  QLabel* logMinSpeedValue;
  QPushButton* settingsButton;
  std::array<QLabel*, 4> poiValues;
  std::array<QPushButton*, 4> poiDeleteButtons;
  QPushButton* poiMapButton;
  QPushButton* setPoiButton;
  std::array<TrackSlotView, 2> activeSlots;
  QPushButton* readActiveButton;
  QPushButton* activeMapButton;
  QPushButton* activeExportButton;
  std::array<TrackSlotView, 2> planSlots;
  QPushButton* readPlanButton;
  QLabel* loggerRecordsValue;
  QLabel* loggerFirstValue;
  QLabel* loggerLastValue;
  QLabel* loggerMemoryValue;
  QProgressBar* loggerMemoryBar;
  QPushButton* readLoggerButton;
  QPushButton* loggerMapButton;
  QPushButton* loggerExportButton;
  QPushButton* loggerDeleteButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QGroupBox* BuildUnitCard();
  QGroupBox* BuildSettingsCard();
  QGroupBox* BuildPoiCard();
  QGroupBox* BuildTrackCard(bool planned);
  QGroupBox* BuildLoggerCard();
  // A button that runs `command` as its menu item would.
  QPushButton* CommandButton(const QByteArray& name, const QString& caption, QAction* command,
                             const QString& icon = {});
  // A button whose menu holds the main window's own items.
  QPushButton* MenuButton(const QByteArray& name, const QString& caption,
                          const std::vector<QAction*>& commands, const QString& icon = {});
  // A button that reads what a command would read first, with the main window's `read`.
  QPushButton* ReadButton(const char* name, void (MainWindow::*read)());
  // Enables a command or menu button when `applies` and one of its commands is enabled.
  void Offer(QPushButton* button, bool applies);
  // Puts the cards into as many columns as the width takes.
  void Arrange(int columns);
  void RefreshUnit(const UnitOverviewModel& unit);
  void RefreshPois(const UnitOverviewModel& unit);
  void RefreshTracks(const UnitOverviewModel& unit, bool planned);
  void RefreshLogger(const UnitOverviewModel& unit);

  MainWindow& main_;
  QWidget* content_;
  std::vector<QGroupBox*> cards_;
  std::vector<QVBoxLayout*> columns_;
  int columnCount_ = 0;
  int columnWidth_ = 0;  // of the widest card
  // The main window's commands each button runs or offers.
  std::map<const QPushButton*, std::vector<QAction*>> commands_;
};

}  // namespace kv
