// kvctl ports, info and settings: the unit itself.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "cli/cli_common.h"
#include "link/port_discovery.h"
#include "link/string_table.h"
#include "protocol/messages.h"
#include "protocol/settings_save.h"
#include "protocol/unit_text.h"

namespace kv::cli {
namespace {

// Lists the ports to try. The port GivenPort returns comes first, whether or not it is a USB unit,
// and then each port EnumerateUnitPorts finds that is not already listed, so a given port that
// discovery also finds appears only once. With nothing given and nothing found, it prints the
// no-unit text to stderr and fails.
int RunPorts(const Invocation& in) {
  std::vector<std::string> ports;
  if (auto given = GivenPort(in)) ports.push_back(*given);  // listed first, USB unit or not
  for (const auto& path : EnumerateUnitPorts()) {
    if (std::find(ports.begin(), ports.end(), path) == ports.end()) ports.push_back(path);
  }
  if (ports.empty()) {
    std::cerr << LoadText(kTextNoUnit) << "\n";
    return kExitFailure;
  }
  for (const auto& path : ports) std::cout << path << "\n";
  return kExitOk;
}

// Formats a POI as "lat,lon" with seven decimals, after scaling the stored fields by kCoordScale.
// An entry that PoiIsEmpty accepts prints as "empty" instead. Sixty-four bytes hold two such
// numbers with their signs and the comma.
std::string PoiText(const PoiEntry& poi) {
  if (PoiIsEmpty(poi)) return "empty";
  char text[64];
  std::snprintf(text, sizeof text, "%.7f,%.7f", poi.latitude * kCoordScale,
                poi.longitude * kCoordScale);
  return text;
}

// Prints what the unit reported; a field whose reply did not come reads "not reported", never
// a value the unit did not give. False when something was not reported.
bool PrintInfo(const DeviceState& state) {
  const ReportedReplies& reported = state.reported;
  const std::string missing = LoadText(kTextNotReported);
  // The value text is built in every case, but the not-reported text replaces it when its reply
  // did not come.
  auto shown = [&](bool known, const std::string& text) { return known ? text : missing; };
  const std::string serial = SerialNumberText(state.serialNumber);
  const DeviceSettings& s = state.settings;
  // Every settings line depends on the single settings reply, so the language, zone, unit and
  // logger lines are either all shown or all missing together.
  const bool set = reported.settings;
  std::cout << "user: " << shown(reported.info, EscapedText(UserNameText(state.userName))) << "\n"
            << "serial: " << shown(reported.info, serial) << "\n"
            << "firmware: " << shown(reported.version, EscapedText(state.firmwareVersion)) << "\n"
            << "language: " << shown(set, std::to_string(s.language)) << "\n"
            << "timezone: " << shown(set, std::to_string(s.timeZone)) << "\n"
            << "unit: " << shown(set, s.distanceUnit == 0 ? "KM" : "MILE") << "\n"
            << "log-interval: " << shown(set, std::to_string(s.logInterval)) << "\n"
            << "log-min-speed: " << shown(set, std::to_string(s.logMinSpeed)) << "\n"
            << "logger-records: " << shown(reported.info, std::to_string(state.loggerRecordCount))
            << "\n";
  // The four POIs are stored from index 0 but numbered 1 to 4 for the reader.
  for (int i = 0; i < 4; ++i)
    std::cout << "poi " << i + 1 << ": " << PoiText(state.pois[i]) << "\n";
  // True only when every reply tracked in ReportedReplies arrived; RunInfo turns false into the
  // info-not-reported message.
  return reported.All();
}

int RunInfo(const Invocation& in) {
  // Runs inside RunOnUnit, which supplies the unit's state. When something was missing, the known
  // fields have already been printed before the message is shown and false is returned.
  return RunOnUnit(in, [](DeviceState& state, Feedback& feedback) {
    if (PrintInfo(state)) return true;
    feedback.ShowMessage(LoadText(kTextInfoNotReported));
    return false;
  });
}

// Reads one optional numeric option; false (after a usage message) when it is malformed.
bool TakeNumber(const Invocation& in, const char* name, int low, int high, std::optional<int>* out,
                int* status) {
  // An option that is left out leaves *out empty and is not an error.
  auto text = in.Option(name);
  if (!text) return true;
  *out = ParseInt(*text, low, high);
  if (*out) return true;
  *status = UsageError(in, std::string("--") + name + " must be a whole number from " +
                               std::to_string(low) + " to " + std::to_string(high));
  return false;
}

int RunSettings(const Invocation& in) {
  SettingsChoice choice;
  // TakeNumber replaces this with UsageError's result whenever it fails, and that value is what
  // gets returned.
  int status = kExitUsage;
  // The || chain stops at the first malformed option, so only one usage message is printed even
  // when several options are wrong.
  if (!TakeNumber(in, "language", 0, 9, &choice.language, &status) ||
      !TakeNumber(in, "timezone", -24, 26, &choice.timeZone, &status) ||
      !TakeNumber(in, "log-interval", 0, 15, &choice.logInterval, &status) ||
      !TakeNumber(in, "log-min-speed", 0, 15, &choice.logMinSpeed, &status)) {
    return status;
  }
  if (auto unit = in.Option("unit")) {
    std::string lower = *unit;
    // Case is folded, so KM, Km and km all select 0.
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (lower == "km") {
      choice.distanceUnit = 0;
    } else if (lower == "mile") {
      choice.distanceUnit = 1;
    } else {
      return UsageError(in, "--unit must be km or mile");
    }
  }
  std::optional<std::string> name = in.Option("user-name");
  // With no --user-name the Ok branch is taken and name stays empty, which SaveSettings receives
  // as it is. Every check here returns before RunOnUnit is called.
  switch (name ? CheckUserName(*name) : UserNameCheck::Ok) {
    case UserNameCheck::NotPrintable:
      return UsageError(in, "--user-name must be text without control characters");
    case UserNameCheck::TooLong:
      return UsageError(in, "--user-name takes at most 7 characters");
    case UserNameCheck::Ok:
      break;
  }
  // choice and name are captured by reference; the lambda runs inside RunOnUnit while both are
  // still alive.
  return RunOnUnit(in, [&](DeviceState& state, Feedback& feedback) {
    return SaveSettings(state, choice, name, feedback);
  });
}

// Adds the ports, info and settings commands to the registry when kRegistered is initialized.
bool RegisterCommands() {
  RegisterCommand({.words = {"ports"},
                   .summary = "list the ports of the attached KV-70 units",
                   .details = "A port given with --port or $KVCONFIG_PORT is listed first.",
                   .run = RunPorts});
  RegisterCommand({.words = {"info"},
                   .summary = "show the unit's name, serial number, firmware, settings, POIs",
                   .run = RunInfo});
  RegisterCommand(
      {.words = {"settings"},
       .summary = "save the unit's settings and user name",
       .details = "Options left out keep the unit's current values; with no option at all the\n"
                  "current settings are saved again unchanged. Values the unit did not report\n"
                  "are asked for again and never made up: if it still does not report them,\n"
                  "nothing is saved.",
       .options = {{"language", "N", "language index, 0-9"},
                   {"timezone", "HALFHOURS", "half-hours from UTC, -24 to 26"},
                   {"unit", "km|mile", "distance unit"},
                   {"log-interval", "S", "logger interval in seconds, 0-15"},
                   {"log-min-speed", "N", "logger minimum speed, 0-15"},
                   {"user-name", "NAME", "owner's name, at most 7 characters"}},
       .run = RunSettings});
  return true;
}

// This flag exists only so that RegisterCommands runs during the dynamic initialization of this
// file.
const bool kRegistered = RegisterCommands();
}  // namespace
}  // namespace kv::cli
