#include "shell/unit_overview.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "backup/backup_texts.h"
#include "link/string_table.h"
#include "protocol/memory.h"
#include "protocol/records.h"
#include "shell/common_texts.h"
#include "shell/main_window.h"
#include "shell/resources.h"
#include "shell/settings_dialog.h"
#include "shell/unit_summary.h"

namespace kv {
namespace {

constexpr int kCardWidth = 300;  // a card is at least this wide, and as wide as its buttons
constexpr int kMargin = 16;      // around the cards and between the columns

const char* const kStyle = R"(
#UnitOverview, #UnitOverviewContent { background: transparent; }
#UnitOverview QGroupBox { background: #162a4a; }
#UnitOverview QLabel[role="caption"] { color: #9fb2cc; }
#UnitOverview QLabel[role="slot"] { color: #9fc3f0; font-weight: bold; }
#UnitOverview QLabel#userNameValue { color: #8cc2ff; font-size: 22px; font-weight: bold; }
#UnitOverview QPushButton { padding: 3px 8px; min-width: 0; }
#UnitOverview QPushButton::menu-indicator { subcontrol-position: right center; right: 4px; }
#UnitOverview QPushButton[hasMenu="true"] { padding-right: 20px; }
#UnitOverview QProgressBar { max-height: 8px; }
)";

QString Text(int id) { return QString::fromStdString(LoadText(id)); }

QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setProperty("role", "caption");
  return label;
}

QLabel* Value(const QByteArray& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// A row of buttons, flush right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}

// Caption and value, one pair a line from `line` on, in a grid of the card; the next line.
int AddRows(QGridLayout* grid, QWidget* card, int line,
            std::initializer_list<std::pair<QString, QWidget*>> rows) {
  for (const auto& [caption, value] : rows) {
    grid->addWidget(Caption(caption, card), line, 0);
    grid->addWidget(value, line++, 1);
  }
  return line;
}

QGridLayout* CardGrid(QGroupBox* card) {
  auto* grid = new QGridLayout(card);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setColumnStretch(1, 1);  // the values' column
  return grid;
}

QGroupBox* Card(const char* name, const QString& title) {
  auto* card = new QGroupBox(title);
  card->setObjectName(name);
  card->setMinimumWidth(kCardWidth);
  return card;
}

QString Coordinate(int32_t value, char positive, char negative) {
  // The hemisphere stays with its number when the line wraps.
  return QStringLiteral("%1°\u00a0%2")
      .arg(std::abs(value / 1e7), 0, 'f', 5)
      .arg(QLatin1Char(value < 0 ? negative : positive));
}

}  // namespace

UnitOverview::UnitOverview(MainWindow& main)
    : QScrollArea(main.MdiArea()->viewport()), main_(main) {
  setObjectName("UnitOverview");
  setStyleSheet(QString::fromLatin1(kStyle));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  content_ = new QWidget;
  content_->setObjectName("UnitOverviewContent");
  cards_ = {BuildUnitCard(),       BuildSettingsCard(),  BuildPoiCard(),
            BuildTrackCard(false), BuildTrackCard(true), BuildLoggerCard()};
  auto* row = new QHBoxLayout(content_);
  row->setContentsMargins(kMargin, 8, kMargin, kMargin);
  row->setSpacing(kMargin);
  for (int i = 0; i < 3; ++i) {
    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    row->addLayout(column, 1);
    columns_.push_back(column);
  }
  Arrange(3);
  setWidget(content_);
  // A layout may squeeze a button below its text (the style sheet gives every button a fixed
  // minimum): each card keeps the width its rows of buttons ask for.
  content_->ensurePolished();
  for (QGroupBox* card : cards_) {
    card->setMinimumWidth(std::max(kCardWidth, card->sizeHint().width()));
    columnWidth_ = std::max(columnWidth_, card->minimumWidth());
  }

  // Behind the child windows, as large as the area that shows them.
  QWidget* viewport = main.MdiArea()->viewport();
  viewport->installEventFilter(this);
  setGeometry(viewport->rect());
  lower();
  hide();

  // Each command of the main window ends in its handler; its message box ends a command of a
  // map window; the settings dialog ends with its closing.
  for (QAction* command : main.findChildren<QAction*>()) {
    connect(command, &QAction::triggered, this, &UnitOverview::RefreshSoon);
  }
  connect(main.SettingsWindow(), &QDialog::finished, this, &UnitOverview::RefreshSoon);
}

