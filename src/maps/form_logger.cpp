/*
 * Builds the logger window: a trip list with a colour choice and an export menu, placed beside the
 * map browser in a splitter. It feeds the page from the trips held in set_. SetTrips stores a new
 * set, refills the list and selects the first trip. The page-loaded handler sets pageReady_ and
 * sends the units, colour mode and trips; from then on, selection and colour changes are sent as
 * they happen. Distances, heights and speeds follow set_.source.miles, which ReapplyPageSetup
 * refreshes from the unit's settings.
 */
#include "maps/form_logger.h"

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

namespace kv {
namespace {

// Captions of the string table.
constexpr int kTextDistance = 1101;
constexpr int kTextAltitude = 1110;
constexpr int kTextSpeed = 1111;
constexpr int kTextKm = 1113;
constexpr int kTextMile = 1114;
constexpr int kTextMetres = 1115;
constexpr int kTextFeet = 1116;
constexpr int kTextKmh = 1117;
constexpr int kTextMph = 1118;
constexpr int kTextTrip = 2371;
constexpr int kTextStart = 2372;
constexpr int kTextDuration = 2373;
constexpr int kTextMovingTime = 2374;
constexpr int kTextAscent = 2375;
constexpr int kTextDescent = 2376;
constexpr int kTextMaxSpeed = 2377;
constexpr int kTextAverageSpeed = 2378;
constexpr int kTextRecords = 2379;
constexpr int kTextColourBy = 2380;
constexpr int kTextExport = 2381;

QString Text(int id) { return QString::fromStdString(LoadText(id)); }

// Hours are unpadded and not wrapped at 24: 3725 gives "1:02:05" and 90000 gives "25:00:00".
QString Hours(int64_t seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The year is held as an offset from 2000, so a yearSince2000 of 7 prints as 2007.
QString LocalTime(const DateTimeParts& t) {
  return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.yearSince2000 + 2000, t.month, t.day,
                           t.hour, t.minute, t.second);
}

}  // namespace

TFormLogger::TFormLogger(const MapHost& host, QWidget* parent) : TMapForm(host, parent) {
  ListViewTrips = new QTreeWidget;
  ListViewTrips->setObjectName(QStringLiteral("ListViewTrips"));
  ListViewTrips->setRootIsDecorated(false);
  ListViewTrips->setUniformRowHeights(true);
  ListViewTrips->setAlternatingRowColors(true);
  ListViewTrips->setSelectionMode(QAbstractItemView::ExtendedSelection);

  ComboBoxColour = new QComboBox;
  ComboBoxColour->setObjectName(QStringLiteral("ComboBoxColour"));
  ComboBoxColour->addItems({Text(kTextSpeed), Text(kTextAltitude)});
  BitBtnExport = new QPushButton(Text(kTextExport));
  BitBtnExport->setObjectName(QStringLiteral("BitBtnExport"));
  auto* exportMenu = new QMenu(BitBtnExport);
  const std::pair<const char*, LoggerFormat> formats[] = {{"KML", LoggerFormat::Kml},
                                                          {"GPX", LoggerFormat::Gpx},
                                                          {"CSV", LoggerFormat::Csv},
                                                          {"NMEA", LoggerFormat::Nmea}};
  for (const auto& [name, format] : formats) {
    // Each action captures its own format by value, so every menu entry exports in the format it
    // names.
    exportMenu->addAction(QString::fromLatin1(name), this, [this, f = format] { ExportChosen(f); });
  }
  BitBtnExport->setMenu(exportMenu);

  auto* panel = new QWidget;
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(6, 6, 6, 6);
  panelLayout->addWidget(ListViewTrips, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(Text(kTextColourBy)));
  row->addWidget(ComboBoxColour, 1);
  row->addWidget(BitBtnExport);
  panelLayout->addLayout(row);

  // The list beside the map: the browser moves from the form's layout into a splitter.
  auto* splitter = new QSplitter(Qt::Horizontal);
  // The browser leaves the form's layout first, so that layout no longer manages it once the
  // splitter reparents it; the splitter then goes into the layout in its place.
  layout()->removeWidget(CppWebBrowser1);
  splitter->addWidget(panel);
  splitter->addWidget(CppWebBrowser1);
  // Extra width goes to the map side at index 1 rather than to the list.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({420, 560});
  layout()->addWidget(splitter);
  resize(980, 620);

  connect(&Page(), &MapPage::DocumentComplete, this, &TFormLogger::CppWebBrowser1DocumentComplete);
  connect(ListViewTrips, &QTreeWidget::itemSelectionChanged, this,
          &TFormLogger::ListViewTripsSelectionChanged);
  connect(ComboBoxColour, &QComboBox::currentIndexChanged, this,
          &TFormLogger::ComboBoxColourChange);
  // Builds the headers and rows for whatever set_ holds at construction.
  FillList();
}

// Metric unless the set's source counts in miles; both the list and the unit statement follow
// this.
bool TFormLogger::Metric() const { return !set_.source.miles; }

void TFormLogger::SetTrips(TripSet set) {
  set_ = std::move(set);
  FillList();
  // Selecting the first trip runs the selection handler; when the page is ready, SendTrips then
  // loads the new trips and names the selected rows.
  if (!set_.trips.empty()) ChooseTrips({0});
  if (pageReady_) SendTrips();
}

void TFormLogger::FillList() {
  const bool metric = Metric();
  const QString speedUnit = Text(metric ? kTextKmh : kTextMph);
  ListViewTrips->setHeaderLabels({
      Text(kTextTrip),
      Text(kTextStart),
      Text(kTextDuration),
      Text(kTextDistance) + " (" + Text(metric ? kTextKm : kTextMile) + ")",
      Text(kTextMovingTime),
      Text(kTextAscent) + " (" + Text(metric ? kTextMetres : kTextFeet) + ")",
      Text(kTextDescent) + " (" + Text(metric ? kTextMetres : kTextFeet) + ")",
      Text(kTextMaxSpeed) + " (" + speedUnit + ")",
      Text(kTextAverageSpeed) + " (" + speedUnit + ")",
      Text(kTextRecords),
  });
  // The selection is read before clear(), so rows chosen before a refill (for example after a unit
  // change) are selected again by index afterwards.
  const std::vector<int> chosen = ChosenTrips();
  // Blocked signals keep the clear and the reselection from sending ShowTrips statements while the
  // rows are rebuilt.
  QSignalBlocker quiet(ListViewTrips);
  ListViewTrips->clear();
  // Metres become kilometres by 0.001 or miles by 1/kMetresPerMile; 12340 m shows as "12.34" in
  // kilometres.
  const double distanceScale = metric ? 0.001 : 1 / kMetresPerMile;
  const double heightScale = metric ? 1 : kFeetPerMetre;
  // Speeds are held in km/h, so only the imperial case is scaled, by kMilesPerKm.
  const double speedScale = metric ? 1 : kMilesPerKm;
  QList<QTreeWidgetItem*> items;
  for (size_t i = 0; i < set_.trips.size(); ++i) {
    const Trip& t = set_.trips[i];
    auto* item = new QTreeWidgetItem(QStringList{
        QString::number(i + 1),
        LocalTime(t.startLocal),
        Hours(t.durationSeconds),
        QString::number(t.distanceMetres * distanceScale, 'f', 2),
        Hours(t.movingSeconds),
        QString::number(t.ascentMetres * heightScale, 'f', 0),
        QString::number(t.descentMetres * heightScale, 'f', 0),
        QString::number(t.maxSpeedKmh * speedScale, 'f', 1),
        QString::number(t.averageMovingKmh * speedScale, 'f', 1),
        QString::number(t.recordCount),
    });
    // Columns from the duration onward are right-aligned; the trip number and start time keep the
    // default alignment.
    for (int column = 2; column < item->columnCount(); ++column) {
      item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    items.append(item);
  }
  ListViewTrips->addTopLevelItems(items);
  for (int i = 0; i < ListViewTrips->columnCount(); ++i) ListViewTrips->resizeColumnToContents(i);
  for (int i : chosen) {
    // Indices past the new row count are dropped, so a shorter set keeps only the selections that
    // still exist.
    if (i < ListViewTrips->topLevelItemCount()) ListViewTrips->topLevelItem(i)->setSelected(true);
  }
}

// Row indices of the selected trips in list order; each one also indexes set_.trips, because rows
// are filled in that order.
std::vector<int> TFormLogger::ChosenTrips() const {
  std::vector<int> chosen;
  for (int i = 0; i < ListViewTrips->topLevelItemCount(); ++i) {
    if (ListViewTrips->topLevelItem(i)->isSelected()) chosen.push_back(i);
  }
  return chosen;
}

// Out-of-range indices are skipped. The handler is called once by hand after the blocker ends, so
// the page gets one ShowTrips statement instead of one per changed row.
void TFormLogger::ChooseTrips(const std::vector<int>& trips) {
  {
    QSignalBlocker quiet(ListViewTrips);
    ListViewTrips->clearSelection();
    for (int i : trips) {
      if (i >= 0 && i < ListViewTrips->topLevelItemCount()) {
        ListViewTrips->topLevelItem(i)->setSelected(true);
      }
    }
  }
  ListViewTripsSelectionChanged();
}

void TFormLogger::CppWebBrowser1DocumentComplete() {
  Page().WaitBrowserIdle();
  // pageReady_ follows each load, so after a load without a document the handlers stop sending
  // statements.
  pageReady_ = Page().HasDocument();
  if (!pageReady_) return;
  // The page gets the units, then the colour mode (combo index 1 meaning altitude), then the trips
  // with the current selection.
  SendUnits();
  Page().RunPageScript(ColourByStatement(ComboBoxColour->currentIndex() == 1));
  SendTrips();
}

void TFormLogger::SendUnits() {
  const bool metric = Metric();
  // The distance unit words are the fixed "km" and "mi"; height and speed units and the two labels
  // come from the string table.
  Page().RunPageScript(LoggerUnitStatement(
      metric, metric ? "km" : "mi", LoadText(metric ? kTextMetres : kTextFeet),
      LoadText(metric ? kTextKmh : kTextMph), LoadText(kTextAltitude), LoadText(kTextSpeed)));
}

void TFormLogger::SendTrips() {
  // Loads every trip of the set, then names the selected rows in a separate statement.
  Page().RunPageScript(LoadTripsStatement(set_.records, set_.trips));
  Page().RunPageScript(ShowTripsStatement(ChosenTrips()));
}

void TFormLogger::ListViewTripsSelectionChanged() {
  if (pageReady_) Page().RunPageScript(ShowTripsStatement(ChosenTrips()));
}

void TFormLogger::ComboBoxColourChange() {
  // Index 1 is altitude and 0 is speed, matching the order in which the items were added.
  if (pageReady_) Page().RunPageScript(ColourByStatement(ComboBoxColour->currentIndex() == 1));
}

void TFormLogger::ReapplyPageSetup() {
  // The unit's settings may have changed its units or time zone.
  set_.source.miles = State().settings.distanceUnit != 0;
  FillList();
  if (pageReady_) SendUnits();
}

bool TFormLogger::ExportChosen(LoggerFormat format) {
  std::vector<Trip> chosen;
  // Indices come from the list rows, which mirror set_.trips one to one.
  for (int i : ChosenTrips()) chosen.push_back(set_.trips[static_cast<size_t>(i)]);
  const std::vector<LoggerRecord> records = RecordsOfTrips(set_.records, chosen);
  const ChooseSaveFile& choose = Host().chooseSaveFile;
  // Without a save-file chooser on the host, nothing is exported and false is returned.
  if (!choose) return false;
  return ExportLoggerRecords(format, records, set_.source, choose, Messages());
}

}  // namespace kv
