/*
 * Plans where each added photo was taken by matching its camera time against the track fixes read
 * from the library, shows each plan as a row of a table, writes the positions into the photos and
 * can put the last written run back. AddPaths appends to plans_ and inserts a table row in the
 * same step, so row i always shows plans_[i]; Replan and the write and undo paths re-plan those
 * entries in place and redraw each row through ShowRow, then ShowSummary refreshes the footer,
 * buttons and zone hint. WritePhotos reloads the fixes, takes the journal lock, re-plans every
 * photo, writes the tagged ones in batches on a background worker, then re-plans again so the
 * table reflects what is now in the files. busy_ is set for the whole of every WithProgress or
 * RunInBackground call: the entry slots return at once while it is set, and a close during that
 * time becomes a cancel. written_ keeps copies of the plans written since the last undo so the map
 * can still show them.
 */
#include "shell/geotag_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "geotag/fix_sources.h"
#include "geotag/geotag_run_texts.h"
#include "geotag/geotag_texts.h"
#include "geotag/geotag_workers.h"
#include "geotag/geotag_write.h"
#include "library/library_sync.h"
#include "library/library_trip_set.h"
#include "link/app_settings.h"
#include "link/feedback.h"
#include "link/string_table.h"
#include "shell/background_work.h"
#include "shell/clock_photo_dialog.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

// Columns of PhotoTable in display order; ColumnCount sizes the table and ColumnResult is the one
// column that stretches.
enum Column {
  ColumnPhoto,
  ColumnCameraTime,
  ColumnTimeUsed,
  ColumnZone,
  ColumnResult,
  ColumnCount
};

constexpr int kThumbnailWidth = 64;
// Bound of the offset spin box: 400 days of seconds either way, 400 × 86400 = 34,560,000, which
// fits an int.
constexpr int kLargestOffsetS = 400 * 86400;

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The zone chosen last, in a file of its own beside the settings file (which is only read).
QSettings ZoneChoiceFile() {
  // Lives in the directory of AppSettingsPath, so a settings file at dir/a.ini gives
  // dir/kvconfig-geotag.ini.
  return QSettings(QFileInfo(QString::fromStdString(AppSettingsPath())).absolutePath() +
                       QStringLiteral("/kvconfig-geotag.ini"),
                   QSettings::IniFormat);
}
// Holds the data string of the chosen zone item, which the constructor looks up with findData at
// start.
constexpr const char* kZoneChoiceKey = "zone";

// A small picture of the photo: JPEG decoders scale while decoding, so this stays quick.
QIcon Thumbnail(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(true);
  // When the header gives no usable size the image decodes at full size; otherwise it fits a 64×64
  // box keeping its shape, e.g. 4000×3000 becomes 64×48.
  const QSize size = reader.size();
  if (size.isValid() && size.width() > 0) {
    reader.setScaledSize(size.scaled(kThumbnailWidth, kThumbnailWidth, Qt::KeepAspectRatio));
  }
  const QImage image = reader.read();
  // An unreadable image gives an empty icon, so the row still shows its file name.
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// The result of a plan as the table shows it.
QString ResultText(const PhotoPlan& plan) {
  // Anything not tagged shows only the reason from UntaggedText.
  if (plan.outcome != PhotoPlan::Tag) return Text(UntaggedText(plan));
  const Fix& at = plan.match.position;
  // Trip number and distance to the nearest fix, then latitude and longitude to six decimals, then
  // the altitude.
  QString text =
      QStringLiteral("%1, %2: %3, %4, %5")
          .arg(Text(FillText(LoadText(kTextTripNumber), {plan.match.trip})),
               Text(FillText(LoadText(kTextNearestFix), {DurationText(plan.match.distanceMs)})))
          .arg(at.latitude, 0, 'f', 6)
          .arg(at.longitude, 0, 'f', 6)
          .arg(Text(AltitudeText(at.altitude)));
  // The pass note is appended in brackets only when PassText returns text.
  if (const std::string pass = PassText(plan); !pass.empty())
    text += QStringLiteral(" (%1)").arg(Text(pass));
  return text;
}

}  // namespace

