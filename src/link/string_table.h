// The numbered texts: the program's fixed set of messages, window captions, file labels and
// unit words, and every text that a layer without a user interface shows (kvctl's included).
// English is built in; the desktop program installs a lookup that answers from the loaded
// language module. Texts are looked up when used. The windows' other texts are Qt's own
// translations (tr), in the same language modules.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kv {

// String numbers used by name across the layers.
enum TextId : int {
  kTextLanguageCode = 1000,
  kTextNoUnit = 2002,
  kTextFailOpenPort = 2003,
  kTextFailSend = 2004,
  kTextFailConnect = 2005,
  kTextDisconnect = 2006,
  kTextConnect = 2007,
  kTextSaved = 2010,
  kTextFailedSave = 2011,
  kTextAgpsUpToDate = 2012,
  kTextNoInternet = 2013,
  kTextBadAgpsFile = 2014,
  kTextAgpsUpdated = 2015,
  kTextFailedAgpsFile = 2016,
  kTextUnitDisconnected = 2017,
  kTextNoData = 2018,
  kTextDeleted = 2020,
  kTextFailedDelete = 2021,
  kTextFailedOpenFile = 2022,
  kTextWrongFormat = 2023,
  kTextImported = 2024,
  kTextFailedImport = 2025,
  kTextSettingsNotReported = 2100,
  kTextNotReported = 2101,
  kTextLoggerNotReported = 2102,
  kTextInfoNotReported = 2103,
  kTextAgpsPreparing = 2270,
  kTextAgpsDownloading = 2271,
  kTextAgpsSending = 2272,
  kTextAgpsFinishing = 2273,
  kTextRouteTimesNotKept = 2320,
  kTextBadRoutePoint = 2321,
  kTextNoSuchRoute = 2322,
  kTextConversionFailed = 2323,
  kTextRouteTimesIncomplete = 2325,
  kTextRouteInParts = 2326,
  kTextAllInLibrary = 2470,
  kTextNotInLibrary = 2471,
  kTextLibrarySynced = 2472,
  kTextNotALibrary = 2473,
  kTextNewerLibrary = 2474,
  kTextDamagedLibrary = 2475,
  kTextLibraryFailed = 2476,
  kTextLibraryReadOnly = 2478,
  kTextLibrarySound = 2479,
  kTextRecordsExpected = 2480,
  kTextSyncStopped = 2490,
  kTextTileStoreFailed = 2551,
  kTextMbtilesRefused = 2552,
  kTextOfflineMapAdded = 2553,
  kTextTilesRemoved = 2554,
  kTextUnitGoneDuringWrite = 2580,
  kTextUnitSilentDuringWrite = 2581,
  kTextUnitGoneBeforeWrite = 2880,
  kTextPlanTrackUnchanged = 2582,
  kTextPlanTrackMayBeIncomplete = 2583,
  kTextPlanTrackEmptied = 2584,
  kTextTileStoreMovedAside = 2600,
  kTextTileStoreForeign = 2601,
  kTextTileStoreNewer = 2602,
  kTextTileStoreDamaged = 2603,
  kTextNoLibraryAt = 2604,
  kTextOfflineMapReplaced = 2950,
  kTextOfflineMapHeld = 2951,
  kTextUseReplace = 2952,
  kTextOfflineMapRemoved = 2953,
  kTextNoSuchOfflineMap = 2954,
  kTextOfflineMapNotRemoved = 2955,
  kTextNoOfflineMaps = 2956,
};

// The built-in English text of a number; empty for numbers the table does not hold.
const char* BuiltInText(int id);

// The text in the language in force.
std::string LoadText(int id);
// `text` with "%1", "%2", ... replaced by `values`, each in its place of the translation.
std::string FillText(std::string text, const std::vector<std::string>& values);

// The unit words (1113 to 1118) of a unit counting in kilometres or in miles: "KM" or "MILE",
// "m" or "ft", "km/h" or "MPH".
enum class UnitWord { Distance, Altitude, Speed };
std::string UnitText(UnitWord word, bool miles);

// Installs the lookup of a language module; an empty answer falls back to English.
void SetTextLookup(std::function<std::string(int)> lookup);

// Every number of the table, in order.
const int* TextIds(int* count);

}  // namespace kv
