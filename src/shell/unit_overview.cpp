/*
 * Builds the unit's six cards once and refills them from the main window's state on each
 * unitChanged. It lays the cards out in one to three columns as the viewport's width changes. Each
 * command or menu button is tied to main window actions recorded in commands_. Offer enables a
 * button only while its card's condition holds and one of those actions is enabled. Read buttons
 * call a MainWindow read slot directly. The widget lies in the MDI area's viewport, follows that
 * viewport's size through an event filter and stays lowered beneath the child windows. It hides,
 * with every value emptied, when no unit is linked.
 */
#include "shell/unit_overview.h"

#include <QAction>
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
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "link/string_table.h"
#include "protocol/records.h"
#include "shell/common_texts.h"
#include "shell/main_window.h"
#include "shell/resources.h"
#include "shell/settings_dialog.h"
#include "shell/unit_overview_model.h"
#include "shell/unit_summary.h"

namespace kv {
namespace {

constexpr int kCardWidth = 300;  // a card is at least this wide, and as wide as its buttons
constexpr int kMargin = 16;      // around the cards and between the columns

// Reads the text with this id from the string table.
QString Text(int id) { return QString::fromStdString(LoadText(id)); }

QLabel* Caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setProperty("role", "caption");
  return label;
}

// Values carry object names and captions do not; Refresh relies on this to clear only the values
// on disconnect.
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

// Values are in units of 1e-7 degree: 473977000 shows as 47.39770° N, and -122419400 as 12.24194°
// W for a longitude.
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
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  content_ = new QWidget;
  content_->setObjectName("UnitOverviewContent");
  // The order of this list is the index that kOrder in Arrange refers to.
  cards_ = {BuildUnitCard(),       BuildSettingsCard(),  BuildPoiCard(),
            BuildTrackCard(false), BuildTrackCard(true), BuildLoggerCard()};
  auto* row = new QHBoxLayout(content_);
  row->setContentsMargins(kMargin, 8, kMargin, kMargin);
  row->setSpacing(kMargin);
  // All three columns always exist; Arrange fills only as many as fit and gives the rest no
  // stretch.
  for (int i = 0; i < 3; ++i) {
    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    row->addLayout(column, 1);
    columns_.push_back(column);
  }
  // Starts at three columns; resizeEvent rearranges once the real width is known.
  Arrange(3);
  setWidget(content_);
  // A layout may squeeze a button below its text (the style sheet gives every button a fixed
  // minimum): each card keeps the width its rows of buttons ask for.
  content_->ensurePolished();
  // Polishing first makes sizeHint include the style sheet's button minimums. columnWidth_ ends as
  // the widest card's minimum, which resizeEvent uses to count the columns that fit.
  for (QGroupBox* card : cards_) {
    card->setMinimumWidth(std::max(kCardWidth, card->sizeHint().width()));
    columnWidth_ = std::max(columnWidth_, card->minimumWidth());
  }

  // Behind the child windows, as large as the area that shows them.
  QWidget* viewport = main.MdiArea()->viewport();
  // The viewport's resizes reach eventFilter, which keeps this widget covering the whole viewport.
  viewport->installEventFilter(this);
  setGeometry(viewport->rect());
  // Lowered beneath the MDI child windows and hidden until Refresh finds a linked unit.
  lower();
  hide();

  connect(&main, &MainWindow::unitChanged, this, &UnitOverview::Refresh);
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
  // There is always at least one column, even when a card is wider than the view, and never more
  // than the three built.
  Arrange(std::clamp(fitting, 1, 3));
}

void UnitOverview::Arrange(int columns) {
  // An unchanged count returns at once, so most resizes do not rebuild the layouts.
  if (columns == columnCount_) return;
  columnCount_ = columns;
  // Unit, settings | POIs, logger | recorded, planned tracks; fewer columns take them in turn.
  static constexpr int kOrder[3][6] = {{0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 5, 3, 4}};
  // Each row of kPerColumn sums to six, so `next` walks every card exactly once for any column
  // count.
  static constexpr int kPerColumn[3][3] = {{6, 0, 0}, {3, 3, 0}, {2, 2, 2}};
  // Deleting the layout items does not delete the cards, which stay children of content_ and are
  // added again below; the old stretches go with the items.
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
  // Recorded so that Offer can ask this action whether it is enabled.
  commands_[button] = {command};
  // A click triggers the action, so it runs the same slot as the menu item, with the same
  // questions.
  connect(button, &QPushButton::clicked, command, &QAction::trigger);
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
  // Every menu action is recorded, so Offer enables the button when any of them is enabled.
  commands_[button] = commands;
  return button;
}

