#include "shell/update_check.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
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
constexpr const char* kPackageUrlPath = "/map/kvconfig_latest_amd64.deb";
constexpr const char* kLocalVersionFile = "KVconfig_latest_version.txt";
constexpr const char* kLocalPackage = "kvconfig_latest_amd64.deb";

QString Text(int id) { return QString::fromStdString(LoadText(id)); }

// This file's texts, under the context the translation sources know them by.
struct Texts {
  Q_DECLARE_TR_FUNCTIONS(kv::UpdateCheck)
};

// "KVconfig v2.0.0 is available; this is v1.0.9." and what Yes does.
QString NewVersionQuestion(const UpdateCheckRequest& request, const std::string& latest) {
  const QString versions =
      Texts::tr("KVconfig %1 is available; this is %2.")
          .arg(QString::fromStdString(latest), QString::fromStdString(request.ownVersion));
  const QString action =
      request.fromPackage
          ? Texts::tr("Download the new package and open it with the package installer?")
          : Texts::tr("Open the project's page to download it?");
  return versions + QStringLiteral("\n\n") + action;
}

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

// Downloads the package into `folder` with the progress bar and, when it is the file the
// version file names, hands it to the package installer. Returns the message to show (empty
// when the package installer has it). The folder is the user's alone and the file is new
// (never an existing file or a link), so what is handed over is exactly what was checked.
QString InstallNewVersion(const UpdateCheckRequest& request, const VersionFile& info,
                          PrivateTempDir& folder, Feedback& feedback, bool* handed) {
  const QString package = QString::fromStdString(folder.FilePath(kLocalPackage));
  feedback.ShowProgress(true);
  feedback.SetProgress(0);
  if (request.mainWindow) request.mainWindow->setEnabled(false);
  DownloadProgress progress(feedback, request.probeUrl);
  const bool downloaded =
      DownloadUrlToFile(request.serverUrl + kPackageUrlPath, package.toStdString(),
                        kInstallerLimits, &progress) == DownloadResult::Ok;
  if (request.mainWindow) request.mainWindow->setEnabled(true);
  if (!downloaded) return Text(kTextFailedDownload);

  // A downloaded package is handed over only when it is exactly the one the version file names.
  if (!info.sha256 || FileSha256(package) != QString::fromStdString(*info.sha256)) {
    return Texts::tr("The downloaded package could not be verified. It was deleted.");
  }
  QFile::remove(QString::fromStdString(folder.FilePath(kLocalVersionFile)));
  auto open = request.openPackage ? request.openPackage : OpenPackageFile;
  *handed = open(package);
  if (*handed) folder.Keep();  // the package installer reads the file after this
  return *handed ? QString()
                 : Texts::tr("The package installer could not be started. Install %1 with apt.")
                       .arg(package);
}

bool OpenProjectPage(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace

bool OpenPackageFile(const QString& path) {
  return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

bool InstalledFromPackage(const QString& programPath) {
  return QFileInfo(programPath).absoluteFilePath() == QStringLiteral("/usr/bin/kvconfig") &&
         QFileInfo::exists(QStringLiteral("/var/lib/dpkg/info/kvconfig.list"));
}

bool RunUpdateCheck(const UpdateCheckRequest& request, UserDialogs& dialogs, Feedback& feedback) {
  QString message;
  bool handed = false;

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
      } else if (dialogs.Ask(NewVersionQuestion(request, *info.latest))) {
        if (request.fromPackage) {
          message = InstallNewVersion(request, info, folder, feedback, &handed);
        } else {
          auto open = request.openPage ? request.openPage : OpenProjectPage;
          handed = open(QString::fromStdString(request.projectUrl));
          if (!handed) message = QString::fromStdString(request.projectUrl);
        }
      }
    }
  }

  feedback.ShowProgress(false);
  feedback.SetBusyCursor(false);
  if (!message.isEmpty()) dialogs.Show(message);
  return handed;
}

}  // namespace kv