bool UnitOverview::eventFilter(QObject* watched, QEvent* event) {
  // The scroll area watches its content too.
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QScrollArea::eventFilter(watched, event);
}

void UnitOverview::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // n columns take n cards and n + 1 margins.
  const int fitting = (event->size().width() - kMargin) / (columnWidth_ + kMargin);
  Arrange(std::clamp(fitting, 1, 3));
}

void UnitOverview::Arrange(int columns) {
  if (columns == columnCount_) return;
  columnCount_ = columns;
  // Unit, settings | POIs, logger | recorded, planned tracks; fewer columns take them in turn.
  static constexpr int kOrder[3][6] = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 5, 3, 4}};
  static constexpr int kPerColumn[3][3] = {{6, 0, 0}, {3, 3, 0}, {2, 2, 2}};
  for (QVBoxLayout* column : columns_) {
    while (QLayoutItem* item = column->takeAt(0)) delete item;
  }
  auto* row = static_cast<QHBoxLayout*>(content_->layout());
  int next = 0;
  for (int c = 0; c < 3; ++c) {
    for (int i = 0; i < kPerColumn[columns - 1][c]; ++i) {
      columns_[c]->addWidget(cards_[kOrder[columns - 1][next++]]);
    }
    columns_[c]->addStretch(1);
    row->setStretch(c, c < columns ? 1 : 0);  // an empty column takes no room
  }
}

// ----- Building ---------------------------------------------------------------------------

QPushButton* UnitOverview::CommandButton(const QByteArray& name, const QString& caption,
                                         QAction* command, const QString& icon) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  if (!icon.isEmpty()) button->setIcon(ShellIcon(icon));
  // An item of a submenu is enabled by its submenu as it opens; the overview has checked the
  // same condition before it enabled its button.
  connect(button, &QPushButton::clicked, this, [command] {
    command->setEnabled(true);
    command->trigger();
  });
  return button;
}

QPushButton* UnitOverview::MenuButton(const QByteArray& name, const QString& caption,
                                      const std::vector<QAction*>& commands, const QString& icon) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  button->setProperty("hasMenu", true);
  if (!icon.isEmpty()) button->setIcon(ShellIcon(icon));
  auto* menu = new QMenu(button);
  for (QAction* command : commands) menu->addAction(command);
  button->setMenu(menu);
  return button;
}

QPushButton* UnitOverview::ReadButton(const char* name, void (UnitOverview::*read)()) {
  auto* button = new QPushButton(tr("Read from KV-70"));
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, read);
  return button;
}

QGroupBox* UnitOverview::BuildUnitCard() {
  QGroupBox* card = Card("unitCard", QStringLiteral("KV-70"));
  userNameValue = Value("userNameValue", card);
  serialNumberValue = Value("serialNumberValue", card);
  firmwareValue = Value("firmwareValue", card);
  QGridLayout* grid = CardGrid(card);
  grid->addWidget(userNameValue, 0, 0, 1, 2);
  AddRows(grid, card, 1,
          {{tr("Serial number"), serialNumberValue}, {tr("Firmware"), firmwareValue}});
  return card;
}

QGroupBox* UnitOverview::BuildSettingsCard() {
  QGroupBox* card = Card("settingsCard", Text(kTextLabelSettings));
  languageValue = Value("languageValue", card);
  timeZoneValue = Value("timeZoneValue", card);
  distanceUnitValue = Value("distanceUnitValue", card);
  logIntervalValue = Value("logIntervalValue", card);
  logMinSpeedValue = Value("logMinSpeedValue", card);
  settingsButton = CommandButton("settingsButton", tr("Change…"), main_.settingsAction, "settings");
  QGridLayout* grid = CardGrid(card);
  const int line = AddRows(grid, card, 0,
                           {{Text(kTextLabelLanguage), languageValue},
                            {Text(kTextLabelTimeZone), timeZoneValue},
                            {tr("Distances in"), distanceUnitValue},
                            {tr("Logging interval"), logIntervalValue},
                            {tr("Logging minimum speed"), logMinSpeedValue}});
  grid->addLayout(ButtonRow({settingsButton}), line, 0, 1, 2);
  return card;
}

