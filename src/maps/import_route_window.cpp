/*
 * Imports a route file into a map window. OpenImportRouteWindow asks for a file and reads it in a
 * background task with progress and Cancel. It lets the user pick a route, part or joined parts
 * when there is more than one option, cuts that choice from the contents, fits it in a second
 * background task and opens the window. The window keeps the file's points and the prepared route;
 * on page load it draws both and sends the figures. Save asks before replacing a held planned
 * track, then uploads the fitted block.
 */
#include "maps/import_route_window.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringList>

#include "import/route_file.h"
#include "link/feedback.h"
#include "link/string_table.h"
#include "maps/open_map_window.h"
#include "maps/page_statements.h"
#include "maps/slot_combo_box.h"
#include "protocol/device_state.h"
#include "protocol/memory.h"
#include "protocol/units.h"
#include "shell/background_work.h"
#include "shell/common_texts.h"
#include "shell/confirmation.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

// The file's line is drawn with at most this many points; the fitted one always whole.
constexpr size_t kMaxDrawnPoints = 20000;

// File dialog filter with one entry for the known route extensions and one for all files,
// separated by ";;".
QString RouteFilter() {
  return ImportRouteWindow::tr("Routes and tracks") +
         QStringLiteral(
             " (*.gpx *.kml *.tcx *.crs *.fit *.igc *.nmea *.gdb *.csv *.geojson "
             "*.loc *.plt);;") +
         ImportRouteWindow::tr("All files") + QStringLiteral(" (*)");
}

// The detail is added on a second line only when it is non-empty.
void ShowReadFailure(const MapHost& host, const ReadFailure& failure, const std::string& path) {
  const ReadMessage message = DescribeReadFailure(failure, path);
  host.feedback->ShowMessage(message.message +
                             (message.detail.empty() ? "" : "\n" + message.detail));
}

// What the user may import, as the list shows it: "Morning ride (track, 5000 points)" for a
// route in one part; for one in several, each part on its own and all of them joined.
struct RouteOption {
  RouteChoice choice;
  QString label;
};

// Options follow file order. A route with zero or one part gives one option; one with n parts
// gives n part options and then a joined one, so three segments give four entries.
std::vector<RouteOption> RouteOptions(const FileListing& listing) {
  std::vector<RouteOption> options;
  for (size_t index = 0; index < listing.routes.size(); ++index) {
    const RouteListing& route = listing.routes[index];
    const QString name = QString::fromStdString(route.name);
    const QString kind = route.kind == RouteKind::Track ? ImportRouteWindow::tr("track")
                                                        : ImportRouteWindow::tr("route");
    RouteChoice choice;
    choice.index = index;
    const size_t parts = route.parts.size();
    if (parts <= 1) {
      options.push_back(
          {choice,
           ImportRouteWindow::tr("%1 (%2, %3 points)").arg(name, kind).arg(route.pointCount)});
      continue;
    }
    const bool lines = route.partKind == PartKind::Line;
    for (size_t part = 0; part < parts; ++part) {
      // choice is reused across the loop: part is set for each part, then reset before the joined
      // entry, which sets join instead.
      choice.part = part;
      // Wording follows partKind, "line" for line parts and "segment" otherwise; each label shows
      // that part's own count from route.parts.
      const QString label = lines ? ImportRouteWindow::tr("%1, line %2 of %3 (%4, %5 points)")
                                  : ImportRouteWindow::tr("%1, segment %2 of %3 (%4, %5 points)");
      options.push_back(
          {choice, label.arg(name).arg(part + 1).arg(parts).arg(kind).arg(route.parts[part])});
    }
    choice.part.reset();
    choice.join = true;
    const QString joined =
        lines ? ImportRouteWindow::tr("%1, all %2 lines joined (%3, %4 points)")
              : ImportRouteWindow::tr("%1, all %2 segments joined (%3, %4 points)");
    options.push_back({choice, joined.arg(name).arg(parts).arg(kind).arg(route.pointCount)});
  }
  return options;
}

// The file read once, off the window's thread, with its progress and Cancel; nothing when
// the user stopped it.
std::optional<RouteFileContents> ReadInBackground(const MapHost& host, const QString& path) {
  RouteFileContents contents;
  const bool finished = RunInBackground(
      host.mdiArea, ImportRouteWindow::tr("Reading %1…").arg(QFileInfo(path).fileName()),
      *host.feedback, [&](BackgroundWork& work) {
        ReadControl control;
        // Progress goes into work.percent and cancellation is read from work.stop, so the reader
        // sees the user's Cancel through the control it is given.
        control.progress = [&](int percent) { work.percent = percent; };
        control.cancelled = [&] { return work.stop.load(); };
        contents = ReadWholeRouteFile(path.toStdString(), control);
      });
  // A stop shows either as the runner not finishing or as the reader reporting Cancelled; both
  // return nothing, and no message is shown.
  if (!finished || contents.failure.problem == ReadProblem::Cancelled) return std::nullopt;
  return contents;
}

// The largest deviation in the unit's small unit: metres, or feet when it counts in miles.
QString Deviation(double metres, bool miles) {
  // One decimal in the shown height unit, followed by the altitude word for metres or feet.
  return QStringLiteral("%1 %2")
      .arg(ShownHeight(metres, miles), 0, 'f', 1)
      .arg(QString::fromStdString(UnitText(UnitWord::Altitude, miles)));
}

}  // namespace

