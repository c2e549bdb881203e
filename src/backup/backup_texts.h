// The numbered texts of backup and restore (the string table's 2430-2469).
#pragma once

namespace kv {

// Each value is a string-table id that LoadText turns into text in the language in force.
enum BackupTextId : int {
  kTextBackupSaved = 2430,
  kTextBackupFailed = 2431,
  kTextBackupUnreadable = 2432,
  kTextBackupUnknownVersion = 2433,
  kTextBackupMissingPart = 2434,
  kTextBackupDamagedPart = 2435,
  // FillText gives this text three values, in order: the number, the lowest value the unit takes
  // and the highest.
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
  // ValueLabel and the change list follow this label directly with the POI's number from 1, and
  // kTextLabelPlanTrack with the slot's number from 1.
  kTextLabelPoi = 2449,
  kTextLabelPlanTrack = 2450,
  kTextEmpty = 2451,
  // Appended straight after a track's point count, as in "12" plus this text.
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
};

}  // namespace kv