QGroupBox* UnitOverview::BuildPoiCard() {
  QGroupBox* card = Card("poiCard", tr("Points of interest"));
  QGridLayout* grid = CardGrid(card);
  for (int i = 0; i < 4; ++i) {
    auto* caption = new QLabel(tr("POI %1").arg(i + 1), card);
    caption->setProperty("role", "slot");
    const QByteArray valueName = "poiValue" + QByteArray::number(i);
    poiValues[i] = Value(valueName, card);
    const QByteArray deleteName = "poiDeleteButton" + QByteArray::number(i);
    poiDeleteButtons[i] =
        CommandButton(deleteName, tr("Delete"), main_.deletePoiActions[i], "delete");
    grid->addWidget(caption, i, 0);
    grid->addWidget(poiValues[i], i, 1);
    grid->addWidget(poiDeleteButtons[i], i, 2);
  }
  poiMapButton = CommandButton("poiMapButton", tr("Show on map"), main_.viewPoiAction, "map");
  setPoiButton = CommandButton("setPoiButton", tr("Set POI…"), main_.setPoiAction, "pin");
  grid->addLayout(ButtonRow({poiMapButton, setPoiButton}), 4, 0, 1, 3);
  return card;
}

QGroupBox* UnitOverview::BuildTrackCard(bool planned) {
  QGroupBox* card = planned ? Card("planTrackCard", tr("Planned tracks"))
                            : Card("activeTrackCard", tr("Active tracks"));
  QGridLayout* grid = CardGrid(card);
  std::array<TrackSlotView, 2>& views = planned ? planSlots : activeSlots;
  for (int slot = 0; slot < 2; ++slot) {
    TrackSlotView& view = views[slot];
    const QByteArray prefix = (planned ? "planSlot" : "activeSlot") + QByteArray::number(slot);
    auto* caption = new QLabel(tr("Track %1").arg(slot + 1), card);
    caption->setProperty("role", "slot");
    view.summary = Value(prefix + "Summary", card);
    if (planned) {
      view.importButton =
          CommandButton(prefix + "ImportButton", tr("Import…"), main_.importPlanTrackActions[slot]);
    }
    view.exportButton =
        CommandButton(prefix + "ExportButton", tr("Raw data…"),
                      (planned ? main_.planTrackRawActions : main_.activeTrackRawActions)[slot]);
    view.exportButton->setToolTip(tr("Export to a raw data file"));
    view.deleteButton = CommandButton(
        prefix + "DeleteButton", tr("Delete"),
        (planned ? main_.deletePlanTrackActions : main_.deleteActiveTrackActions)[slot]);
    // The slot's name and summary, its commands under them.
    grid->addWidget(caption, 2 * slot, 0, Qt::AlignTop);
    grid->addWidget(view.summary, 2 * slot, 1);
    QHBoxLayout* commands = ButtonRow({view.exportButton, view.deleteButton});
    if (view.importButton) commands->insertWidget(1, view.importButton);
    grid->addLayout(commands, 2 * slot + 1, 0, 1, 2);
  }
  if (planned) {
    readPlanButton = ReadButton("readPlanButton", &UnitOverview::ReadPlanTracks);
    grid->addLayout(ButtonRow({readPlanButton}), 4, 0, 1, 2);
  } else {
    readActiveButton = ReadButton("readActiveButton", &UnitOverview::ReadActiveTracks);
    activeMapButton =
        CommandButton("activeMapButton", tr("Show on map"), main_.viewActiveTrackAction, "map");
    activeExportButton =
        MenuButton("activeExportButton", CommonText::tr("Export"),
                   {main_.activeTrackKmlAction, main_.activeTrackGpxAction}, "export");
    grid->addLayout(ButtonRow({readActiveButton}), 4, 0, 1, 2);
    grid->addLayout(ButtonRow({activeMapButton, activeExportButton}), 5, 0, 1, 2);
  }
  return card;
}

