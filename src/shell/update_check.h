// Help > Check for updates: fetch the version file from the update server, compare its latest
// version with the program's own and ask, naming both. A program installed from the Debian
// package then downloads the new package, checks its SHA-256 digest against the version file
// and hands it to the system's package installer; any other build opens the project's page.
// A downloaded file is never run, and the program stays open.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace kv {

class Feedback;
class UserDialogs;

struct UpdateCheckRequest {
  std::string ownVersion;         // programVersion, "v1.0.0"
  std::string serverUrl;          // the update server; its files are below /map/
  std::string probeUrl;           // the connectivity probe
  QString tempFolder;             // holds the private folder the version file and installer go to
  QWidget* mainWindow = nullptr;  // disabled while the package downloads
  bool fromPackage = false;       // this program was installed from the Debian package
  std::string projectUrl;         // the page that offers the other builds
  // Hands the verified package to the package installer; default: xdg-open.
  std::function<bool(const QString& path)> openPackage;
  // Opens the project's page; default: the desktop's browser.
  std::function<bool(const QString& url)> openPage;
};

// Runs the whole check and shows its one message (or none). True when the new package was
// handed to the package installer or the project's page was opened.
bool RunUpdateCheck(const UpdateCheckRequest& request, UserDialogs& dialogs, Feedback& feedback);

// Opens a downloaded package with the desktop's package installer (xdg-open), as its own
// process.
bool OpenPackageFile(const QString& path);

// True when `programPath` is the program the Debian package installed.
bool InstalledFromPackage(const QString& programPath);

}  // namespace kv
