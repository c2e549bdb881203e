#include "shell/library_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "library/library_sync.h"
#include "link/feedback.h"
#include "link/string_table.h"
#include "protocol/records.h"
#include "shell/common_texts.h"
#include "shell/save_dialog.h"
#include "shell/user_dialogs.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

constexpr int kTextDistance = 1101;

enum Column {
  kNumber,
  kStart,
  kDuration,
  kMoving,
  kDistance,
  kAscent,
  kDescent,
  kMaxSpeed,
  kAverageSpeed,
  kRecords,
  kUnit,
  kColumnCount
};

QString Clock(int64_t seconds) { return QString::fromStdString(TripClock(seconds)); }

QString Local(const DateTimeParts& t) { return QString::fromStdString(TripLocalTime(t)); }

QString Figure(double value, int decimals, UnitWord unit, bool miles) {
  return QString::number(value, 'f', decimals) + QLatin1Char(' ') +
         QString::fromStdString(UnitText(unit, miles));
}

QStringList RowOf(const LibraryTrip& entry) {
  const Trip& trip = entry.trip;
  const bool miles = entry.miles;
  const double distance = miles ? trip.distanceMetres / kMetresPerMile : trip.distanceMetres / 1000;
  const double height = miles ? kFeetPerMetre : 1.0;
  const double speed = miles ? kMilesPerKm : 1.0;
  QStringList row(kColumnCount);
  row[kNumber] = QString::number(entry.number);
  row[kStart] = Local(trip.startLocal);
  row[kDuration] = Clock(trip.durationSeconds);
  row[kMoving] = Clock(trip.movingSeconds);
  row[kDistance] = Figure(distance, 2, UnitWord::Distance, miles);
  row[kAscent] = Figure(trip.ascentMetres * height, 0, UnitWord::Altitude, miles);
  row[kDescent] = Figure(trip.descentMetres * height, 0, UnitWord::Altitude, miles);
  row[kMaxSpeed] = Figure(trip.maxSpeedKmh * speed, 1, UnitWord::Speed, miles);
  row[kAverageSpeed] = Figure(trip.averageMovingKmh * speed, 1, UnitWord::Speed, miles);
  row[kRecords] = QString::number(trip.recordCount);
  row[kUnit] = QStringLiteral("%1").arg(entry.serial, 9, 10, QLatin1Char('0'));
  return row;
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
  TripList->setHeaderLabels(
      {CommonText::tr("Trip"), CommonText::tr("Start"), CommonText::tr("Duration"),
       CommonText::tr("Moving time"), QString::fromStdString(LoadText(kTextDistance)),
       CommonText::tr("Ascent"), CommonText::tr("Descent"), tr("Maximum speed"),
       tr("Average speed"), CommonText::tr("Records"), tr("Unit")});
  TripList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(TripList, &QTreeWidget::itemSelectionChanged, this, [this] {
    UpdateButtons();
    emit TripsChosen();
  });

  LabelSummary = new QLabel(this);
  LabelSummary->setObjectName("LabelSummary");
  ButtonExportKML = new QPushButton(tr("Export to KML..."), this);
  ButtonExportKML->setObjectName("ButtonExportKML");
  ButtonExportGPX = new QPushButton(tr("Export to GPX..."), this);
  ButtonExportGPX->setObjectName("ButtonExportGPX");
  ButtonExportCSV = new QPushButton(tr("Export to CSV..."), this);
  ButtonExportCSV->setObjectName("ButtonExportCSV");
  ButtonShowOnMap = new QPushButton(tr("Show on map"), this);
  ButtonShowOnMap->setObjectName("ButtonShowOnMap");
  ButtonDeleteTrip = new QPushButton(tr("Delete trip"), this);
  ButtonDeleteTrip->setObjectName("ButtonDeleteTrip");
  connect(ButtonExportKML, &QPushButton::clicked, this,
          [this] { ExportChosen(LoggerFormat::Kml); });
  connect(ButtonExportGPX, &QPushButton::clicked, this,
          [this] { ExportChosen(LoggerFormat::Gpx); });
  connect(ButtonExportCSV, &QPushButton::clicked, this,
          [this] { ExportChosen(LoggerFormat::Csv); });
  connect(ButtonDeleteTrip, &QPushButton::clicked, this, &LibraryWindow::DeleteChosen);
  connect(ButtonShowOnMap, &QPushButton::clicked, this, &LibraryWindow::ShowOnMapRequested);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(LabelSummary, 1);
  for (QPushButton* button :
       {ButtonShowOnMap, ButtonExportKML, ButtonExportGPX, ButtonExportCSV, ButtonDeleteTrip}) {
    buttons->addWidget(button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TripList, 1);
  layout->addLayout(buttons);
  Reload();
}

void LibraryWindow::ShowFault(const LibraryFault& fault) {
  dialogs_.Show(QString::fromStdString(LibraryFaultText(fault)));
}

void LibraryWindow::Reload() {
  TripList->clear();
  trips_.clear();
  LibraryFault fault;
  library_.WaitWith(feedback_);
  open_ = library_.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read);
  if (!open_ || !ListTrips(library_, &trips_, &fault)) {
    trips_.clear();
    if (fault.kind != LibraryFault::None) ShowFault(fault);
  }
  for (const LibraryTrip& entry : trips_) {
    auto* item = new QTreeWidgetItem(TripList, RowOf(entry));
    for (int column : {kNumber, kDuration, kMoving, kDistance, kAscent, kDescent, kMaxSpeed,
                       kAverageSpeed, kRecords}) {
      item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  size_t records = 0;
  for (const LibraryTrip& entry : trips_) records += entry.trip.recordCount;
  LabelSummary->setText(
      tr("%1 trips, %2 records")
          .arg(trips_.size())
          .arg(QString::fromStdString(GroupedNumber(static_cast<int64_t>(records)))));
  UpdateButtons();
}

std::vector<LibraryTrip> LibraryWindow::ChosenTrips() const {
  std::vector<LibraryTrip> chosen;
  for (int row = 0; row < TripList->topLevelItemCount(); ++row) {
    if (TripList->topLevelItem(row)->isSelected() && row < static_cast<int>(trips_.size())) {
      chosen.push_back(trips_[static_cast<size_t>(row)]);
    }
  }
  return chosen;
}

void LibraryWindow::UpdateButtons() {
  const size_t chosen = ChosenTrips().size();
  for (QPushButton* button : {ButtonShowOnMap, ButtonExportKML, ButtonExportGPX, ButtonExportCSV}) {
    button->setEnabled(chosen > 0);
  }
  ButtonDeleteTrip->setEnabled(chosen == 1);
}

void LibraryWindow::ExportChosen(LoggerFormat format) {
  const std::vector<LibraryTrip> chosen = ChosenTrips();
  if (chosen.empty()) return;
  const ChooseSaveFile choose = SaveDialog(dialogs_, nullptr, "trips");
  LibraryFault fault;
  if (!ExportLibraryTrips(library_, chosen, format, choose, feedback_, &fault) &&
      fault.kind != LibraryFault::None) {
    ShowFault(fault);
  }
}

void LibraryWindow::DeleteChosen() {
  const std::vector<LibraryTrip> chosen = ChosenTrips();
  if (chosen.size() != 1) return;
  const LibraryTrip& trip = chosen.front();
  const QString question =
      tr("Delete trip %1 of %2 (%3 records) from the library?\nThe trip cannot be brought back "
         "unless the unit still holds it.")
          .arg(trip.number)
          .arg(Local(trip.trip.startLocal))
          .arg(trip.trip.recordCount);
  if (!dialogs_.Ask(question)) return;
  {
    // The window reads the library without writing it; the delete opens it for writing.
    Library writer;
    writer.WaitWith(feedback_);
    LibraryFault fault;
    if (!writer.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Write) ||
        !DeleteTrip(writer, trip, &fault)) {
      if (fault.kind != LibraryFault::None) ShowFault(fault);
      return;
    }
  }
  Reload();
}

}  // namespace kv
