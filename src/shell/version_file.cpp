/*
 * Pulls the latest version and the package digest out of the version file's text. SplitLines cuts
 * the text into lines of at most 254 characters. MarkedValue takes the text after a marker from
 * each line, and HexDigest checks and normalises the digest. ReadVersionFile keeps the first value
 * found for each marker, and IsNewerVersion compares versions as plain bytes.
 */
#include "shell/version_file.h"

#include <cctype>
#include <vector>

namespace kv {
namespace {

constexpr size_t kMaxLineChars = 254;
constexpr size_t kMaxVersionChars = 31;
constexpr size_t kSha256HexDigits = 64;
constexpr std::string_view kLatestMarker = "[latest version: ";
constexpr std::string_view kShaMarker = "[sha256: ";

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    size_t take = end == std::string_view::npos ? text.size() : end + 1;
    // A 300-character line with no newline comes out as one line of 254 characters and one of 46,
    // and a marker that straddles the cut is not found.
    if (take > kMaxLineChars) take = kMaxLineChars;
    std::string_view line = text.substr(0, take);
    text.remove_prefix(take);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

// The text after `marker` up to "]" (or the line's end), when the marker is not commented out.
std::optional<std::string_view> MarkedValue(std::string_view line, std::string_view marker) {
  size_t at = line.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  size_t comment = line.find("//");
  // Only a "//" before the marker disables it; one after the marker is left in the value's text.
  if (comment != std::string_view::npos && comment < at) return std::nullopt;
  std::string_view rest = line.substr(at + marker.size());
  size_t close = rest.find(']');
  // Without a closing "]", the value runs to the end of the line.
  return close == std::string_view::npos ? rest : rest.substr(0, close);
}

std::optional<std::string> HexDigest(std::string_view value) {
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  // After spaces are trimmed, anything other than exactly 64 characters is rejected, and so is any
  // character that is not a hex digit.
  if (value.size() != kSha256HexDigits) return std::nullopt;
  std::string digest;
  for (char c : value) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    digest += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return digest;
}

}  // namespace

VersionFile ReadVersionFile(std::string_view text) {
  VersionFile result;
  for (std::string_view line : SplitLines(text)) {
    // The first marked line wins, even when its value is empty.
    if (!result.latest) {
      if (auto value = MarkedValue(line, kLatestMarker)) {
        std::string latest(value->substr(0, kMaxVersionChars));
        if (!latest.empty() && latest[0] == 'V') latest[0] = 'v';
        result.latest = latest;
      }
    }
    if (!result.sha256) {
      // A digest that fails HexDigest leaves sha256 unset, so a later "[sha256: " line can still
      // supply it.
      if (auto value = MarkedValue(line, kShaMarker)) result.sha256 = HexDigest(*value);
    }
  }
  return result;
}

// "v2.0.0" against "v1.0.9" differs first at '2' versus '1', so it counts as newer.
bool IsNewerVersion(const std::string& latest, const std::string& own) {
  // std::char_traits<char> compares as unsigned char.
  return latest.compare(own) > 0;
}

}  // namespace kv
