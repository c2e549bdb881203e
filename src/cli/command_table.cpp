// The command table and the dispatcher: finds the command named by the leading words, parses
// its options and arguments, prints help, and runs it.
#include <algorithm>
#include <iostream>
#include <sstream>

#include "cli/cli_common.h"
#include "link/version.h"

namespace kv::cli {
namespace {

// --port is added only to commands with needsUnit set, and to a group's help when one of its
// commands has it.
const OptionSpec kPortOption{"port", "PATH",
                             "the unit's serial port (default: $KVCONFIG_PORT, else the first "
                             "attached KV-70)"};
const OptionSpec kHelpOption{"help", "", "show this help and exit"};
const OptionSpec kVersionOption{"version", "", "show the version and exit"};

// Built on first use, so RegisterCommand calls from other files' static initialisers find the
// table constructed whatever the initialisation order is.
std::vector<Command>& Table() {
  static std::vector<Command> table;
  return table;
}

std::string Join(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// For restore this gives "kvctl restore FILE [--only LIST] [--force] [--dry-run] [--port PATH]";
// --help is not shown in the line.
std::string UsageLine(const Command& command) {
  std::string line = "kvctl " + Join(command.words);
  if (!command.arguments.empty()) line += " " + command.arguments;
  for (const auto& option : command.options) {
    line += " [--" + option.name + (option.valueName.empty() ? "" : " " + option.valueName) + "]";
  }
  if (command.needsUnit) line += " [--port PATH]";
  return line;
}

void PrintOptions(std::ostream& out, const std::vector<OptionSpec>& options) {
  out << "\nOptions:\n";
  for (const auto& option : options) {
    std::string left =
        "--" + option.name + (option.valueName.empty() ? "" : " " + option.valueName);
    if (option.shortName != 0) left = std::string("-") + option.shortName + ", " + left;
    // The left column is padded to 22 characters ("--port PATH" is 11, so 11 spaces follow); a
    // longer one gets a single space.
    out << "  " << left << std::string(left.size() < 22 ? 22 - left.size() : 1, ' ') << option.help
        << "\n";
  }
}

void PrintCommandList(std::ostream& out, const std::vector<const Command*>& commands) {
  out << "\nCommands:\n";
  for (const Command* command : commands) {
    std::string left =
        Join(command->words) + (command->arguments.empty() ? "" : " " + command->arguments);
    // Same layout as the options, with a 30-character left column.
    out << "  " << left << std::string(left.size() < 30 ? 30 - left.size() : 1, ' ')
        << command->summary << "\n";
  }
}

void PrintCommandHelp(std::ostream& out, const Command& command) {
  out << "Usage: " << UsageLine(command) << "\n\n" << command.summary << "\n";
  if (!command.details.empty()) out << "\n" << command.details << "\n";
  PrintOptions(out, OptionsOf(command));
  out << "\nExit status: 0 success, 1 the unit or a file failed, 2 usage error.\n";
}

void PrintToolHelp(std::ostream& out) {
  out << "Usage: kvctl COMMAND [ARGUMENTS] [OPTIONS]\n\n"
      << "kvctl talks to a KV-70 GPS unit on its USB serial port: it reads the unit's\n"
      << "information, saves its settings and POIs, and moves tracks to and from files.\n"
      << "Every command connects to the unit, does its work and disconnects.\n";
  PrintCommandList(out, CommandsStartingWith({}));
  PrintOptions(out, ToolOptions());
  out << "\nRun 'kvctl COMMAND --help' for a command's own help.\n"
      << "Exit status: 0 success, 1 the unit or a file failed, 2 usage error.\n";
}

// The help of a group of commands ("kvctl tiles --help"): its own commands, and only the
// options that apply to them.
void PrintGroupHelp(std::ostream& out, const std::vector<std::string>& group) {
  const std::vector<const Command*> commands = CommandsStartingWith(group);
  out << "Usage: kvctl " << Join(group) << " COMMAND [ARGUMENTS] [OPTIONS]\n";
  PrintCommandList(out, commands);
  std::vector<OptionSpec> options;
  // The port option is listed only when at least one command in the group talks to the unit.
  if (std::any_of(commands.begin(), commands.end(),
                  [](const Command* command) { return command->needsUnit; })) {
    options.push_back(kPortOption);
  }
  options.push_back(kHelpOption);
  PrintOptions(out, options);
  out << "\nRun 'kvctl " << Join(group) << " COMMAND --help' for a command's own help.\n"
      << "Exit status: 0 success, 1 the unit or a file failed, 2 usage error.\n";
}

int ToolUsageError(const std::string& problem, const std::vector<std::string>& group) {
  std::cerr << "kvctl: " << problem << "\n";
  // Points at the group's help when the words named a group, else at kvctl's own help.
  std::cerr << "Try 'kvctl " << (group.empty() ? "" : Join(group) + " ") << "--help'.\n";
  return kExitUsage;
}

// The flag written "-X" (a flag of some command); null when none is.
const OptionSpec* OptionWithShortName(char letter) {
  for (const Command& command : Table()) {
    for (const auto& option : command.options) {
      // Only flags that take no value have a one-letter form here; the first match in table order
      // wins.
      if (option.shortName == letter && option.valueName.empty()) return &option;
    }
  }
  return nullptr;
}

// A token such as "-33.8" is a number, not an option.
bool LooksNegativeNumber(const std::string& token) {
  // "-5" and "-.5" count as numbers; a lone "-" is too short and is left to the caller.
  return token.size() > 1 && token[0] == '-' &&
         (std::isdigit(static_cast<unsigned char>(token[1])) || token[1] == '.');
}

struct Parsed {
  // Options may appear anywhere on the line; they are pulled out and every other token is kept
  // here in order.
  std::vector<std::string> words;  // every positional token, command words first
  // An option given twice keeps its last value.
  std::map<std::string, std::string> options;
  std::string error;
};

// Options are checked against every known option name here; whether one belongs to the chosen
// command is decided later, in Dispatch.
Parsed Tokenise(const std::vector<std::string>& arguments) {
  Parsed parsed;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& token = arguments[i];
    if (token == "--") {
      // Everything after "--" is positional, even tokens that begin with a dash.
      parsed.words.insert(parsed.words.end(), arguments.begin() + i + 1, arguments.end());
      break;
    }
    // "-h" means help whatever the command, with no table lookup.
    if (token == "-h") {
      parsed.options["help"] = "";
      continue;
    }
    if (token.size() == 2 && token[0] == '-') {
      if (const OptionSpec* option = OptionWithShortName(token[1])) {
        parsed.options[option->name] = "";
        continue;
      }
    }
    // A plain word, a lone "-" or a negative number goes to the positional words.
    if (token.size() < 2 || token[0] != '-' || LooksNegativeNumber(token)) {
      parsed.words.push_back(token);
      continue;
    }
    // A single-dash token that is neither a registered short flag nor a number, such as "-x" or
    // "-rf", is refused.
    if (token.rfind("--", 0) != 0) {
      parsed.error = "unknown option '" + token + "'";
      return parsed;
    }
    std::string name = token.substr(2);
    std::optional<std::string> value;
    // "--only=settings,pois" splits into the name "only" and the value "settings,pois".
    if (size_t equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    std::optional<bool> takesValue = OptionTakesValue(name);
    if (!takesValue) {
      parsed.error = "unknown option '--" + name + "'";
      return parsed;
    }
    if (*takesValue && !value) {
      if (i + 1 >= arguments.size()) {
        parsed.error = "option '--" + name + "' needs a value";
        return parsed;
      }
      // The next token is taken as the value whatever it looks like, so "--port -x" sets the port
      // to "-x".
      value = arguments[++i];
    } else if (!*takesValue && value) {
      parsed.error = "option '--" + name + "' takes no value";
      return parsed;
    }
    parsed.options[name] = value.value_or("");
  }
  return parsed;
}

// The command whose words start the positional tokens, the longest match first.
const Command* FindCommand(const std::vector<std::string>& words) {
  // With "poi set 1 2 3" a command {"poi","set"} beats {"poi"}; between commands of equal length
  // the first in the table stays.
  const Command* best = nullptr;
  for (const Command& command : Table()) {
    if (command.words.size() <= words.size() &&
        std::equal(command.words.begin(), command.words.end(), words.begin()) &&
        (!best || command.words.size() > best->words.size())) {
      best = &command;
    }
  }
  return best;
}

}  // namespace

std::vector<OptionSpec> ToolOptions() { return {kPortOption, kHelpOption, kVersionOption}; }

// Order: the command's own options, then --port when it needs the unit, then --help.
std::vector<OptionSpec> OptionsOf(const Command& command) {
  std::vector<OptionSpec> options = command.options;
  if (command.needsUnit) options.push_back(kPortOption);
  options.push_back(kHelpOption);
  return options;
}

// An empty prefix matches every command.
std::vector<const Command*> CommandsStartingWith(const std::vector<std::string>& prefix) {
  std::vector<const Command*> found;
  for (const Command& command : Table()) {
    if (command.words.size() >= prefix.size() &&
        std::equal(prefix.begin(), prefix.end(), command.words.begin())) {
      found.push_back(&command);
    }
  }
  return found;
}

// kvctl's own options are looked up first, then the commands' in table order; the first with the
// name decides whether it takes a value.
std::optional<bool> OptionTakesValue(const std::string& name) {
  for (const auto& option : ToolOptions()) {
    if (option.name == name) return !option.valueName.empty();
  }
  for (const Command& command : Table()) {
    for (const auto& option : command.options) {
      if (option.name == name) return !option.valueName.empty();
    }
  }
  return std::nullopt;
}

std::optional<std::string> Invocation::Option(const std::string& name) const {
  auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

// Registration order does not matter: Dispatch sorts the table before any lookup.
bool RegisterCommand(Command command) {
  Table().push_back(std::move(command));
  return true;
}

int UsageError(const Invocation& in, const std::string& problem) {
  std::cerr << "kvctl: " << problem << "\n";
  // The usage line and the help hint need a known command; without one only the problem is
  // printed.
  if (in.command) {
    std::cerr << "Usage: " << UsageLine(*in.command) << "\n";
    std::cerr << "Try 'kvctl " << Join(in.command->words) << " --help'.\n";
  }
  return kExitUsage;
}

int Dispatch(const std::vector<std::string>& arguments) {
  // Sorts by the word lists lexicographically, so help lists and lookups run in word order; the
  // sort is stable, so commands with equal words keep their registration order.
  std::stable_sort(Table().begin(), Table().end(),
                   [](const Command& a, const Command& b) { return a.words < b.words; });
  // Completion is checked before tokenising and only as the first argument, so the words after it
  // are never parsed as options.
  if (!arguments.empty() && arguments[0] == kCompleteFlag) {
    return PrintCompletions({arguments.begin() + 1, arguments.end()});
  }
  Parsed parsed = Tokenise(arguments);
  if (!parsed.error.empty()) return ToolUsageError(parsed.error, {});
  // --version is honoured only with no command words; "kvctl poi set --version" goes on and is
  // refused below because no command's options include version.
  if (parsed.options.count(kVersionOption.name) && parsed.words.empty()) {
    std::cout << "kvctl " << VersionText() << "\n" << LicenceLine() << "\n";
    return kExitOk;
  }
  const bool help = parsed.options.count("help") != 0;
  const Command* command = FindCommand(parsed.words);
  if (!command) {
    // A group name alone ("kvctl poi") or nothing at all.
    std::vector<std::string> group;
    // A group is recognised only from the first word.
    if (!parsed.words.empty() && !CommandsStartingWith({parsed.words[0]}).empty()) {
      group = {parsed.words[0]};
    }
    if (help && parsed.words.empty()) {
      PrintToolHelp(std::cout);
      return kExitOk;
    }
    // "kvctl poi --help" gives words {"poi"} and group {"poi"}, of equal size, so the group's help
    // is printed.
    if (help && parsed.words.size() == group.size()) {
      PrintGroupHelp(std::cout, group);
      return kExitOk;
    }
    // A bare "kvctl" prints the full help on stderr and counts as a usage error.
    if (parsed.words.empty()) {
      PrintToolHelp(std::cerr);
      return kExitUsage;
    }
    // "kvctl poi" names a group but no command; "kvctl poi frob" falls through to the
    // unknown-command error.
    if (parsed.words.size() == group.size()) return ToolUsageError("missing command", group);
    return ToolUsageError("unknown command '" + Join(parsed.words) + "'", group);
  }

  Invocation in;
  in.command = command;
  // The positional arguments are what follows the command's own words.
  in.args.assign(parsed.words.begin() + command->words.size(), parsed.words.end());
  in.options = parsed.options;
  // Help comes before the option and argument checks, so "kvctl backup --help" works without FILE.
  if (help) {
    PrintCommandHelp(std::cout, *command);
    return kExitOk;
  }
  const auto allowed = OptionsOf(*command);
  for (const auto& entry : in.options) {
    const std::string& name = entry.first;
    bool known = std::any_of(allowed.begin(), allowed.end(),
                             [&](const OptionSpec& option) { return option.name == name; });
    // Tokenise accepts an option of any command; here one that the chosen command does not take is
    // refused.
    if (!known) return UsageError(in, "option '--" + name + "' does not apply here");
  }
  if (in.args.size() < command->minArgs) return UsageError(in, "missing arguments");
  if (in.args.size() > command->maxArgs) {
    // With maxArgs 1 and two arguments, the message names in.args[1], the first extra one.
    return UsageError(in, "unexpected argument '" + in.args[command->maxArgs] + "'");
  }
  return command->run(in);
}

}  // namespace kv::cli
