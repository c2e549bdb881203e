// What the X server really shows, under a window manager (run by with_window_manager.sh on
// Xvfb with openbox): the open menu and the About box, before any map window exists, are drawn
// and not left as black rectangles. Skipped on the offscreen platform, which has no screen.
#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QScreen>

#include "shell/about_dialog.h"
#include "shell_fixture.h"

namespace kv {
namespace {

// The share of nearly black pixels in the screen's picture of `area`.
double BlackShare(const QRect& area) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QImage image = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return 1.0;
  long pixels = 0;
  long black = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      ++pixels;
      if (qRed(pixel) < 6 && qGreen(pixel) < 6 && qBlue(pixel) < 6) ++black;
    }
  }
  return pixels ? static_cast<double>(black) / pixels : 1.0;
}

void Pause(int ms) {
  testing::WaitFor([] { return false; }, ms);
}

TEST(ScreenTest, MenuAndAboutBoxAreDrawnBeforeAnyMapWindow) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    GTEST_SKIP() << "needs an X server (with_window_manager.sh)";
  }
  testing::ShellSession s(testing::ShellSession::ReadyUnit(), false);
  MainWindow& w = *s.window;
  w.setWindowState(Qt::WindowNoState);
  w.setGeometry(40, 40, 900, 600);
  w.show();
  ASSERT_TRUE(testing::WaitFor([&] { return w.isActiveWindow(); }, 5000));
  Pause(500);
  EXPECT_LT(BlackShare(w.geometry()), 0.2);

  w.Menu("helpMenu")->popup(w.mapToGlobal(QPoint(40, 40)));
  ASSERT_TRUE(testing::WaitFor([&] { return w.Menu("helpMenu")->isVisible(); }));
  Pause(500);
  EXPECT_LT(BlackShare(w.Menu("helpMenu")->geometry()), 0.2) << "the open menu is black";
  w.Menu("helpMenu")->close();

  w.onAbout();
  AboutDialog& about = *w.AboutWindow();
  ASSERT_TRUE(testing::WaitFor([&] { return about.isVisible(); }));
  Pause(500);
  EXPECT_LT(BlackShare(about.geometry()), 0.2) << "the About box is black";
  QGuiApplication::primaryScreen()->grabWindow(0).save(KV_SCREENSHOT_DIR "/x11_about.png");
  about.close();
}

}  // namespace
}  // namespace kv