GeotagWindow::GeotagWindow(UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
  setObjectName("GeotagWindow");
  setWindowTitle(tr("Geotag Photos"));

  ButtonAddPhotos = new QPushButton(tr("Add Photos..."), this);
  ButtonAddPhotos->setObjectName("ButtonAddPhotos");
  ButtonAddFolder = new QPushButton(tr("Add Folder..."), this);
  ButtonAddFolder->setObjectName("ButtonAddFolder");
  ComboZone = new QComboBox(this);
  ComboZone->setObjectName("ComboZone");
  // Item data is the string passed to ParseCameraZone in Options and saved in the zone file; the
  // visible text is only a caption.
  ComboZone->addItem(tr("From the track (where the unit was)"), QStringLiteral("track"));
  ComboZone->addItem(tr("The computer's zone (%1)").arg(Text(ComputerZoneName())),
                     QStringLiteral("local"));
  // Half-hour steps from -24 to 28, i.e. UTC-12:00 to UTC+14:00 in 30-minute steps, 53 items, each
  // carrying its offset text as data.
  for (int half = -24; half <= 28; ++half) {
    const QString offset = Text(OffsetText(half * 1800));
    ComboZone->addItem(QStringLiteral("UTC") + offset, offset);
  }
  for (const std::string& name : SystemZoneNames()) ComboZone->addItem(Text(name), Text(name));
  SpinOffset = new QSpinBox(this);
  SpinOffset->setObjectName("SpinOffset");
  // Seconds, so a clock several hours or days off can still be entered.
  SpinOffset->setRange(-kLargestOffsetS, kLargestOffsetS);
  SpinOffset->setSuffix(tr(" s"));
  SpinOffset->setToolTip(tr("Added to the camera's time: how far its clock was behind"));
  ButtonClockPhoto = new QPushButton(tr("Set the clock from a photo..."), this);
  ButtonClockPhoto->setObjectName("ButtonClockPhoto");

  // Two rows, so that the window fits a small screen at a large scale in every language: the
  // photos and the clock photo, then the zone and the offset. The zone list's long names widen
  // its drop-down, not the window.
  ComboZone->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // Keeps the combo narrow; long zone names only widen the popup.
  ComboZone->setMinimumContentsLength(16);
  auto* top = new QHBoxLayout;
  top->addWidget(ButtonAddPhotos);
  top->addWidget(ButtonAddFolder);
  top->addWidget(ButtonClockPhoto);
  top->addStretch(1);
  auto* clock = new QHBoxLayout;
  clock->addWidget(new QLabel(tr("Camera's time zone:"), this));
  clock->addWidget(ComboZone, 1);
  clock->addWidget(new QLabel(tr("Clock offset:"), this));
  clock->addWidget(SpinOffset);
  LabelZoneHint = new QLabel(this);
  LabelZoneHint->setObjectName("LabelZoneHint");
  LabelZoneHint->setWordWrap(true);
  LabelZoneHint->setVisible(false);

  PhotoTable = new QTableWidget(0, ColumnCount, this);
  PhotoTable->setObjectName("PhotoTable");
  PhotoTable->setHorizontalHeaderLabels(
      {tr("Photo"), tr("Camera time"), tr("Time used (UTC)"), tr("Zone"), tr("Result")});
  PhotoTable->setIconSize(QSize(kThumbnailWidth, kThumbnailWidth));
  // 64 × 3 / 4 + 4 = 52 pixels, enough for a 4:3 thumbnail 48 pixels tall plus a margin.
  PhotoTable->verticalHeader()->setDefaultSectionSize(kThumbnailWidth * 3 / 4 + 4);
  // Every column as wide as its caption and texts; the result takes the width that is left.
  QHeaderView* header = PhotoTable->horizontalHeader();
  // Stops before ColumnResult, which gets Stretch below.
  for (int column = 0; column < ColumnResult; ++column) {
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  header->setSectionResizeMode(ColumnResult, QHeaderView::Stretch);
  PhotoTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PhotoTable->setSelectionBehavior(QAbstractItemView::SelectRows);

  Progress = new QProgressBar(this);
  Progress->setObjectName("Progress");
  Progress->setRange(0, 100);
  Progress->setVisible(false);
  ButtonCancel = new QPushButton(tr("Cancel"), this);
  ButtonCancel->setObjectName("ButtonCancel");
  ButtonCancel->setVisible(false);
  LabelSummary = new QLabel(this);
  LabelSummary->setObjectName("LabelSummary");
  LabelSummary->setWordWrap(true);
  ButtonShowOnMap = new QPushButton(tr("Show trips on map"), this);
  ButtonShowOnMap->setObjectName("ButtonShowOnMap");
  ButtonWrite = new QPushButton(tr("Write"), this);
  ButtonWrite->setObjectName("ButtonWrite");
  ButtonUndo = new QPushButton(tr("Undo"), this);
  ButtonUndo->setObjectName("ButtonUndo");
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(LabelSummary, 1);
  bottom->addWidget(Progress);
  bottom->addWidget(ButtonCancel);
  bottom->addWidget(ButtonShowOnMap);
  bottom->addWidget(ButtonWrite);
  bottom->addWidget(ButtonUndo);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(clock);
  layout->addWidget(LabelZoneHint);
  layout->addWidget(PhotoTable, 1);
  layout->addLayout(bottom);

  connect(ButtonAddPhotos, &QPushButton::clicked, this, [this] {
    AddPaths(QFileDialog::getOpenFileNames(
        this, tr("Add Photos"), QString(),
        tr("Photos (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw "
           "*.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;All files (*)")));
  });
  connect(ButtonAddFolder, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Add Folder"));
    if (!folder.isEmpty()) AddPaths({folder});
  });
  // Every zone change is saved at once and re-plans the list; the start-up selection below runs
  // under a QSignalBlocker so it does neither.
  connect(ComboZone, &QComboBox::currentIndexChanged, this, [this] {
    ZoneChoiceFile().setValue(kZoneChoiceKey, ComboZone->currentData().toString());
    Replan();
  });
  connect(SpinOffset, &QSpinBox::valueChanged, this, &GeotagWindow::Replan);
  connect(ButtonClockPhoto, &QPushButton::clicked, this, &GeotagWindow::ChooseClockPhoto);
  connect(ButtonShowOnMap, &QPushButton::clicked, this, [this] {
    TripSet set;
    // Emitted only when the trips were collected; TripsOfPhotos has already shown any library
    // fault.
    if (TripsOfPhotos(&set)) emit ShowOnMapRequested(set, PhotoMarkers());
  });
  connect(ButtonWrite, &QPushButton::clicked, this, &GeotagWindow::WritePhotos);
  connect(ButtonUndo, &QPushButton::clicked, this, &GeotagWindow::UndoLastRun);
  // Only sets the flag; WithProgress checks it between photos and RunInBackground is passed the
  // stop state through its own work object.
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });
  // Fixes must be in place before any photo is planned.
  LoadFixes();
  // Inserted before the saved choice is restored, so a saved unit zone can be found.
  AddUnitZones();
  {
    // The last choice, when it is still one; else the track's clock.
    const int last = ComboZone->findData(ZoneChoiceFile().value(kZoneChoiceKey).toString());
    const QSignalBlocker quiet(ComboZone);
    // findData gives -1 when the saved data is not in the list, so max picks item 0, the track
    // choice.
    ComboZone->setCurrentIndex(std::max(last, 0));
  }
  ShowSummary();
}

