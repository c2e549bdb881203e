/*
 * Helpers for serving map tiles: TileExpiry turns a response's Cache-Control, Expires and Date
 * headers into an absolute expiry in milliseconds, TileImageType names a picture by its leading
 * bytes, ParseTilePath reads "/z/x/y" into a checked TileKey, and TileUrl fills a URL template for
 * a key. The functions share no state.
 */
#include "tiles/tile_answer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace kv {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The seconds of "max-age=N" in a Cache-Control value, or none.
std::optional<int64_t> MaxAge(const std::string& cacheControl) {
  // Lowercased so "Max-Age" counts; each occurrence is tried in turn. Example: "public,
  // max-age=600" finds it at 8, after a space, and gives 600.
  const std::string text = Lower(cacheControl);
  size_t at = 0;
  while ((at = text.find("max-age", at)) != std::string::npos) {
    // "s-maxage" is for shared caches; only a directive standing alone counts.
    const bool alone = at == 0 || text[at - 1] == ',' || text[at - 1] == ' ';
    size_t value = at + 7;
    while (value < text.size() && text[value] == ' ') ++value;
    if (alone && value < text.size() && text[value] == '=') {
      ++value;
      while (value < text.size() && (text[value] == ' ' || text[value] == '"')) ++value;
      int64_t seconds = 0;
      const auto [end, error] =
          std::from_chars(text.data() + value, text.data() + text.size(), seconds);
      if (error == std::errc() && end != text.data() + value && seconds >= 0) return seconds;
    }
    at += 7;
  }
  return std::nullopt;
}

bool HasDirective(const std::string& cacheControl, const char* directive) {
  const std::string text = Lower(cacheControl);
  const size_t length = std::strlen(directive);
  for (size_t at = text.find(directive); at != std::string::npos;
       at = text.find(directive, at + 1)) {
    const bool startAlone = at == 0 || text[at - 1] == ',' || text[at - 1] == ' ';
    const size_t end = at + length;
    // '=' may follow, so no-cache="Set-Cookie" counts while "no-cachex" does not.
    const bool endAlone =
        end == text.size() || text[end] == ',' || text[end] == ' ' || text[end] == '=';
    if (startAlone && endAlone) return true;
  }
  return false;
}

bool Number(const std::string& text, int* value) {
  // Nine characters always fit an int; a leading '-' parses and is refused later by the range
  // checks.
  if (text.empty() || text.size() > 9) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int64_t TileExpiry(const std::string& cacheControl, const std::string& expires,
                   const std::string& date, int64_t nowMs) {
  // Either directive makes the tile expire at once, before max-age is looked at.
  if (HasDirective(cacheControl, "no-cache") || HasDirective(cacheControl, "no-store")) {
    return nowMs;
  }
  if (const auto seconds = MaxAge(cacheControl)) {
    // Capped at ten years; example: max-age=86400 gives nowMs + 86,400,000.
    return nowMs + std::min<int64_t>(*seconds, int64_t{10} * 365 * 24 * 3600) * 1000;
  }
  if (!expires.empty()) {
    const time_t until = curl_getdate(expires.c_str(), nullptr);
    if (until <= 0) return nowMs;  // an unreadable Expires means already expired
    const time_t sent = date.empty() ? -1 : curl_getdate(date.c_str(), nullptr);
    // With a Date, the lifetime is Expires minus Date, both by the server's clock; without it,
    // Expires is compared with the local clock. A negative lifetime clamps to now.
    const int64_t lifetime =
        sent > 0 ? int64_t{until - sent} * 1000 : int64_t{until} * 1000 - nowMs;
    return nowMs + std::max<int64_t>(0, lifetime);
  }
  return nowMs + kDefaultTileLifetimeMs;
}

const char* TileImageType(const std::vector<uint8_t>& data) {
  // The PNG signature's eight bytes; JPEG needs its first three bytes, WebP "RIFF" at 0 and "WEBP"
  // at 8.
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() >= sizeof kPng && std::memcmp(data.data(), kPng, sizeof kPng) == 0) {
    return "image/png";
  }
  if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    return "image/jpeg";
  }
  if (data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 &&
      std::memcmp(data.data() + 8, "WEBP", 4) == 0) {
    return "image/webp";
  }
  return nullptr;
}

std::optional<TileKey> ParseTilePath(const std::string& path) {
  if (path.empty() || path[0] != '/') return std::nullopt;
  int parts[3] = {};
  size_t start = 1;
  for (int i = 0; i < 3; ++i) {
    // Example: "/3/5/2" gives z 3, x 5, y 2; "/3/5/2/" fails because the last part "2/" is not a
    // number.
    const size_t end = i < 2 ? path.find('/', start) : path.size();
    if (end == std::string::npos || !Number(path.substr(start, end - start), &parts[i])) {
      return std::nullopt;
    }
    start = end + 1;
  }
  const TileKey key{parts[0], parts[1], parts[2]};
  if (key.z < 0 || key.z > 24) return std::nullopt;
  // z ≤ 24 keeps the shift within an int.
  const int side = 1 << key.z;
  if (key.x < 0 || key.x >= side || key.y < 0 || key.y >= side) return std::nullopt;
  return key;
}

std::string TileUrl(const std::string& urlTemplate, const TileKey& key) {
  std::string url;
  for (size_t i = 0; i < urlTemplate.size(); ++i) {
    // Near the end substr returns fewer than three characters, which match nothing; {s} is always
    // "a", so "{s}/{z}/{x}/{y}.png" with 3/5/2 gives "a/3/5/2.png".
    const std::string rest = urlTemplate.substr(i, 3);
    if (rest == "{z}" || rest == "{x}" || rest == "{y}" || rest == "{s}") {
      const char which = rest[1];
      url += which == 'z'   ? std::to_string(key.z)
             : which == 'x' ? std::to_string(key.x)
             : which == 'y' ? std::to_string(key.y)
                            : std::string("a");
      i += 2;
      continue;
    }
    url += urlTemplate[i];
  }
  return url;
}

}  // namespace kv
