/*
 * Downloads a URL into a file and probes connectivity with libcurl. NewHandle builds the easy
 * handle both uses share, limited to http and https with redirects followed. DownloadUrlToFile
 * adds timeouts, a size cap and optional progress reporting, then runs the transfer inside
 * WriteExportFile's writer, so the body streams through WriteToSink into that file's stream.
 * ProbeConnection sends a bodiless request on a new connection with a short timeout.
 */
#include "agps/url_download.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <ostream>

#include "agps/download_progress.h"
#include "link/app_settings.h"
#include "link/export_file.h"

namespace kv {
namespace {

constexpr long kConnectTimeoutS = 30;
constexpr long kStallLimitS = 60;  // a download that moves no byte for this long fails
constexpr long kProbeTimeoutMs = 4000;

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

CurlHandle NewHandle(const std::string& url) {
  static std::once_flag once;
  // call_once runs the global init exactly once, even when the first handles are made on several
  // threads at the same moment.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CurlHandle curl(curl_easy_init());
  if (!curl) return curl;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // Without signals, libcurl's timeouts work from threads other than the main one.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  const std::string agent = ProgramUserAgent();
  curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str());  // copied by libcurl
  return curl;
}

// Where the body goes, and how much of it may come.
struct BodySink {
  std::ostream* out;
  uint64_t maxBytes;
  uint64_t received = 0;
  bool tooLarge = false;
};

// Any return other than `bytes` makes libcurl end the transfer with a write error. Example:
// maxBytes 107520, received 100000 and a chunk of 16384 gives 116384 > 107520, so the chunk is
// refused.
size_t WriteToSink(char* data, size_t size, size_t count, void* sinkPointer) {
  auto* sink = static_cast<BodySink*>(sinkPointer);
  const size_t bytes = size * count;
  if (sink->received + bytes > sink->maxBytes) {
    sink->tooLarge = true;  // an endless or oversized body stops here, before it is stored
    return 0;
  }
  sink->out->write(data, static_cast<std::streamsize>(bytes));
  // A failed stream, such as a full disk, stops the transfer the same way.
  if (!*sink->out) return 0;
  sink->received += bytes;
  return bytes;
}

}  // namespace

DownloadResult DownloadUrlToFile(const std::string& url, const std::string& path,
                                 const DownloadLimits& limits, DownloadProgress* progress) {
  CurlHandle curl = NewHandle(url);
  if (!curl) return DownloadResult::Failed;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutS);
  // Together with the next option: fewer than 1 byte per second for kStallLimitS seconds aborts
  // the transfer.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallLimitS);
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(limits.deadline.count()));
  // This refuses at once a body whose announced length is too large. The sink catches bodies that
  // announce no length.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteToSink);
  if (progress) {
    // libcurl calls the progress function only with NOPROGRESS off. A non-zero return from it
    // aborts the transfer.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &DownloadProgress::XferInfo);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, progress);
  }
  CURLcode result = CURLE_OK;
  bool tooLarge = false;
  FileWriteOptions options;
  options.newFileMode = 0600;
  const FileResult written = WriteExportFile(
      path,
      [&](std::ostream& out) {
        BodySink sink{&out, limits.maxBytes};
        // The sink lives inside the lambda because it needs the stream that WriteExportFile
        // provides, so WRITEDATA is set here and not in advance.
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
        result = curl_easy_perform(c);
        tooLarge = sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
        if (result != CURLE_OK) out.setstate(std::ios::badbit);  // nothing is put in place
      },
      options);
  // TooLarge comes before Failed: a body over the limit also makes curl_easy_perform fail, through
  // the refused write.
  if (tooLarge) return DownloadResult::TooLarge;
  // The transfer and the file write must both succeed.
  return result == CURLE_OK && written ? DownloadResult::Ok : DownloadResult::Failed;
}

bool ProbeConnection(const std::string& url) {
  CurlHandle curl = NewHandle(url);
  if (!curl) return false;
  CURL* c = curl.get();
  // NOBODY makes this a HEAD request. FAILONERROR is not set, so an HTTP error status still
  // returns CURLE_OK.
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  // A new connection, closed afterwards, so the answer reflects reachability now.
  curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, kProbeTimeoutMs);
  return curl_easy_perform(c) == CURLE_OK;
}

}  // namespace kv
