#include "link/string_table.h"

#include <algorithm>
#include <iterator>

namespace kv {
namespace {

struct Entry {
  int id;
  const char* text;
};

constexpr Entry kEnglish[] = {
    {1000, "ENU"},
    {1001, "View POI"},
    {1002, "Set POI"},
    {1003, "View Active Track"},
    {1004, "Roads"},
    {1005, "Trails"},
    {1006, "About"},
    {1100, "Active Track"},
    {1101, "Distance"},
    {1102, "Minimum Altitude"},
    {1103, "Maximum Altitude"},
    {1104, "Maximum Speed"},
    {1105, "Start Time"},
    {1106, "End Time"},
    {1107, "Time"},
    {1108, "Longitude"},
    {1109, "Latitude"},
    {1110, "Altitude"},
    {1111, "Speed"},
    {1112, "Heading"},
    {1113, "KM"},
    {1114, "MILE"},
    {1115, "m"},
    {1116, "ft"},
    {1117, "km/h"},
    {1118, "MPH"},
    {1119, "Data Logger"},
    {1800, "From:"},
    {1801, "To:"},
    {1802, "GET DIRECTIONS"},
    {1803, "Clear markers"},
    {2001, "Install KV-70 driver?"},
    {2002, "No KV-70 is connected."},
    {2003, "Fail to open COM port.\nPlease unplug and plug KV-70."},
    {2004, "Fail to send data"},
    {2005, "Fail to connect KV-70.\nPlease unplug and plug KV-70."},
    {2006, "Disconnect"},
    {2007, "Connect"},
    {2008, "Setting"},
    {2009, "Download AGPS"},
    {2010, "Successfully saved"},
    {2011, "Failed to save"},
    {2012, "AGPS data is up to date."},
    {2013, "Failed to connect internet."},
    {2014, "Bad AGPS file."},
    {2015, "Successfully updated AGPS."},
    {2016, "Failed to get AGPS file."},
    {2017, "KV-70 is disconnected."},
    {2018, "No data."},
    {2019, "Please enter the search point."},
    {2020, "Successfully deleted."},
    {2021, "Failed to delete."},
    {2022, "Failed to open the file: "},
    {2023, "Wrong file format."},
    {2024, "Successfully imported."},
    {2025, "Failed to import."},
    {2026, "New version is available. Update?"},
    {2027, "Failed to download."},
    {2028, "Your version is the latest."},
    {2029, "Failed to check for updates."},
    {2030, "You will have to restart the application for this to take effect."},
    {2100, "KV-70 did not report its settings. Nothing was saved."},
    {2101, "not reported"},
    {2102, "KV-70 did not report how many records its data logger holds."},
    {2103, "KV-70 did not report everything that was asked for."},
    {2104, "The user name takes at most 7 characters."},
    {2150, "The settings file cannot be read; the built-in server addresses are used."},
    {2200, "Map tiles could not be loaded."},
    {2201, "{what} failed: {reason}"},
    {2202, "no answer"},
    {2203, "not reachable"},
    {2204, "bad answer"},
    {2205, "place not found"},
    {2206, "no route found"},
    {2207, "enter both points"},
    {2208, "Elevation lookup failed ({reason}): heights set to 0."},
    {2209, "This point has no valid position."},
    {2210, "Search"},
    {2211, "Directions"},
    {2212, "Path search"},
    {2213, "Zoom in"},
    {2214, "Zoom out"},
    {2215, "Place or lat, lng"},
    {2216, "Place, lat, lng or click"},
    {2217, "Point"},
    {2218, "Click on the map to place the point."},
    {2219, "Points"},
    {2220, "Length"},
    {2221, "Largest deviation"},
    {2222, "Route"},
    {2223, "Follow paths"},
    {2224, "Walking time"},
    {2225, "Arrival"},
    {2226, "Click on the map to add points."},
    {2227, "Trail"},
    {2228, "{h} h {m} min"},
    {2229, "End"},
    {2230, "Track"},
    {2231, "Colours"},
    {2270, "Preparing the GPS receiver"},
    {2271, "Downloading the assisted-GPS data"},
    {2272, "Sending to KV-70: packet %1 of %2"},
    {2273, "Finishing"},
    {2320,
     "The file's times cannot be kept (before 2000 or after March 2085): every point "
     "carries the time of saving."},
    {2321, "The route holds a point that is not a valid position."},
    {2322, "The file holds no route or track of that name or number."},
    {2323, "The file could not be converted to GPX."},
    {2324, "Import Route"},
    {2325,
     "Some points of the route have no time, or one that is no real date: every point carries "
     "the time of saving."},
    {2326, "The route is in several parts: choose one of them, or join them."},
    {2370, "View Data Logger"},
    {2371, "Trip"},
    {2372, "Start"},
    {2373, "Duration"},
    {2374, "Moving time"},
    {2375, "Ascent"},
    {2376, "Descent"},
    {2377, "Max. speed"},
    {2378, "Avg. speed"},
    {2379, "Records"},
    {2380, "Colour by"},
    {2381, "Export"},
    {2430, "Backup saved: "},
    {2431, "Failed to back up."},
    {2432, "The backup file cannot be read: "},
    {2433, "The backup is of an unknown kind or version: "},
    {2434, "A part of the backup is missing: "},
    {2435, "A part of the backup is damaged: "},
    {2436, "A value in the backup is out of range: "},
    {2437, "The backup holds an unexpected part: "},
    {2438, "This backup was taken from another KV-70: "},
    {2439, "These changes will be written to the KV-70:"},
    {2440, "The KV-70 already holds what the backup holds; nothing was written."},
    {2441, "Successfully restored."},
    {2442, "Failed to restore: "},
    {2443, "User name"},
    {2444, "Language"},
    {2445, "Time zone"},
    {2446, "Distance unit"},
    {2447, "Logger interval"},
    {2448, "Logger minimum speed"},
    {2449, "POI "},
    {2450, "Plan Track "},
    {2451, "empty"},
    {2452, " points"},
    {2453, " (other points)"},
    {2454, "Recorded tracks and the data logger stay in the backup; the unit records them itself."},
    {2455, "Settings"},
    {2470, "All %1 records are in the library"},
    {2471, "%1 records are not in the library yet"},
    {2472, "Library: %1 new records, %2 trips"},
    {2473, "This file is not a trip library: "},
    {2474, "This trip library was written by a newer version of the program: "},
    {2475, "This trip library is damaged: "},
    {2476, "Failed to use the trip library: "},
    {2477, "Library Map"},
};

constexpr int kIdCount = static_cast<int>(std::size(kEnglish));

const int* BuildIds() {
  static int ids[kIdCount];
  for (int i = 0; i < kIdCount; ++i) ids[i] = kEnglish[i].id;
  return ids;
}

std::function<std::string(int)>& Lookup() {
  static std::function<std::string(int)> lookup;
  return lookup;
}

}  // namespace

const char* BuiltInText(int id) {
  auto it = std::lower_bound(std::begin(kEnglish), std::end(kEnglish), id,
                             [](const Entry& e, int wanted) { return e.id < wanted; });
  return (it != std::end(kEnglish) && it->id == id) ? it->text : "";
}

std::string LoadText(int id) {
  if (Lookup()) {
    std::string text = Lookup()(id);
    if (!text.empty()) return text;
  }
  return BuiltInText(id);
}

std::string FillText(std::string text, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string marker = "%" + std::to_string(i + 1);
    if (size_t at = text.find(marker); at != std::string::npos) {
      text.replace(at, marker.size(), values[i]);
    }
  }
  return text;
}

void SetTextLookup(std::function<std::string(int)> lookup) { Lookup() = std::move(lookup); }

const int* TextIds(int* count) {
  static const int* ids = BuildIds();
  *count = kIdCount;
  return ids;
}

}  // namespace kv