void GeotagWindow::AddUnitZones() {
  Library library;
  LibraryFault fault;
  std::vector<LibraryUnit> units;
  if (!library.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read) ||
      !library.Units(&units, &fault)) {
    // A failed open is silent here; LoadFixes, which runs just before, already reported the fault.
    return;  // LoadFixes told why
  }
  // The set drops units sharing a zone and sorts the half-hour values ascending.
  std::set<int> zones;
  for (const LibraryUnit& unit : units) zones.insert(unit.timeZone);
  // From index 1, right after the track item, in ascending order: units at 16 and -10 half-hours
  // give the -5 h item at 1 and the +8 h item at 2. Their data equals the matching fixed UTC item,
  // so findData, which returns the first match, restores a saved offset to the unit item.
  int at = 1;
  for (int halfHours : zones) {
    const QString offset = Text(OffsetText(halfHours * 1800));
    ComboZone->insertItem(at++, tr("The unit's zone (GMT%1)").arg(offset), offset);
  }
}

void GeotagWindow::ShowZoneHint() {
  // When most photos read in the chosen zone fall between trips, the camera's zone or clock is
  // probably off: the whole-hour or half-hour offset that places most of them says by how much.
  size_t timed = 0, placed = 0;
  for (const PhotoPlan& plan : plans_) {
    // Only photos with a camera time, a zone not taken from the photo itself and no read failure
    // count.
    if (!plan.metadata.taken || plan.zoneFromPhoto || !plan.failure.empty()) continue;
    ++timed;
    // A photo that already carries a position counts as placed.
    if (plan.outcome == PhotoPlan::Tag || plan.why == PhotoPlan::HasPosition) ++placed;
  }
  LabelZoneHint->setVisible(false);
  // No hint below two such photos or when at least half are placed: 10 timed with 5 placed shows
  // nothing, with 4 placed goes on.
  if (timed < 2 || placed * 2 >= timed) return;
  const GeotagOptions options = Options();
  int bestOffset = 0;
  size_t best = 0;
  // Tries each half-hour offset of the list's range by matching the wall time plus clock offset
  // against the fixes, without re-planning any photo.
  for (int half = -24; half <= 28; ++half) {
    size_t count = 0;
    for (const PhotoPlan& plan : plans_) {
      if (!plan.metadata.taken || plan.zoneFromPhoto || !plan.failure.empty()) continue;
      const int64_t wall = WallMilliseconds(*plan.metadata.taken) + options.clockOffsetMs;
      count +=
          MatchWallTime(ZoneOffset{half * 1800}, wall, fixes_, options.maxGapMs).match.Tagged();
    }
    // Strict comparison keeps the lowest offset on a tie.
    if (count > best) {
      best = count;
      bestOffset = half * 1800;
    }
  }
  // The offset is named only when it places a majority and more than now: 10 timed, 4 placed, best
  // 8 names it; best 5 gives the plain text.
  LabelZoneHint->setText(
      best * 2 > timed && best > placed
          ? tr("Most photos fall between trips: the camera's zone or clock is probably off. "
               "At UTC%1, %2 of %3 photos would be placed.")
                .arg(Text(OffsetText(bestOffset)))
                .arg(best)
                .arg(timed)
          : tr("Most photos fall between trips: the camera's zone or clock is probably off."));
  LabelZoneHint->setVisible(true);
}

