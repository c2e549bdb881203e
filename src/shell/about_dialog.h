// The About box: the program's name, version and build time, and a copyright line. Created
// once at start; also shown for 1.5 s as the start-up splash.
#pragma once

#include <QDialog>
#include <string>

class QLabel;

namespace kv {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  // `programVersion` is the main window's text that the box fills in ("v1.0.0").
  AboutDialog(QWidget* parent, std::string* programVersion);

  QLabel* versionLabel = nullptr;

 public slots:
  // Fills in the version label and the program version; runs each time the box is shown.
  void RefreshVersion();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string* programVersion_;
};

// "v" + the program's version.
std::string ProgramVersionText();
// The program file's modification time as "yyyy-mm-dd hh:mm:ss" ("1899-12-30 00:00:00" when
// it cannot be read).
QString BuildStampText(const QString& programPath);

}  // namespace kv
