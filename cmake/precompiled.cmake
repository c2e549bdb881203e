# Precompiled Qt widget headers for the desktop program's libraries: they halve the time of
# each of their files in a clean build (what CI does every time). The test programs are left
# without: GoogleTest's header gains them little, and GCC 12 misreports std::string's own
# copies as out of bounds when the standard library comes precompiled into them.
set(KV_PCH_QT <QString> <QObject> <QWidget> <QApplication> <QPushButton> <QLabel> <QComboBox>
              <QHBoxLayout> <QVBoxLayout> <QTimer> <QFileInfo> <QDir> <QMdiSubWindow>)
set(KV_PCH_WEB <QWebEngineView> <QWebEnginePage>)
