// Pictures of the main window connected to the simulated unit (with its overview) and of the
// settings dialog, in English, Traditional Chinese and Japanese, saved under screenshots/ in the
// build folder for a look.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "shell/about_dialog.h"
#include "shell/confirmation.h"
#include "shell/language.h"
#include "shell/settings_dialog.h"
#include "shell/unit_overview.h"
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
    DeviceInfo owner = s.sim.Info();
    owner.userName = {'M', 0, 'e', 0, 'i', 0};
    s.sim.SetInfo(owner);
    MainWindow& w = *s.window;
    w.setWindowState(Qt::WindowNoState);
    w.resize(1000, 640);
    w.show();
    ASSERT_TRUE(s.ConnectUnit());
    // The overview with the recorded tracks and the logger read, the planned ones not yet.
    w.Overview()->readActiveButton->click();
    w.Overview()->readLoggerButton->click();
    testing::WaitFor([] { return false; }, 100);
    Save(w, "main_window_" + code);
    // Nothing of the overview is cut: every button and one-line label has its text's width.
    for (QWidget* item : w.Overview()->widget()->findChildren<QWidget*>()) {
      auto* label = qobject_cast<QLabel*>(item);
      if (!item->isVisibleTo(&w) || !(qobject_cast<QPushButton*>(item) || label)) continue;
      if (label && label->wordWrap()) continue;
      EXPECT_GE(item->width(), item->sizeHint().width()) << item->objectName().toStdString();
    }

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
    question.AddOffer(MainWindow::tr("Back up first…"), [] {});
    QTimer::singleShot(0, &w, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      testing::WaitFor([] { return false; }, 100);
      Save(*box, "logger_question_" + code);
      // No caption is cut: the box grows to hold its buttons.
      for (QPushButton* button : box->findChildren<QPushButton*>()) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
      }
      box->close();
    });
    boxes.Confirm(question);

    w.onAbout();
    testing::WaitFor([] { return false; }, 100);
    Save(*w.AboutWindow(), "about_" + code);
    w.AboutWindow()->close();

    w.Menu("activeTrackMenu")->popup(w.mapToGlobal(QPoint(10, 10)));
    testing::WaitFor([] { return false; }, 100);
    Save(*w.Menu("activeTrackMenu"), "menu_active_track_" + code);
    w.Menu("activeTrackMenu")->close();
  }
  QCoreApplication::removeTranslator(&translator);
  InstallQtTranslations("ENU");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenshotTest, ::testing::Values("ENU", "CHT", "JPN"));

}  // namespace
}  // namespace kv
