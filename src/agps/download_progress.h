// The progress callback of a download: moves the progress bar, keeps the window painted, and
// aborts the download when the connectivity probe fails or the program is asked to stop.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <string>

#include "link/feedback.h"

namespace kv {

class DownloadProgress {
 public:
  // An empty `probeUrl` turns the probe off.
  // `clock` tells the time steps and stalls are measured by (a test hands its own).
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  DownloadProgress(Feedback& feedback, std::string probeUrl,
                   Clock clock = std::chrono::steady_clock::now)
      : feedback_(feedback), probeUrl_(std::move(probeUrl)), clock_(std::move(clock)) {}

  // One report: `now` of `total` bytes received (`total` 0 while unknown). Sets the bar to
  // now * 100 / total when the total is known and pumps. Then probes the connection: at most
  // once every 10 s while bytes arrive (a public server is not asked at every step), once a
  // second while the download stalls (no byte for a second). False aborts the download: the
  // probe failed or the feedback reports a cancellation.
  bool OnProgress(curl_off_t total, curl_off_t now);

  // The CURLOPT_XFERINFOFUNCTION callback; `clientp` is the DownloadProgress.
  static int XferInfo(void* clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal,
                      curl_off_t ulnow);

 private:
  Feedback& feedback_;
  std::string probeUrl_;
  Clock clock_;
  curl_off_t lastNow_ = -1;
  std::chrono::steady_clock::time_point lastProbe_{};
  std::chrono::steady_clock::time_point lastStep_{};
};

}  // namespace kv
