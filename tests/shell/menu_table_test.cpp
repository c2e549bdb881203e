// The main window's commands come from one table: every entry is in its menu with its caption,
// a tool button where the table says so, and is enabled as its "enabled when" says, with a unit
// connected and without; the decision itself is a table of cases.
#include "shell/menu_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/shell_fixture.h"

namespace kv::testing {
namespace {

TEST(MenuTableTest, EnabledWhenDecides) {
  struct Case {
    EnabledWhen when;
    bool unit, window;
    std::optional<bool> enabled;
  };
  const Case cases[] = {
      {EnabledWhen::Unit, true, false, true},
      {EnabledWhen::Unit, false, true, false},
      {EnabledWhen::UnitAndWindow, true, true, true},
      {EnabledWhen::UnitAndWindow, true, false, false},
      {EnabledWhen::UnitAndWindow, false, true, false},
      {EnabledWhen::Window, false, true, true},
      {EnabledWhen::Window, true, false, false},
      {EnabledWhen::Always, false, false, std::nullopt},
      {EnabledWhen::Slot, true, true, std::nullopt},
      {EnabledWhen::Own, true, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.when) * 4 + c.unit * 2 + c.window);
    EXPECT_EQ(EntryEnabled(c.when, c.unit, c.window), c.enabled);
  }
}

TEST(MenuTableTest, TheMenusAreTheTable) {
  ShellSession session(ShellSession::ReadyUnit(), true);
  MainWindow& w = *session.window;
  QStringList bar;
  for (QAction* menu : w.menuBar()->actions()) bar << menu->menu()->objectName();
  QStringList barEntries;
  for (const MenuEntry& entry : MenuEntries()) {
    const QString name = QString::fromLatin1(entry.name);
    SCOPED_TRACE(name.toStdString());
    switch (entry.kind) {
      case MenuEntry::Menu:
        barEntries << name;
        ASSERT_NE(w.Menu(name), nullptr);
        EXPECT_EQ(w.Menu(name)->title(), CaptionOf(entry));
        break;
      case MenuEntry::Separator:
        break;
      case MenuEntry::Submenu:
      case MenuEntry::Item: {
        QAction* action = w.Action(name);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(w.Menu(QString::fromLatin1(entry.menu))->actions().contains(action));
        EXPECT_EQ(action->text(), CaptionOf(entry));
        EXPECT_EQ(action->isCheckable(), entry.checkable);
        if (entry.data >= 0) {
          EXPECT_EQ(action->data().toInt(), entry.data);
        }
        if (entry.toolName) {
          EXPECT_NE(w.Action(QString::fromLatin1(entry.toolName)), nullptr);
        }
        break;
      }
    }
  }
  EXPECT_EQ(bar, barEntries);
  EXPECT_EQ(w.Action("deletePoi", 2), w.Action("deletePoi2"));
  EXPECT_EQ(w.WindowAction(MapKind::Roads), w.Action("showRoadsWindowAction"));

  // Enabled as the table says, without a unit and with one.
  for (bool linked : {false, true}) {
    if (linked) {
      ASSERT_TRUE(session.ConnectUnit());
    }
    for (const MenuEntry& entry : MenuEntries()) {
      if (entry.kind != MenuEntry::Item && entry.kind != MenuEntry::Submenu) continue;
      const bool builtIn = static_cast<bool>(MapWindowOpenerFor(entry.window));
      const std::optional<bool> enabled = EntryEnabled(entry.enabledWhen, linked, builtIn);
      if (!enabled) continue;
      SCOPED_TRACE(std::string(entry.name) + (linked ? " linked" : ""));
      EXPECT_EQ(w.Action(QString::fromLatin1(entry.name))->isEnabled(), *enabled);
    }
  }
}

}  // namespace
}  // namespace kv::testing
