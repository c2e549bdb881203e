// The save dialog as the exporters ask for it, and the export formats' texts as the desktop
// program shows them.
#pragma once

#include <QString>

#include "export/exports.h"

namespace kv {

class UserDialogs;

// The user's save dialog prepared as the exporter says, filtered by the file type. A name chosen
// is kept in `*lastName` (when given) and proposed again when the exporter does not ask for an
// empty name; otherwise the dialog proposes the unit, the `content` and the date
// ("KV70-logger-2026-12-14.gpx").
ChooseSaveFile SaveDialog(UserDialogs& dialogs, QString* lastName, const char* content);

// The command that exports in `format` ("Export to KML"), in the user's language.
QString ExportCaption(const ExportFormat& format);

}  // namespace kv
