// The question asked before something on the unit is deleted or overwritten. It names what
// will be lost, keeps Cancel as the default answer, and has room for more: extra lines (a
// status line about a backup) and offers to act first (export the logger, back it up). An
// offer runs its action and the question comes back, so the user can still proceed or cancel.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "protocol/device_state.h"

namespace kv {

class UserDialogs;

struct ConfirmOffer {
  QString caption;  // "Export first…"
  std::function<void()> act;
};

struct Confirmation {
  QString question;        // "Delete the data logger on the KV-70?"
  QStringList lines;       // what will be lost and anything else worth knowing, a line each
  QString proceedCaption;  // "Delete", "Overwrite"
  std::vector<ConfirmOffer> offers;

  void AddLine(const QString& line) { lines << line; }
  void AddOffer(const QString& caption, std::function<void()> act) {
    offers.push_back({caption, std::move(act)});
  }
};

// One answer of the user to a showing of the question.
struct ConfirmAnswer {
  enum Kind { Cancel, Proceed, Offer };
  Kind kind = Cancel;
  int offer = -1;  // index into Confirmation::offers when kind is Offer
};

// Shows the question until the user proceeds (true) or cancels (false); an offer runs its
// action and the question is shown again.
bool Confirm(UserDialogs& dialogs, const Confirmation& confirmation);

// The two answers that go ahead, the same in every question: data on the unit or in the
// library replaced, or deleted. Cancel is the other answer.
QString ReplaceCaption();
QString DeleteCaption();
// The answer that stops what runs and quits the program.
QString QuitCaption();

// The questions of the program. `slot` is 0 or 1; the block is the slot's block in trackImage.
Confirmation DeleteTrackQuestion(bool planned, int slot, const uint8_t* block,
                                 const DeviceSettings& settings);
Confirmation OverwritePlanTrackQuestion(int slot, const uint8_t* block,
                                        const DeviceSettings& settings);
// The logger's question; the main window adds its offer to export first.
Confirmation DeleteLoggerQuestion(const DeviceState& state);

}  // namespace kv
