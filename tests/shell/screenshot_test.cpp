// Pictures of the main window connected to the simulated unit and of the settings dialog, in
// English and in Traditional Chinese, saved under screenshots/ in the build folder for a look.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>

#include "shell/about_dialog.h"
#include "shell/confirmation.h"
#include "shell/language.h"
#include "shell/settings_dialog.h"
#include "shell_fixture.h"

namespace kv {
namespace {

void Save(QWidget& widget, const QString& name) {
  QDir().mkpath(KV_SCREENSHOT_DIR);
  const QString path = QStringLiteral(KV_SCREENSHOT_DIR "/") + name + ".png";
  QPixmap picture = widget.grab();
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(path)) << path.toStdString();
}

class ScreenshotTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenshotTest, MainWindowAndSettings) {
  const QString code = GetParam();
  QTranslator translator;
  if (code != "ENU") {
    ASSERT_TRUE(translator.load(LanguageModulePath(KV_SHELL_BINARY_DIR "/kvconfig", code)));
    QCoreApplication::installTranslator(&translator);
  }
  InstallQtTranslations(code);
  InstallTextLookup();
  {
    testing::ShellSession s;
    MainWindow& w = *s.window;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 640);
    w.show();
    ASSERT_TRUE(s.ConnectUnit());
    testing::WaitFor([] { return false; }, 100);
    Save(w, "main_window_" + code);

    QTimer::singleShot(0, &w, [&] {
      SettingsDialog& d = *w.SettingsWindow();
      testing::WaitFor([] { return false; }, 100);
      Save(d, "settings_" + code);
      d.reject();
    });
    w.onSettings();

    // The question before the logger is deleted, in the program's own box.
    QtUserDialogs boxes(&w);
    Confirmation question = DeleteLoggerQuestion(w.State());
    question.AddOffer(MainWindow::tr("Export to GPX first…"), [] {});
    QTimer::singleShot(0, &w, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      testing::WaitFor([] { return false; }, 100);
      Save(*box, "logger_question_" + code);
      box->close();
    });
    boxes.Confirm(question);

    w.onAbout();
    testing::WaitFor([] { return false; }, 100);
    Save(*w.AboutWindow(), "about_" + code);
    w.AboutWindow()->close();

    w.activeTrackMenu->popup(w.mapToGlobal(QPoint(10, 10)));
    testing::WaitFor([] { return false; }, 100);
    Save(*w.activeTrackMenu, "menu_active_track_" + code);
    w.activeTrackMenu->close();
  }
  QCoreApplication::removeTranslator(&translator);
  InstallQtTranslations("ENU");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotTest, ::testing::Values("ENU", "CHT", "JPN"));

}  // namespace
}  // namespace kv
