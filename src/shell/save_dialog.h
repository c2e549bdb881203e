// The save dialog as the exporters ask for it.
#pragma once

#include <QString>

#include "export/exports.h"

namespace kv {

class UserDialogs;

// The user's save dialog prepared as the exporter says; a name chosen is kept in `*lastName`
// (when given), and proposed again when the exporter does not ask for an empty name.
ChooseSaveFile SaveDialog(UserDialogs& dialogs, QString* lastName);

}  // namespace kv
