// The settings dialog: the unit's user name, data-logger interval and minimum speed,
// language, time zone and distance unit, saved with "Save to KV-70". Created once at start
// and shown modally by the Setting command.
#pragma once

#include <QDialog>
#include <QStringList>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class MainWindow;

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SettingsDialog(MainWindow& main);

  // Fills the dialog from the unit (connected) or empties the lists (not connected), centres
  // it over the main window and sets its caption; onSettings then shows it modally.
  void Prepare();

  // The list's selection; none when no item is selected (the lists take no typed text).
  static std::optional<int> Selection(const QComboBox* list);

  // The time-zone item text of `value` half-hours from UTC ("GMT+ 08:00", "GMT- 00:30").
  static QString TimeZoneText(int value);
  // The language list's items by the unit's language number (0-9), in their own languages.
  static QStringList LanguageNames();
  // The distance-unit list's items: KM, MILE.
  static QStringList DistanceUnitNames();

  QGroupBox* userNameGroup;
  QLineEdit* userNameEdit;
  QLabel* userNameLimitLabel;  // shown once the name has its 7 UTF-16 code units
  QGroupBox* loggerGroup;
  QLabel* intervalLabel;
  QLabel* intervalUnitLabel;
  QComboBox* intervalCombo;
  QLabel* minSpeedLabel;
  QLabel* speedUnitLabel;
  QComboBox* minSpeedCombo;
  QGroupBox* languageGroup;
  QComboBox* languageCombo;
  QGroupBox* timeZoneGroup;
  QComboBox* timeZoneCombo;
  QGroupBox* unitGroup;
  QLabel* unitLabel;
  QComboBox* unitCombo;
  QPushButton* saveButton;
  QPushButton* cancelButton;

 public slots:
  void onUnitChanged();
  void onSave();
  void onUserNameChanged();

 private:
  QComboBox* MakeList(const QString& name, const QStringList& items);
  MainWindow& main_;
};

}  // namespace kv