void GeotagWindow::closeEvent(QCloseEvent* event) {
  // A close while work runs cancels it and keeps the window open, so the loops never run on a
  // closing window.
  if (busy_) {
    cancelled_ = true;
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void GeotagWindow::LoadFixes() {
  // Reset first so a failed open leaves no fixes of an earlier load.
  fixes_ = FixSet();
  Library library;
  LibraryFault fault;
  if (!library.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read) ||
      !AddLibraryFixes(library, &fixes_, &fault)) {
    // Only a failure that set a fault kind is shown.
    if (fault.kind != LibraryFault::None) dialogs_.Show(Text(LibraryFaultText(fault)));
  }
}

GeotagOptions GeotagWindow::Options() const {
  GeotagOptions options;
  const QString zone = ComboZone->currentData().toString();
  // Empty or unparsable data leaves the zone of a default GeotagOptions.
  if (!zone.isEmpty()) {
    if (auto parsed = ParseCameraZone(zone.toStdString())) options.zone = *parsed;
  }
  // Widened before × 1000: the largest 34,560,000 s gives 34,560,000,000 ms, past the int range.
  options.clockOffsetMs = int64_t{SpinOffset->value()} * 1000;
  return options;
}

// Runs step(i) for i from 0 on the window's thread and returns true only when all count steps ran.
bool GeotagWindow::WithProgress(int count, const std::function<void(int)>& step) {
  busy_ = true;
  cancelled_ = false;
  // These inputs would re-plan or write mid-run; Cancel and closing stay live.
  for (QWidget* widget :
       std::initializer_list<QWidget*>{ButtonAddPhotos, ButtonAddFolder, ComboZone, SpinOffset,
                                       ButtonClockPhoto, ButtonWrite, ButtonUndo}) {
    widget->setEnabled(false);
  }
  Progress->setValue(0);
  Progress->setVisible(true);
  ButtonCancel->setVisible(true);
  int done = 0;
  // cancelled_ is checked before each step, so a step is never cut in half.
  for (; done < count && !cancelled_; ++done) {
    step(done);
    // With count 3 the bar reads 33, 66, 100; with count 0 the loop never runs, so there is no
    // division by zero and the result is true.
    Progress->setValue((done + 1) * 100 / count);
    // Cancel must be pressable: every event is handled between two photos.
    QApplication::processEvents();
  }
  Progress->setVisible(false);
  ButtonCancel->setVisible(false);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{ButtonAddPhotos, ButtonAddFolder, ComboZone, SpinOffset,
                                       ButtonClockPhoto, ButtonWrite, ButtonUndo}) {
    widget->setEnabled(true);
  }
  busy_ = false;
  return done == count;
}

