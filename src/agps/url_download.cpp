#include "agps/url_download.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "agps/download_progress.h"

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
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CurlHandle curl(curl_easy_init());
  if (!curl) return curl;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "KVconfig/" KV_VERSION);
  return curl;
}

size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

}  // namespace

bool DownloadUrlToFile(const std::string& url, const std::string& path,
                       DownloadProgress* progress) {
  CurlHandle curl = NewHandle(url);
  if (!curl) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutS);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, kStallLimitS);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteToFile);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, file);
  if (progress) {
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &DownloadProgress::XferInfo);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, progress);
  }
  const CURLcode result = curl_easy_perform(c);
  const bool closed = std::fclose(file) == 0;
  return result == CURLE_OK && closed;
}

bool ProbeConnection(const std::string& url) {
  CurlHandle curl = NewHandle(url);
  if (!curl) return false;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, kProbeTimeoutMs);
  return curl_easy_perform(c) == CURLE_OK;
}

}  // namespace kv
