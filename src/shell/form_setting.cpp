/*
 * Builds the modal Setting dialog: a validated user name field, and fixed lists for the logger
 * interval, minimum speed, language, time zone and distance unit. Each list starts with no
 * selection. Prepare fills the lists and name from DeviceState before each showing. The Save
 * button turns the selections into a SettingsChoice, where an unselected list becomes an empty
 * optional. It hands that choice to SaveSettings, refreshes the name panel if the stored name
 * changed, and closes the dialog.
 */
#include "shell/form_setting.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "link/string_table.h"
#include "protocol/settings_save.h"
#include "shell/form_main.h"

namespace kv {
namespace {

// Index 0 is -24 half-hours, shown as GMT- 12:00. Index 50 is +26, shown as GMT+13:00. That gives
// 51 entries.
constexpr int kTimeZoneOffset = 24;  // list index = half-hours + 24
constexpr int kTimeZoneCount = 51;
constexpr int kTextKmh = 1117;
constexpr int kTextMph = 1118;
constexpr int kTextSetting = 2008;

// Both ends are included: Numbers(0, 15) gives 16 items, and an item's index equals its value.
QStringList Numbers(int first, int last) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << QString::number(i);
  return items;
}

// An index outside the list clears the selection instead of picking an item. Example: a logger
// interval of 20 in the 16-item list leaves it blank.
void Select(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

}  // namespace

// Takes half-hours. For -7 the magnitude is 7: 7/2 = 3 is padded to "03", and 7%2 = 1 gives "30",
// so the result is "GMT- 03:30".
QString TFormSetting::TimeZoneText(int value) {
  int magnitude = value < 0 ? -value : value;
  return QStringLiteral("GMT%1 %2:%3")
      .arg(value < 0 ? '-' : '+')
      .arg(magnitude / 2, 2, 10, QLatin1Char('0'))
      .arg(magnitude % 2 ? QStringLiteral("30") : QStringLiteral("00"));
}

// No selection (-1) becomes an empty optional; otherwise the index itself is the value.
std::optional<int> TFormSetting::Selection(const QComboBox* list) {
  const int index = list->currentIndex();
  if (index < 0) return std::nullopt;
  return index;
}

QComboBox* TFormSetting::MakeList(const QString& name, const QStringList& items) {
  auto* list = new QComboBox(this);
  list->setObjectName(name);
  // Only the items are offered: a typed value could be one the unit cannot take.
  list->setEditable(false);
  list->addItems(items);
  list->setCurrentIndex(-1);
  return list;
}

TFormSetting::TFormSetting(TFormMain& main)
    : QDialog(&main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), main_(main) {
  setObjectName("FormSetting");
  setWindowTitle(tr("Setting"));

  GroupBoxUserName = new QGroupBox(tr("User Name"), this);
  GroupBoxUserName->setObjectName("GroupBoxUserName");
  EditUserName = new QLineEdit(GroupBoxUserName);
  EditUserName->setObjectName("EditUserName");
  EditUserName->setMaxLength(static_cast<int>(kMaxUserNameChars));  // UTF-16 code units
  // Control characters have no place in a name the unit shows and the exports write.
  EditUserName->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[^\\x{0}-\\x{1F}\\x{7F}-\\x{9F}]*")), EditUserName));
  // Shown only once the typed name reaches the length limit; see EditUserNameChange.
  LabelUserNameLimit =
      new QLabel(QString::fromStdString(LoadText(kTextUserNameTooLong)), GroupBoxUserName);
  LabelUserNameLimit->setObjectName("LabelUserNameLimit");
  LabelUserNameLimit->setWordWrap(true);
  LabelUserNameLimit->hide();
  auto* nameColumn = new QVBoxLayout(GroupBoxUserName);
  nameColumn->addWidget(EditUserName);
  nameColumn->addWidget(LabelUserNameLimit);

  GroupBoxDataLogger = new QGroupBox(tr("Data Logger"), this);
  GroupBoxDataLogger->setObjectName("GroupBoxDataLogger");
  LabelLogInterval = new QLabel(tr("Interval"), GroupBoxDataLogger);
  LabelLogInterval->setObjectName("LabelLogInterval");
  LabelIntervalUnit = new QLabel(tr("(sec)"), GroupBoxDataLogger);
  LabelIntervalUnit->setObjectName("LabelIntervalUnit");
  // Items 0 to 15 seconds; Prepare and Save rely on the index being the value.
  ComboBoxLogInterval = MakeList("ComboBoxLogInterval", Numbers(0, 15));
  LabelLogMinimunSpeed = new QLabel(tr("Minimun Speed"), GroupBoxDataLogger);
  LabelLogMinimunSpeed->setObjectName("LabelLogMinimunSpeed");
  LabelSpeedUnit = new QLabel(tr("(km/h)"), GroupBoxDataLogger);
  LabelSpeedUnit->setObjectName("LabelSpeedUnit");
  ComboBoxLogMinimunSpeed = MakeList("ComboBoxLogMinimunSpeed", Numbers(0, 15));
  auto* logger = new QGridLayout(GroupBoxDataLogger);
  logger->addWidget(LabelLogInterval, 0, 0);
  logger->addWidget(ComboBoxLogInterval, 0, 1);
  logger->addWidget(LabelIntervalUnit, 0, 2);
  logger->addWidget(LabelLogMinimunSpeed, 1, 0);
  logger->addWidget(ComboBoxLogMinimunSpeed, 1, 1);
  logger->addWidget(LabelSpeedUnit, 1, 2);
  logger->setColumnStretch(1, 1);

  auto* groupBox2 = new QGroupBox(this);
  groupBox2->setObjectName("GroupBox2");
  GroupBoxLanguage = new QGroupBox(tr("Language"), groupBox2);
  GroupBoxLanguage->setObjectName("GroupBoxLanguage");
  ComboBoxLanguage =
      MakeList("ComboBoxLanguage",
               {QStringLiteral("English"), QStringLiteral("繁體中文"), QStringLiteral("简体中文"),
                QStringLiteral("日本語"), QStringLiteral("Français"), QStringLiteral("Deutsch"),
                QStringLiteral("Nederlands"), QStringLiteral("Italiano"),
                QStringLiteral("Pусский"),  // the unit's own spelling, with a Latin capital P
                QStringLiteral("español")});
  (new QHBoxLayout(GroupBoxLanguage))->addWidget(ComboBoxLanguage);
  GroupBoxTimeZone = new QGroupBox(tr("Time Zone"), groupBox2);
  GroupBoxTimeZone->setObjectName("GroupBoxTimeZone");
  QStringList zones;
  // Labels run from -24 to +26 half-hours.
  for (int i = 0; i < kTimeZoneCount; ++i) zones << TimeZoneText(i - kTimeZoneOffset);
  ComboBoxTimeZone = MakeList("ComboBoxTimeZone", zones);
  (new QHBoxLayout(GroupBoxTimeZone))->addWidget(ComboBoxTimeZone);
  LabelUnit = new QLabel(tr("Unit"), groupBox2);
  LabelUnit->setObjectName("LabelUnit");
  ComboBoxUnit = MakeList("ComboBoxUnit", {QStringLiteral("KM"), QStringLiteral("MILE")});
  auto* unitRow = new QHBoxLayout;
  unitRow->addWidget(LabelUnit);
  unitRow->addWidget(ComboBoxUnit, 1);
  auto* right = new QVBoxLayout(groupBox2);
  right->addWidget(GroupBoxLanguage);
  right->addWidget(GroupBoxTimeZone);
  right->addLayout(unitRow);

  ButtonSaveSetting = new QPushButton(tr("Save to KV-70"), this);
  ButtonSaveSetting->setObjectName("ButtonSaveSetting");
  ButtonSaveSetting->setIcon(QIcon(QStringLiteral(":/icons/save.svg")));
  ButtonSaveSetting->setDefault(true);

  auto* left = new QVBoxLayout;
  left->addWidget(GroupBoxUserName);
  left->addWidget(GroupBoxDataLogger);
  left->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addWidget(groupBox2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(ButtonSaveSetting, 0, Qt::AlignRight);

  for (QComboBox* list : {ComboBoxLogInterval, ComboBoxLogMinimunSpeed, ComboBoxLanguage,
                          ComboBoxTimeZone, ComboBoxUnit}) {
    QFont font = list->font();
    font.setPixelSize(15);
    list->setFont(font);
  }
  QFont editFont = EditUserName->font();
  editFont.setPixelSize(15);
  EditUserName->setFont(editFont);

  connect(ComboBoxUnit, &QComboBox::currentTextChanged, this, &TFormSetting::ComboBoxUnitChange);
  connect(ButtonSaveSetting, &QPushButton::clicked, this, &TFormSetting::ButtonSaveSettingClick);
  connect(EditUserName, &QLineEdit::textChanged, this, &TFormSetting::EditUserNameChange);
  // The dialog is fixed in size, at least 454 by 291 pixels, or larger if its content needs it.
  setFixedSize(sizeHint().expandedTo(QSize(454, 291)));
}

// Called before each exec.
void TFormSetting::Prepare() {
  DeviceState& state = main_.State();
  const QList<QComboBox*> lists = {ComboBoxLanguage, ComboBoxTimeZone, ComboBoxUnit,
                                   ComboBoxLogInterval, ComboBoxLogMinimunSpeed};
  // Only what the unit reported is shown: a list the unit said nothing about has no selection,
  // and saving then asks the unit again rather than sending a value it never gave.
  if (state.linked && state.reported.settings) {
    const DeviceSettings& settings = state.settings;
    Select(ComboBoxLanguage, settings.language);
    // The unit's half-hour offset becomes a list index, e.g. -10 selects index 14.
    Select(ComboBoxTimeZone, settings.timeZone + kTimeZoneOffset);
    Select(ComboBoxUnit, settings.distanceUnit);
    Select(ComboBoxLogInterval, settings.logInterval);
    Select(ComboBoxLogMinimunSpeed, settings.logMinSpeed);
  } else {
    for (QComboBox* list : lists) list->setCurrentIndex(-1);
  }
  // While disconnected the name field keeps whatever it last showed, although the lists above were
  // cleared.
  if (state.linked) {
    EditUserName->setPlaceholderText(
        state.reported.info ? QString() : QString::fromStdString(LoadText(kTextNotReported)));
    if (state.reported.info) {
      EditUserName->setText(QString::fromStdString(UserNameText(state.userName)));
    } else {
      EditUserName->clear();
    }
  }
  // Saving is offered only while a unit is linked.
  ButtonSaveSetting->setEnabled(state.linked);
  QRect frame = main_.geometry();
  move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
  setWindowTitle(QString::fromStdString(LoadText(kTextSetting)));
  // Brings the speed label in line with the unit just selected.
  ComboBoxUnitChange();
}

void TFormSetting::ComboBoxUnitChange() {
  std::optional<int> unit = Selection(ComboBoxUnit);
  // Only the first item, KM, gives km/h; MILE and no selection both give the mph text.
  int text = unit && *unit == 0 ? kTextKmh : kTextMph;
  LabelSpeedUnit->setText("(" + QString::fromStdString(LoadText(text)) + ")");
}

void TFormSetting::EditUserNameChange() {
  // Compares the length with the limit, so the note appears exactly when no more characters fit.
  LabelUserNameLimit->setVisible(EditUserName->text().size() >= EditUserName->maxLength());
}

void TFormSetting::ButtonSaveSettingClick() {
  SettingsChoice choice;
  choice.language = Selection(ComboBoxLanguage);
  // Turns the list index back into half-hours, the reverse of Prepare; with no selection timeZone
  // stays unset.
  if (auto zone = Selection(ComboBoxTimeZone)) choice.timeZone = *zone - kTimeZoneOffset;
  choice.distanceUnit = Selection(ComboBoxUnit);
  choice.logInterval = Selection(ComboBoxLogInterval);
  choice.logMinSpeed = Selection(ComboBoxLogMinimunSpeed);
  DeviceState& state = main_.State();
  UserNameField before = state.userName;
  // A name the unit did not report and the user did not type is left as the unit has it.
  std::optional<std::string> name = EditUserName->text().toStdString();
  // When the unit did report a name, even an empty field is sent, so clearing the name is
  // possible.
  if (!state.reported.info && name->empty()) name.reset();
  // After saving, the open map windows that show units redo their page set-up.
  SaveSettings(state, choice, name, main_.Feedback(), [this] { main_.ReapplyMapPages(); });
  // The status panel changes only if SaveSettings actually changed the stored name.
  if (state.userName != before) main_.SetStatusPanel(0, EditUserName->text());
  // The dialog closes whatever the outcome; SaveSettings does its own reporting through Feedback.
  accept();
}

}  // namespace kv