void GeotagWindow::AddPaths(const QStringList& paths) {
  // Also turns away a call that arrives through processEvents while a run is in progress.
  if (busy_ || paths.isEmpty()) return;
  // Cleared so the footer goes back to counts.
  lastWrite_.clear();
  std::vector<std::string> list;
  for (const QString& path : paths) list.push_back(path.toStdString());
  const PhotoList photos = ListPhotos(list, true);
  // Each refused path gets its own message.
  for (const std::string& refused : photos.refused) dialogs_.Show(Text(refused));
  // Read once so every new photo is planned with the same zone and offset.
  const GeotagOptions options = Options();
  WithProgress(static_cast<int>(photos.photos.size()), [&](int i) {
    const std::string& path = photos.photos[i];
    // Appended before the row is inserted, so ShowRow(row) finds plans_[row]; this relies on
    // rowCount equalling plans_.size().
    plans_.push_back(PlanPhoto(path, fixes_, options));
    const int row = PhotoTable->rowCount();
    PhotoTable->insertRow(row);
    auto* item = new QTableWidgetItem(Thumbnail(path), QFileInfo(Text(path)).fileName());
    item->setToolTip(Text(path));
    PhotoTable->setItem(row, ColumnPhoto, item);
    ShowRow(row);
  });
  ShowSummary();
}

void GeotagWindow::Replan() {
  if (busy_) return;
  lastWrite_.clear();
  const GeotagOptions options = Options();
  for (size_t i = 0; i < plans_.size(); ++i) {
    // Qualified to call the free function rather than this member.
    kv::Replan(&plans_[i], fixes_, options);
    ShowRow(static_cast<int>(i));
  }
  ShowSummary();
}

// Creates cells that do not exist yet; the photo cell is set only by AddPaths.
void GeotagWindow::ShowRow(int row) {
  const PhotoPlan& plan = plans_[row];
  auto set = [&](int column, const QString& text) {
    auto* item = PhotoTable->item(row, column);
    if (!item) {
      item = new QTableWidgetItem;
      PhotoTable->setItem(row, column, item);
    }
    item->setText(text);
  };
  set(ColumnCameraTime,
      plan.metadata.taken ? Text(WallTimeText(*plan.metadata.taken)) : QStringLiteral("-"));
  QString used = plan.utcMs ? Text(UtcText(*plan.utcMs)) : QStringLiteral("-");
  // The offset used is appended only when a UTC time was found.
  if (plan.utcMs) used += QStringLiteral(" (%1)").arg(Text(OffsetText(plan.zoneOffset)));
  set(ColumnTimeUsed, used);
  set(ColumnZone, Text(ZoneUsedText(plan)));
  set(ColumnResult, ResultText(plan));
}

