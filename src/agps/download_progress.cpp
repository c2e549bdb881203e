#include "agps/download_progress.h"

#include <algorithm>

#include "agps/url_download.h"

namespace kv {

bool DownloadProgress::OnProgress(curl_off_t total, curl_off_t now) {
  // libcurl also calls while nothing moves; only a change of the byte count is a step.
  const bool step = now != lastNow_;
  lastNow_ = now;
  if (step && total > 0) {
    feedback_.SetProgress(static_cast<int>(std::min<curl_off_t>(now * 100 / total, 100)));
  }
  feedback_.Pump();
  if (probeUrl_.empty()) return true;
  const auto time = std::chrono::steady_clock::now();
  if (!step && time - lastProbe_ < std::chrono::seconds(1)) return true;
  lastProbe_ = time;
  return ProbeConnection(probeUrl_);
}

int DownloadProgress::XferInfo(void* clientp, curl_off_t dltotal, curl_off_t dlnow, curl_off_t,
                               curl_off_t) {
  return static_cast<DownloadProgress*>(clientp)->OnProgress(dltotal, dlnow) ? 0 : 1;
}

}  // namespace kv
