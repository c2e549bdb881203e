/*
 * Runs the confirm-before-loss loop and builds the program's delete and replace questions. Confirm
 * asks UserDialogs again and again until the user proceeds or cancels, running any chosen offer in
 * between. Each question builder fills in the question text, a summary of what will be lost, a
 * line saying it cannot be undone, and the proceed caption.
 */
#include "shell/confirmation.h"

#include <QCoreApplication>

#include "shell/unit_summary.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

// This file's texts, under the context the translation sources know them by.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kv::Confirmation)
};

}  // namespace

QString ReplaceCaption() { return Texts::tr("Replace"); }

QString DeleteCaption() { return Texts::tr("Delete"); }

QString QuitCaption() { return Texts::tr("Quit"); }

bool Confirm(UserDialogs& dialogs, const Confirmation& confirmation) {
  // The loop comes back after an offer, so exporting first still leaves the user to choose Delete
  // or Cancel.
  for (;;) {
    const ConfirmAnswer answer = dialogs.Confirm(confirmation);
    switch (answer.kind) {
      case ConfirmAnswer::Proceed:
        return true;
      case ConfirmAnswer::Cancel:
        return false;
      case ConfirmAnswer::Offer:
        // An offer index outside the list ends the question as a cancel instead of calling an
        // action that is not there.
        if (answer.offer < 0 || answer.offer >= static_cast<int>(confirmation.offers.size())) {
          return false;
        }
        // The offer's action runs while the question is closed; once it returns, the same
        // Confirmation is shown again, unchanged.
        confirmation.offers[answer.offer].act();
        break;
    }
  }
}

Confirmation DeleteTrackQuestion(bool planned, int slot, const uint8_t* block,
                                 const DeviceSettings& settings) {
  Confirmation c;
  c.question = (planned ? Texts::tr("Delete planned track %1 on the KV-70?")
                        : Texts::tr("Delete active track %1 on the KV-70?"))
                   .arg(slot + 1);
  c.AddLine(TrackSummary(block, settings));
  c.AddLine(Texts::tr("This cannot be undone."));
  c.proceedCaption = DeleteCaption();
  return c;
}

Confirmation OverwritePlanTrackQuestion(int slot, const uint8_t* block,
                                        const DeviceSettings& settings) {
  Confirmation c;
  c.question =
      Texts::tr("Planned track %1 on the KV-70 already holds a track. Replace it?").arg(slot + 1);
  c.AddLine(TrackSummary(block, settings));
  c.AddLine(Texts::tr("This cannot be undone."));
  c.proceedCaption = ReplaceCaption();
  return c;
}

Confirmation DeleteLoggerQuestion(const DeviceState& state) {
  Confirmation c;
  c.question = Texts::tr("Delete the data logger on the KV-70?");
  c.AddLine(LoggerSummary(state));
  c.AddLine(Texts::tr("This cannot be undone."));
  c.proceedCaption = DeleteCaption();
  return c;
}

}  // namespace kv
