// Asking a tile server for one tile with libcurl: the program's User-Agent, the stored copy's
// validators (If-None-Match, If-Modified-Since) when there is one, never a request to bypass
// caches. A body above 1 MiB or an answer taking longer than 20 s gives no tile. At most two
// requests are under way to one server at a time; further ones wait for their turn.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kv {

inline constexpr size_t kMaxTileBytes = 1024 * 1024;
inline constexpr std::chrono::seconds kTileDeadline{20};
inline constexpr int kRequestsPerServer = 2;

struct TileRequest {
  std::string url;
  std::string etag;          // of the stored copy; empty when none
  std::string lastModified;  // of the stored copy
};

struct TileResponse {
  enum Outcome {
    Body,         // 2xx with the whole body, within the limits
    NotModified,  // 304: the stored copy is still the server's
    Unreachable,  // no connection, or no whole answer in time
    Refused,      // an HTTP error, or a body above the limit
  };
  Outcome outcome = Unreachable;
  long status = 0;
  std::vector<uint8_t> body;
  std::string etag, lastModified, cacheControl, expires, date;  // the answer's headers
};

TileResponse FetchTile(const TileRequest& request);

// Lets at most kRequestsPerServer requests run to one server ("scheme://host:port") at a time.
class ServerTurns {
 public:
  class Turn {
   public:
    Turn(ServerTurns& turns, std::string server);
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    ServerTurns& turns_;
    std::string server_;
  };

  // The server part of a URL: scheme, host and port.
  static std::string ServerOf(const std::string& url);

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  std::map<std::string, int> running_;
};

}  // namespace kv
