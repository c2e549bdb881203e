// "Download AGPS": brings the GPS receiver's EPO data up to date. Powers the receiver up at the
// high baud rate, switches the unit to pass-through, asks the receiver how old its data are,
// and when they are incomplete or older than a day downloads the EPO file and feeds it to the
// receiver packet by packet. It always ends by leaving pass-through and powering the receiver
// down, and shows one message at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "link/feedback.h"
#include "protocol/device_state.h"

namespace kv {

struct AgpsOptions {
  std::string epoBaseUrl;  // base URL of the EPO server; empty: the setting epo_url
  std::string probeUrl;    // connectivity probe; empty: the setting probe_url
  // Called with false before the upload and with true in the cleanup, so that no other
  // command can be chosen meanwhile (the desktop program disables its main window).
  std::function<void(bool enabled)> enableCommands;
};

enum class AgpsResult { Updated, UpToDate, Failed };

struct AgpsReport {
  AgpsResult result = AgpsResult::Failed;
  std::string message;  // the text shown at the end
};

// The whole procedure on the open connection state.serialComm. Shows its progress, the busy
// cursor and, at the end, its one message through `feedback`.
AgpsReport DownloadAgps(DeviceState& state, Feedback& feedback, const AgpsOptions& options = {});

// False for a body that is plainly not EPO data: text (an HTML or error page) of any size.
bool LooksLikeEpoData(const uint8_t* data, size_t size);

// The EPO file's address on the server at `baseUrl`.
std::string EpoFileUrl(const std::string& baseUrl);

}  // namespace kv