void GeotagWindow::ShowSummary() {
  size_t tag = 0, untagged = 0, failed = 0;
  for (const PhotoPlan& plan : plans_) {
    (plan.outcome == PhotoPlan::Tag        ? tag
     : plan.outcome == PhotoPlan::Untagged ? untagged
                                           : failed)++;
  }
  // Right after Write the footer says what was written, until the list is planned again.
  LabelSummary->setText(!lastWrite_.isEmpty()
                            ? lastWrite_
                            : tr("%1 photos: %2 to tag, %3 untagged, %4 unreadable")
                                  .arg(plans_.size())
                                  .arg(tag)
                                  .arg(untagged)
                                  .arg(failed));
  ButtonWrite->setEnabled(tag > 0);
  // The photos just written stay one click away from the map.
  ButtonShowOnMap->setEnabled(!MapPlans().empty());
  // Reads the journal on disk, so runs from earlier sessions can be undone too.
  ButtonUndo->setEnabled(!ListJournalRuns().empty());
  ShowZoneHint();
}

// Pointers into written_ and plans_: valid only until either vector changes.
std::vector<const PhotoPlan*> GeotagWindow::MapPlans() const {
  std::vector<const PhotoPlan*> shown;
  for (const PhotoPlan& plan : written_) shown.push_back(&plan);
  for (const PhotoPlan& plan : plans_) {
    if (plan.outcome == PhotoPlan::Tag) shown.push_back(&plan);
  }
  return shown;
}

std::vector<PhotoMarker> GeotagWindow::PhotoMarkers() const {
  std::vector<PhotoMarker> markers;
  for (const PhotoPlan* plan : MapPlans()) {
    markers.push_back({QFileInfo(Text(plan->path)).fileName().toStdString(),
                       plan->match.position.latitude, plan->match.position.longitude});
  }
  return markers;
}

// Returns true with set filled, or shows the fault and returns false.
bool GeotagWindow::TripsOfPhotos(TripSet* set) {
  // By who the trips are: their numbers shift when older trips are synced after the plan.
  std::set<std::string> identities;
  for (const PhotoPlan* plan : MapPlans()) identities.insert(plan->match.tripIdentity);
  Library library;
  LibraryFault fault;
  std::vector<LibraryTrip> trips, chosen;
  if (library.Open(LibraryPath(), Library::Check::Quick, &fault, Library::Access::Read) &&
      ListTrips(library, &trips, &fault)) {
    for (const LibraryTrip& trip : trips) {
      // Trips are matched by identity, so a trip whose number shifted is still found.
      if (identities.count(LibraryTripIdentity(trip))) chosen.push_back(trip);
    }
    if (TripSetOfLibraryTrips(library, chosen, set, &fault)) return true;
  }
  // A failure that set no fault kind is silent.
  if (fault.kind != LibraryFault::None) dialogs_.Show(Text(LibraryFaultText(fault)));
  return false;
}

// Gives quitting_'s feedback, or one shared SilentFeedback when quitting_ is null, so callers can
// always ask it for Cancelled.
const Feedback& GeotagWindow::Quitting() const {
  static const SilentFeedback never;
  return quitting_ ? *quitting_ : never;
}

