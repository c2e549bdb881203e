#include "agps/download_progress.h"

#include <algorithm>

#include "agps/url_download.h"

namespace kv {

bool DownloadProgress::OnProgress(curl_off_t total, curl_off_t now) {
  // libcurl also calls while nothing moves; only a change of the byte count is a step.
  const bool step = now != lastNow_;
  lastNow_ = now;
  const auto time = clock_();
  if (step) lastStep_ = time;
  if (step && total > 0) {
    feedback_.SetProgress(static_cast<int>(std::min<curl_off_t>(now * 100 / total, 100)));
  }
  feedback_.Pump();
  if (feedback_.Cancelled()) return false;
  if (probeUrl_.empty()) return true;
  // A download that has moved no byte for a second is stalled.
  const bool stalled = time - lastStep_ >= std::chrono::seconds(1);
  const auto interval = stalled ? std::chrono::seconds(1) : std::chrono::seconds(10);
  if (time - lastProbe_ < interval) return true;
  lastProbe_ = time;
  return ProbeConnection(probeUrl_);
}

int DownloadProgress::XferInfo(void* clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t,
                               curl_off_t) {
  return static_cast<DownloadProgress*>(clientp)->OnProgress(dltotal, dlnow) ? 0 : 1;
}

}  // namespace kv
