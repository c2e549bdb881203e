#include "shell/update_check.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QWidget>

#include "agps/download_progress.h"
#include "agps/url_download.h"
#include "link/feedback.h"
#include "link/string_table.h"
#include "shell/user_dialogs.h"
#include "shell/version_file.h"

namespace kv {
namespace {

constexpr const char* kVersionFileUrlPath = "/map/KVconfig_latest_version.txt";
constexpr const char* kInstallerUrlPath = "/map/KVconfig_setup.exe";
constexpr const char* kLocalVersionFile = "/KVconfig_latest_version.txt";
constexpr const char* kLocalInstaller = "/KVconfig_setup.exe";
constexpr qint64 kMaxVersionFileBytes = 64 * 1024;

enum UpdateTextId : int {
  kTextNewVersion = 2026,
  kTextFailedDownload = 2027,
  kTextLatest = 2028,
  kTextFailedCheck = 2029,
};

QString Text(int id) { return QString::fromStdString(LoadText(id)); }

QString Translate(const char* text) { return QCoreApplication::translate("kv::UpdateCheck", text); }

std::string ReadSmallFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.read(kMaxVersionFileBytes).toStdString();
}

QString FileSha256(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

// Downloads the installer with the progress bar and, when it is the file the version file
// names, starts it. Returns the message to show (empty when the installer runs).
QString InstallNewVersion(const UpdateCheckRequest& request, const VersionFile& info,
                          const QString& versionFile, Feedback& feedback, bool* started) {
  const QString installer = request.tempFolder + kLocalInstaller;
  feedback.ShowProgress(true);
  feedback.SetProgress(0);
  if (request.mainWindow) request.mainWindow->setEnabled(false);
  DownloadProgress progress(feedback, request.probeUrl);
  bool downloaded =
      DownloadUrlToFile(request.serverUrl + kInstallerUrlPath, installer.toStdString(), &progress);
  if (request.mainWindow) request.mainWindow->setEnabled(true);
  if (!downloaded) return Text(kTextFailedDownload);

  // A downloaded program runs only when it is exactly the one the version file names.
  if (!info.sha256 || FileSha256(installer) != QString::fromStdString(*info.sha256)) {
    QFile::remove(installer);
    return Translate(
        "The downloaded installer could not be verified. It was deleted and not started.");
  }
  QFile::remove(versionFile);
  auto start = request.startInstaller ? request.startInstaller : StartInstallerProcess;
  *started = start(installer);
  return *started ? QString() : Translate("The installer could not be started.");
}

}  // namespace

bool StartInstallerProcess(const QString& path) {
  QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
  return QProcess::startDetached(path, {});
}

bool RunUpdateCheck(const UpdateCheckRequest& request, UserDialogs& dialogs, Feedback& feedback) {
  const QString versionFile = request.tempFolder + kLocalVersionFile;
  QString message;
  bool started = false;

  if (!ProbeConnection(request.probeUrl)) {
    message = Text(kTextNoInternet);
  } else {
    feedback.SetBusyCursor(true);
    if (!DownloadUrlToFile(request.serverUrl + kVersionFileUrlPath, versionFile.toStdString(),
                           nullptr)) {
      message = Text(kTextFailedCheck);
    } else {
      VersionFile info = ReadVersionFile(ReadSmallFile(versionFile));
      if (!info.latest) {
        // A version file without a version marker: nothing is said.
      } else if (!IsNewerVersion(*info.latest, request.ownVersion)) {
        message = Text(kTextLatest);
      } else if (dialogs.Ask(Text(kTextNewVersion))) {
        message = InstallNewVersion(request, info, versionFile, feedback, &started);
      }
    }
  }

  feedback.ShowProgress(false);
  if (QFile::exists(versionFile)) QFile::remove(versionFile);
  feedback.SetBusyCursor(false);
  if (!message.isEmpty()) dialogs.Show(message);
  return started;
}

}  // namespace kv
