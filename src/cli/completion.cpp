// Completion for the shell: what may follow the words typed so far, taken from the command
// table, so that every registered command and option is completed without a list elsewhere.
#include <algorithm>
#include <iostream>
#include <set>

#include "cli/cli_common.h"

namespace kv::cli {
namespace {

std::string Dashed(const OptionSpec& option) { return "--" + option.name; }

}  // namespace

int PrintCompletions(const std::vector<std::string>& words) {
  // The command words typed so far; options and their values are set aside.
  std::vector<std::string> positional;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.rfind("--", 0) != 0 || word == "--") {
      positional.push_back(word);
      continue;
    }
    if (word.find('=') != std::string::npos) continue;
    if (OptionTakesValue(word.substr(2)).value_or(false)) {
      if (i + 1 == words.size()) return kExitOk;  // its value comes next: a file or a port
      ++i;
    }
  }

  std::vector<std::string> candidates;
  std::set<std::string> seen;
  auto add = [&](const std::string& candidate) {
    if (seen.insert(candidate).second) candidates.push_back(candidate);
  };
  const Command* complete = nullptr;
  for (const Command* command : CommandsStartingWith({})) {
    const auto& commandWords = command->words;
    const size_t shared = std::min(commandWords.size(), positional.size());
    if (!std::equal(commandWords.begin(), commandWords.begin() + shared, positional.begin())) {
      continue;
    }
    if (commandWords.size() > positional.size()) {
      add(commandWords[positional.size()]);
    } else if (!complete || commandWords.size() > complete->words.size()) {
      complete = command;  // the command is named; its arguments or options follow
    }
  }
  if (complete) {
    if (complete->argumentWords) {
      for (const auto& word : complete->argumentWords(words)) add(word);
    }
    for (const auto& option : OptionsOf(*complete)) add(Dashed(option));
  } else if (positional.empty()) {
    for (const auto& option : ToolOptions()) add(Dashed(option));
  } else if (!candidates.empty()) {
    add("--help");
  }
  for (const auto& candidate : candidates) std::cout << candidate << "\n";
  return kExitOk;
}

}  // namespace kv::cli
