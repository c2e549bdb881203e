/*
 * Implements the map windows that plan a track. The base window reads a page's route result,
 * builds a track block, asks before replacing a stored track, and writes the block to the unit.
 * The roads and trails windows supply their page, their setup statements, their no-route message
 * and their block builder. Page load triggers the setup statements, and the save button leads to
 * SaveRoute, which runs its steps in a fixed order.
 */
#include "maps/plan_track_windows.h"

#include <QDir>
#include <QPushButton>
#include <algorithm>
#include <ctime>
#include <vector>

#include "link/feedback.h"
#include "link/string_table.h"
#include "maps/slot_combo_box.h"
#include "protocol/device_state.h"
#include "protocol/memory.h"
#include "protocol/upload.h"
#include "shell/confirmation.h"

namespace kv {
namespace {

// Only distanceUnit 0 counts as metric; every other value counts as imperial.
bool Metric(const DeviceState& state) { return state.settings.distanceUnit == 0; }

}  // namespace

PlanTrackWindow::PlanTrackWindow(const MapHost& host, const char* page, QWidget* parent)
    : MapWindow(host, parent), page_(page), clock_(CurrentPackedUtc) {
  slotCombo = new SlotComboBox({"0", "1"}, SlotPictures(SlotPictureKind::PlanTrack, 2), this);
  slotCombo->setObjectName(QStringLiteral("slotCombo"));
  connect(&Page(), &MapPage::DocumentComplete, this, &PlanTrackWindow::onPageLoaded);
}

void PlanTrackWindow::onPageLoaded() {
  // The page is waited on before it is read. The controls are shown even when there is no document
  // to set up.
  Page().WaitBrowserIdle();
  if (Page().HasDocument()) RunSetupStatements();
  ShowControls();
}

void PlanTrackWindow::SaveRoute() {
  Page().WaitBrowserIdle();
  MapPage& page = Page();
  if (!page.HasDocument()) {
    Messages().ShowMessage("Debug Msg: Not support IID_IHTMLDocument3.");
    return;
  }
  const PageElement number = page.ReadPageElement("number");
  if (number.status == PageElement::Unreadable) {
    Messages().ShowMessage("Debug Msg: Not support IID_IHTMLDocument3.");
    return;
  }
  // An absent "number" element means the page is not the expected one; the message names its path
  // under the program folder.
  if (number.status == PageElement::Absent) {
    QString folder = Host().programFolder;
    if (!folder.endsWith('/')) folder += '/';
    Messages().ShowMessage("Debug Msg: Corrupted file: " + folder.toStdString() + "html/" + page_);
    return;
  }
  // An element that cannot be read leaves its text empty, which does not parse.
  RouteTexts texts;
  texts.number = number.html;
  texts.dist = page.ReadPageElement("dist").html;
  texts.latLng = page.ReadPageElement("latLng").html;
  texts.elevation = page.ReadPageElement("elevation").html;

  // The route is built apart first: one that cannot be saved is told before any question.
  std::vector<uint8_t> built(kTrackBlockSize, 0xFF);
  // Bytes the builder leaves alone stay 0xFF. Nothing in the state changes until the copy below.
  switch (BuildBlock(texts, clock_(), built.data())) {
    case RouteVerdict::NoPoints:
      Messages().ShowMessage(NoRouteText());
      return;
    case RouteVerdict::Refused:
      Messages().ShowMessage(LoadText(kTextFailedSave));
      return;
    case RouteVerdict::Built:
      break;
  }
  DeviceState& state = State();
  // Any index other than 1, including -1 with nothing selected, picks slot 0.
  const int slot = slotCombo->currentIndex() == 1 ? 1 : 0;
  // Must come before the copy, so that declining leaves the stored track as it was.
  if (!MayReplaceSlot(slot)) return;
  uint8_t* block = state.PlanBlock(slot);
  std::copy(built.begin(), built.end(), block);
  // Each slot has its own area: slot 1 starts kTrackAreaSize bytes after slot 0.
  const uint32_t address = kPlanTrackAddress + slot * kTrackAreaSize;
  PlanWriteReport report;
  const bool written = WritePlanTrack(state, block, address, Messages(), report);
  Messages().ShowMessage(written ? LoadText(kTextSaved) : PlanWriteFailureText(report, slot));
}

std::string PlanTrackWindow::NoRouteText() const { return LoadText(kTextEnterPoint); }

std::string RoadsWindow::NoRouteText() const {
  return tr("There is no route to save yet: get directions first.").toStdString();
}

bool PlanTrackWindow::MayReplaceSlot(int slot) {
  DeviceState& state = State();
  // If this fails, the save ends without a question.
  if (!EnsurePlanTracks(state, Messages())) return false;
  const uint8_t* block = state.PlanBlock(slot);
  // An empty slot is replaced without asking. A filled one needs a confirmation, and without a
  // dialog host it is never replaced.
  if (!BlockHoldsTrack(block)) return true;
  return Host().dialogs &&
         Confirm(*Host().dialogs, OverwritePlanTrackQuestion(slot, block, state.settings));
}

RoadsWindow::RoadsWindow(const MapHost& host, QWidget* parent)
    : PlanTrackWindow(host, "roads.html", parent) {
  saveButton = NewButton(tr("Save to KV-70"), true);
  saveButton->setObjectName(QStringLiteral("saveButton"));
  PlaceControls(slotCombo, saveButton);
  connect(saveButton, &QPushButton::clicked, this, &RoadsWindow::onSave);
}

void RoadsWindow::RunSetupStatements() {
  Page().RunPageScript(
      RoadsCaptionStatement(LoadText(kTextFrom), LoadText(kTextTo), LoadText(kTextDirections)));
  Page().RunPageScript(RoadsUnitStatement(Metric(State())));
}

RouteVerdict RoadsWindow::BuildBlock(const RouteTexts& texts, uint32_t created, uint8_t* block) {
  return BuildRoadsBlock(texts, created, block);
}

TrailsWindow::TrailsWindow(const MapHost& host, QWidget* parent)
    : PlanTrackWindow(host, "trails.html", parent) {
  saveButton = NewButton(tr("Save to KV-70"), true);
  saveButton->setObjectName(QStringLiteral("saveButton"));
  PlaceControls(slotCombo, saveButton);
  connect(saveButton, &QPushButton::clicked, this, &TrailsWindow::onSave);
}

void TrailsWindow::RunSetupStatements() {
  Page().RunPageScript(
      TrailsCaptionStatement(LoadText(kTextClearMarkers), LoadText(kTextAltitude)));
  // Both unit words and the system come from the same setting, so the page never mixes systems.
  const bool miles = !Metric(State());
  Page().RunPageScript(TrailsUnitStatement(!miles, UnitText(UnitWord::Distance, miles),
                                           UnitText(UnitWord::Altitude, miles)));
}

RouteVerdict TrailsWindow::BuildBlock(const RouteTexts& texts, uint32_t created, uint8_t* block) {
  // Unlike the roads builder, this one also receives the imperial flag.
  return BuildTrailsBlock(texts, !Metric(State()), created, block);
}

}  // namespace kv
