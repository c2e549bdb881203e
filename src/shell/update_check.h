// Help > Check for updates: fetch the version file from the update server, compare its latest
// version with the program's own, and on the user's Yes download the installer, check its
// SHA-256 digest against the version file and start it.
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
  QWidget* mainWindow = nullptr;  // disabled while the installer downloads
  // Starts the verified installer; default: a detached process.
  std::function<bool(const QString& path)> startInstaller;
};

// Runs the whole check and shows its one message (or none). True when the installer was
// started: the program should then end.
bool RunUpdateCheck(const UpdateCheckRequest& request, UserDialogs& dialogs, Feedback& feedback);

// Starts a downloaded installer as its own process.
bool StartInstallerProcess(const QString& path);

}  // namespace kv
