// The settings dialog: the unit's user name, data-logger interval and minimum speed,
// language, time zone and distance unit, saved with "Save to KV-70". Created once at start
// and shown modally by the Setting command.
#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TFormMain;

class TFormSetting : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSetting(TFormMain& main);

  // Fills the dialog from the unit (connected) or empties the lists (not connected), centres
  // it over the main window and sets its caption; PDMenuSettingClick then shows it modally.
  void Prepare();

  // The list's selection; none when no item is selected (the lists take no typed text).
  static std::optional<int> Selection(const QComboBox* list);

  // The time-zone item text of `value` half-hours from UTC ("GMT+ 08:00", "GMT- 00:30").
  static QString TimeZoneText(int value);

  QGroupBox* GroupBoxUserName;
  QLineEdit* EditUserName;
  QLabel* LabelUserNameLimit;  // shown once the name has its 7 UTF-16 code units
  QGroupBox* GroupBoxDataLogger;
  QLabel* LabelLogInterval;
  QLabel* LabelIntervalUnit;
  QComboBox* ComboBoxLogInterval;
  QLabel* LabelLogMinimunSpeed;
  QLabel* LabelSpeedUnit;
  QComboBox* ComboBoxLogMinimunSpeed;
  QGroupBox* GroupBoxLanguage;
  QComboBox* ComboBoxLanguage;
  QGroupBox* GroupBoxTimeZone;
  QComboBox* ComboBoxTimeZone;
  QLabel* LabelUnit;
  QComboBox* ComboBoxUnit;
  QPushButton* ButtonSaveSetting;

 public slots:
  void ComboBoxUnitChange();
  void ButtonSaveSettingClick();
  void EditUserNameChange();

 private:
  QComboBox* MakeList(const QString& name, const QStringList& items);
  TFormMain& main_;
};

}  // namespace kv
