// Fetching files over HTTP(S) with libcurl: a download to a file that reports its progress
// through DownloadProgress (which may abort it), and the connectivity probe. Used by the AGPS
// update and by the update check.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace kv {

class DownloadProgress;

// What a download may take: a body larger than `maxBytes` is refused as soon as it passes
// that size, and the whole transfer (connection included) must end within `deadline`.
struct DownloadLimits {
  uint64_t maxBytes;
  std::chrono::seconds deadline;
};

// The EPO file is 107,520 bytes; the version file a few lines; the installer is capped at
// 512 MiB and given half an hour.
inline constexpr DownloadLimits kEpoDownloadLimits{107520, std::chrono::seconds(300)};
inline constexpr DownloadLimits kVersionFileLimits{64 * 1024, std::chrono::seconds(60)};
inline constexpr DownloadLimits kInstallerLimits{512ull * 1024 * 1024, std::chrono::seconds(1800)};

enum class DownloadResult { Ok, Failed, TooLarge };

// Downloads `url` into the file `path`, which appears (readable by the user only) once the
// whole body has arrived; on any failure it is left as it was. Ok only when the server
// answered with success and the whole body arrived within the limits; TooLarge for a body
// above `limits.maxBytes`; Failed on any HTTP error, a body cut short, the deadline, or an
// abort by `progress`. Redirects are followed; only http and https are spoken.
DownloadResult DownloadUrlToFile(const std::string& url, const std::string& path,
                                 const DownloadLimits& limits, DownloadProgress* progress);

// Whether a connection to `url` can be made now: a short HEAD request on a fresh connection.
// Any HTTP answer counts; a refused, unresolved or timed-out connection does not.
bool ProbeConnection(const std::string& url);

}  // namespace kv