ImportRouteWindow::ImportRouteWindow(const MapHost& host, std::vector<RoutePoint> points,
                                     PreparedRoute route, QWidget* parent)
    : MapWindow(host, parent), points_(std::move(points)), route_(std::move(route)) {
  // The entries read "0" and "1", and the combo index is the planned-track slot.
  slotCombo = new SlotComboBox({"0", "1"}, SlotPictures(SlotPictureKind::PlanTrack, 2), this);
  slotCombo->setObjectName(QStringLiteral("slotCombo"));
  saveButton = NewButton(tr("Save to KV-70"), true);
  saveButton->setObjectName(QStringLiteral("saveButton"));
  PlaceControls(slotCombo, saveButton);
  connect(&Page(), &MapPage::DocumentComplete, this, &ImportRouteWindow::onPageLoaded);
  connect(saveButton, &QPushButton::clicked, this, &ImportRouteWindow::onSave);
}

void ImportRouteWindow::onPageLoaded() {
  Page().WaitBrowserIdle();
  if (Page().HasDocument()) {
    // The file's line is drawn with at most kMaxDrawnPoints points, alongside the indices the fit
    // kept.
    Page().RunPageScript(ShowRouteStatement(points_, route_.fit.indices, kMaxDrawnPoints));
    const bool miles = State().settings.distanceUnit != 0;
    // Two decimals in the chosen unit: 12340 metres reads "12.34 km".
    const auto distance = [&](double metres) {
      return miles ? tr("%1 miles").arg(metres / kMetresPerMile, 0, 'f', 2)
                   : tr("%1 km").arg(metres / 1000, 0, 'f', 2);
    };
    // Parts joined are drawn apart, the unit's jumps between them dashed; the jumps are no
    // part of the length.
    const QString length = route_.parts > 1
                               ? tr("%1 (gaps of %2 not counted)")
                                     .arg(distance(route_.lengthM), distance(route_.gapsM))
                               : distance(route_.lengthM);
    // Points kept reads, for example, "1000 of 5000": the fitted indices against every point of
    // the route.
    Page().RunPageScript(RouteFiguresStatement(
        tr("Points kept").toStdString(),
        tr("%1 of %2").arg(route_.fit.indices.size()).arg(route_.totalPoints).toStdString(),
        CommonText::tr("Length").toStdString(), length.toStdString(),
        CommonText::tr("Largest deviation").toStdString(),
        Deviation(route_.fit.deviationM, miles).toStdString()));
  }
  // The controls are shown even when the page has no document.
  ShowControls();
}

// Save is enabled only while State().linked is set, and is disabled again when it clears.
void ImportRouteWindow::FollowUnit() { saveButton->setEnabled(State().linked); }

void ImportRouteWindow::onSave() {
  DeviceState& state = State();
  // Any index other than 1, including none chosen, saves into slot 0.
  const int slot = slotCombo->currentIndex() == 1 ? 1 : 0;
  // What the slot holds decides whether to ask: the planned tracks are read once.
  if (!EnsurePlanTracks(state, Messages())) return;
  // The same question as the other windows that replace a planned track.
  const uint8_t* block = state.PlanBlock(slot);
  // An empty slot is written without asking; one holding a track is written only after Confirm
  // agrees.
  if (BlockHoldsTrack(block) &&
      !Confirm(*Host().dialogs, OverwritePlanTrackQuestion(slot, block, state.settings))) {
    return;
  }
  UploadRoute(state, slot, route_.block, Messages());
}

QMdiSubWindow* OpenImportRouteWindow(const MapHost& host) {
  const QString chosen = host.dialogs->OpenFileName(RouteFilter());
  // Without a file name, nothing is read and null is returned.
  if (chosen.isEmpty()) return nullptr;
  const std::string path = chosen.toStdString();
  std::optional<RouteFileContents> contents = ReadInBackground(host, chosen);
  if (!contents) return nullptr;
  if (contents->failure.problem != ReadProblem::None) {
    ShowReadFailure(host, contents->failure, path);
    return nullptr;
  }
  const std::vector<RouteOption> options = RouteOptions(contents->listing);
  // The first option stands when it is the only one; with several, the user's pick replaces it,
  // and an index below 0 opens nothing.
  RouteChoice choice = options.front().choice;
  if (options.size() > 1) {
    QStringList labels;
    for (const RouteOption& option : options) labels << option.label;
    const int index = host.dialogs->Choose(ImportRouteWindow::tr("Which route or track?"), labels);
    if (index < 0) return nullptr;
    choice = options[static_cast<size_t>(index)].choice;
  }
  RouteFile file = ChooseRoute(*contents, choice);
  // The whole file's contents are released once the chosen route is cut from them, before fitting.
  contents.reset();
  if (file.failure.problem != ReadProblem::None) {
    ShowReadFailure(host, file.failure, path);
    return nullptr;
  }
  PreparedRoute route;
  // The creation time is taken once on this thread and passed into the fit.
  const uint32_t created = CurrentPackedUtc();
  if (!RunInBackground(host.mdiArea, ImportRouteWindow::tr("Fitting the route to 1000 points…"),
                       *host.feedback,
                       [&](BackgroundWork&) { route = PrepareRoute(file.points, created); })) {
    return nullptr;
  }
  // A note about the route's times is shown when there is one; it does not stop the window from
  // opening.
  if (const auto note = TimesNote(route)) {
    host.feedback->ShowMessage(note->message + (note->detail.empty() ? "" : "\n" + note->detail));
  }
  // The factory moves the file's points and the fitted route into the new window; neither is used
  // here afterwards.
  return OpenMapWindow(host, {"importRoute.html", CommonText::tr("Import Route")}, [&] {
    return new ImportRouteWindow(host, std::move(file.points), std::move(route));
  });
}

}  // namespace kv
