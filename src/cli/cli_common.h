// The pieces every kvctl command shares: the command table, argument parsing, the choice of
// port, the terminal Feedback and the connect/run/disconnect wrapper.
//
// A command group lives in its own file and registers its commands at start-up:
//
//   namespace {
//   int RunPoiDelete(const kv::cli::Invocation& in) { ... }
//   const bool kRegistered = kv::cli::RegisterCommand({
//       .words = {"poi", "delete"}, .arguments = "N", .summary = "delete POI N (1-4)",
//       .minArgs = 1, .maxArgs = 1, .run = RunPoiDelete});
//   }
//
// Exit status: 0 success, 1 the unit or a file failed, 2 usage error.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv::cli {

enum ExitCode : int { kExitOk = 0, kExitFailure = 1, kExitUsage = 2 };

struct OptionSpec {
  std::string name = {};       // without the dashes: "language"
  std::string valueName = {};  // "N"; empty for a flag that takes no value
  std::string help = {};
  char shortName = 0;  // 'r' for "-r", when the option has a one-letter form too
};

struct Invocation;

struct Command {
  std::vector<std::string> words = {};  // {"poi", "set"}
  std::string arguments = {};           // "N LAT LON", as shown in the usage line
  std::string summary = {};             // one line
  std::string details = {};             // optional further paragraphs for --help
  std::vector<OptionSpec> options = {};
  size_t minArgs = 0;
  size_t maxArgs = 0;
  std::function<int(const Invocation&)> run = {};
  bool needsUnit = true;  // takes --port
  // Words the shell may complete as arguments, given the words typed so far; none: files.
  std::function<std::vector<std::string>(const std::vector<std::string>& typed)> argumentWords = {};
};

// What the user typed, once the command is known.
struct Invocation {
  const Command* command = nullptr;
  std::vector<std::string> args;               // positional arguments after the command
  std::map<std::string, std::string> options;  // given options; flags map to ""

  bool Has(const std::string& name) const { return options.count(name) != 0; }
  std::optional<std::string> Option(const std::string& name) const;
};

// Adds a command to the table; returns true so that it can initialise a static.
bool RegisterCommand(Command command);

// Runs kvctl with its arguments (argv[0] excluded); returns the exit status.
int Dispatch(const std::vector<std::string>& arguments);

// The options of kvctl itself: --port, --help, --version.
std::vector<OptionSpec> ToolOptions();
// The options a command accepts: its own, --port when it needs the unit, and --help.
std::vector<OptionSpec> OptionsOf(const Command& command);
// The commands whose words begin with `prefix`, in the order of their words.
std::vector<const Command*> CommandsStartingWith(const std::vector<std::string>& prefix);
// Whether the option `name` (of kvctl or of any command) takes a value; nullopt if unknown.
std::optional<bool> OptionTakesValue(const std::string& name);

// `kvctl --complete WORD...` (for the shell's completion, not listed in the help): prints the
// words that may follow WORD... one a line (command words, then options). Nothing is printed
// where a value goes (a file, a port), so the shell completes file names there.
inline constexpr const char* kCompleteFlag = "--complete";
int PrintCompletions(const std::vector<std::string>& words);

// Prints "kvctl: <problem>" and the command's usage line on stderr; returns kExitUsage.
int UsageError(const Invocation& in, const std::string& problem);

// Parses a whole decimal integer in [low, high]; nullopt for anything else.
std::optional<int> ParseInt(const std::string& text, int low, int high);
// Parses a whole decimal number (full stop as separator) in [low, high].
std::optional<double> ParseNumber(const std::string& text, double low, double high);
// Parses a track or POI number shown to the user (1..count) and returns its index (0..).
std::optional<int> ParseSlot(const std::string& text, int count);

// The port to use: --port, else $KVCONFIG_PORT, else the first attached unit.
std::optional<std::string> ChoosePort(const Invocation& in);
// The port given by the user (--port or $KVCONFIG_PORT), if any.
std::optional<std::string> GivenPort(const Invocation& in);

// Catches SIGINT, SIGTERM and SIGHUP: the first is kept for StopSignal, a second ends kvctl at
// once with 128 + its number.
void InstallStopHandlers();
// The signal that asked kvctl to stop, 0 while none has.
int StopSignal();
std::string StopSignalName(int signo);

// The terminal's Feedback: the progress bar is drawn on stderr when it is a terminal; the
// messages and their details (the reason of a failure, on the line after its message) are kept
// and printed by Finish, on stdout when the command succeeded and on stderr when it failed.
// A stop signal shows as a cancellation.
class TerminalFeedback : public Feedback {
 public:
  TerminalFeedback();
  ~TerminalFeedback() override;
  void ShowMessage(const std::string& text) override;
  void ShowDetail(const std::string& text) override;
  void ShowProgress(bool visible) override;
  void SetProgress(int percent) override;
  void SetProgressText(const std::string& text) override;
  void SetBusyCursor(bool) override {}
  bool Cancelled() const override { return StopSignal() != 0; }
  // Clears the progress line, prints the kept messages and returns the exit status for `ok`
  // (128 + the signal's number when a stop signal came).
  int Finish(bool ok);

 private:
  void Draw();
  void Clear();
  bool terminal_;
  bool visible_ = false;
  int percent_ = 0;
  std::string progressText_;
  std::vector<std::string> messages_;
};

// What the user reads when the port cannot be opened: "<path>: not found", "permission denied"
// with the way to get access, "busy (held by another program)", else the system's error.
std::string PortProblemText(const std::string& path, int error);

// Checks an output FILE argument before anything is asked of the unit: empty is a usage error
// (kExitUsage); a path that cannot be written prints "Failed to save" and the reason
// (kExitFailure). nullopt when the command can go on.
std::optional<int> CheckOutputArgument(const Invocation& in, const std::string& path);

// Work done on a connected unit; returns whether it succeeded.
using UnitWork = std::function<bool(DeviceState& state, Feedback& feedback)>;

// Refuses a settings file that cannot be read, connects to the chosen port with the full
// connect procedure, runs `work` unless a stop signal came meanwhile, runs the disconnect
// procedure (on every path, also after a stop signal), prints the messages; returns the exit
// status.
int RunOnUnit(const Invocation& in, const UnitWork& work);

}  // namespace kv::cli
