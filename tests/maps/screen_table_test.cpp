// Nothing cut or out of reach, as a table: (English, Japanese) x (the scale this process runs
// at: 1 or 1.5, set by ctest through QT_SCALE_FACTOR) x (1600x1000, 1024x700 work areas), over
// the main window with the unit's overview, the settings dialog with its name-limit note, the
// Library window, the logger viewer and the import window. In each: every button's text and
// icon lie inside it, no label lies over another control, one-line texts have their width,
// every top-level menu title and every window's title bar lie inside the screen. One process
// per scale runs both languages and both sizes; the pictures go to screenshots/.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <filesystem>

#include "library/library.h"
#include "library/library_sync.h"
#include "maps/import_route_window.h"
#include "maps/logger_window.h"
#include "maps/map_test_env.h"
#include "maps/register_map_windows.h"
#include "protocol/connection.h"
#include "shell/confirmation.h"
#include "shell/language.h"
#include "shell/library_window.h"
#include "shell/main_window.h"
#include "shell/settings_dialog.h"
#include "shell/style.h"
#include "shell/unit_overview.h"
#include "shell/user_dialogs.h"

namespace kv::test {
namespace {

class Dialogs : public UserDialogs {
 public:
  void Show(const QString& text) override { messages.push_back(text.toStdString()); }
  bool Ask(const QString&) override { return false; }
  QString SaveFileName(const QString&, const QString&, const QString&, const QString&) override {
    return {};
  }
  QString OpenFileName(const QString&) override {
    return QStringLiteral(KV_TEST_DATA "/import/line_string.kml");
  }
  std::vector<std::string> messages;
};

QString ScaleName() {
  const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
  return scale.isEmpty() ? QStringLiteral("1") : QString::fromLatin1(scale);
}

// The screen's size in the units windows are laid out in: its pixels over the scale.
QSize Logical(QSize pixels) {
  const double scale = ScaleName().toDouble();
  return QSize(static_cast<int>(pixels.width() / scale), static_cast<int>(pixels.height() / scale));
}

QRect InWindow(const QWidget* widget) {
  return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

bool IsControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget);
}

bool Related(const QWidget* a, const QWidget* b) {
  return a->isAncestorOf(b) || b->isAncestorOf(a);
}

// The widgets of `root` a user sees: shown, of some size, inside the part of their parents
// that shows (an item scrolled out of sight is not cut).
std::vector<QWidget*> Shown(QWidget* root) {
  std::vector<QWidget*> shown;
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(root) || widget->width() <= 0 || widget->height() <= 0) continue;
    if (widget->visibleRegion().isEmpty() && widget->isVisible()) continue;
    bool minimized = false;
    for (QWidget* up = widget; up && up != root; up = up->parentWidget()) {
      auto* child = qobject_cast<QMdiSubWindow*>(up);
      if (child && child->isMinimized()) minimized = true;
    }
    if (!minimized) shown.push_back(widget);
  }
  return shown;
}

// What the table checks in one view; each failure names the view and the widget.
void ExpectNothingCut(QWidget* root, const std::string& view) {
  const std::vector<QWidget*> shown = Shown(root);
  for (QWidget* widget : shown) {
    const std::string name =
        view + " " + widget->metaObject()->className() + " " + widget->objectName().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (button->text().isEmpty() && button->icon().isNull()) continue;
      if (qobject_cast<QMdiSubWindow*>(button->parentWidget())) continue;  // title bar buttons
      const QSize wanted = button->sizeHint();
      EXPECT_GE(button->width(), wanted.width())
          << name << " '" << button->text().toStdString() << "' is cut at the sides";
      EXPECT_GE(button->height(), wanted.height() * 3 / 4) << name << " is cut at the bottom";
    }
    auto* label = qobject_cast<QLabel*>(widget);
    if (!label || label->text().isEmpty()) continue;
    if (!label->wordWrap() && label->pixmap().isNull()) {
      EXPECT_GE(label->width(), label->sizeHint().width())
          << name << " '" << label->text().toStdString() << "' is cut";
    }
    const QRect area = InWindow(label);
    for (QWidget* other : shown) {
      if (other == label || !IsControl(other) || Related(label, other)) continue;
      if (other->window() != label->window()) continue;
      EXPECT_FALSE(area.intersects(InWindow(other)))
          << name << " '" << label->text().toStdString() << "' lies over "
          << other->objectName().toStdString();
    }
  }
}

// Every top-level menu title inside the menu bar, none moved to its overflow button.
void ExpectMenusReachable(MainWindow& main, const std::string& view) {
  QMenuBar* bar = main.menuBar();
  for (QAction* action : bar->actions()) {
    if (!action->isVisible()) continue;
    const QRect title = bar->actionGeometry(action);
    EXPECT_FALSE(title.isEmpty()) << view << " menu '" << action->text().toStdString() << "'";
    EXPECT_TRUE(bar->rect().contains(title))
        << view << " menu '" << action->text().toStdString() << "' drops off the menu bar";
    // Nor under what the bar holds at its right (a maximized window's buttons).
    for (Qt::Corner corner : {Qt::TopRightCorner, Qt::TopLeftCorner}) {
      QWidget* held = bar->cornerWidget(corner);
      if (held && held->isVisible()) {
        EXPECT_FALSE(held->geometry().intersects(title))
            << view << " menu '" << action->text().toStdString() << "' lies under "
            << held->metaObject()->className();
      }
    }
  }
}

// A child window's frame, title bar and buttons included, inside the area it lies in.
void ExpectInside(QMdiSubWindow* child, QMdiArea* area, const std::string& view) {
  EXPECT_TRUE(area->viewport()->rect().contains(child->geometry()))
      << view << " '" << child->windowTitle().toStdString() << "' lies out of the area";
}

