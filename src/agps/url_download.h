// Fetching files over HTTP(S) with libcurl: a download to a file that reports its progress
// through DownloadProgress (which may abort it), and the connectivity probe. Used by the AGPS
// update and by the update check.
#pragma once

#include <string>

namespace kv {

class DownloadProgress;

// Downloads `url` into the file `path` (created or truncated). True only when the server
// answered with success and the whole body arrived; false on any HTTP error, a body cut short,
// or an abort by `progress`. Redirects are followed; only http and https are spoken.
bool DownloadUrlToFile(const std::string& url, const std::string& path, DownloadProgress* progress);

// Whether a connection to `url` can be made now: a short HEAD request on a fresh connection.
// Any HTTP answer counts; a refused, unresolved or timed-out connection does not.
bool ProbeConnection(const std::string& url);

}  // namespace kv