QGroupBox* UnitOverview::BuildLoggerCard() {
  QGroupBox* card = Card("loggerCard", tr("Data logger"));
  loggerRecordsValue = Value("loggerRecordsValue", card);
  loggerFirstValue = Value("loggerFirstValue", card);
  loggerLastValue = Value("loggerLastValue", card);
  loggerMemoryValue = Value("loggerMemoryValue", card);
  loggerMemoryBar = new QProgressBar(card);
  loggerMemoryBar->setObjectName("loggerMemoryBar");
  loggerMemoryBar->setRange(0, static_cast<int>(kMaxLoggerRecords));
  loggerMemoryBar->setTextVisible(false);
  readLoggerButton = ReadButton("readLoggerButton", &UnitOverview::ReadLogger);
  loggerMapButton =
      CommandButton("loggerMapButton", tr("Show on map"), main_.viewLoggerAction, "map");
  loggerExportButton = MenuButton(
      "loggerExportButton", CommonText::tr("Export"),
      {main_.loggerKmlAction, main_.loggerGpxAction, main_.loggerNmeaAction, main_.loggerCsvAction},
      "export");
  loggerDeleteButton =
      CommandButton("loggerDeleteButton", tr("Delete"), main_.deleteLoggerAction, "delete");
  QGridLayout* grid = CardGrid(card);
  int line = AddRows(grid, card, 0,
                     {{CommonText::tr("Records"), loggerRecordsValue},
                      {tr("First record"), loggerFirstValue},
                      {tr("Last record"), loggerLastValue},
                      {tr("Memory used"), loggerMemoryValue}});
  grid->addWidget(loggerMemoryBar, line++, 0, 1, 2);
  grid->addLayout(ButtonRow({readLoggerButton, loggerMapButton}), line++, 0, 1, 2);
  grid->addLayout(ButtonRow({loggerExportButton, loggerDeleteButton}), line, 0, 1, 2);
  return card;
}

// ----- Showing DeviceState ------------------------------------------------------------------

void UnitOverview::RefreshSoon() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    refreshPending_ = false;
    Refresh();
  });
}

void UnitOverview::Refresh() {
  const DeviceState& state = main_.State();
  if (!state.linked) {
    // Nothing of the last unit stays on screen.
    for (QLabel* label : content_->findChildren<QLabel*>()) {
      if (!label->objectName().isEmpty()) label->clear();
    }
    loggerMemoryBar->setValue(0);
    hide();
    return;
  }
  RefreshUnit();
  RefreshPois();
  RefreshTracks(false);
  RefreshTracks(true);
  RefreshLogger();
  if (isHidden()) {
    lower();
    show();
  }
}

void UnitOverview::RefreshUnit() {
  const DeviceState& state = main_.State();
  const QString unreported = tr("Not reported by the unit");
  if (state.reported.info) {
    const QString name = QString::fromStdString(UserNameText(state.userName));
    userNameValue->setText(name.isEmpty() ? tr("(no user name)") : name);
    serialNumberValue->setText(QString::asprintf("%09u", state.serialNumber));
  } else {
    userNameValue->setText(tr("(user name not reported)"));
    serialNumberValue->setText(unreported);
  }
  firmwareValue->setText(state.reported.version ? QString::fromStdString(state.firmwareVersion)
                                                : unreported);

  settingsButton->setEnabled(main_.settingsAction->isEnabled());
  if (!state.reported.settings) {
    for (QLabel* value :
         {languageValue, timeZoneValue, distanceUnitValue, logIntervalValue, logMinSpeedValue}) {
      value->setText(unreported);
    }
    return;
  }
  // The same words as the settings dialog; the speed unit from the string table.
  const DeviceSettings& settings = state.settings;
  const SettingsDialog& dialog = *main_.SettingsWindow();
  const QString language = dialog.languageCombo->itemText(settings.language);
  languageValue->setText(language.isEmpty() ? QString::number(settings.language) : language);
  timeZoneValue->setText(SettingsDialog::TimeZoneText(settings.timeZone));
  const bool km = settings.distanceUnit == 0;
  distanceUnitValue->setText(dialog.unitCombo->itemText(km ? 0 : 1));
  logIntervalValue->setText(tr("%1 s").arg(settings.logInterval));
  logMinSpeedValue->setText(QStringLiteral("%1 %2")
                                .arg(settings.logMinSpeed)
                                .arg(QString::fromStdString(UnitText(UnitWord::Speed, !km))));
}

void UnitOverview::RefreshPois() {
  const DeviceState& state = main_.State();
  for (int i = 0; i < 4; ++i) {
    const PoiEntry& poi = state.pois[i];
    const bool empty = PoiIsEmpty(poi);
    poiValues[i]->setText(empty ? tr("Empty")
                                : Coordinate(poi.latitude, 'N', 'S') + QStringLiteral(", ") +
                                      Coordinate(poi.longitude, 'E', 'W'));
    poiDeleteButtons[i]->setEnabled(!empty && main_.deletePoiMenu->menuAction()->isEnabled());
  }
  poiMapButton->setEnabled(main_.viewPoiAction->isEnabled());
  setPoiButton->setEnabled(main_.setPoiAction->isEnabled());
}

