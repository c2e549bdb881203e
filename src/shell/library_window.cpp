/*
 * Builds the Library window and keeps its list, calendar, year overview and buttons in step with
 * trips_, which each Reload refills from the library file opened for reading. Row i of TripList
 * shows trips_[i], and ChosenTrips maps the selected rows back through that index. A change of the
 * choice frames the trips' days in the calendar and, while a map follows, reads and emits them.
 * Show on map, the exports and deletion act on the chosen trips. Deletion opens a separate writer
 * and reloads afterwards.
 */
#include "shell/library_window.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

#include "library/library_heat.h"
#include "library/library_sync.h"
#include "library/library_trip_set.h"
#include "link/feedback.h"
#include "shell/confirmation.h"
#include "shell/save_dialog.h"
#include "shell/trip_calendar.h"
#include "shell/user_dialogs.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

// The export, geotag and sync buttons, this many to a row.
constexpr int kExportColumns = 3;

// The trip's row of the export table's figures, and the unit that recorded it.
QStringList RowOf(const LibraryTrip& entry, bool miles) {
  QStringList row;
  for (const std::string& cell : TripRowOf(entry.trip, miles)) {
    row << QString::fromStdString(cell);
  }
  // The last cell is the unit's serial, zero-padded to nine digits: serial 4721 shows as
  // "000004721".
  row << QStringLiteral("%1").arg(entry.serial, 9, 10, QLatin1Char('0'));
  return row;
}

// Up to this many trips are drawn as lines by "Show all on map"; more as heat.
constexpr size_t kFewTrips = 12;
// The heat layer's cells: 0.002 degrees (about 220 m north to south).
constexpr int32_t kHeatCellE7 = 20000;

// Taken from the computer's date; SetToday replaces it.
LocalDate Today() {
  const QDate date = QDate::currentDate();
  return {date.year(), date.month(), date.day()};
}

}  // namespace

