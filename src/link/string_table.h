// The numbered texts: the program's fixed set of messages, window captions, file labels and
// unit words, and every text that a layer without a user interface shows (kvctl's included).
// English is built in; the desktop program installs a lookup that answers from the loaded
// language module. Texts are looked up when used. The windows' other texts are Qt's own
// translations (tr), in the same language modules.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kv {

// The number of each text of the table (string_table.cpp), each named once.
enum TextId : int {
  kTextLanguageCode = 1000,
  kTextViewPoi = 1001,
  kTextSetPoi = 1002,
  kTextViewActiveTrack = 1003,
  kTextRoads = 1004,
  kTextTrails = 1005,
  kTextAbout = 1006,
  kTextActiveTrack = 1100,
  kTextDistance = 1101,
  kTextMinAltitude = 1102,
  kTextMaxAltitude = 1103,
  kTextMaxSpeed = 1104,
  kTextStartTime = 1105,
  kTextEndTime = 1106,
  kTextTime = 1107,
  kTextLongitude = 1108,
  kTextLatitude = 1109,
  kTextAltitude = 1110,
  kTextSpeed = 1111,
  kTextHeading = 1112,
  kTextKm = 1113,
  kTextMile = 1114,
  kTextMetre = 1115,
  kTextFoot = 1116,
  kTextKmPerHour = 1117,
  kTextMph = 1118,
  kTextDataLogger = 1119,
  kTextFrom = 1800,
  kTextTo = 1801,
  kTextDirections = 1802,
  kTextClearMarkers = 1803,
  kTextInstallDriver = 2001,
  kTextNoUnit = 2002,
  kTextFailOpenPort = 2003,
  kTextFailSend = 2004,
  kTextFailConnect = 2005,
  kTextDisconnect = 2006,
  kTextConnect = 2007,
  kTextSetting = 2008,
  kTextDownloadAgps = 2009,
  kTextSaved = 2010,
  kTextFailedSave = 2011,
  kTextAgpsUpToDate = 2012,
  kTextNoInternet = 2013,
  kTextBadAgpsFile = 2014,
  kTextAgpsUpdated = 2015,
  kTextFailedAgpsFile = 2016,
  kTextUnitDisconnected = 2017,
  kTextNoData = 2018,
  kTextEnterPoint = 2019,
  kTextDeleted = 2020,
  kTextFailedDelete = 2021,
  kTextFailedOpenFile = 2022,
  kTextWrongFormat = 2023,
  kTextImported = 2024,
  kTextFailedImport = 2025,
  kTextNewVersion = 2026,
  kTextFailedDownload = 2027,
  kTextLatest = 2028,
  kTextFailedCheck = 2029,
  kTextRestart = 2030,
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
  kTextColumnTrip = 2371,
  kTextColumnStart = 2372,
  kTextColumnDuration = 2373,
  kTextColumnMovingTime = 2374,
  kTextColumnAscent = 2375,
  kTextColumnDescent = 2376,
  kTextColumnMaxSpeed = 2377,
  kTextColumnAverageSpeed = 2378,
  kTextColumnRecords = 2379,
  kTextBackupSaved = 2430,
  kTextBackupFailed = 2431,
  kTextBackupUnreadable = 2432,
  kTextBackupUnknownVersion = 2433,
  kTextBackupMissingPart = 2434,
  kTextBackupDamagedPart = 2435,
  kTextBackupOutOfRange = 2436,
  kTextBackupUnexpectedPart = 2437,
  kTextBackupOtherUnit = 2438,
  kTextRestoreChangesHeading = 2439,
  kTextRestoreNothing = 2440,
  kTextRestored = 2441,
  kTextRestoreFailed = 2442,
  kTextLabelUserName = 2443,
  kTextLabelLanguage = 2444,
  kTextLabelTimeZone = 2445,
  kTextLabelDistanceUnit = 2446,
  kTextLabelLogInterval = 2447,
  kTextLabelLogMinSpeed = 2448,
  kTextLabelPoi = 2449,
  kTextLabelPlanTrack = 2450,
  kTextEmpty = 2451,
  kTextPointsSuffix = 2452,
  kTextOtherPointsSuffix = 2453,
  kTextLabelSettings = 2455,
  kTextCannotTakeBack = 2456,
  kTextRestAlreadyHeld = 2457,
  kTextOutsideRange = 2458,
  kTextOffTheGlobe = 2459,
  kTextNameTooLongForUnit = 2460,
  kTextNameHoldsControls = 2461,
  kTextPlanTrackTooLong = 2462,
  kTextPlanTrackDamaged = 2463,
  kTextGeotagSummary = 2500,
  kTextBetweenTrips = 2501,
  kTextBeforeFirstFix = 2502,
  kTextAfterLastFix = 2503,
  kTextInGap = 2504,
  kTextNoFixes = 2505,
  kTextNoTimeTaken = 2506,
  kTextHasPosition = 2507,
  kTextSeconds = 2508,
  kTextMinutes = 2509,
  kTextHoursMinutes = 2510,
  kTextDays = 2511,
  kTextCannotRead = 2512,
  kTextCannotWrite = 2513,
  kTextChangedSinceRun = 2514,
  kTextUndoneRun = 2515,
  kTextNoRunToUndo = 2516,
  kTextRunUndone = 2517,
  kTextRunCounts = 2518,
  kTextTripNumber = 2519,
  kTextNearestFix = 2520,
  kTextUnitGoneDuringWrite = 2580,
  kTextUnitSilentDuringWrite = 2581,
  kTextUnitGoneBeforeWrite = 2880,
  kTextPlanTrackUnchanged = 2582,
  kTextPlanTrackMayBeIncomplete = 2583,
  kTextPlanTrackEmptied = 2584,
  kTextClocksWentBack = 2650,
  kTextClocksSkipped = 2651,
  kTextReadOnly = 2652,
  kTextFirstPass = 2653,
  kTextSecondPass = 2654,
  kTextSidecarInstead = 2655,
  kTextWouldTagOne = 2700,
  kTextWouldTagMany = 2701,
  kTextNotRegularFile = 2702,
  kTextChangedWhileTagged = 2703,
  kTextJournalBusy = 2704,
  kTextRunAlreadyUndone = 2705,
  kTextNoSuchRun = 2706,
  kTextUnreadableJournalLine = 2707,
  kTextRunDropped = 2708,
  kTextJournalTotal = 2710,
  kTextJournalUnusable = 2711,
  kTextZoneFromTrack = 2800,
  kTextZoneFromPhoto = 2801,
  kTextZoneOfComputer = 2802,
  kTextNoZone = 2803,
};

// One text of a numbered table: its English and its number, in digits as the translation tool
// reads them.
struct NumberedText {
  const char* text;
  const char* number;
};

constexpr int NumberOf(const NumberedText& entry) {
  int number = 0;
  for (const char* digit = entry.number; *digit; ++digit) number = number * 10 + (*digit - '0');
  return number;
}

// Whether a table's numbers rise, each once: the tables are looked up by halving.
constexpr bool NumbersRise(std::span<const NumberedText> table) {
  for (size_t i = 1; i < table.size(); ++i) {
    if (NumberOf(table[i - 1]) >= NumberOf(table[i])) return false;
  }
  return true;
}

// Registers a layer's own table with the one table, once, at start-up: its texts are then
// looked up, translated and listed (TextIds) as the table's own. No number may be in two
// tables. Returns true.
bool RegisterTexts(std::span<const NumberedText> table);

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

// Every number of the table and of the registered tables, in order.
const int* TextIds(int* count);

}  // namespace kv
