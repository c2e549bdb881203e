// The shell's pictures and style sheet are compiled into its static library; they are
// registered before the first window or the style needs them.
#pragma once

class QIcon;
class QString;

namespace kv {

void InitShellResources();

// A picture of the program's icons folder (":/icons/<name>.svg").
QIcon ShellIcon(const QString& name);

}  // namespace kv
