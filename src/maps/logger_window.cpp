/*
 * Puts a trip list, a colour selector and an export menu beside the map browser in a horizontal
 * splitter, and keeps the map page in step with that list. The trips live in set_, and the heat
 * layer and photo markers in heat_, heatTrips_ and photos_. SetTrips, ShowHeat and ShowPhotos
 * store their data and send it only once onPageLoaded has set pageReady_. onPageLoaded then sends
 * the units, the colouring and everything stored, so data handed over before the page loads still
 * reaches it. Each list row's index is the index of that trip in set_.trips, and selection changes
 * reach the page as ShowTrips statements.
 */
#include "maps/logger_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "link/feedback.h"
#include "link/string_table.h"
#include "maps/logger_statements.h"
#include "protocol/device_state.h"
#include "shell/common_texts.h"
#include "trips/trip_format.h"

namespace kv {
namespace {

QString Text(int id) { return QString::fromStdString(LoadText(id)); }

}  // namespace

LoggerWindow::LoggerWindow(const MapHost& host, QWidget* parent) : MapWindow(host, parent) {
  tripList = new QTreeWidget;
  tripList->setObjectName(QStringLiteral("tripList"));
  tripList->setRootIsDecorated(false);
  tripList->setUniformRowHeights(true);
  tripList->setAlternatingRowColors(true);
  tripList->setSelectionMode(QAbstractItemView::ExtendedSelection);

  colourCombo = new QComboBox;
  colourCombo->setObjectName(QStringLiteral("colourCombo"));
  colourCombo->addItems({Text(kTextSpeed), Text(kTextAltitude)});
  exportButton = new QPushButton(CommonText::tr("Export"));
  exportButton->setObjectName(QStringLiteral("exportButton"));
  auto* exportMenu = new QMenu(exportButton);
  for (const ExportFormat& format : ExportFormats()) {
    // Each action captures its format's id by value, so the export does not depend on the loop
    // variable once the loop has ended.
    exportMenu->addAction(QString::fromLatin1(format.name), this,
                          [this, id = format.id] { ExportChosen(id); });
  }
  exportButton->setMenu(exportMenu);

  auto* panel = new QWidget;
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(6, 6, 6, 6);
  panelLayout->addWidget(tripList, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(tr("Colour by")));
  row->addWidget(colourCombo, 1);
  row->addWidget(exportButton);
  panelLayout->addLayout(row);

  // The list beside the map: the browser moves from the form's layout into a splitter.
  auto* splitter = new QSplitter(Qt::Horizontal);
  // The browser is taken out of the base window's layout before the splitter takes it, so that
  // layout keeps no item for a widget it no longer manages.
  layout()->removeWidget(webView);
  splitter->addWidget(panel);
  splitter->addWidget(webView);
  // The list and the map share any change of size two to three, so that a small window (a
  // large font) keeps a map of some size.
  splitter->setStretchFactor(0, 2);
  splitter->setStretchFactor(1, 3);
  splitter->setSizes({420, 560});
  layout()->addWidget(splitter);
  resize(980, 620);

  // This handler runs after the one MapWindow's constructor connected, because that one was
  // connected first.
  connect(&Page(), &MapPage::DocumentComplete, this, &LoggerWindow::onPageLoaded);
  connect(tripList, &QTreeWidget::itemSelectionChanged, this,
          &LoggerWindow::onTripSelectionChanged);
  connect(colourCombo, &QComboBox::currentIndexChanged, this, &LoggerWindow::onColourChanged);
  // At this point set_ is empty, so this only sets the column captions in the units of a default
  // source.
  FillList();
}

bool LoggerWindow::Metric() const { return !set_.source.miles; }

void LoggerWindow::SetTrips(TripSet set) {
  set_ = std::move(set);
  heat_.clear();
  heatTrips_.clear();
  FillList();
  // With an empty set nothing is chosen; otherwise trip 0 replaces whatever selection FillList
  // carried over.
  if (!set_.trips.empty()) ChooseTrips({0});
  // Before the page has loaded nothing is sent; onPageLoaded sends the stored set later.
  if (pageReady_) SendTrips();
}

void LoggerWindow::ShowTrips(TripSet set) {
  SetTrips(std::move(set));
  // Every row index in order, for example {0,1,2} for three trips; this replaces the single choice
  // SetTrips made.
  std::vector<int> every(set_.trips.size());
  for (size_t i = 0; i < every.size(); ++i) every[i] = static_cast<int>(i);
  ChooseTrips(every);
}

void LoggerWindow::FillList() {
  const bool miles = !Metric();
  QStringList captions;
  for (const TripColumnSpec& column : TripColumns()) {
    captions << QString::fromStdString(TripColumnCaption(column, miles));
  }
  tripList->setHeaderLabels(captions);
  // The selection is read before the list is cleared so it can be restored by row position.
  const std::vector<int> chosen = ChosenTrips();
  // The blocker lasts to the end of the method, so clearing and reselecting send no selection
  // changes to the page.
  QSignalBlocker quiet(tripList);
  tripList->clear();
  QList<QTreeWidgetItem*> items;
  for (size_t i = 0; i < set_.trips.size(); ++i) {
    QStringList row;
    for (const std::string& cell : TripRowOf(set_.trips[i], miles)) {
      row << QString::fromStdString(cell);
    }
    auto* item = new QTreeWidgetItem(row);
    for (size_t column = 0; column < kTripColumnCount; ++column) {
      if (TripColumns()[column].figure) {
        item->setTextAlignment(static_cast<int>(column), Qt::AlignRight | Qt::AlignVCenter);
      }
    }
    items.append(item);
  }
  tripList->addTopLevelItems(items);
  for (int i = 0; i < tripList->columnCount(); ++i) tripList->resizeColumnToContents(i);
  // Indices past the new row count are dropped; for example, {0,4} with three rows keeps only row
  // 0.
  for (int i : chosen) {
    if (i < tripList->topLevelItemCount()) tripList->topLevelItem(i)->setSelected(true);
  }
}

std::vector<int> LoggerWindow::ChosenTrips() const {
  std::vector<int> chosen;
  for (int i = 0; i < tripList->topLevelItemCount(); ++i) {
    if (tripList->topLevelItem(i)->isSelected()) chosen.push_back(i);
  }
  return chosen;
}

// Out-of-range indices are ignored; for example, {-1,0,7} with three rows selects only row 0.
// Signals are blocked only inside the inner scope, so the page gets one ShowTrips statement from
// the explicit call rather than one per item.
void LoggerWindow::ChooseTrips(const std::vector<int>& trips) {
  {
    QSignalBlocker quiet(tripList);
    tripList->clearSelection();
    for (int i : trips) {
      if (i >= 0 && i < tripList->topLevelItemCount()) {
        tripList->topLevelItem(i)->setSelected(true);
      }
    }
  }
  onTripSelectionChanged();
}

void LoggerWindow::onPageLoaded() {
  Page().WaitBrowserIdle();
  // Without a document pageReady_ stays false, and later changes are kept but not sent.
  pageReady_ = Page().HasDocument();
  if (!pageReady_) return;
  SendUnits();
  // Index 1 is altitude, following the order of the items added to colourCombo.
  Page().RunPageScript(ColourByStatement(colourCombo->currentIndex() == 1));
  SendTrips();
}

void LoggerWindow::SendUnits() {
  const bool metric = Metric();
  Page().RunPageScript(LoggerUnitStatement(
      metric, metric ? "km" : "mi", UnitText(UnitWord::Altitude, !metric),
      UnitText(UnitWord::Speed, !metric), LoadText(kTextAltitude), LoadText(kTextSpeed)));
}

// SetTrips clears heat_ and heatTrips_, so the heat must be stored after it or it would be wiped.
void LoggerWindow::ShowHeat(const QString& heat, const QString& trips) {
  // The heat takes the place of the trips listed before.
  SetTrips(TripSet{});
  heat_ = heat;
  heatTrips_ = trips;
  if (pageReady_) SendTrips();
}

void LoggerWindow::SendTrips() {
  // The trips are loaded before the choice is sent, so the ShowTrips indices refer to the trips
  // just loaded; photos are sent again because a freshly loaded page has none.
  Page().RunPageScript(LoadTripsStatement(set_.records, set_.trips));
  Page().RunPageScript(ShowTripsStatement(ChosenTrips()));
  if (!heat_.isEmpty()) {
    Page().RunPageScript(HeatStatement(heat_.toStdString(), heatTrips_.toStdString()));
  }
  if (!photos_.empty()) Page().RunPageScript(PhotosStatement(photos_));
}

void LoggerWindow::ShowPhotos(const std::vector<PhotoMarker>& photos) {
  photos_ = photos;
  if (pageReady_) Page().RunPageScript(PhotosStatement(photos_));
}

void LoggerWindow::onTripSelectionChanged() {
  if (pageReady_) Page().RunPageScript(ShowTripsStatement(ChosenTrips()));
}

void LoggerWindow::onColourChanged() {
  if (pageReady_) Page().RunPageScript(ColourByStatement(colourCombo->currentIndex() == 1));
}

void LoggerWindow::ReapplyPageSetup() {
  // The unit's settings may have changed its units or time zone.
  set_.source.miles = State().settings.distanceUnit != 0;
  FillList();
  if (pageReady_) SendUnits();
}

bool LoggerWindow::ExportChosen(LoggerFormat format) {
  std::vector<Trip> chosen;
  // Indices from ChosenTrips are list rows, and FillList builds exactly one row per entry of
  // set_.trips.
  for (int i : ChosenTrips()) chosen.push_back(set_.trips[static_cast<size_t>(i)]);
  const std::vector<LoggerRecord> records = RecordsOfTrips(set_.records, chosen);
  const ChooseSaveFile& choose = Host().chooseSaveFile;
  // Without a save dialog in the host nothing is written and the result is false.
  if (!choose) return false;
  return ExportLoggerRecords(format, records, set_.source, choose, Messages());
}

}  // namespace kv