void GeotagWindow::WritePhotos() {
  if (busy_) return;
  // The list may be minutes old: every photo is planned again before the write begins,
  // against the library and the photo as they are now.
  LoadFixes();
  const GeotagOptions options = Options();
  GeotagJournal journal;
  std::string reason;
  // A busy or unusable journal ends the call before any photo is re-planned.
  switch (journal.Open(&reason)) {
    case JournalLock::Outcome::Taken:
      break;
    case JournalLock::Outcome::Busy:
      dialogs_.Show(Text(LoadText(kTextJournalBusy)));
      return;
    case JournalLock::Outcome::Failed:
      dialogs_.Show(Text(FillText(LoadText(kTextJournalUnusable), {reason})));
      return;
  }
  for (size_t i = 0; i < plans_.size(); ++i) {
    // A fresh PlanPhoto, not kv::Replan, so the photo's own metadata is read again too.
    plans_[i] = PlanPhoto(plans_[i].path, fixes_, options);
    ShowRow(static_cast<int>(i));
  }
  std::vector<const PhotoPlan*> toWrite;
  size_t untagged = 0, failed = 0;
  for (const PhotoPlan& plan : plans_) {
    if (plan.outcome == PhotoPlan::Tag) {
      toWrite.push_back(&plan);
    } else if (plan.outcome == PhotoPlan::Untagged) {
      ++untagged;
    } else {
      ++failed;
    }
  }
  // The photos are written on the background worker, a batch at a time: Cancel or a quit ends
  // the run between two batches, each whole on the disk and named in the journal.
  GeotagWriter writer(journal, GeotagWorkersInForce());
  const size_t batch = GeotagWriter::kBatchPhotos;
  std::vector<PhotoWrite> writes;
  // Set around RunInBackground so the slot guards and closeEvent treat the window as working.
  busy_ = true;
  const bool whole = RunInBackground(
      this, tr("Writing positions into the photos…"), Quitting(), [&](BackgroundWork& work) {
        // A quit is seen at once, not at the box's next look.
        const auto stopped = [&] { return work.stop || Quitting().Cancelled(); };
        // Stop is checked before each batch; a started batch always finishes.
        for (size_t first = 0; first < toWrite.size() && !stopped(); first += batch) {
          // One batch of plan pointers: 25 photos with a batch of 10 give [0,10), [10,20),
          // [20,25).
          const std::vector<const PhotoPlan*> plans(
              toWrite.begin() + static_cast<ptrdiff_t>(first),
              toWrite.begin() + static_cast<ptrdiff_t>(std::min(first + batch, toWrite.size())));
          for (PhotoWrite& write : writer.WriteBatch(plans)) writes.push_back(std::move(write));
          // An empty toWrite never enters the loop, so there is no division by zero.
          work.percent = static_cast<int>(writes.size() * 100 / toWrite.size());
        }
      });
  busy_ = false;
  size_t tagged = 0;
  QStringList lines;
  // Pairs writes[i] with toWrite[i], so WriteBatch must return one PhotoWrite per plan, in order.
  for (size_t i = 0; i < writes.size(); ++i) {
    if (writes[i].outcome == PhotoWrite::Written) {
      ++tagged;
      // Copied, since toWrite points into plans_, which is overwritten below.
      written_.push_back(*toWrite[i]);
      if (const auto& beside = writes[i].beside) {
        lines << Text(toWrite[i]->path + ": " +
                      SidecarInsteadText(beside->sidecar, beside->lostTags));
      }
    } else {
      ++failed;
      lines << Text(toWrite[i]->path + ": " +
                    FillText(LoadText(kTextCannotWrite), {writes[i].reason}));
    }
  }
  // Old runs are dropped only when this run recorded something.
  if (!journal.Run().empty()) {
    const JournalLimits limits = JournalLimitsInForce();
    for (const JournalRun& dropped : DropOldRuns(limits, journal.Run())) {
      lines << Text(FillText(LoadText(kTextRunDropped),
                             {dropped.id, MegabytesText(dropped.bytes), std::to_string(limits.runs),
                              WholeMegabytesText(limits.bytes)}));
    }
  }
  // What was written now reads as tagged: read every photo again.
  for (size_t i = 0; i < plans_.size(); ++i) {
    plans_[i] = PlanPhoto(plans_[i].path, fixes_, options);
    ShowRow(static_cast<int>(i));
  }
  // Set after the re-plan, so ShowSummary shows it; AddPaths or Replan clears it.
  lastWrite_ = Text(GeotagSummaryText(tagged, untagged, failed));
  ShowSummary();
  // A quit stopped the run: the program closes without a box.
  if (!whole && Quitting().Cancelled()) return;
  lines.prepend(lastWrite_);
  dialogs_.Show(lines.join(QLatin1Char('\n')));
}