void UnitOverview::RefreshTracks(bool planned) {
  DeviceState& state = main_.State();
  const bool read = planned ? state.planTracksRead : state.activeTracksRead;
  std::array<TrackSlotView, 2>& views = planned ? planSlots : activeSlots;
  const bool canExport =
      (planned ? main_.planTrackRawMenu : main_.activeTrackRawMenu)->menuAction()->isEnabled();
  const bool canDelete = (planned ? main_.deletePlanTrackMenu : main_.deleteActiveTrackMenu)
                             ->menuAction()
                             ->isEnabled();
  for (int slot = 0; slot < 2; ++slot) {
    const uint8_t* block = planned ? state.PlanBlock(slot) : state.ActiveBlock(slot);
    const bool holdsTrack = read && BlockHoldsTrack(block);
    views[slot].summary->setText(read ? TrackSummary(block, state.settings)
                                      : tr("Not read from the unit yet"));
    views[slot].exportButton->setEnabled(canExport && holdsTrack);
    views[slot].deleteButton->setEnabled(canDelete && holdsTrack);
    if (views[slot].importButton) {
      views[slot].importButton->setEnabled(main_.importPlanTrackMenu->menuAction()->isEnabled());
    }
  }
  if (planned) {
    readPlanButton->setVisible(!read);
  } else {
    readActiveButton->setVisible(!read);
    activeMapButton->setEnabled(main_.viewActiveTrackAction->isEnabled());
    activeExportButton->setEnabled(main_.activeTrackKmlAction->isEnabled() ||
                                   main_.activeTrackGpxAction->isEnabled());
  }
}

void UnitOverview::RefreshLogger() {
  const DeviceState& state = main_.State();
  const bool known = state.reported.info;
  const uint32_t count = state.loggerRecordCount;
  const uint32_t inImage = state.loggerRead ? LoggerRecordsInImage(state) : 0;
  if (!known) {
    loggerRecordsValue->setText(tr("Not reported by the unit"));
    loggerFirstValue->clear();
    loggerLastValue->clear();
  } else {
    loggerRecordsValue->setText(QLocale(QLocale::English).toString(count));
    if (count == 0) {
      loggerFirstValue->setText(QStringLiteral("–"));
      loggerLastValue->setText(QStringLiteral("–"));
    } else if (inImage == 0) {
      loggerFirstValue->setText(tr("Not read from the unit yet"));
      loggerLastValue->setText(tr("Not read from the unit yet"));
    } else {
      const int zone = state.settings.timeZone;
      const uint8_t* image = state.loggerImage.data();
      loggerFirstValue->setText(LocalTimeText(ReadLoggerRecord(image, 0).time, zone));
      loggerLastValue->setText(LocalTimeText(ReadLoggerRecord(image, inImage - 1).time, zone));
    }
  }
  const uint32_t used = std::min(count, kMaxLoggerRecords);
  loggerMemoryValue->setText(known ? tr("%1% of %2 records")
                                         .arg(100.0 * used / kMaxLoggerRecords, 0, 'f', 1)
                                         .arg(QLocale(QLocale::English).toString(kMaxLoggerRecords))
                                   : QString());
  loggerMemoryBar->setValue(known ? static_cast<int>(used) : 0);
  readLoggerButton->setVisible(known && count > 0 && !state.loggerRead);
  loggerMapButton->setEnabled(main_.viewLoggerAction->isEnabled());
  loggerExportButton->setEnabled(known && count > 0);
  loggerDeleteButton->setEnabled(known && count > 0 && main_.deleteLoggerAction->isEnabled());
}

// ----- Reading what the commands read --------------------------------------------------------

void UnitOverview::ReadActiveTracks() {
  EnsureActiveTracks(main_.State(), main_.Feedback());
  Refresh();
}

void UnitOverview::ReadPlanTracks() {
  EnsurePlanTracks(main_.State(), main_.Feedback());
  Refresh();
}

void UnitOverview::ReadLogger() {
  EnsureLogger(main_.State(), main_.Feedback());
  Refresh();
}

}  // namespace kv
