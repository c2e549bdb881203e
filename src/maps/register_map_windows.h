// Registers the five map windows with the main window's map commands.
#pragma once

namespace kv {

void RegisterMapWindows();

}  // namespace kv
