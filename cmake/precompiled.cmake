# Precompiled headers for the heaviest, most repeated includes: GoogleTest in every test
# program and the Qt widget headers in the desktop program's libraries and tests. They cut a
# clean build (what CI does every time) by several minutes.
set(KV_PCH_TEST <gtest/gtest.h> <string> <vector> <cstdint>)
set(KV_PCH_QT <QString> <QObject> <QWidget> <QApplication> <QPushButton> <QLabel> <QComboBox>
              <QHBoxLayout> <QVBoxLayout> <QTimer> <QFileInfo> <QDir> <QMdiSubWindow>)
set(KV_PCH_WEB <QWebEngineView> <QWebEnginePage>)