QPushButton* UnitOverview::ReadButton(const char* name, void (MainWindow::*read)()) {
  auto* button = new QPushButton(tr("Read from KV-70"));
  button->setObjectName(name);
  // Read buttons get no entry in commands_; Refresh changes only their visibility and never passes
  // them to Offer.
  connect(button, &QPushButton::clicked, &main_, read);
  return button;
}

void UnitOverview::Offer(QPushButton* button, bool applies) {
  // at throws for a button that was not built by CommandButton or MenuButton.
  const std::vector<QAction*>& commands = commands_.at(button);
  button->setEnabled(applies && std::any_of(commands.begin(), commands.end(),
                                            [](QAction* command) { return command->isEnabled(); }));
}

QGroupBox* UnitOverview::BuildUnitCard() {
  QGroupBox* card = Card("unitCard", QStringLiteral("KV-70"));
  userNameValue = Value("userNameValue", card);
  serialNumberValue = Value("serialNumberValue", card);
  firmwareValue = Value("firmwareValue", card);
  QGridLayout* grid = CardGrid(card);
  // The user name spans both columns, without a caption.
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
  settingsButton =
      CommandButton("settingsButton", tr("Change…"), main_.Action("settingsAction"), "settings");
  QGridLayout* grid = CardGrid(card);
  const int line = AddRows(grid, card, 0,
                           {{Text(kTextLabelLanguage), languageValue},
                            {Text(kTextLabelTimeZone), timeZoneValue},
                            {tr("Distances in"), distanceUnitValue},
                            {tr("Logging interval"), logIntervalValue},
                            {tr("Logging minimum speed"), logMinSpeedValue}});
  // The button row goes on the line after the last pair and spans both columns.
  grid->addLayout(ButtonRow({settingsButton}), line, 0, 1, 2);
  return card;
}

QGroupBox* UnitOverview::BuildPoiCard() {
  QGroupBox* card = Card("poiCard", tr("Points of interest"));
  QGridLayout* grid = CardGrid(card);
  for (int i = 0; i < 4; ++i) {
    // Slot captions get no object name, so the disconnect clearing leaves them in place.
    auto* caption = new QLabel(tr("POI %1").arg(i + 1), card);
    caption->setProperty("role", "slot");
    const QByteArray valueName = "poiValue" + QByteArray::number(i);
    poiValues[i] = Value(valueName, card);
    const QByteArray deleteName = "poiDeleteButton" + QByteArray::number(i);
    poiDeleteButtons[i] =
        CommandButton(deleteName, tr("Delete"), main_.Action("deletePoi", i), "delete");
    grid->addWidget(caption, i, 0);
    grid->addWidget(poiValues[i], i, 1);
    grid->addWidget(poiDeleteButtons[i], i, 2);
  }
  poiMapButton =
      CommandButton("poiMapButton", tr("Show on map"), main_.Action("viewPoiAction"), "map");
  setPoiButton = CommandButton("setPoiButton", tr("Set POI…"), main_.Action("setPoiAction"), "pin");
  // Row 4 is the first free row below the four slots; the button row spans the caption, value and
  // delete columns.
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
    // Object names get a prefix per card and slot, such as planSlot1ImportButton.
    const QByteArray prefix = (planned ? "planSlot" : "activeSlot") + QByteArray::number(slot);
    auto* caption = new QLabel(tr("Track %1").arg(slot + 1), card);
    caption->setProperty("role", "slot");
    view.summary = Value(prefix + "Summary", card);
    if (planned) {
      // Says what it imports: a raw track file, where Import Route reads GPX, KML and others.
      view.importButton = CommandButton(prefix + "ImportButton", tr("Import raw file…"),
                                        main_.Action("importPlanTrack", slot));
      view.importButton->setToolTip(tr("Import a raw track file (.bin) into this slot"));
    }
    view.exportButton =
        CommandButton(prefix + "ExportButton", tr("Raw data…"),
                      main_.Action(planned ? "planTrackRaw" : "activeTrackRaw", slot));
    view.exportButton->setToolTip(tr("Export to a raw data file"));
    view.deleteButton =
        CommandButton(prefix + "DeleteButton", tr("Delete"),
                      main_.Action(planned ? "deletePlanTrack" : "deleteActiveTrack", slot));
    // The slot's name and summary, its commands under them.
    grid->addWidget(caption, 2 * slot, 0, Qt::AlignTop);
    grid->addWidget(view.summary, 2 * slot, 1);
    QHBoxLayout* commands = ButtonRow({view.exportButton, view.deleteButton});
    // Index 1 places import after the row's leading stretch and before export.
    if (view.importButton) commands->insertWidget(1, view.importButton);
    grid->addLayout(commands, 2 * slot + 1, 0, 1, 2);
  }
  if (planned) {
    readPlanButton = ReadButton("readPlanButton", &MainWindow::onReadPlanTracks);
    grid->addLayout(ButtonRow({readPlanButton}), 4, 0, 1, 2);
  } else {
    readActiveButton = ReadButton("readActiveButton", &MainWindow::onReadActiveTracks);
    activeMapButton = CommandButton("activeMapButton", tr("Show on map"),
                                    main_.Action("viewActiveTrackAction"), "map");
    activeExportButton = MenuButton(
        "activeExportButton", CommonText::tr("Export"),
        {main_.Action("activeTrackKmlAction"), main_.Action("activeTrackGpxAction")}, "export");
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
  // The range is the logger's capacity, so loggerUsed can be set directly as the value.
  loggerMemoryBar->setRange(0, static_cast<int>(kMaxLoggerRecords));
  loggerMemoryBar->setTextVisible(false);
  readLoggerButton = ReadButton("readLoggerButton", &MainWindow::onReadLogger);
  loggerMapButton =
      CommandButton("loggerMapButton", tr("Show on map"), main_.Action("viewLoggerAction"), "map");
  loggerExportButton =
      MenuButton("loggerExportButton", CommonText::tr("Export"),
                 {main_.Action("loggerKmlAction"), main_.Action("loggerGpxAction"),
                  main_.Action("loggerNmeaAction"), main_.Action("loggerCsvAction")},
                 "export");
  loggerDeleteButton = CommandButton("loggerDeleteButton", tr("Delete"),
                                     main_.Action("deleteLoggerAction"), "delete");
  QGridLayout* grid = CardGrid(card);
  int line = AddRows(grid, card, 0,
                     {{CommonText::tr("Records"), loggerRecordsValue},
                      {tr("First record"), loggerFirstValue},
                      {tr("Last record"), loggerLastValue},
                      {tr("Memory used"), loggerMemoryValue}});
  // The bar and both button rows follow the last value pair, one line each.
  grid->addWidget(loggerMemoryBar, line++, 0, 1, 2);
  grid->addLayout(ButtonRow({readLoggerButton, loggerMapButton}), line++, 0, 1, 2);
  grid->addLayout(ButtonRow({loggerExportButton, loggerDeleteButton}), line, 0, 1, 2);
  return card;
}

