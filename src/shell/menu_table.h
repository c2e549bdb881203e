// The main window's commands as one table: for each entry its menu, object name, caption,
// handler, when it is enabled, and its picture. The menu bar, the tool bar, the enabling of the
// device commands, the overview's buttons (which find their commands by name) and the tests
// are built from it. A command is added with one line.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/map_windows.h"

namespace kv {

class MainWindow;
struct ExportFormat;

// When a command is offered.
enum class EnabledWhen {
  Always,         // needs no unit (the library, the languages, quitting)
  Unit,           // while a unit is connected
  UnitAndWindow,  // while a unit is connected and its map window is built in
  Window,         // while its map window is built in
  Slot,           // while its slot holds something (the main window's EnableSlotItems)
  Own,            // its handler keeps it (Connect/Disconnect, the Window menu's list)
};

// A caption: a numbered text, a window text of a translation context, or a fixed text (a
// language's own name). A "%1" in it takes the entry's slot + 1.
struct MenuCaption {
  int number = 0;
  const char* context = nullptr;
  const char* text = "";
};
inline MenuCaption Numbered(int number) { return {number, nullptr, ""}; }
inline MenuCaption Translated(const char* context, const char* text) { return {0, context, text}; }
inline MenuCaption Fixed(const char* text) { return {0, nullptr, text}; }

using MenuHandler = std::function<void(MainWindow&)>;

struct MenuEntry {
  enum Kind {
    Menu,       // on the menu bar
    Submenu,    // in `menu`; its handler runs as it opens
    Item,       // in `menu`
    Separator,  // in `menu`
  };
  Kind kind = Item;
  const char* menu = "";  // the object name of the menu it is in
  const char* name = "";  // its object name
  MenuCaption caption;
  MenuHandler handler;
  EnabledWhen enabledWhen = EnabledWhen::Always;
  const char* icon = "";              // a picture of the shell's icons; empty: none
  int data = -1;                      // the item's data: the slot it acts on, or a language's tag
  MapKind window = MapKind::ViewPoi;  // the map window of *Window
  const char* toolName = nullptr;     // also on the tool bar, under this object name
  bool checkable = false;
  bool hidden = false;  // until its handler shows it
};

// The object name of the logger's export in a format: loggerKmlAction, loggerGpxAction...
std::string LoggerExportName(const ExportFormat& format);

// The object name of a map window's item in the Window menu.
const char* WindowItemName(MapKind kind);

// The entries in the order they are shown.
const std::vector<MenuEntry>& MenuEntries();

// The entry's caption in the language in force.
QString CaptionOf(const MenuEntry& entry);

// Whether the entry is enabled with or without a unit connected; none when the entry is left
// to its own handler (Always entries stay enabled, Slot and Own ones are kept elsewhere).
std::optional<bool> EntryEnabled(EnabledWhen when, bool unitLinked, bool windowBuiltIn);

}  // namespace kv
