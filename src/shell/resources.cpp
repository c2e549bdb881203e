/*
 * Registers the compiled-in resources once and loads icons from them by name.
 */
#include "shell/resources.h"

#include <QIcon>
#include <QString>
#include <QtGlobal>

static void InitKvconfigResource() { Q_INIT_RESOURCE(kvconfig); }

namespace kv {

void InitShellResources() {
  // The static's initialiser runs the registration on the first call only.
  static const bool done = (InitKvconfigResource(), true);
  (void)done;
}

QIcon ShellIcon(const QString& name) { return QIcon(QStringLiteral(":/icons/") + name + ".svg"); }

}  // namespace kv