// ----- Showing DeviceState ------------------------------------------------------------------

void UnitOverview::Refresh() {
  // The model is built afresh from the main window's state on each call.
  const UnitOverviewModel unit = OverviewModelOf(main_.State());
  if (!unit.linked) {
    // Nothing of the last unit stays on screen.
    for (QLabel* label : content_->findChildren<QLabel*>()) {
      if (!label->objectName().isEmpty()) label->clear();
    }
    // The bar is not a label, so it is emptied separately.
    loggerMemoryBar->setValue(0);
    hide();
    return;
  }
  RefreshUnit(unit);
  RefreshPois(unit);
  RefreshTracks(unit, false);
  RefreshTracks(unit, true);
  RefreshLogger(unit);
  if (isHidden()) {
    // Lowered again before showing, so it stays beneath windows opened while it was hidden.
    lower();
    show();
  }
}

void UnitOverview::ShowSyncing(bool syncing) {
  // The card is found by the object name given in Card.
  if (auto* card = findChild<QGroupBox*>(QStringLiteral("loggerCard"))) {
    card->setTitle(syncing ? tr("Data logger: syncing with the library…") : tr("Data logger"));
  }
}

void UnitOverview::RefreshUnit(const UnitOverviewModel& unit) {
  const QString unreported = tr("Not reported by the unit");
  if (unit.infoReported) {
    const QString name = QString::fromStdString(unit.userName);
    userNameValue->setText(name.isEmpty() ? tr("(no user name)") : name);
    // Padded to nine digits: 12345 shows as 000012345.
    serialNumberValue->setText(QString::asprintf("%09u", unit.serialNumber));
  } else {
    userNameValue->setText(tr("(user name not reported)"));
    serialNumberValue->setText(unreported);
  }
  firmwareValue->setText(unit.versionReported ? QString::fromStdString(unit.firmwareVersion)
                                              : unreported);

  // Settings can be changed even when the unit has not reported them.
  Offer(settingsButton, true);
  if (!unit.settingsReported) {
    for (QLabel* value :
         {languageValue, timeZoneValue, distanceUnitValue, logIntervalValue, logMinSpeedValue}) {
      value->setText(unreported);
    }
    // The remaining values need reported settings, so they are skipped.
    return;
  }
  // The same words as the settings dialog; the speed unit from the string table.
  const DeviceSettings& settings = unit.settings;
  const QString language = SettingsDialog::LanguageNames().value(settings.language);
  // A language number missing from the dialog's names is shown as the number itself.
  languageValue->setText(language.isEmpty() ? QString::number(settings.language) : language);
  timeZoneValue->setText(SettingsDialog::TimeZoneText(settings.timeZone));
  // Any distance unit other than 0 is shown with the second name, and the speed word follows the
  // same choice.
  const bool km = settings.distanceUnit == 0;
  distanceUnitValue->setText(SettingsDialog::DistanceUnitNames().value(km ? 0 : 1));
  logIntervalValue->setText(tr("%1 s").arg(settings.logInterval));
  logMinSpeedValue->setText(QStringLiteral("%1 %2")
                                .arg(settings.logMinSpeed)
                                .arg(QString::fromStdString(UnitText(UnitWord::Speed, !km))));
}

