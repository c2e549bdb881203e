/*
 * Locates the data folder from the program's path alone, trying the installed location first.
 */
#include "shell/program_data.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

QString ProgramDataFolder(const QString& programPath) {
  const QString programFolder = QFileInfo(programPath).absolutePath();
  // cleanPath removes '.' and '..' parts from the joined path.
  const QString installed =
      QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(KV_DATA_FROM_BIN)));
  return QFileInfo(installed).isDir() ? installed : programFolder;
}

}  // namespace kv