void GeotagWindow::UndoLastRun() {
  if (busy_ || !dialogs_.Ask(tr("Put back the photos of the last geotagging run?"))) return;
  // Off the window's thread as the write is; it puts the whole run back before a quit goes on.
  UndoOutcome outcome;
  busy_ = true;
  RunInBackground(this, tr("Putting the photos back…"), Quitting(),
                  [&](BackgroundWork&) { outcome = UndoJournalRun(""); });
  busy_ = false;
  // A quit during the undo ends here, with no message.
  if (Quitting().Cancelled()) return;
  QStringList lines;
  for (size_t line : outcome.unreadableLines) {
    lines << Text(FillText(LoadText(kTextUnreadableJournalLine),
                           {JournalEntriesPath(outcome.run), std::to_string(line)}));
  }
  // Any status other than Undone shows only its own message and returns.
  switch (outcome.status) {
    case UndoOutcome::Undone:
      break;
    case UndoOutcome::Busy:
      dialogs_.Show(Text(LoadText(kTextJournalBusy)));
      return;
    case UndoOutcome::Failed:
      dialogs_.Show(Text(LoadText(kTextNoRunToUndo) + "\n" + outcome.reason));
      return;
    case UndoOutcome::NoRunToUndo:
    case UndoOutcome::NoSuchRun:
    case UndoOutcome::AlreadyUndone:
      dialogs_.Show(Text(LoadText(kTextNoRunToUndo)));
      return;
  }
  lines.prepend(
      Text(FillText(LoadText(kTextUndoneRun), {std::to_string(outcome.restored),
                                               std::to_string(outcome.removed), outcome.run})));
  for (const std::string& path : outcome.changed) {
    lines << Text(path + ": " + LoadText(kTextChangedSinceRun));
  }
  for (const std::string& failure : outcome.failed) lines << Text(failure);
  // The photos carry no position of this run any more: nothing of it is left to show.
  written_.clear();
  lastWrite_.clear();
  const GeotagOptions options = Options();
  for (size_t i = 0; i < plans_.size(); ++i) {
    plans_[i] = PlanPhoto(plans_[i].path, fixes_, options);
    ShowRow(static_cast<int>(i));
  }
  ShowSummary();
  dialogs_.Show(lines.join(QLatin1Char('\n')));
}

bool GeotagWindow::SetClockFromPhoto(const QString& photo, const QString& shown) {
  // Surrounding spaces are ignored; anything else must be in ISO form.
  std::optional<WallTime> time = ParseIsoWallTime(shown.trimmed().toStdString());
  if (!time) {
    dialogs_.Show(tr("Write the time as YYYY-MM-DDTHH:MM:SS"));
    return false;
  }
  std::string reason;
  std::optional<int64_t> offset;
  // reason comes from whichever of the two checks failed.
  if (IsRegularFile(photo.toStdString(), &reason)) {
    offset = ClockOffsetFrom(photo.toStdString(), *time, &reason);
  }
  if (!offset) {
    dialogs_.Show(Text(photo.toStdString() + ": " + FillText(LoadText(kTextCannotRead), {reason})));
    return false;
  }
  // Milliseconds to seconds, truncated toward zero (-2500 ms gives -2 s) and clamped to the spin
  // range; setValue re-plans through valueChanged only when the value changes, the call below
  // re-plans in every case.
  SpinOffset->setValue(static_cast<int>(*offset / 1000));
  Replan();
  return true;
}

void GeotagWindow::ChooseClockPhoto() {
  const QString photo = QFileDialog::getOpenFileName(this, tr("A photo of a clock"));
  if (photo.isEmpty()) return;
  // Checked before reading metadata, so a folder or missing file gets a clear message.
  if (std::string reason; !IsRegularFile(photo.toStdString(), &reason)) {
    dialogs_.Show(Text(photo.toStdString() + ": " + FillText(LoadText(kTextCannotRead), {reason})));
    return;
  }
  PhotoMetadata metadata;
  std::string reason;
  QString shown;
  if (ReadPhotoMetadata(photo.toStdString(), &metadata, &reason) && metadata.taken) {
    // The first 19 characters with the space turned into T, so a time of the form "YYYY-MM-DD
    // HH:MM:SS…" becomes the ISO form SetClockFromPhoto parses; a photo without a time leaves the
    // field empty.
    shown =
        Text(WallTimeText(*metadata.taken)).left(19).replace(QLatin1Char(' '), QLatin1Char('T'));
  }
  // The photo itself, to read the clock from.
  ClockPhotoDialog dialog(photo, shown, this);
  // A rejected dialog leaves the offset as it was.
  if (dialog.exec() == QDialog::Accepted) SetClockFromPhoto(photo, dialog.Time());
}

}  // namespace kv
