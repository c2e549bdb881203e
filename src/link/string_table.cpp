/*
 * Keeps the program's numbered texts and answers, for a number, the text in the language in force.
 * The built-in English table and any tables layers register sit in one list; BuiltInText searches
 * them in turn by halving, and LoadText asks an installed language lookup first, falling back to
 * that English. FillText puts values into the "%n" markers of a loaded text, UnitText picks the
 * kilometre or mile word for a unit, and TextIds lists every registered number. Layers register
 * their tables at start-up, before the first call to TextIds, whose list is built once.
 */
#include "link/string_table.h"

#include <algorithm>
#include <iterator>

namespace kv {
namespace {

using Entry = NumberedText;

// Marks a numbered text for the translation tool, which collects it under the context
// "StringTable" with its number as disambiguation; the language modules carry it so. The
// number is written once, here, and read back by NumberOf.
#define QT_TRANSLATE_NOOP3(context, text, number) \
  Entry { text, number }

// Must stay constexpr so the static_assert below can check it at compile time; each entry's number
// is kept as digits and turned into an int by NumberOf, e.g. "2030" goes 2, 20, 203, 2030. New
// texts go in at their numeric place, not at the end, and need a matching TextId in
// string_table.h.
constexpr Entry kEnglish[] = {
    QT_TRANSLATE_NOOP3("StringTable", "ENU", "1000"),
    QT_TRANSLATE_NOOP3("StringTable", "View POI", "1001"),
    QT_TRANSLATE_NOOP3("StringTable", "Set POI", "1002"),
    QT_TRANSLATE_NOOP3("StringTable", "View Active Track", "1003"),
    QT_TRANSLATE_NOOP3("StringTable", "Roads", "1004"),
    QT_TRANSLATE_NOOP3("StringTable", "Trails", "1005"),
    QT_TRANSLATE_NOOP3("StringTable", "About", "1006"),
    QT_TRANSLATE_NOOP3("StringTable", "Active Track", "1100"),
    QT_TRANSLATE_NOOP3("StringTable", "Distance", "1101"),
    QT_TRANSLATE_NOOP3("StringTable", "Minimum Altitude", "1102"),
    QT_TRANSLATE_NOOP3("StringTable", "Maximum Altitude", "1103"),
    QT_TRANSLATE_NOOP3("StringTable", "Maximum Speed", "1104"),
    QT_TRANSLATE_NOOP3("StringTable", "Start Time", "1105"),
    QT_TRANSLATE_NOOP3("StringTable", "End Time", "1106"),
    QT_TRANSLATE_NOOP3("StringTable", "Time", "1107"),
    QT_TRANSLATE_NOOP3("StringTable", "Longitude", "1108"),
    QT_TRANSLATE_NOOP3("StringTable", "Latitude", "1109"),
    QT_TRANSLATE_NOOP3("StringTable", "Altitude", "1110"),
    QT_TRANSLATE_NOOP3("StringTable", "Speed", "1111"),
    QT_TRANSLATE_NOOP3("StringTable", "Heading", "1112"),
    QT_TRANSLATE_NOOP3("StringTable", "KM", "1113"),
    QT_TRANSLATE_NOOP3("StringTable", "MILE", "1114"),
    QT_TRANSLATE_NOOP3("StringTable", "m", "1115"),
    QT_TRANSLATE_NOOP3("StringTable", "ft", "1116"),
    QT_TRANSLATE_NOOP3("StringTable", "km/h", "1117"),
    QT_TRANSLATE_NOOP3("StringTable", "MPH", "1118"),
    QT_TRANSLATE_NOOP3("StringTable", "Data Logger", "1119"),
    QT_TRANSLATE_NOOP3("StringTable", "From:", "1800"),
    QT_TRANSLATE_NOOP3("StringTable", "To:", "1801"),
    QT_TRANSLATE_NOOP3("StringTable", "GET DIRECTIONS", "1802"),
    QT_TRANSLATE_NOOP3("StringTable", "Clear markers", "1803"),
    QT_TRANSLATE_NOOP3("StringTable", "Install KV-70 driver?", "2001"),
    QT_TRANSLATE_NOOP3("StringTable", "No KV-70 is connected.", "2002"),
    QT_TRANSLATE_NOOP3("StringTable", "Fail to open COM port.\nPlease unplug and plug KV-70.",
                       "2003"),
    QT_TRANSLATE_NOOP3("StringTable", "Fail to send data", "2004"),
    QT_TRANSLATE_NOOP3("StringTable", "Fail to connect KV-70.\nPlease unplug and plug KV-70.",
                       "2005"),
    QT_TRANSLATE_NOOP3("StringTable", "Disconnect", "2006"),
    QT_TRANSLATE_NOOP3("StringTable", "Connect", "2007"),
    QT_TRANSLATE_NOOP3("StringTable", "Setting", "2008"),
    QT_TRANSLATE_NOOP3("StringTable", "Download AGPS", "2009"),
    QT_TRANSLATE_NOOP3("StringTable", "Successfully saved", "2010"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to save", "2011"),
    QT_TRANSLATE_NOOP3("StringTable", "AGPS data is up to date.", "2012"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to connect internet.", "2013"),
    QT_TRANSLATE_NOOP3("StringTable", "Bad AGPS file.", "2014"),
    QT_TRANSLATE_NOOP3("StringTable", "Successfully updated AGPS.", "2015"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to get AGPS file.", "2016"),
    QT_TRANSLATE_NOOP3("StringTable", "KV-70 is disconnected.", "2017"),
    QT_TRANSLATE_NOOP3("StringTable", "No data.", "2018"),
    QT_TRANSLATE_NOOP3("StringTable", "Please enter the search point.", "2019"),
    QT_TRANSLATE_NOOP3("StringTable", "Successfully deleted.", "2020"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to delete.", "2021"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to open the file: ", "2022"),
    QT_TRANSLATE_NOOP3("StringTable", "Wrong file format.", "2023"),
    QT_TRANSLATE_NOOP3("StringTable", "Successfully imported.", "2024"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to import.", "2025"),
    QT_TRANSLATE_NOOP3("StringTable", "New version is available. Update?", "2026"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to download.", "2027"),
    QT_TRANSLATE_NOOP3("StringTable", "Your version is the latest.", "2028"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to check for updates.", "2029"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "You will have to restart the application for this to take effect.", "2030"),
    QT_TRANSLATE_NOOP3("StringTable", "KV-70 did not report its settings. Nothing was saved.",
                       "2100"),
    QT_TRANSLATE_NOOP3("StringTable", "not reported", "2101"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "KV-70 did not report how many records its data logger holds.", "2102"),
    QT_TRANSLATE_NOOP3("StringTable", "KV-70 did not report everything that was asked for.",
                       "2103"),
    QT_TRANSLATE_NOOP3("StringTable", "Preparing the GPS receiver", "2270"),
    QT_TRANSLATE_NOOP3("StringTable", "Downloading the assisted-GPS data", "2271"),
    QT_TRANSLATE_NOOP3("StringTable", "Sending to KV-70: packet %1 of %2", "2272"),
    QT_TRANSLATE_NOOP3("StringTable", "Finishing", "2273"),
    QT_TRANSLATE_NOOP3(
        "StringTable",
        "The file's times cannot be kept (before 2000 or after March 2085): every point "
        "carries the time of saving.",
        "2320"),
    QT_TRANSLATE_NOOP3("StringTable", "The route holds a point that is not a valid position.",
                       "2321"),
    QT_TRANSLATE_NOOP3("StringTable", "The file holds no route or track of that name or number.",
                       "2322"),
    QT_TRANSLATE_NOOP3("StringTable", "The file could not be converted to GPX.", "2323"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "Some points of the route have no time, or one that is no real date: every "
                       "point carries the time of saving.",
                       "2325"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "The route is in several parts: choose one of them, or join them.", "2326"),
    QT_TRANSLATE_NOOP3("StringTable", "Trip", "2371"),
    QT_TRANSLATE_NOOP3("StringTable", "Start", "2372"),
    QT_TRANSLATE_NOOP3("StringTable", "Duration", "2373"),
    QT_TRANSLATE_NOOP3("StringTable", "Moving time", "2374"),
    QT_TRANSLATE_NOOP3("StringTable", "Ascent", "2375"),
    QT_TRANSLATE_NOOP3("StringTable", "Descent", "2376"),
    QT_TRANSLATE_NOOP3("StringTable", "Max. speed", "2377"),
    QT_TRANSLATE_NOOP3("StringTable", "Avg. speed", "2378"),
    QT_TRANSLATE_NOOP3("StringTable", "Records", "2379"),
    QT_TRANSLATE_NOOP3("StringTable", "Backup saved: ", "2430"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to back up.", "2431"),
    QT_TRANSLATE_NOOP3("StringTable", "The backup file cannot be read: ", "2432"),
    QT_TRANSLATE_NOOP3("StringTable", "The backup is of an unknown kind or version: ", "2433"),
    QT_TRANSLATE_NOOP3("StringTable", "A part of the backup is missing: ", "2434"),
    QT_TRANSLATE_NOOP3("StringTable", "A part of the backup is damaged: ", "2435"),
    QT_TRANSLATE_NOOP3("StringTable", "A value in the backup is out of range: ", "2436"),
    QT_TRANSLATE_NOOP3("StringTable", "The backup holds an unexpected part: ", "2437"),
    QT_TRANSLATE_NOOP3("StringTable", "This backup was taken from another KV-70: ", "2438"),
    QT_TRANSLATE_NOOP3("StringTable", "These changes will be written to the KV-70:", "2439"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "The KV-70 already holds what the backup holds; nothing was written.",
                       "2440"),
    QT_TRANSLATE_NOOP3("StringTable", "Successfully restored.", "2441"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to restore: ", "2442"),
    QT_TRANSLATE_NOOP3("StringTable", "User name", "2443"),
    QT_TRANSLATE_NOOP3("StringTable", "Language", "2444"),
    QT_TRANSLATE_NOOP3("StringTable", "Time zone", "2445"),
    QT_TRANSLATE_NOOP3("StringTable", "Distance unit", "2446"),
    QT_TRANSLATE_NOOP3("StringTable", "Logger interval", "2447"),
    QT_TRANSLATE_NOOP3("StringTable", "Logger minimum speed", "2448"),
    QT_TRANSLATE_NOOP3("StringTable", "POI ", "2449"),
    QT_TRANSLATE_NOOP3("StringTable", "Plan Track ", "2450"),
    QT_TRANSLATE_NOOP3("StringTable", "empty", "2451"),
    QT_TRANSLATE_NOOP3("StringTable", " points", "2452"),
    QT_TRANSLATE_NOOP3("StringTable", " (other points)", "2453"),
    QT_TRANSLATE_NOOP3("StringTable", "Settings", "2455"),
    QT_TRANSLATE_NOOP3(
        "StringTable",
        "The KV-70 cannot take these back; a restore leaves them as they are:", "2456"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "The KV-70 already holds the rest of the backup; nothing was written.",
                       "2457"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 is outside %2 to %3", "2458"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 lies off the globe", "2459"),
    QT_TRANSLATE_NOOP3("StringTable", "\"%1\" is longer than 7 characters", "2460"),
    QT_TRANSLATE_NOOP3("StringTable", "\"%1\" holds control characters", "2461"),
    QT_TRANSLATE_NOOP3("StringTable", "more than 1000 points", "2462"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "its trailer checksum does not match, or a point lies off the globe",
                       "2463"),
    QT_TRANSLATE_NOOP3("StringTable", "Tagged %1 photos, %2 left untagged, %3 failed.", "2500"),
    QT_TRANSLATE_NOOP3("StringTable", "between trips", "2501"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 before the first fix", "2502"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 after the last fix", "2503"),
    QT_TRANSLATE_NOOP3("StringTable", "in a gap of %1 between fixes of trip %2", "2504"),
    QT_TRANSLATE_NOOP3("StringTable", "no fixes to match against", "2505"),
    QT_TRANSLATE_NOOP3("StringTable", "the photo does not say when it was taken", "2506"),
    QT_TRANSLATE_NOOP3("StringTable", "has a position already", "2507"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 s", "2508"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 min", "2509"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 h %2 min", "2510"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 days", "2511"),
    QT_TRANSLATE_NOOP3("StringTable", "cannot be read: %1", "2512"),
    QT_TRANSLATE_NOOP3("StringTable", "cannot be written: %1", "2513"),
    QT_TRANSLATE_NOOP3("StringTable", "changed since the run, left alone", "2514"),
    QT_TRANSLATE_NOOP3("StringTable", "Put back %1 files and removed %2 sidecars of run %3.",
                       "2515"),
    QT_TRANSLATE_NOOP3("StringTable", "No geotagging run to undo", "2516"),
    QT_TRANSLATE_NOOP3("StringTable", "undone", "2517"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 files replaced, %2 sidecars created", "2518"),
    QT_TRANSLATE_NOOP3("StringTable", "trip %1", "2519"),
    QT_TRANSLATE_NOOP3("StringTable", "nearest fix %1 away", "2520"),
    QT_TRANSLATE_NOOP3("StringTable", "The KV-70 was disconnected while it was written to.",
                       "2580"),
    QT_TRANSLATE_NOOP3("StringTable", "The KV-70 stopped answering while it was written to.",
                       "2581"),
    QT_TRANSLATE_NOOP3("StringTable", "Planned track %1 was not changed.", "2582"),
    QT_TRANSLATE_NOOP3("StringTable", "Planned track %1 may be incomplete: write it again.",
                       "2583"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "Planned track %1 is empty now (%2 of %3 blocks were written): write it "
                       "again.",
                       "2584"),
    QT_TRANSLATE_NOOP3("StringTable", "the clocks went back at that hour", "2650"),
    QT_TRANSLATE_NOOP3("StringTable", "the clocks skipped that hour", "2651"),
    QT_TRANSLATE_NOOP3("StringTable", "read-only", "2652"),
    QT_TRANSLATE_NOOP3("StringTable", "first of the two: before the clocks went back", "2653"),
    QT_TRANSLATE_NOOP3("StringTable", "second of the two: after the clocks went back", "2654"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "written into %1 instead: the photo would have lost %2 of its Exif tags",
                       "2655"),
    QT_TRANSLATE_NOOP3("StringTable", "Would tag 1 photo, %2 would stay untagged.", "2700"),
    QT_TRANSLATE_NOOP3("StringTable", "Would tag %1 photos, %2 would stay untagged.", "2701"),
    QT_TRANSLATE_NOOP3("StringTable", "not a regular file", "2702"),
    QT_TRANSLATE_NOOP3("StringTable", "changed while it was being tagged, left as it is", "2703"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "Another geotagging run or undo is under way; try again once it has "
                       "finished.",
                       "2704"),
    QT_TRANSLATE_NOOP3("StringTable", "Run %1 was undone already.", "2705"),
    QT_TRANSLATE_NOOP3("StringTable", "The undo journal has no run %1.", "2706"),
    QT_TRANSLATE_NOOP3("StringTable", "%1, line %2: cannot be read, skipped", "2707"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "Run %1 (%2) was dropped from the undo journal, which keeps the last %3 "
                       "runs within %4; it can no longer be undone.",
                       "2708"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "%1 in %2 runs; the journal keeps the last %3 runs within %4.", "2710"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "The undo journal cannot be kept, so no photo was written: %1", "2711"),
    QT_TRANSLATE_NOOP3("StringTable", "%1, from the track", "2800"),
    QT_TRANSLATE_NOOP3("StringTable", "%1, from the photo", "2801"),
    QT_TRANSLATE_NOOP3("StringTable", "%1, the computer's zone", "2802"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "the unit's position there is impossible, so its zone is unknown", "2803"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "The KV-70 was disconnected before anything was written to it.", "2880"),
};

#undef QT_TRANSLATE_NOOP3

// A number placed out of order or repeated stops the build here rather than making Find miss texts
// at run time. Tables passed to RegisterTexts get no such check, so each must keep the same rising
// order itself.
static_assert(NumbersRise(kEnglish), "the table is looked up by halving: numbers rise, each once");

// The table here and the layers' tables registered with it.
std::vector<std::span<const NumberedText>>& Tables() {
  // Built on first use, so a RegisterTexts call from another file's static initialiser finds the
  // list ready whatever the order of initialisation; kEnglish is always first and registered
  // tables follow in the order they were added.
  static std::vector<std::span<const NumberedText>> tables = {kEnglish};
  return tables;
}

const char* Find(std::span<const NumberedText> table, int id) {
  // Binary search on the parsed numbers, which holds only while the table's numbers rise; with a
  // falling or repeated number the search can skip a text that is present.
  auto it = std::lower_bound(table.begin(), table.end(), id,
                             [](const Entry& e, int wanted) { return NumberOf(e) < wanted; });
  // lower_bound gives the first entry not below `id`, so an absent number lands on its successor
  // and fails the equality test: for 2324 it stops on 2325 and the result is nullptr.
  return (it != table.end() && NumberOf(*it) == id) ? it->text : nullptr;
}

std::function<std::string(int)>& Lookup() {
  // Empty until SetTextLookup installs one; an empty function tests false in LoadText, so English
  // is used until then.
  static std::function<std::string(int)> lookup;
  return lookup;
}

}  // namespace

// Appends without copying the texts, so the span's storage must outlive every lookup. The constant
// result lets the call stand in a static initialiser.
bool RegisterTexts(std::span<const NumberedText> table) {
  Tables().push_back(table);
  return true;
}

const char* BuiltInText(int id) {
  // The first table that holds the number wins; because kEnglish comes first, a registered table
  // cannot override a built-in text, and numbers are meant to be in one table only.
  for (std::span<const NumberedText> table : Tables()) {
    if (const char* text = Find(table, id)) return text;
  }
  // A number no table holds yields an empty string rather than nullptr, so callers can build a
  // std::string from the result without a check; every non-empty result is a literal from a table,
  // valid for the life of the program.
  return "";
}

std::string LoadText(int id) {
  // The installed lookup is asked first; any empty answer, whether the language module lacks the
  // number or translates it as empty, falls through to English.
  if (Lookup()) {
    std::string text = Lookup()(id);
    if (!text.empty()) return text;
  }
  // Reached when no lookup is installed or it answered empty; a number neither knows comes back as
  // an empty string.
  return BuiltInText(id);
}

std::string FillText(std::string text, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    // Markers are numbered from 1 while values are indexed from 0, so values[0] fills "%1". Each
    // value goes to wherever its marker stands, so a translation may reorder them: "packet %1 of
    // %2" with {"3", "7"} gives "packet 3 of 7".
    const std::string marker = "%" + std::to_string(i + 1);
    // Only the first occurrence of each marker is replaced, and a marker the text lacks leaves its
    // value unused, so a translation that drops "%2" still loads without error.
    if (size_t at = text.find(marker); at != std::string::npos) {
      // Values are filled in order on the growing string, so the search for the next marker also
      // sees text inserted by earlier values.
      text.replace(at, marker.size(), values[i]);
    }
  }
  return text;
}

std::string UnitText(UnitWord word, bool miles) {
  switch (word) {
    case UnitWord::Distance:
      // Distance gives kTextKm (1113) or kTextMile (1114), Altitude below gives kTextMetre (1115)
      // or kTextFoot (1116), each loaded in the language in force.
      return LoadText(miles ? kTextMile : kTextKm);
    case UnitWord::Altitude:
      return LoadText(miles ? kTextFoot : kTextMetre);
    case UnitWord::Speed:
      // Speed leaves the switch on purpose: the return after it serves Speed and any value outside
      // the three enumerators, so the function returns on every path.
      break;
  }
  // kTextMph (1118) for a unit counting in miles, kTextKmPerHour (1117) otherwise.
  return LoadText(miles ? kTextMph : kTextKmPerHour);
}

// Replaces any earlier lookup; passing an empty function puts LoadText back to English alone.
void SetTextLookup(std::function<std::string(int)> lookup) { Lookup() = std::move(lookup); }

const int* TextIds(int* count) {
  // Computed once, on the first call: a table registered after that first call is not in the list,
  // which is why layers register at start-up.
  static const std::vector<int> ids = [] {
    std::vector<int> all;
    for (std::span<const NumberedText> table : Tables()) {
      for (const NumberedText& entry : table) all.push_back(NumberOf(entry));
    }
    // The sort merges the tables' numbers into one rising list, since a registered table's numbers
    // may lie below or between kEnglish's.
    std::sort(all.begin(), all.end());
    return all;
  }();
  *count = static_cast<int>(ids.size());
  // Points into the static vector, valid for the life of the program; the caller reads exactly
  // `*count` numbers from it.
  return ids.data();
}

}  // namespace kv
