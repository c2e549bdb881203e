#include "shell/update_check.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QWidget>

#include "agps/download_progress.h"
#include "agps/url_download.h"
#include "link/feedback.h"
#include "link/private_temp_dir.h"
#include "link/regular_file.h"
#include "link/string_table.h"
#include "shell/user_dialogs.h"
#include "shell/version_file.h"

namespace kv {
namespace {

constexpr const char* kVersionFileUrlPath = "/map/KVconfig_latest_version.txt";
constexpr const char* kInstallerUrlPath = "/map/KVconfig_setup.exe";
constexpr const char* kLocalVersionFile = "KVconfig_latest_version.txt";
constexpr const char* kLocalInstaller = "KVconfig_setup.exe";

enum UpdateTextId : int {
  kTextNewVersion = 2026,
  kTextFailedDownload = 2027,
  kTextLatest = 2028,
  kTextFailedCheck = 2029,
};

QString Text(int id) { return QString::fromStdString(LoadText(id)); }

// This file's texts, under the context the translation sources know them by.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kv::UpdateCheck)
};

std::string ReadVersionText(const std::string& path) {
  const InputFile file = ReadRegularFile(path, kVersionFileLimits.maxBytes);
  return std::string(file.bytes.begin(), file.bytes.end());
}

QString FileSha256(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&file)) return {};
  return QString::fromLatin1(hash.result().toHex());
}

// Downloads the installer into `folder` with the progress bar and, when it is the file the
// version file names, starts it. Returns the message to show (empty when the installer runs).
// The folder is the user's alone and the file is new (never an existing file or a link), so
// what starts is exactly what was checked.
QString InstallNewVersion(const UpdateCheckRequest& request, const VersionFile& info,
                          PrivateTempDir& folder, Feedback& feedback, bool* started) {
  const QString installer = QString::fromStdString(folder.FilePath(kLocalInstaller));
  feedback.ShowProgress(true);
  feedback.SetProgress(0);
  if (request.mainWindow) request.mainWindow->setEnabled(false);
  DownloadProgress progress(feedback, request.probeUrl);
  const bool downloaded =
      DownloadUrlToFile(request.serverUrl + kInstallerUrlPath, installer.toStdString(),
                        kInstallerLimits, &progress) == DownloadResult::Ok;
  if (request.mainWindow) request.mainWindow->setEnabled(true);
  if (!downloaded) return Text(kTextFailedDownload);

  // A downloaded program runs only when it is exactly the one the version file names.
  if (!info.sha256 || FileSha256(installer) != QString::fromStdString(*info.sha256)) {
    return Texts::tr(
        "The downloaded installer could not be verified. It was deleted and not started.");
  }
  QFile::remove(QString::fromStdString(folder.FilePath(kLocalVersionFile)));
  auto start = request.startInstaller ? request.startInstaller : StartInstallerProcess;
  *started = start(installer);
  if (*started) folder.Keep();  // the installer run takes its file over
  return *started ? QString() : Texts::tr("The installer could not be started.");
}

}  // namespace

bool StartInstallerProcess(const QString& path) {
  QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
  return QProcess::startDetached(path, {});
}

bool RunUpdateCheck(const UpdateCheckRequest& request, UserDialogs& dialogs, Feedback& feedback) {
  QString message;
  bool started = false;

  if (!ProbeConnection(request.probeUrl)) {
    message = Text(kTextNoInternet);
  } else {
    feedback.SetBusyCursor(true);
    // Both downloads go to a folder of our own, removed with everything in it unless the
    // installer was started.
    PrivateTempDir folder("kvconfig-update-", request.tempFolder.toStdString());
    const std::string versionFile = folder.FilePath(kLocalVersionFile);
    if (!folder.Ok() || DownloadUrlToFile(request.serverUrl + kVersionFileUrlPath, versionFile,
                                          kVersionFileLimits, nullptr) != DownloadResult::Ok) {
      message = Text(kTextFailedCheck);
    } else {
      VersionFile info = ReadVersionFile(ReadVersionText(versionFile));
      if (!info.latest) {
        // A version file without a version marker: nothing is said.
      } else if (!IsNewerVersion(*info.latest, request.ownVersion)) {
        message = Text(kTextLatest);
      } else if (dialogs.Ask(Text(kTextNewVersion))) {
        message = InstallNewVersion(request, info, folder, feedback, &started);
      }
    }
  }

  feedback.ShowProgress(false);
  feedback.SetBusyCursor(false);
  if (!message.isEmpty()) dialogs.Show(message);
  return started;
}

}  // namespace kv