LibraryWindow::LibraryWindow(UserDialogs& dialogs, Feedback& feedback, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), feedback_(feedback) {
  setObjectName("LibraryWindow");
  setWindowTitle(tr("Library"));

  TripList = new QTreeWidget(this);
  TripList->setObjectName("TripList");
  TripList->setRootIsDecorated(false);
  TripList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TripList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Trips are read from the library only when a follow function is set, returns true and something
  // is chosen. A read failure shows the fault and emits nothing.
  connect(TripList, &QTreeWidget::itemSelectionChanged, this, [this] {
    UpdateButtons();
    std::set<LocalDate> days;
    for (const LibraryTrip& trip : ChosenTrips()) days.insert(TripLocalDate(trip));
    Calendar->SetChosen(std::move(days));
    TripSet set;
    if (mapFollows_ && mapFollows_() && !ChosenTrips().empty() && ReadChosen(&set)) {
      emit TripsChosen(set);
    }
  });

  LabelSummary = new QLabel(this);
  LabelSummary->setObjectName("LabelSummary");
  ButtonShowOnMap = new QPushButton(tr("Show on map"), this);
  ButtonShowOnMap->setObjectName("ButtonShowOnMap");
  connect(ButtonShowOnMap, &QPushButton::clicked, this, &LibraryWindow::ShowChosenOnMap);
  ButtonShowAll = new QPushButton(tr("Show all on map"), this);
  ButtonShowAll->setObjectName("ButtonShowAll");
  connect(ButtonShowAll, &QPushButton::clicked, this, &LibraryWindow::ShowAllOnMap);
  // The commands on the chosen trips beside what is listed, the exports three to a row under
  // them: narrow enough for a large font or a long language, and low enough to leave the
  // calendar and the list their room in a small window.
  auto* commands = new QHBoxLayout;
  commands->addWidget(LabelSummary, 1);
  commands->addWidget(ButtonShowOnMap);
  commands->addWidget(ButtonShowAll);
  auto* exports = new QGridLayout;
  // Counts grid cells across the exports, Geotag and Sync. With three columns, placed 4 goes to
  // row 1, column 1.
  int placed = 0;
  for (const ExportFormat& format : ExportFormats()) {
    auto* button = new QPushButton(ExportCaption(format) + QStringLiteral("..."), this);
    button->setObjectName(QStringLiteral("ButtonExport") + QLatin1String(format.name));
    connect(button, &QPushButton::clicked, this, [this, id = format.id] { ExportChosen(id); });
    exportButtons_.emplace_back(format.id, button);
    exports->addWidget(button, placed / kExportColumns, placed % kExportColumns);
    ++placed;
  }
  // Geotagging uses the trips too: beside the exports, in the same grid.
  ButtonGeotag = new QPushButton(tr("Geotag Photos..."), this);
  ButtonGeotag->setObjectName("ButtonGeotag");
  connect(ButtonGeotag, &QPushButton::clicked, this, &LibraryWindow::GeotagRequested);
  exports->addWidget(ButtonGeotag, placed / kExportColumns, placed % kExportColumns);
  ++placed;
  ButtonSync = new QPushButton(tr("Sync"), this);
  ButtonSync->setObjectName("ButtonSync");
  ButtonSync->setToolTip(tr("Add the new records of the connected KV-70 to the library"));
  connect(ButtonSync, &QPushButton::clicked, this, &LibraryWindow::SyncRequested);
  exports->addWidget(ButtonSync, placed / kExportColumns, placed % kExportColumns);
  // The empty fourth column takes the spare width, so the buttons keep their own width at the
  // left.
  exports->setColumnStretch(kExportColumns, 1);
  ButtonDeleteTrip = new QPushButton(tr("Delete trip"), this);
  ButtonDeleteTrip->setObjectName("ButtonDeleteTrip");
  connect(ButtonDeleteTrip, &QPushButton::clicked, this, &LibraryWindow::DeleteChosen);
  commands->addWidget(ButtonDeleteTrip);

  // The overview: the year selector and the totals in a narrow column beside the calendar, so
  // that the calendar keeps the width of 53 weeks in a small window.
  today_ = Today();
  ComboYear = new QComboBox(this);
  ComboYear->setObjectName("ComboYear");
  // FillYears blocks this signal while it rebuilds the choices, so it runs only for the user's own
  // changes and for explicit FillOverview calls.
  connect(ComboYear, &QComboBox::currentIndexChanged, this, [this] { FillOverview(); });
  LabelYearTotals = new QLabel(this);
  LabelYearTotals->setObjectName("LabelYearTotals");
  LabelLastYearTotals = new QLabel(this);
  LabelLastYearTotals->setObjectName("LabelLastYearTotals");
  LabelLastYearTotals->setEnabled(false);  // greyed: the year to compare with
  Calendar = new TripCalendar(this);
  connect(Calendar, &TripCalendar::DaysChosen, this, &LibraryWindow::ChooseDays);
  LabelNoTrips = new QLabel(
      tr("No trips yet. Connect the unit and sync: the trips of its logger are kept here."), this);
  LabelNoTrips->setObjectName("LabelNoTrips");
  LabelNoTrips->setWordWrap(true);
  auto* years = new QVBoxLayout;
  years->addWidget(ComboYear);
  years->addWidget(LabelYearTotals);
  years->addWidget(LabelLastYearTotals);
  years->addStretch(1);
  auto* overview = new QHBoxLayout;
  overview->addLayout(years);
  overview->addWidget(Calendar, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(overview);
  layout->addWidget(LabelNoTrips);
  layout->addWidget(TripList, 1);
  layout->addLayout(commands);
  layout->addLayout(exports);
  // Runs last because it fills the widgets created above.
  Reload();
}

void LibraryWindow::SetMapFollows(std::function<bool()> mapFollows) {
  mapFollows_ = std::move(mapFollows);
}

QPushButton* LibraryWindow::ExportButton(LoggerFormat format) const {
  for (const auto& [id, button] : exportButtons_) {
    if (id == format) return button;
  }
  return nullptr;
}

void LibraryWindow::ShowFault(const LibraryFault& fault) {
  dialogs_.Show(QString::fromStdString(LibraryFaultText(fault)));
}

void LibraryWindow::Reload() {
  TripList->clear();
  trips_.clear();
  LibraryFault fault;
  library_.WaitWith(feedback_);
  // Opened again on each Reload, with the quick check and read access only. Deletion uses a writer
  // of its own.
  open_ = library_.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read);
  // Any failure leaves the list empty. The fault is shown only when it carries a kind other than
  // None.
  if (!open_ || !ListTrips(library_, &trips_, &fault)) {
    trips_.clear();
    if (fault.kind != LibraryFault::None) ShowFault(fault);
  }
  // One system of units for the list: the one the first trip's unit shows, as the Library Map
  // and the exports of chosen trips use that unit's.
  const bool miles = !trips_.empty() && trips_.front().miles;
  QStringList captions;
  for (const TripColumnSpec& column : TripColumns()) {
    captions << QString::fromStdString(TripColumnCaption(column, miles));
  }
  // The extra caption heads the serial cell that RowOf appends after the trip's figures.
  TripList->setHeaderLabels(captions << tr("Unit"));
  for (const LibraryTrip& entry : trips_) {
    auto* item = new QTreeWidgetItem(TripList, RowOf(entry, miles));
    // Only figure columns are right-aligned. The Unit column, at index kTripColumnCount, keeps the
    // default.
    for (size_t column = 0; column < kTripColumnCount; ++column) {
      if (TripColumns()[column].figure) {
        item->setTextAlignment(static_cast<int>(column), Qt::AlignRight | Qt::AlignVCenter);
      }
    }
  }
  // Summed as size_t and passed to GroupedNumber as int64_t.
  size_t records = 0;
  for (const LibraryTrip& entry : trips_) records += entry.trip.recordCount;
  LabelSummary->setText(
      tr("%1 trips, %2 records")
          .arg(trips_.size())
          .arg(QString::fromStdString(GroupedNumber(static_cast<int64_t>(records)))));
  LabelNoTrips->setVisible(trips_.empty());
  FillYears();
  FillOverview();
  UpdateButtons();
}

