// The two route-planning windows: Roads (a route along roads, every point stamped with the
// time of saving, length in metres) and Trails (points placed along trails with the page's
// own UTC times, length in kilometres or miles). Saving reads the route from the page, builds
// the planned-track block of the chosen slot in the track image and writes it to the unit.
#pragma once

#include <string>

#include "maps/map_window.h"
#include "maps/route_block.h"
#include "shell/map_windows.h"

class QPushButton;

namespace kv {

class SlotComboBox;

class PlanTrackWindow : public MapWindow, public MapPageSetup {
  Q_OBJECT

 public:
  SlotComboBox* slotCombo;  // items "0" and "1": the planned-track slot

  // After new settings were saved: captions and distance unit again.
  void ReapplyPageSetup() override {
    SendPageLabels();
    onPageLoaded();
  }

  // The time of saving, for the block's `created` (and each roads point); tests fix it.
  void SetClock(std::function<uint32_t()> clock) { clock_ = std::move(clock); }

 public slots:
  // Runs the page's caption and unit statements, then shows the controls.
  void onPageLoaded();

 protected:
  PlanTrackWindow(const MapHost& host, const char* page, QWidget* parent);
  void SaveRoute();
  // True when the slot is empty or the user agrees to replace the track it holds.
  bool MayReplaceSlot(int slot);
  virtual void RunSetupStatements() = 0;
  virtual RouteVerdict BuildBlock(const RouteTexts& texts, uint32_t created, uint8_t* block) = 0;
  // What Save says when the page holds no route.
  virtual std::string NoRouteText() const;

 private:
  const char* page_;
  std::function<uint32_t()> clock_;
};

class RoadsWindow : public PlanTrackWindow {
  Q_OBJECT

 public:
  RoadsWindow(const MapHost& host, QWidget* parent = nullptr);
  QPushButton* saveButton;

 public slots:
  void onSave() { SaveRoute(); }

 protected:
  void RunSetupStatements() override;
  RouteVerdict BuildBlock(const RouteTexts& texts, uint32_t created, uint8_t* block) override;
  std::string NoRouteText() const override;
};

class TrailsWindow : public PlanTrackWindow {
  Q_OBJECT

 public:
  TrailsWindow(const MapHost& host, QWidget* parent = nullptr);
  QPushButton* saveButton;

 public slots:
  void onSave() { SaveRoute(); }

 protected:
  void RunSetupStatements() override;
  RouteVerdict BuildBlock(const RouteTexts& texts, uint32_t created, uint8_t* block) override;
};

}  // namespace kv
