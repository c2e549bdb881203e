// The settings dialog on the simulated unit: what it shows, the exact bytes it saves, and a
// list left without a selection.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "shell/form_setting.h"
#include "shell_fixture.h"

namespace kv {
namespace {

using testing::ShellSession;

// Opens the dialog with the Setting command and runs `inside` once it is shown.
void WithSettingDialog(TFormMain& window, const std::function<void(TFormSetting&)>& inside) {
  bool ran = false;
  QTimer::singleShot(0, &window, [&] {
    ran = true;
    inside(*window.FormSetting());
    if (window.FormSetting()->isVisible()) window.FormSetting()->reject();
  });
  window.PDMenuSettingClick();
  EXPECT_TRUE(ran);
}

TEST(SettingDialogTest, TimeZoneItemsFollowOneRule) {
  EXPECT_EQ(TFormSetting::TimeZoneText(-24), "GMT- 12:00");
  EXPECT_EQ(TFormSetting::TimeZoneText(-1), "GMT- 00:30");
  EXPECT_EQ(TFormSetting::TimeZoneText(0), "GMT+ 00:00");
  EXPECT_EQ(TFormSetting::TimeZoneText(16), "GMT+ 08:00");
  EXPECT_EQ(TFormSetting::TimeZoneText(26), "GMT+ 13:00");
}

TEST(SettingDialogTest, NotConnectedShowsEmptyListsAndNoSave) {
  ShellSession s;
  WithSettingDialog(*s.window, [](TFormSetting& d) {
    EXPECT_EQ(d.windowTitle(), "Setting");
    for (QComboBox* list : {d.ComboBoxLanguage, d.ComboBoxTimeZone, d.ComboBoxUnit,
                            d.ComboBoxLogInterval, d.ComboBoxLogMinimunSpeed}) {
      EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
      EXPECT_FALSE(TFormSetting::Selection(list).has_value());
    }
    EXPECT_EQ(d.LabelSpeedUnit->text(), "(MPH)");
    EXPECT_FALSE(d.ButtonSaveSetting->isEnabled());
    EXPECT_EQ(d.ComboBoxTimeZone->count(), 51);
    EXPECT_EQ(d.ComboBoxLanguage->itemText(8),
              QString::fromUtf8("P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"));
  });
}

TEST(SettingDialogTest, SavesTheExactSettingsBytesAndLeavesTheNameAlone) {
  ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  s.sim.ClearRequests();
  WithSettingDialog(*s.window, [&](TFormSetting& d) {
    EXPECT_EQ(d.EditUserName->text(), "USER");
    EXPECT_EQ(d.ComboBoxTimeZone->currentText(), "GMT+ 08:00");
    EXPECT_EQ(d.LabelSpeedUnit->text(), "(km/h)");
    d.ComboBoxLanguage->setCurrentIndex(2);
    d.ComboBoxTimeZone->setCurrentIndex(40);
    d.ComboBoxUnit->setCurrentIndex(1);
    EXPECT_EQ(d.LabelSpeedUnit->text(), "(MPH)");
    d.ComboBoxLogInterval->setCurrentIndex(10);
    d.ComboBoxLogMinimunSpeed->setCurrentIndex(3);
    d.ButtonSaveSetting->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(s.sim.Requests(), (std::vector<std::vector<uint8_t>>{
                                  {PID_SET_SETTINGS, 0x02, 0x10, 0x01, 0xA3, 0x00, 0x00, 0xFF}}));
  EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully saved"});
  EXPECT_EQ(s.window->State().settings, (DeviceSettings{2, 16, 1, 10, 3}));
}

TEST(SettingDialogTest, NewNameIsSentAndShownInTheStatusBar) {
  ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  s.sim.ClearRequests();
  WithSettingDialog(*s.window, [&](TFormSetting& d) {
    d.EditUserName->setText("Ann");
    d.ButtonSaveSetting->click();
  });
  const auto requests = s.sim.Requests();
  ASSERT_EQ(requests.size(), 2u);
  std::vector<uint8_t> name = {PID_SET_USER_NAME, 0x41, 0, 0x6E, 0, 0x6E, 0};
  name.resize(17, 0);
  EXPECT_EQ(requests[1], name);
  EXPECT_EQ(s.dialogs.messages, QStringList{"Successfully saved"});
  EXPECT_EQ(s.window->StatusPanelText(0), "Ann");
}

// The lists take no typed text; a list left without a selection keeps the unit's value.
TEST(SettingDialogTest, ListWithoutASelectionKeepsTheUnitsValue) {
  ShellSession s;
  ASSERT_TRUE(s.ConnectUnit());
  const DeviceSettings before = s.window->State().settings;  // {0, 16, 0, 5, 3}
  s.sim.ClearRequests();
  WithSettingDialog(*s.window, [&](TFormSetting& d) {
    d.ComboBoxLogInterval->setCurrentIndex(-1);
    EXPECT_FALSE(TFormSetting::Selection(d.ComboBoxLogInterval).has_value());
    d.ComboBoxLogMinimunSpeed->setCurrentIndex(7);
    d.ButtonSaveSetting->click();
  });
  DeviceSettings expected = before;
  expected.logMinSpeed = 7;
  EXPECT_EQ(s.window->State().settings, expected);
  EXPECT_EQ(s.sim.Settings(), expected);
}

}  // namespace
}  // namespace kv
