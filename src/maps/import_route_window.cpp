#include "maps/import_route_window.h"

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
#include "shell/common_texts.h"
#include "shell/confirmation.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

// The file's line is drawn with at most this many points; the fitted one always whole.
constexpr size_t kMaxDrawnPoints = 20000;

QString RouteFilter() {
  return ImportRouteWindow::tr("Routes and tracks") +
         QStringLiteral(
             " (*.gpx *.kml *.tcx *.crs *.fit *.igc *.nmea *.gdb *.csv *.geojson "
             "*.loc *.plt);;") +
         ImportRouteWindow::tr("All files") + QStringLiteral(" (*)");
}

void ShowReadFailure(const MapHost& host, const ReadFailure& failure, const std::string& path) {
  const ReadMessage message = DescribeReadFailure(failure, path);
  host.feedback->ShowMessage(message.message +
                             (message.detail.empty() ? "" : "\n" + message.detail));
}

// "Morning ride (track, 5000 points)" for each route of the file.
QStringList RouteNames(const FileListing& listing) {
  QStringList names;
  for (const RouteListing& route : listing.routes) {
    const QString kind = route.kind == RouteKind::Track ? ImportRouteWindow::tr("track")
                                                        : ImportRouteWindow::tr("route");
    names << ImportRouteWindow::tr("%1 (%2, %3 points)")
                 .arg(QString::fromStdString(route.name), kind)
                 .arg(route.pointCount);
  }
  return names;
}

}  // namespace

ImportRouteWindow::ImportRouteWindow(const MapHost& host, std::vector<RoutePoint> points,
                                     PreparedRoute route, QWidget* parent)
    : MapWindow(host, parent), points_(std::move(points)), route_(std::move(route)) {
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
    Page().RunPageScript(ShowRouteStatement(points_, route_.fit.indices, kMaxDrawnPoints));
    const bool miles = State().settings.distanceUnit != 0;
    const QString length = miles ? tr("%1 miles").arg(route_.lengthM / kMetresPerMile, 0, 'f', 2)
                                 : tr("%1 km").arg(route_.lengthM / 1000, 0, 'f', 2);
    Page().RunPageScript(RouteFiguresStatement(
        tr("Points kept").toStdString(),
        tr("%1 of %2").arg(route_.fit.indices.size()).arg(route_.totalPoints).toStdString(),
        CommonText::tr("Length").toStdString(), length.toStdString(),
        CommonText::tr("Largest deviation").toStdString(),
        tr("%1 m").arg(route_.fit.deviationM, 0, 'f', 1).toStdString()));
  }
  ShowControls();
}

void ImportRouteWindow::onSave() {
  DeviceState& state = State();
  const int slot = slotCombo->currentIndex() == 1 ? 1 : 0;
  // What the slot holds decides whether to ask: the planned tracks are read once.
  if (!EnsurePlanTracks(state, Messages())) return;
  // The same question as the other windows that replace a planned track.
  const uint8_t* block = state.PlanBlock(slot);
  if (BlockHoldsTrack(block) &&
      !Confirm(*Host().dialogs, OverwritePlanTrackQuestion(slot, block, state.settings))) {
    return;
  }
  UploadRoute(state, slot, route_.block, Messages());
}

QMdiSubWindow* OpenImportRouteWindow(const MapHost& host) {
  const QString chosen = host.dialogs->OpenFileName(RouteFilter());
  if (chosen.isEmpty()) return nullptr;
  const std::string path = chosen.toStdString();
  const RouteFile listed = ReadRouteFile(path, std::nullopt);
  if (listed.failure.problem != ReadProblem::None) {
    ShowReadFailure(host, listed.failure, path);
    return nullptr;
  }
  RouteChoice choice;
  if (listed.listing.routes.size() > 1) {
    const int index = host.dialogs->Choose(ImportRouteWindow::tr("Which route or track?"),
                                           RouteNames(listed.listing));
    if (index < 0) return nullptr;
    choice.index = static_cast<size_t>(index);
  }
  RouteFile file = ReadRouteFile(path, choice);
  if (file.failure.problem != ReadProblem::None) {
    ShowReadFailure(host, file.failure, path);
    return nullptr;
  }
  PreparedRoute route = PrepareRoute(file.points, CurrentPackedUtc());
  if (route.timesOutOfRange) host.feedback->ShowMessage(LoadText(kTextRouteTimesNotKept));
  return OpenMapWindow(host, {"importRoute.html", CommonText::tr("Import Route")}, [&] {
    return new ImportRouteWindow(host, std::move(file.points), std::move(route));
  });
}

}  // namespace kv
