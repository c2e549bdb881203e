// The settings dialog on the simulated unit: what it shows, the exact bytes it saves, and a
// list left without a selection.
#include "shell/settings_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

// Opens the dialog with the Setting command and runs `inside` once it is shown.
void WithSettingDialog(MainWindow& window, const std::function<void(SettingsDialog&)>& inside) {
  // A zero-delay timer only fires once onSettings has entered the dialog's modal loop, so `ran`
  // stays false if the dialog never opened.
  bool ran = false;
  QTimer::singleShot(0, &window, [&] {
    ran = true;
    inside(*window.SettingsWindow());
    // Saving closes the dialog itself, so reject is called only when `inside` left it open.
    if (window.SettingsWindow()->isVisible()) window.SettingsWindow()->reject();
  });
  window.onSettings();
  EXPECT_TRUE(ran);
}

// The argument counts half hours from GMT: 16 is 8 hours and -1 is half an hour behind; -24 to 26
// are the 51 entries the unconnected dialog lists.
TEST(SettingDialogTest, TimeZoneItemsFollowOneRule) {
  EXPECT_EQ(SettingsDialog::TimeZoneText(-24), "GMT- 12:00");
  EXPECT_EQ(SettingsDialog::TimeZoneText(-1), "GMT- 00:30");
  EXPECT_EQ(SettingsDialog::TimeZoneText(0), "GMT+ 00:00");
  EXPECT_EQ(SettingsDialog::TimeZoneText(16), "GMT+ 08:00");
  EXPECT_EQ(SettingsDialog::TimeZoneText(26), "GMT+ 13:00");
}

// Without a unit every list has no selection and Save stays disabled; the speed label then reads
// (MPH).
TEST(SettingDialogTest, NotConnectedShowsEmptyListsAndNoSave) {
  ShellSession s;
  WithSettingDialog(*s.window, [](SettingsDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Setting");
    for (QComboBox* list :
         {d.languageCombo, d.timeZoneCombo, d.unitCombo, d.intervalCombo, d.minSpeedCombo}) {
      EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
      EXPECT_FALSE(SettingsDialog::Selection(list).has_value());
    }
    EXPECT_EQ(d.speedUnitLabel->text(), "(MPH)");
    EXPECT_FALSE(d.saveButton->isEnabled());
    EXPECT_EQ(d.timeZoneCombo->count(), 51);
    EXPECT_EQ(d.languageCombo->itemText(8),
              QString::fromUtf8("P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"));
  });
}

TEST(SettingDialogTest, SavesTheExactSettingsBytesAndLeavesTheNameAlone) {
  ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  s.sim.ClearRequests();
  // Index 40 leaves the time zone at 16, the GMT+ 08:00 it already shows, as the expected settings
  // after the save confirm.
  WithSettingDialog(*s.window, [&](SettingsDialog& d) {
    EXPECT_EQ(d.userNameEdit->text(), "USER");
    // The current name is selected, so that typing replaces it.
    EXPECT_EQ(d.userNameEdit->selectedText(), "USER");
    EXPECT_EQ(d.focusWidget(), d.userNameEdit);
    EXPECT_EQ(d.timeZoneCombo->currentText(), "GMT+ 08:00");
    EXPECT_EQ(d.speedUnitLabel->text(), "(km/h)");
    d.languageCombo->setCurrentIndex(2);
    d.timeZoneCombo->setCurrentIndex(40);
    d.unitCombo->setCurrentIndex(1);
    // Choosing the second unit switches the speed label from km/h to MPH at once, before anything
    // is saved.
    EXPECT_EQ(d.speedUnitLabel->text(), "(MPH)");
    d.intervalCombo->setCurrentIndex(10);
    d.minSpeedCombo->setCurrentIndex(3);
    d.saveButton->click();
    EXPECT_FALSE(d.isVisible());
  });
  // The unchanged name USER sends no name request, so this settings write is the only request
  // after ClearRequests.
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{
                                  {PID_SET_SETTINGS, 0x02, 0x10, 0x01, 0xA3, 0x00, 0x00, 0xFF}}));
  EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully saved"});
  EXPECT_EQ(s.window->State().settings, (DeviceSettings{2, 16, 1, 10, 3}));
}

TEST(SettingDialogTest, NewNameIsSentAndShownInTheStatusBar) {
  ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  s.sim.ClearRequests();
  WithSettingDialog(*s.window, [&](SettingsDialog& d) {
    d.userNameEdit->setText("Ann");
    d.saveButton->click();
  });
  const auto requests = s.sim.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // "Ann" as two bytes per letter, low byte first, after the request id, padded with zeros to 17
  // bytes.
  std::vector<uint8_t> name = {PID_SET_USER_NAME, 0x41, 0, 0x6E, 0, 0x6E, 0};
  name.resize(17, 0);
  EXPECT_EQ(requests[1], name);
  EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully saved"});
  // The status bar's first panel takes the new name only after the unit accepted it.
  EXPECT_EQ(s.window->StatusPanelText(0), "Ann");
}

// The lists take no typed text; a list left without a selection keeps the unit's value.
TEST(SettingDialogTest, ListWithoutASelectionKeepsTheUnitsValue) {
  ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  const DeviceSettings before = s.window->State().settings;  // {0, 16, 0, 5, 3}
  s.sim.ClearRequests();
  WithSettingDialog(*s.window, [&](SettingsDialog& d) {
    // Index -1 clears the interval list, so the save keeps the unit's interval 5 while only
    // logMinSpeed becomes 7, both in the window's state and in the unit.
    d.intervalCombo->setCurrentIndex(-1);
    EXPECT_FALSE(SettingsDialog::Selection(d.intervalCombo).has_value());
    d.minSpeedCombo->setCurrentIndex(7);
    d.saveButton->click();
  });
  DeviceSettings expected = before;
  expected.logMinSpeed = 7;
  EXPECT_EQ(s.window->State().settings, expected);
  EXPECT_EQ(s.sim.Settings(), expected);
}

}  // namespace
}  // namespace kv