void LibraryWindow::SetToday(LocalDate today) {
  today_ = today;
  FillYears();
  FillOverview();
}

void LibraryWindow::FillYears() {
  // The current year is always offered, even when it has no trips.
  std::set<int> years = {today_.year};
  for (const LibraryTrip& trip : trips_) years.insert(TripLocalDate(trip).year);
  const QVariant was = ComboYear->currentData();
  // Without the blocker, clear and addItem would trigger FillOverview with passing choices.
  // Callers run FillOverview themselves afterwards.
  const QSignalBlocker quiet(ComboYear);
  ComboYear->clear();
  ComboYear->addItem(tr("Last 12 months"), 0);
  // std::set holds the years in ascending order; walking it backwards lists the latest first.
  for (auto year = years.rbegin(); year != years.rend(); ++year) {
    ComboYear->addItem(QString::number(*year), *year);
  }
  const int again = ComboYear->findData(was);
  // Keeps the year that was chosen if it still exists. Otherwise it falls back to "Last 12
  // months", whose data is 0.
  ComboYear->setCurrentIndex(again < 0 ? 0 : again);
}

namespace {

// "2026: 12 trips" and "123.45 km, 12:03:00 moving": a year's totals as the list shows them.
QString YearTotalsText(int year, const std::vector<LibraryTrip>& trips, bool miles) {
  std::vector<LibraryTrip> ofYear;
  for (const LibraryTrip& trip : trips) {
    if (TripLocalDate(trip).year == year) ofYear.push_back(trip);
  }
  // The trips are filtered by their local start year first, so the totals cover only that year.
  const PeriodTotals total = TotalsOf(ofYear, {}, TotalsPeriod::Year, miles).back();
  return LibraryWindow::tr("%1: %2 trips").arg(year).arg(total.trips) + QLatin1Char('\n') +
         LibraryWindow::tr("%1 %2, %3 moving")
             .arg(QString::fromStdString(HundredthsText(total.distanceHundredths)),
                  QString::fromStdString(UnitText(UnitWord::Distance, miles)),
                  QString::fromStdString(TripClock(total.movingSeconds)));
}

}  // namespace

