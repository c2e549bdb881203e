/*
 * Fetches one tile over HTTP or HTTPS with libcurl, and limits how many fetches run to each server
 * at once. FetchTile sets the request's headers and limits. It streams the body into the response
 * through TakeBody and the headers through TakeHeader, which share one Receiving record. It then
 * turns curl's result and the status into an outcome. A ServerTurns::Turn is held around a fetch:
 * its constructor waits for a free slot for that server, and its destructor frees the slot and
 * wakes the waiters.
 */
#include "tiles/tile_fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "link/app_settings.h"

namespace kv {
namespace {

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Lets the fetch know that TakeBody stopped on the size limit, which curl itself reports only as a
// write error.
struct Receiving {
  TileResponse* response;
  bool tooLarge = false;
};

size_t TakeBody(char* data, size_t size, size_t count, void* pointer) {
  auto* receiving = static_cast<Receiving*>(pointer);
  const size_t bytes = size * count;
  std::vector<uint8_t>& body = receiving->response->body;
  // Example: with 1,040,000 bytes held, a 16,384-byte chunk would pass 1,048,576, so none of it is
  // kept. Returning less than was given makes curl end the transfer.
  if (body.size() + bytes > kMaxTileBytes) {
    receiving->tooLarge = true;  // stops here, before the rest is taken
    return 0;
  }
  body.insert(body.end(), data, data + bytes);
  return bytes;
}

// Keeps the headers the store needs; a redirect's headers are replaced by the final answer's.
size_t TakeHeader(char* data, size_t size, size_t count, void* pointer) {
  auto* response = static_cast<Receiving*>(pointer)->response;
  const std::string line(data, size * count);
  // Each status line, whether of a redirect or of the final answer, starts the kept headers over.
  if (line.rfind("HTTP/", 0) == 0) {
    response->etag.clear();
    response->lastModified.clear();
    response->cacheControl.clear();
    response->expires.clear();
    response->date.clear();
    return size * count;
  }
  const size_t colon = line.find(':');
  // The blank line that ends the headers has no colon and is skipped. Every path returns the full
  // count, because curl ends the transfer on any other value.
  if (colon == std::string::npos) return size * count;
  std::string name = line.substr(0, colon);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string value = line.substr(colon + 1);
  const size_t begin = value.find_first_not_of(" \t");
  const size_t end = value.find_last_not_of(" \t\r\n");
  // Trims spaces and tabs at the start, and those plus CR and LF at the end, so a value of spaces
  // only becomes empty.
  value = begin == std::string::npos ? "" : value.substr(begin, end - begin + 1);
  if (value.size() > 1024) return size * count;  // no validator is that long
  if (name == "etag") response->etag = value;
  if (name == "last-modified") response->lastModified = value;
  if (name == "cache-control") response->cacheControl = value;
  if (name == "expires") response->expires = value;
  if (name == "date") response->date = value;
  return size * count;
}

}  // namespace

TileResponse FetchTile(const TileRequest& request) {
  static std::once_flag once;
  // libcurl's global set-up runs once, before the first handle is made, whichever thread fetches
  // first.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  TileResponse response;
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  // With no handle the response keeps its defaults: Unreachable, with status 0.
  if (!curl) return response;
  CURL* c = curl.get();
  Receiving receiving{&response};
  const std::string agent = ProgramUserAgent();
  std::unique_ptr<curl_slist, ListDeleter> headers;
  auto addHeader = [&headers](const std::string& header) {
    // curl_slist_append returns the list's head, which the owner takes back after each append.
    headers.reset(curl_slist_append(headers.release(), header.c_str()));
  };
  // An empty value keeps curl from sending a header of its own; no request asks caches to be
  // bypassed.
  addHeader("Pragma:");
  addHeader("Cache-Control:");
  addHeader("Accept: image/png,image/jpeg,image/webp,image/*;q=0.8");
  if (!request.etag.empty()) addHeader("If-None-Match: " + request.etag);
  if (!request.lastModified.empty()) addHeader("If-Modified-Since: " + request.lastModified);
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // Only HTTP and HTTPS are allowed, redirects included, so a redirect cannot switch to any other
  // protocol.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(kTileDeadline.count()));
  // Stops early when the server announces a size above the limit; a body sent without an announced
  // size is caught by TakeBody.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxTileBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &receiving);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, TakeHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &receiving);
  const CURLcode result = curl_easy_perform(c);
  // The status is read even after a failure; it is 0 when no answer came.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  // The size check comes first because TakeBody's stop surfaces as a write error, which would
  // otherwise be taken as Unreachable.
  if (receiving.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    response.outcome = TileResponse::Refused;
  } else if (result != CURLE_OK) {
    response.outcome = TileResponse::Unreachable;
  } else if (response.status == 304) {
    response.outcome = TileResponse::NotModified;
  } else if (response.status >= 200 && response.status < 300) {
    response.outcome = TileResponse::Body;
  } else {
    response.outcome = TileResponse::Refused;
  }
  // Only a Body outcome keeps its bytes, so an error page never reaches the store.
  if (response.outcome != TileResponse::Body) response.body.clear();
  return response;
}

ServerTurns::Turn::Turn(ServerTurns& turns, std::string server)
    : turns_(turns), server_(std::move(server)) {
  std::unique_lock lock(turns_.mutex_);
  // operator[] creates a zero count for a server not yet seen. One condition variable serves every
  // server, so each waiter rechecks its own server's count.
  turns_.freed_.wait(lock, [this] { return turns_.running_[server_] < kRequestsPerServer; });
  ++turns_.running_[server_];
}

ServerTurns::Turn::~Turn() {
  {
    std::lock_guard lock(turns_.mutex_);
    // A server's entry is removed when its last request ends, so the map holds only servers in
    // use.
    if (--turns_.running_[server_] == 0) turns_.running_.erase(server_);
  }
  // All waiters are woken because the freed slot may be the one any of them waits for.
  turns_.freed_.notify_all();
}

std::string ServerTurns::ServerOf(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) return url;
  const size_t end = url.find_first_of("/?#", scheme + 3);
  return url.substr(0, end);
}

}  // namespace kv
