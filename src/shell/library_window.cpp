#include "shell/library_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "library/library_sync.h"
#include "library/library_trip_set.h"
#include "link/feedback.h"
#include "shell/confirmation.h"
#include "shell/save_dialog.h"
#include "shell/user_dialogs.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

// The trip's row of the export table's figures, and the unit that recorded it.
QStringList RowOf(const LibraryTrip& entry, bool miles) {
  QStringList row;
  for (const std::string& cell : TripRowOf(entry.trip, miles)) {
    row << QString::fromStdString(cell);
  }
  row << QStringLiteral("%1").arg(entry.serial, 9, 10, QLatin1Char('0'));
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
  TripList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(TripList, &QTreeWidget::itemSelectionChanged, this, [this] {
    UpdateButtons();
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
  // The commands on the chosen trips beside what is listed, the exports two by two under
  // them, so that a narrow window (a large font, a long language) cuts no caption.
  auto* commands = new QHBoxLayout;
  commands->addWidget(LabelSummary, 1);
  commands->addWidget(ButtonShowOnMap);
  auto* exports = new QGridLayout;
  int placed = 0;
  for (const ExportFormat& format : ExportFormats()) {
    auto* button = new QPushButton(ExportCaption(format) + QStringLiteral("..."), this);
    button->setObjectName(QStringLiteral("ButtonExport") + QLatin1String(format.name));
    connect(button, &QPushButton::clicked, this, [this, id = format.id] { ExportChosen(id); });
    exportButtons_.emplace_back(format.id, button);
    exports->addWidget(button, placed / 2, placed % 2);
    ++placed;
  }
  // Geotagging uses the trips too: beside the exports, in the same grid.
  ButtonGeotag = new QPushButton(tr("Geotag Photos..."), this);
  ButtonGeotag->setObjectName("ButtonGeotag");
  connect(ButtonGeotag, &QPushButton::clicked, this, &LibraryWindow::GeotagRequested);
  exports->addWidget(ButtonGeotag, placed / 2, placed % 2);
  exports->setColumnStretch(2, 1);
  ButtonDeleteTrip = new QPushButton(tr("Delete trip"), this);
  ButtonDeleteTrip->setObjectName("ButtonDeleteTrip");
  connect(ButtonDeleteTrip, &QPushButton::clicked, this, &LibraryWindow::DeleteChosen);
  commands->addWidget(ButtonDeleteTrip);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TripList, 1);
  layout->addLayout(commands);
  layout->addLayout(exports);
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
  open_ = library_.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read);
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
  TripList->setHeaderLabels(captions << tr("Unit"));
  for (const LibraryTrip& entry : trips_) {
    auto* item = new QTreeWidgetItem(TripList, RowOf(entry, miles));
    for (size_t column = 0; column < kTripColumnCount; ++column) {
      if (TripColumns()[column].figure) {
        item->setTextAlignment(static_cast<int>(column), Qt::AlignRight | Qt::AlignVCenter);
      }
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
  ButtonShowOnMap->setEnabled(chosen > 0);
  for (const auto& [format, button] : exportButtons_) button->setEnabled(chosen > 0);
  ButtonDeleteTrip->setEnabled(chosen == 1);
}

bool LibraryWindow::ReadChosen(TripSet* set) {
  LibraryFault fault;
  if (TripSetOfLibraryTrips(library_, ChosenTrips(), set, &fault)) return true;
  ShowFault(fault);
  return false;
}

void LibraryWindow::ShowChosenOnMap() {
  TripSet set;
  if (!ChosenTrips().empty() && ReadChosen(&set)) emit ShowOnMapRequested(set);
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
  if (outcome != TripDeletion::Changed) Reload();
  return outcome;
}

}  // namespace kv
