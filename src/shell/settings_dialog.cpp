#include "shell/settings_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "link/string_table.h"
#include "protocol/settings_save.h"
#include "shell/main_window.h"

namespace kv {
namespace {

constexpr int kTimeZoneOffset = 24;  // list index = half-hours + 24
constexpr int kTimeZoneCount = 51;

QString Text(int id) { return QString::fromStdString(LoadText(id)); }

// "(km/h)" or "(MPH)".
QString SpeedUnitCaption(bool miles) {
  return "(" + QString::fromStdString(UnitText(UnitWord::Speed, miles)) + ")";
}

QStringList Numbers(int first, int last) {
  QStringList items;
  for (int i = first; i <= last; ++i) items << QString::number(i);
  return items;
}

void Select(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

}  // namespace

QString SettingsDialog::TimeZoneText(int value) {
  int magnitude = value < 0 ? -value : value;
  return QStringLiteral("GMT%1 %2:%3")
      .arg(value < 0 ? '-' : '+')
      .arg(magnitude / 2, 2, 10, QLatin1Char('0'))
      .arg(magnitude % 2 ? QStringLiteral("30") : QStringLiteral("00"));
}

QStringList SettingsDialog::LanguageNames() {
  return {QStringLiteral("English"),    QStringLiteral("繁體中文"), QStringLiteral("简体中文"),
          QStringLiteral("日本語"),     QStringLiteral("Français"), QStringLiteral("Deutsch"),
          QStringLiteral("Nederlands"), QStringLiteral("Italiano"),
          QStringLiteral("Pусский"),  // the unit's own spelling, with a Latin capital P
          QStringLiteral("español")};
}

QStringList SettingsDialog::DistanceUnitNames() { return {tr("km"), tr("miles")}; }

std::optional<int> SettingsDialog::Selection(const QComboBox* list) {
  const int index = list->currentIndex();
  if (index < 0) return std::nullopt;
  return index;
}

QComboBox* SettingsDialog::MakeList(const QString& name, const QStringList& items) {
  auto* list = new QComboBox(this);
  list->setObjectName(name);
  // Only the items are offered: a typed value could be one the unit cannot take.
  list->setEditable(false);
  list->addItems(items);
  list->setCurrentIndex(-1);
  return list;
}

SettingsDialog::SettingsDialog(MainWindow& main)
    : QDialog(&main, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), main_(main) {
  setObjectName("SettingsDialog");
  setWindowTitle(Text(kTextSetting));

  userNameGroup = new QGroupBox(tr("User Name"), this);
  userNameGroup->setObjectName("userNameGroup");
  userNameEdit = new QLineEdit(userNameGroup);
  userNameEdit->setObjectName("userNameEdit");
  userNameEdit->setMaxLength(static_cast<int>(kMaxUserNameChars));  // UTF-16 code units
  // Control characters have no place in a name the unit shows and the exports write.
  userNameEdit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[^\\x{0}-\\x{1F}\\x{7F}-\\x{9F}]*")), userNameEdit));
  userNameLimitLabel = new QLabel(tr("The user name takes at most 7 characters."), userNameGroup);
  userNameLimitLabel->setObjectName("userNameLimitLabel");
  userNameLimitLabel->setWordWrap(true);
  // The note's line is kept while it is hidden: the dialog has a fixed size, and a note
  // shown later would otherwise be squeezed over the name.
  QSizePolicy notePolicy = userNameLimitLabel->sizePolicy();
  notePolicy.setRetainSizeWhenHidden(true);
  userNameLimitLabel->setSizePolicy(notePolicy);
  userNameLimitLabel->hide();
  auto* nameColumn = new QVBoxLayout(userNameGroup);
  nameColumn->addWidget(userNameEdit);
  nameColumn->addWidget(userNameLimitLabel);

  loggerGroup = new QGroupBox(Text(kTextDataLogger), this);
  loggerGroup->setObjectName("loggerGroup");
  intervalLabel = new QLabel(tr("Interval"), loggerGroup);
  intervalLabel->setObjectName("intervalLabel");
  intervalUnitLabel = new QLabel(tr("(sec)"), loggerGroup);
  intervalUnitLabel->setObjectName("intervalUnitLabel");
  intervalCombo = MakeList("intervalCombo", Numbers(0, 15));
  minSpeedLabel = new QLabel(tr("Minimum Speed"), loggerGroup);
  minSpeedLabel->setObjectName("minSpeedLabel");
  speedUnitLabel = new QLabel(SpeedUnitCaption(false), loggerGroup);
  speedUnitLabel->setObjectName("speedUnitLabel");
  minSpeedCombo = MakeList("minSpeedCombo", Numbers(0, 15));
  auto* logger = new QGridLayout(loggerGroup);
  logger->addWidget(intervalLabel, 0, 0);
  logger->addWidget(intervalCombo, 0, 1);
  logger->addWidget(intervalUnitLabel, 0, 2);
  logger->addWidget(minSpeedLabel, 1, 0);
  logger->addWidget(minSpeedCombo, 1, 1);
  logger->addWidget(speedUnitLabel, 1, 2);
  logger->setColumnStretch(1, 1);

  languageGroup = new QGroupBox(Text(kTextLabelLanguage), this);
  languageGroup->setObjectName("languageGroup");
  languageCombo = MakeList("languageCombo", LanguageNames());
  (new QHBoxLayout(languageGroup))->addWidget(languageCombo);
  timeZoneGroup = new QGroupBox(tr("Time Zone"), this);
  timeZoneGroup->setObjectName("timeZoneGroup");
  QStringList zones;
  for (int i = 0; i < kTimeZoneCount; ++i) zones << TimeZoneText(i - kTimeZoneOffset);
  timeZoneCombo = MakeList("timeZoneCombo", zones);
  (new QHBoxLayout(timeZoneGroup))->addWidget(timeZoneCombo);
  unitGroup = new QGroupBox(tr("Unit"), this);
  unitGroup->setObjectName("unitGroup");
  unitLabel = new QLabel(tr("Distances in"), unitGroup);
  unitLabel->setObjectName("unitLabel");
  // Item 0 is KM, item 1 MILE, as the unit numbers them.
  unitCombo = MakeList("unitCombo", DistanceUnitNames());
  auto* unitRow = new QHBoxLayout(unitGroup);
  unitRow->addWidget(unitLabel);
  unitRow->addWidget(unitCombo, 1);

  // The speed unit changes with the distance unit; its label keeps the width of the wider
  // text so that nothing moves.
  int speedWidth = 0;
  for (bool miles : {false, true}) {
    speedWidth = std::max(speedWidth,
                          speedUnitLabel->fontMetrics().horizontalAdvance(SpeedUnitCaption(miles)));
  }
  speedUnitLabel->setMinimumWidth(speedWidth + 4);

  saveButton = new QPushButton(tr("Save to KV-70"), this);
  saveButton->setObjectName("saveButton");
  saveButton->setIcon(QIcon(QStringLiteral(":/icons/save.svg")));
  saveButton->setDefault(true);
  cancelButton = new QPushButton(tr("Cancel"), this);
  cancelButton->setObjectName("cancelButton");
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  // Two columns of group boxes whose edges line up: user name beside language, the logger
  // beside time zone and unit.
  auto* grid = new QGridLayout;
  grid->addWidget(userNameGroup, 0, 0);
  grid->addWidget(languageGroup, 0, 1);
  grid->addWidget(loggerGroup, 1, 0, 2, 1);
  grid->addWidget(timeZoneGroup, 1, 1);
  grid->addWidget(unitGroup, 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(saveButton);
  buttons->addWidget(cancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch(1);
  layout->addLayout(buttons);

  for (QComboBox* list : {intervalCombo, minSpeedCombo, languageCombo, timeZoneCombo, unitCombo}) {
    QFont font = list->font();
    font.setPixelSize(15);
    list->setFont(font);
  }
  QFont editFont = userNameEdit->font();
  editFont.setPixelSize(15);
  userNameEdit->setFont(editFont);

  connect(unitCombo, &QComboBox::currentTextChanged, this, &SettingsDialog::onUnitChanged);
  connect(saveButton, &QPushButton::clicked, this, &SettingsDialog::onSave);
  connect(userNameEdit, &QLineEdit::textChanged, this, &SettingsDialog::onUserNameChanged);
  setFixedSize(sizeHint().expandedTo(QSize(454, 291)));
}

void SettingsDialog::Prepare() {
  DeviceState& state = main_.State();
  // Only what the unit reported is shown: a list the unit said nothing about has no selection,
  // and saving then asks the unit again rather than sending a value it never gave.
  if (state.linked && state.reported.settings) {
    const DeviceSettings& settings = state.settings;
    Select(languageCombo, settings.language);
    Select(timeZoneCombo, settings.timeZone + kTimeZoneOffset);
    Select(unitCombo, settings.distanceUnit);
    Select(intervalCombo, settings.logInterval);
    Select(minSpeedCombo, settings.logMinSpeed);
  } else {
    for (QComboBox* list :
         {languageCombo, timeZoneCombo, unitCombo, intervalCombo, minSpeedCombo}) {
      list->setCurrentIndex(-1);
    }
  }
  if (state.linked) {
    userNameEdit->setPlaceholderText(
        state.reported.info ? QString() : QString::fromStdString(LoadText(kTextNotReported)));
    if (state.reported.info) {
      userNameEdit->setText(QString::fromStdString(UserNameText(state.userName)));
    } else {
      userNameEdit->clear();
    }
  }
  saveButton->setEnabled(state.linked);
  // Typing replaces the name rather than adding to it.
  userNameEdit->setFocus();
  userNameEdit->selectAll();
  QRect frame = main_.geometry();
  move(frame.left() + (frame.width() - width()) / 2, frame.top() + (frame.height() - height()) / 2);
  setWindowTitle(Text(kTextSetting));
  onUnitChanged();
}

void SettingsDialog::onUnitChanged() {
  std::optional<int> unit = Selection(unitCombo);
  speedUnitLabel->setText(SpeedUnitCaption(!(unit && *unit == 0)));
}

void SettingsDialog::onUserNameChanged() {
  userNameLimitLabel->setVisible(userNameEdit->text().size() >= userNameEdit->maxLength());
}

void SettingsDialog::onSave() {
  SettingsChoice choice;
  choice.language = Selection(languageCombo);
  if (auto zone = Selection(timeZoneCombo)) choice.timeZone = *zone - kTimeZoneOffset;
  choice.distanceUnit = Selection(unitCombo);
  choice.logInterval = Selection(intervalCombo);
  choice.logMinSpeed = Selection(minSpeedCombo);
  DeviceState& state = main_.State();
  UserNameField before = state.userName;
  // A name the unit did not report and the user did not type is left as the unit has it.
  std::optional<std::string> name = userNameEdit->text().toStdString();
  if (!state.reported.info && name->empty()) name.reset();
  SaveSettings(state, choice, name, main_.Feedback(), [this] { main_.ReapplyMapPages(); });
  if (state.userName != before) main_.SetStatusPanel(0, userNameEdit->text());
  accept();
}

}  // namespace kv