void Save(QWidget& widget, const QString& name) {
  QDir().mkpath(KV_BINARY_DIR "/screenshots");
  widget.grab().save(QStringLiteral(KV_BINARY_DIR "/screenshots/table_") + name + ".png");
}

void Settle() {
  WaitUntil([] { return false; }, 150);
}

// The page is loaded. (MapTestEnv::WaitForPage also waits for a slot selector, which the
// logger viewer does not have: it would wait out its whole time-out on every view.)
void WaitForDocument(QMdiSubWindow* child) {
  auto* form = qobject_cast<MapWindow*>(child->widget());
  ASSERT_NE(form, nullptr);
  WaitUntil([form] { return form->Page().HasDocument(); });
}

class ScreenTable : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    ApplyStyle(*qApp);
    RegisterMapWindows();
    setenv("KVCONFIG_DRIVER_CHECK", "0", 1);
    const std::string folder = KV_BINARY_DIR "/screen-table-library-" + ScaleName().toStdString();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("KVCONFIG_LIBRARY", (folder + "/library.sqlite").c_str(), 1);
  }
};

TEST_P(ScreenTable, NothingIsCutCoveredOrOutOfReach) {
  const QString code = GetParam();
  MapTestEnv& env = MapTestEnv::Get();
  if (env.State().linked) Disconnect(env.State());
  QTranslator translator;
  if (code != "ENU") {
    ASSERT_TRUE(translator.load(LanguageModulePath(KV_BINARY_DIR "/src/shell/kvconfig", code)));
    QCoreApplication::installTranslator(&translator);
  }
  InstallQtTranslations(code);
  InstallTextLookup();
  {
    Dialogs dialogs;
    ShellOptions options;
    const std::string port = env.Sim().PortPath();
    options.enumeratePorts = [port] { return std::vector<std::string>{port}; };
    options.dialogs = &dialogs;
    options.splashMs = 0;
    options.programPath = QStringLiteral(KV_BINARY_DIR "/kvconfig");
    MainWindow main(options);
    main.portWatchTimer->stop();
    main.setWindowState(Qt::WindowNoState);
    main.setGeometry(0, 0, 1600, 1000);
    main.show();
    main.onConnect();
    ASSERT_TRUE(main.State().linked);
    main.Overview()->readActiveButton->click();
    main.Overview()->readLoggerButton->click();
    {
      Library library;
      LibraryFault fault;
      ASSERT_TRUE(library.Open(LibraryPath(), Library::Check::Full, &fault));
      ASSERT_EQ(SyncLibrary(main.State(), library, main.Feedback()).outcome, SyncOutcome::Synced);
    }
    main.onViewLogger();
    main.onImportRoute();
    main.onLibrary();
    QMdiSubWindow* logger = main.MapWindowOf(MapKind::Logger);
    QMdiSubWindow* route = main.MapWindowOf(MapKind::ImportRoute);
    QMdiSubWindow* library = main.MdiArea()->activeSubWindow();
    ASSERT_TRUE(logger && route && library);
    WaitForDocument(logger);
    WaitForDocument(route);

    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 700)}) {
      const QSize size = Logical(screen);
      const QString shot = code + "_" + ScaleName() + "_" + QString::number(screen.width()) + "x" +
                           QString::number(screen.height());
      const std::string view = shot.toStdString();
      main.setGeometry(QRect(QPoint(0, 0), size));
      Settle();
      ExpectMenusReachable(main, view);

      // The overview alone.
      for (QMdiSubWindow* child : main.MdiArea()->subWindowList()) child->hide();
      Settle();
      Save(main, shot + "_overview");
      ExpectNothingCut(&main, view + " overview");

      // The Library window as it opens over the overview: inside the area, nothing cut.
      library->close();
      Settle();
      main.onLibrary();
      library = main.MdiArea()->activeSubWindow();
      ASSERT_NE(library, nullptr);
      Settle();
      Save(main, shot + "_library");
      ExpectInside(library, main.MdiArea(), view);
      ExpectNothingCut(library, view + " library");
      library->hide();

      // The map windows, each maximized in front.
      for (QMdiSubWindow* child : {logger, route}) {
        child->show();
        child->showMaximized();
        main.MdiArea()->setActiveSubWindow(child);
        WaitForDocument(child);
        Settle();
        const QString name = child == logger ? "_logger" : "_import";
        env.Screenshot(qobject_cast<MapWindow*>(child->widget()), "table_" + shot + name, &main);
        ExpectNothingCut(child, view + name.toStdString());
        child->hide();
      }

      // The settings dialog with the note that the name is full: inside the screen.
      QTimer::singleShot(0, &main, [&] {
        SettingsDialog& d = *main.SettingsWindow();
        d.userNameEdit->setText(QStringLiteral("KV70MEI"));
        Settle();
        Save(d, shot + "_settings");
        EXPECT_TRUE(d.userNameLimitLabel->isVisible()) << view;
        EXPECT_LE(d.frameGeometry().width(), size.width()) << view << " settings";
        EXPECT_LE(d.frameGeometry().height(), size.height()) << view << " settings";
        ExpectNothingCut(&d, view + " settings");
        d.reject();
      });
      main.onSettings();
    }
    main.onConnect();
  }
  QCoreApplication::removeTranslator(&translator);
  InstallQtTranslations("ENU");
  InstallTextLookup();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTable, ::testing::Values("ENU", "JPN"));

}  // namespace
}  // namespace kv::test