void LibraryWindow::FillOverview() {
  const int year = ComboYear->currentData().toInt();
  // Data 0 means the last twelve months ending at today_. The totals then compare today's year
  // with the one before, for example 2026 beside 2025.
  const auto [first, last] = year == 0 ? LastTwelveMonths(today_) : WholeYear(year);
  Calendar->SetDays(CalendarDays(trips_, first, last));
  const int shown = year == 0 ? today_.year : year;
  const bool miles = !trips_.empty() && trips_.front().miles;
  LabelYearTotals->setText(YearTotalsText(shown, trips_, miles));
  LabelLastYearTotals->setText(YearTotalsText(shown - 1, trips_, miles));
}

void LibraryWindow::ChooseDays(LocalDate first, LocalDate last) {
  QItemSelection rows;
  int firstRow = -1;
  // Bounded by both the trip count and the item count, so that the row index is valid for both.
  for (int row = 0; row < static_cast<int>(trips_.size()) && row < TripList->topLevelItemCount();
       ++row) {
    const LocalDate date = TripLocalDate(trips_[static_cast<size_t>(row)]);
    // Both ends of the span are inclusive.
    if (date < first || date > last) continue;
    const QModelIndex index = TripList->model()->index(row, 0);
    rows.select(index, index);
    if (firstRow < 0) firstRow = row;
  }
  // One change of the choice, so that the map reads the chosen trips once.
  TripList->selectionModel()->select(
      rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // Brings the earliest chosen trip into view; nothing scrolls when no trip falls in the span.
  if (firstRow >= 0) TripList->scrollToItem(TripList->topLevelItem(firstRow));
}

void LibraryWindow::ShowAllOnMap() {
  std::vector<LibraryTrip> shown = ChosenTrips();
  // With nothing chosen, the span is the calendar's first to last day, so it follows the year
  // selector. An empty calendar shows nothing.
  if (shown.empty()) {
    const auto& days = Calendar->Days();
    for (const LibraryTrip& trip : trips_) {
      const LocalDate date = TripLocalDate(trip);
      if (!days.empty() && date >= days.front().date && date <= days.back().date) {
        shown.push_back(trip);
      }
    }
  }
  if (shown.empty()) return;
  LibraryFault fault;
  // Twelve trips or fewer are drawn as lines; from 13 on, they are drawn as heat.
  if (shown.size() <= kFewTrips) {
    TripSet set;
    if (!TripSetOfLibraryTrips(library_, shown, &set, &fault)) return ShowFault(fault);
    emit ShowOnMapRequested(set);
    return;
  }
  // Many trips: their decimated tracks as heat, never their records one by one.
  std::vector<TripTrack> tracks;
  if (!ReadTripTracks(library_, shown, true, &tracks, &fault)) return ShowFault(fault);
  // Builds an array of [number,"local start"] pairs, for example [[3,"..."],[4,"..."]], in the
  // order of shown.
  QString names = QStringLiteral("[");
  for (size_t i = 0; i < shown.size(); ++i) {
    names += QStringLiteral("%1[%2,\"%3\"]")
                 .arg(i ? QStringLiteral(",") : QString())
                 .arg(shown[i].trip.number)
                 .arg(QString::fromStdString(TripLocalTime(shown[i].trip.startLocal)));
  }
  names += QLatin1Char(']');
  // The tracks are counted into square cells of kHeatCellE7, in units of 1e-7 degrees.
  emit ShowHeatRequested(
      QString::fromStdString(HeatJson(HeatOfTracks(tracks, kHeatCellE7), kHeatCellE7)), names);
}

std::vector<LibraryTrip> LibraryWindow::ChosenTrips() const {
  std::vector<LibraryTrip> chosen;
  for (int row = 0; row < TripList->topLevelItemCount(); ++row) {
    // Rows beyond trips_ are skipped, so a stray item never indexes past the vector.
    if (TripList->topLevelItem(row)->isSelected() && row < static_cast<int>(trips_.size())) {
      chosen.push_back(trips_[static_cast<size_t>(row)]);
    }
  }
  return chosen;
}

void LibraryWindow::UpdateButtons() {
  const size_t chosen = ChosenTrips().size();
  ButtonShowOnMap->setEnabled(chosen > 0);
  for (const auto& [format, button] : exportButtons_) button->setEnabled(chosen > 0);
  // Deletion works on a single trip only.
  ButtonDeleteTrip->setEnabled(chosen == 1);
  ButtonShowAll->setEnabled(!trips_.empty());
}

bool LibraryWindow::ReadChosen(TripSet* set) {
  LibraryFault fault;
  if (TripSetOfLibraryTrips(library_, ChosenTrips(), set, &fault)) return true;
  ShowFault(fault);
  return false;
}

void LibraryWindow::ShowChosenOnMap() {
  TripSet set;
  // An empty choice emits nothing.
  if (!ChosenTrips().empty() && ReadChosen(&set)) emit ShowOnMapRequested(set);
}

void LibraryWindow::ExportChosen(LoggerFormat format) {
  const std::vector<LibraryTrip> chosen = ChosenTrips();
  if (chosen.empty()) return;
  const ChooseSaveFile choose = SaveDialog(dialogs_, nullptr, "trips");
  LibraryFault fault;
  // A failure whose fault kind is None is not shown.
  if (!ExportLibraryTrips(library_, chosen, format, choose, feedback_, &fault) &&
      fault.kind != LibraryFault::None) {
    ShowFault(fault);
  }
}

void LibraryWindow::DeleteChosen() {
  const std::vector<LibraryTrip> chosen = ChosenTrips();
  if (chosen.size() != 1) return;
  std::optional<LibraryTrip> trip = chosen.front();
  QString note;
  // A trip that changed since it was shown (a sync grew it) is never deleted as it is now
  // unasked: the question comes again with its figures now.
  while (trip && AskAndDelete(*trip, note) == TripDeletion::Changed) {
    Reload();
    trip = ListedTrip(trip->serial, trip->first);
    note = tr("The trip has changed since it was shown; these are its figures now.");
  }
}

// Matches on the serial and the first record only, so a trip grown by a sync is still found.
std::optional<LibraryTrip> LibraryWindow::ListedTrip(uint32_t serial, RecordPlace first) const {
  for (const LibraryTrip& trip : trips_) {
    if (trip.serial == serial && trip.first == first) return trip;
  }
  return std::nullopt;
}

std::optional<TripDeletion> LibraryWindow::AskAndDelete(const LibraryTrip& trip,
                                                        const QString& note) {
  Confirmation question;
  question.question = tr("Delete trip %1 of %2 (%3 records) from the library?")
                          .arg(trip.trip.number)
                          .arg(QString::fromStdString(TripLocalTime(trip.trip.startLocal)))
                          .arg(trip.trip.recordCount);
  if (!note.isEmpty()) question.AddLine(note);
  question.AddLine(tr("The trip cannot be brought back unless the unit still holds it."));
  question.proceedCaption = DeleteCaption();
  // Declining returns before the library is opened for writing.
  if (!Confirm(dialogs_, question)) return std::nullopt;
  TripDeletion outcome;
  {
    // The window reads the library without writing it; the delete opens it for writing.
    Library writer;
    writer.WaitWith(feedback_);
    LibraryFault fault;
    if (!writer.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Write)) {
      if (fault.kind != LibraryFault::None) ShowFault(fault);
      return TripDeletion::Failed;
    }
    // Deleted only as shown: the same first and last record and count.
    outcome = DeleteTrip(writer, trip, &fault);
    if (outcome == TripDeletion::Failed && fault.kind != LibraryFault::None) ShowFault(fault);
  }
  // After Changed, DeleteChosen reloads and asks again. Any other outcome reloads here to show the
  // library as it is now.
  if (outcome != TripDeletion::Changed) Reload();
  return outcome;
}

}  // namespace kv
