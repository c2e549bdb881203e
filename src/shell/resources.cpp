#include "shell/resources.h"

#include <QtGlobal>

static void InitKvconfigResource() { Q_INIT_RESOURCE(kvconfig); }

namespace kv {

void InitShellResources() {
  static const bool done = (InitKvconfigResource(), true);
  (void)done;
}

}  // namespace kv
