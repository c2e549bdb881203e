// The shell's pictures and style sheet are compiled into its static library; they are
// registered before the first window or the style needs them.
#pragma once

namespace kv {

void InitShellResources();

}  // namespace kv