void UnitOverview::RefreshPois(const UnitOverviewModel& unit) {
  for (int i = 0; i < 4; ++i) {
    const std::optional<PoiEntry>& poi = unit.pois[i];
    poiValues[i]->setText(poi ? Coordinate(poi->latitude, 'N', 'S') + QStringLiteral(", ") +
                                    Coordinate(poi->longitude, 'E', 'W')
                              : tr("Empty"));
    // Delete is offered only for a filled slot; an empty slot shows "Empty".
    Offer(poiDeleteButtons[i], poi.has_value());
  }
  Offer(poiMapButton, true);
  Offer(setPoiButton, true);
}

void UnitOverview::RefreshTracks(const UnitOverviewModel& unit, bool planned) {
  const bool read = planned ? unit.planTracksRead : unit.activeTracksRead;
  const std::array<OverviewTrackSlot, 2>& trackSlots = planned ? unit.planSlots : unit.activeSlots;
  std::array<TrackSlotView, 2>& views = planned ? planSlots : activeSlots;
  for (int slot = 0; slot < 2; ++slot) {
    // Until this kind of slot has been read, its summary says so instead of summarising an unread
    // block.
    views[slot].summary->setText(read ? TrackSummary(trackSlots[slot].block, unit.settings)
                                      : tr("Not read from the unit yet"));
    // Export and delete need a track in the slot; import is offered for any planned slot.
    Offer(views[slot].exportButton, trackSlots[slot].holdsTrack);
    Offer(views[slot].deleteButton, trackSlots[slot].holdsTrack);
    if (views[slot].importButton) Offer(views[slot].importButton, true);
  }
  if (planned) {
    // The read button shows only until this kind of track has been read.
    readPlanButton->setVisible(!read);
  } else {
    readActiveButton->setVisible(!read);
    Offer(activeMapButton, true);
    Offer(activeExportButton, true);
  }
}

void UnitOverview::RefreshLogger(const UnitOverviewModel& unit) {
  if (!unit.infoReported) {
    loggerRecordsValue->setText(tr("Not reported by the unit"));
    loggerFirstValue->clear();
    loggerLastValue->clear();
  } else {
    // The English locale groups digits, so 12345 shows as 12,345.
    loggerRecordsValue->setText(QLocale(QLocale::English).toString(unit.loggerRecords));
    // Zero records show dashes; otherwise the times are shown once the first record's time is
    // known.
    if (unit.loggerRecords == 0) {
      loggerFirstValue->setText(QStringLiteral("–"));
      loggerLastValue->setText(QStringLiteral("–"));
    } else if (!unit.loggerFirstTime) {
      loggerFirstValue->setText(tr("Not read from the unit yet"));
      loggerLastValue->setText(tr("Not read from the unit yet"));
    } else {
      // Times are shown in the unit's own time zone setting.
      const int zone = unit.settings.timeZone;
      loggerFirstValue->setText(LocalTimeText(*unit.loggerFirstTime, zone));
      loggerLastValue->setText(LocalTimeText(*unit.loggerLastTime, zone));
    }
  }
  loggerMemoryValue->setText(unit.infoReported
                                 ? tr("%1% of %2 records")
                                       .arg(100.0 * unit.loggerUsed / kMaxLoggerRecords, 0, 'f', 1)
                                       .arg(QLocale(QLocale::English).toString(kMaxLoggerRecords))
                                 : QString());
  // The value is bounded by the range set in BuildLoggerCard.
  loggerMemoryBar->setValue(static_cast<int>(unit.loggerUsed));
  // The read button shows only while the model says the logger still has records to read.
  readLoggerButton->setVisible(unit.LoggerToRead());
  Offer(loggerMapButton, true);
  // Export and delete are offered only while the logger holds records.
  Offer(loggerExportButton, unit.LoggerHoldsRecords());
  Offer(loggerDeleteButton, unit.LoggerHoldsRecords());
}

}  // namespace kv
