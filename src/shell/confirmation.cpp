#include "shell/confirmation.h"

#include <QCoreApplication>

#include "shell/unit_summary.h"
#include "shell/user_dialogs.h"

namespace kv {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("kv::Confirmation", text); }

}  // namespace

bool Confirm(UserDialogs& dialogs, const Confirmation& confirmation) {
  for (;;) {
    const ConfirmAnswer answer = dialogs.Confirm(confirmation);
    switch (answer.kind) {
      case ConfirmAnswer::Proceed:
        return true;
      case ConfirmAnswer::Cancel:
        return false;
      case ConfirmAnswer::Offer:
        if (answer.offer < 0 || answer.offer >= static_cast<int>(confirmation.offers.size())) {
          return false;
        }
        confirmation.offers[answer.offer].act();
        break;
    }
  }
}

Confirmation DeleteTrackQuestion(bool planned, int slot, const uint8_t* block,
                                 const DeviceSettings& settings) {
  Confirmation c;
  c.question = (planned ? Tr("Delete planned track %1 on the KV-70?")
                        : Tr("Delete active track %1 on the KV-70?"))
                   .arg(slot + 1);
  c.AddLine(TrackSummary(block, settings));
  c.AddLine(Tr("This cannot be undone."));
  c.proceedCaption = Tr("Delete");
  return c;
}

Confirmation OverwritePlanTrackQuestion(int slot, const uint8_t* block,
                                        const DeviceSettings& settings) {
  Confirmation c;
  c.question = Tr("Planned track %1 on the KV-70 already holds a track. Replace it?").arg(slot + 1);
  c.AddLine(TrackSummary(block, settings));
  c.AddLine(Tr("This cannot be undone."));
  c.proceedCaption = Tr("Replace");
  return c;
}

Confirmation DeleteLoggerQuestion(const DeviceState& state) {
  Confirmation c;
  c.question = Tr("Delete the data logger on the KV-70?");
  c.AddLine(LoggerSummary(state));
  c.AddLine(Tr("This cannot be undone."));
  c.proceedCaption = Tr("Delete");
  return c;
}

}  // namespace kv
