/*
 * Builds the main window's command table once, through small helpers that each fill the fields of
 * one kind of MenuEntry, and splices the logger's per-format exports, generated from the export
 * format table, between the hand-written entries. MenuEntries keeps the result in a function-local
 * static for the program's life, so every name and caption pointer an entry holds must live as
 * long. Captions are stored as descriptions and resolved by CaptionOf on each call, so a change of
 * language shows without rebuilding. EntryEnabled turns an entry's rule and the unit and window
 * state into an enabled flag, or none.
 */
#include "shell/menu_table.h"

#include <QCoreApplication>
#include <cctype>
#include <string>

#include "export/export_formats.h"
#include "link/string_table.h"
#include "shell/common_texts.h"
#include "shell/main_window.h"

namespace kv {
namespace {

// The window texts are marked where they stand, in the contexts their translations have.
MenuCaption Tr(const char* text) { return Translated("kv::MainWindow", text); }

using When = EnabledWhen;
using W = MainWindow;

// A top-level menu: only kind, name and caption are set, so it has no handler, is enabled Always
// and keeps data at -1.
MenuEntry Bar(const char* name, MenuCaption caption) {
  MenuEntry entry;
  entry.kind = MenuEntry::Menu;
  entry.name = name;
  entry.caption = caption;
  return entry;
}
// A submenu inside menu whose handler runs each time it opens; a null opening, as Plan by...
// passes, leaves it with no handler.
MenuEntry Sub(const char* menu, const char* name, MenuCaption caption, MenuHandler opening,
              When when, const char* icon = "") {
  // The braced list fills MenuEntry's fields in declaration order (kind, menu, name, caption,
  // handler, enabledWhen, icon), so reordering those fields would misassign these values; the
  // later fields keep their defaults.
  return {MenuEntry::Submenu, menu, name, caption, std::move(opening), when, icon};
}
MenuEntry Item(const char* menu, const char* name, MenuCaption caption, MenuHandler handler,
               When when, const char* icon = "") {
  // Same field order as Sub: data stays -1, window stays ViewPoi and toolName stays null.
  return {MenuEntry::Item, menu, name, caption, std::move(handler), when, icon};
}
// An item of a slot submenu ("1", "Track 2"): its data is the slot.
MenuEntry Slot(const char* menu, const char* name, MenuCaption caption, MenuHandler handler,
               When when, const char* icon, int slot) {
  MenuEntry entry = Item(menu, name, caption, std::move(handler), when, icon);
  // CaptionOf puts slot + 1 for a %1 in the caption: slot 0 with "Track %1" shows "Track 1", and
  // with Fixed("%1") just "1".
  entry.data = slot;
  return entry;
}
// A separator needs only its menu; its name stays empty and its caption and handler are unset.
MenuEntry Line(const char* menu) {
  MenuEntry entry;
  entry.kind = MenuEntry::Separator;
  entry.menu = menu;
  return entry;
}
// A map window's item in the Window menu: shown while the window is open, checked while active.
MenuEntry Shown(const char* name, MenuCaption caption, MenuHandler handler) {
  // With Own, EntryEnabled gives none, so enabling by unit state never touches these items; hidden
  // keeps them out of sight until their handler shows them.
  MenuEntry entry = Item("windowMenu", name, caption, std::move(handler), When::Own);
  entry.checkable = true;
  entry.hidden = true;
  return entry;
}
MenuEntry Shown(MapKind kind, MenuCaption caption, MenuHandler handler) {
  // The object name comes from WindowItemName, so code that looks an item up by kind and this
  // entry share one name; window records which map window the item belongs to.
  MenuEntry entry = Shown(WindowItemName(kind), caption, std::move(handler));
  entry.window = kind;
  return entry;
}
// window defaults to ViewPoi, so an entry tied to any other map window must pass through here or
// it would be taken for View POI's.
MenuEntry ForWindow(MenuEntry entry, MapKind kind) {
  entry.window = kind;
  return entry;
}
// Entries not passed here keep toolName null, which the header marks as not also on the tool bar.
MenuEntry OnToolBar(MenuEntry entry, const char* toolName) {
  entry.toolName = toolName;
  return entry;
}
// A language of the Help > Language menu, named in its own language.
MenuEntry Language(const char* name, const char* caption, MenuHandler handler, int tag) {
  // The tag goes into data like a slot; since a language's Fixed name holds no %1, CaptionOf never
  // writes the tag into the caption.
  MenuEntry entry =
      Slot("languageMenu", name, Fixed(caption), std::move(handler), When::Always, "", tag);
  entry.checkable = true;
  return entry;
}

// The logger's exports, one per format of the export table: loggerKmlAction, loggerGpxAction...
std::vector<MenuEntry> LoggerExports() {
  // The names are built once and kept static because entries store name as a const char*: each
  // c_str() must stay valid as long as the static table MenuEntries keeps, which a local string
  // would not.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const ExportFormat& format : ExportFormats()) list.push_back(LoggerExportName(format));
    return list;
  }();
  std::vector<MenuEntry> entries;
  size_t i = 0;
  // Walks the formats in the order the names were built, so names[i] is this format's name; this
  // holds only while ExportFormats returns the same list on each call.
  for (const ExportFormat& format : ExportFormats()) {
    entries.push_back(Item(
        "loggerMenu", names[i++].c_str(), Tr(format.caption),
        [id = format.id](W& w) { w.ExportLoggerAs(id); }, When::Unit, "export"));
  }
  return entries;
}

// The order of the list is the order shown, and the items of a submenu follow their Sub entry; an
// entry is tied to its menu only through the menu's object-name string.
std::vector<MenuEntry> BuildEntries() {
  std::vector<MenuEntry> entries = {
      Bar("actionMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "&Action"))),
      OnToolBar(Item("actionMenu", "connectAction", Numbered(kTextConnect), &W::onConnect,
                     When::Own, "connect"),
                "connectToolAction"),
      OnToolBar(Item("actionMenu", "settingsAction", Numbered(kTextSetting), &W::onSettings,
                     When::Unit, "settings"),
                "settingsToolAction"),
      OnToolBar(Item("actionMenu", "downloadAgpsAction", Numbered(kTextDownloadAgps),
                     &W::onDownloadAgps, When::Unit, "agps"),
                "agpsToolAction"),
      Line("actionMenu"),
      Item("actionMenu", "backUpAction", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Back Up KV-70…")),
           &W::onBackUp, When::Unit),
      Item("actionMenu", "restoreAction", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Restore…")),
           &W::onRestore, When::Unit),
      Line("actionMenu"),
      Item("actionMenu", "quitAction", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Quit")), &W::onQuit,
           When::Always),

      Bar("poiMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "&POI"))),
      ForWindow(Item("poiMenu", "viewPoiAction", Numbered(kTextViewPoi), &W::onViewPoi,
                     When::UnitAndWindow, "map"),
                MapKind::ViewPoi),
      ForWindow(Item("poiMenu", "setPoiAction", Numbered(kTextSetPoi), &W::onSetPoi,
                     When::UnitAndWindow, "pin"),
                MapKind::SetPoi),
      Sub("poiMenu", "deletePoiMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Delete")),
          &W::onDeletePoiMenuShown, When::Unit, "delete"),
      Slot("deletePoiMenu", "deletePoi0", Fixed("%1"), &W::onDeletePoi, When::Slot, "poi1", 0),
      Slot("deletePoiMenu", "deletePoi1", Fixed("%1"), &W::onDeletePoi, When::Slot, "poi2", 1),
      Slot("deletePoiMenu", "deletePoi2", Fixed("%1"), &W::onDeletePoi, When::Slot, "poi3", 2),
      Slot("deletePoiMenu", "deletePoi3", Fixed("%1"), &W::onDeletePoi, When::Slot, "poi4", 3),

      Bar("activeTrackMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Active &Track"))),
      ForWindow(Item("activeTrackMenu", "viewActiveTrackAction", Numbered(kTextViewActiveTrack),
                     &W::onViewActiveTrack, When::UnitAndWindow, "map"),
                MapKind::ActiveTrack),
      Item("activeTrackMenu", "activeTrackKmlAction",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Export to KML")), &W::onExportActiveTracksKml,
           When::Unit, "export"),
      Item("activeTrackMenu", "activeTrackGpxAction",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Export to GPX")), &W::onExportActiveTracksGpx,
           When::Unit, "export"),
      Sub("activeTrackMenu", "activeTrackRawMenu",
          Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Export to Raw Data")),
          &W::onActiveTrackRawMenuShown, When::Unit, "export"),
      Slot("activeTrackRawMenu", "activeTrackRaw0",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Track %1")), &W::onExportActiveTrackRaw,
           When::Slot, "active1", 0),
      Slot("activeTrackRawMenu", "activeTrackRaw1",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Track %1")), &W::onExportActiveTrackRaw,
           When::Slot, "active2", 1),
      Sub("activeTrackMenu", "deleteActiveTrackMenu",
          Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Delete")), &W::onDeleteActiveTrackMenuShown,
          When::Unit, "delete"),
      Slot("deleteActiveTrackMenu", "deleteActiveTrack0", Fixed("%1"), &W::onDeleteActiveTrack,
           When::Slot, "active1", 0),
      Slot("deleteActiveTrackMenu", "deleteActiveTrack1", Fixed("%1"), &W::onDeleteActiveTrack,
           When::Slot, "active2", 1),

      Bar("planTrackMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "P&lan Track"))),
      Sub("planTrackMenu", "planByMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Plan by ...")),
          nullptr, When::Unit, "route"),
      ForWindow(Item("planByMenu", "planByRoadsAction", Numbered(kTextRoads), &W::onPlanByRoads,
                     When::Window, "roads"),
                MapKind::Roads),
      ForWindow(Item("planByMenu", "planByTrailsAction", Numbered(kTextTrails), &W::onPlanByTrails,
                     When::Window, "trails"),
                MapKind::Trails),
      ForWindow(Item("planTrackMenu", "importRouteAction",
                     Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Import Route (GPX, KML…)")),
                     &W::onImportRoute, When::UnitAndWindow, "import"),
                MapKind::ImportRoute),
      Sub("planTrackMenu", "importPlanTrackMenu",
          Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Import from Raw Data")), nullptr, When::Unit,
          "import"),
      Slot("importPlanTrackMenu", "importPlanTrack0",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Track %1")), &W::onImportPlanTrack, When::Always,
           "plan1", 0),
      Slot("importPlanTrackMenu", "importPlanTrack1",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Track %1")), &W::onImportPlanTrack, When::Always,
           "plan2", 1),
      Sub("planTrackMenu", "planTrackRawMenu",
          Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Export to Raw Data")),
          &W::onPlanTrackRawMenuShown, When::Unit, "export"),
      Slot("planTrackRawMenu", "planTrackRaw0", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Track %1")),
           &W::onExportPlanTrackRaw, When::Slot, "plan1", 0),
      Slot("planTrackRawMenu", "planTrackRaw1", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Track %1")),
           &W::onExportPlanTrackRaw, When::Slot, "plan2", 1),
      Sub("planTrackMenu", "deletePlanTrackMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Delete")),
          &W::onDeletePlanTrackMenuShown, When::Unit, "delete"),
      Slot("deletePlanTrackMenu", "deletePlanTrack0", Fixed("%1"), &W::onDeletePlanTrack,
           When::Slot, "plan1", 0),
      Slot("deletePlanTrackMenu", "deletePlanTrack1", Fixed("%1"), &W::onDeletePlanTrack,
           When::Slot, "plan2", 1),

      Bar("loggerMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "&Data Logger"))),
      ForWindow(
          Item("loggerMenu", "viewLoggerAction", Translated("kv::CommonText", "View Data Logger"),
               &W::onViewLogger, When::UnitAndWindow, "map"),
          MapKind::Logger),
  };
  // The per-format exports are appended here, after View Data Logger and before Delete, which is
  // where they appear in the Data Logger menu; moving this line moves them.
  for (MenuEntry& entry : LoggerExports()) entries.push_back(std::move(entry));
  // The rest of the table, from the logger's Delete to the end; being const, its entries are
  // copied, not moved, into entries below.
  const std::vector<MenuEntry> rest = {
      Item("loggerMenu", "deleteLoggerAction", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Delete")),
           &W::onDeleteLogger, When::Unit, "delete"),
      Line("loggerMenu"),
      Item("loggerMenu", "libraryAction", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Library...")),
           &W::onLibrary, When::Always),
      Item("loggerMenu", "syncLibraryAction",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Sync Library")), &W::onSyncLibrary, When::Unit),
      Item("loggerMenu", "geotagAction",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Geotag Photos...")), &W::onGeotagPhotos,
           When::Always),

      Bar("windowMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "&Window"))),
      Item("windowMenu", "cascadeAction", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Cascade")),
           &W::onCascade, When::Unit, "cascade"),
      Item("windowMenu", "tileAction", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Tile")), &W::onTile,
           When::Unit, "tile"),
      Line("windowMenu"),
      Item("windowMenu", "closeAllAction", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Close All")),
           &W::onCloseAll, When::Unit, "close_all"),
      Item("windowMenu", "offlineMapsAction",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Offline Maps…")), &W::onOfflineMaps,
           When::Always),
      Line("windowMenu"),
      Shown(MapKind::ViewPoi, Numbered(kTextViewPoi), &W::onShowViewPoiWindow),
      Shown(MapKind::SetPoi, Numbered(kTextSetPoi), &W::onShowSetPoiWindow),
      Shown(MapKind::ActiveTrack, Numbered(kTextViewActiveTrack), &W::onShowActiveTrackWindow),
      Shown(MapKind::Roads, Numbered(kTextRoads), &W::onShowRoadsWindow),
      Shown(MapKind::Trails, Numbered(kTextTrails), &W::onShowTrailsWindow),
      Shown(MapKind::Logger, Translated("kv::CommonText", "View Data Logger"),
            &W::onShowLoggerWindow),
      Shown(MapKind::ImportRoute, Translated("kv::CommonText", "Import Route"),
            &W::onShowImportRouteWindow),
      Shown(MapKind::LibraryMap, Translated("kv::CommonText", "Library Map"),
            &W::onShowLibraryMapWindow),
      // The Library window, listed while it is open as the map windows are.
      Shown("showLibraryWindowAction", Translated("kv::LibraryWindow", "Library"), &W::onLibrary),
      Shown("showGeotagWindowAction", Translated("kv::GeotagWindow", "Geotag Photos"),
            &W::onGeotagPhotos),

      Bar("helpMenu", Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "&Help"))),
      // Never shown: there is no help to open.
      [] {
        MenuEntry help = Item("helpMenu", "helpAction",
                              Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Help")), nullptr, When::Own);
        help.hidden = true;
        return help;
      }(),
      Sub("helpMenu", "languageMenu", Numbered(kTextLabelLanguage), &W::onLanguageMenuShown,
          When::Always, "language"),
      // The language names are always written in their own language, as the settings
      // dialog's list of the unit's languages writes them.
      Language("englishAction", "English", &W::onChooseEnglish, 1033),
      Language("simplifiedChineseAction", "简体中文", &W::onChooseSimplifiedChinese, 2052),
      Language("traditionalChineseAction", "繁體中文", &W::onChooseTraditionalChinese, 1028),
      Language("japaneseAction", "日本語", &W::onChooseJapanese, -1),
      Line("helpMenu"),
      Item("helpMenu", "checkUpdatesAction",
           Tr(QT_TRANSLATE_NOOP("kv::MainWindow", "Check for updates")), &W::onCheckForUpdates,
           When::Always, "update"),
      Line("helpMenu"),
      Item("helpMenu", "aboutAction", Numbered(kTextAbout), &W::onAbout, When::Always, "about"),
  };
  entries.insert(entries.end(), rest.begin(), rest.end());
  return entries;
}

}  // namespace

// Upper-cases the first character of the format's key and wraps it: key "kml" gives
// "loggerKmlAction". The key must not be empty, since its first character is overwritten.
std::string LoggerExportName(const ExportFormat& format) {
  std::string key = format.key;
  // The cast to unsigned char keeps toupper defined for bytes above 127; toupper follows the C
  // locale in force.
  key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  return "logger" + key + "Action";
}

const char* WindowItemName(MapKind kind) {
  // Listed in MapKind's declared order, so names[k] belongs to kind k; a new kind needs its name
  // at the same position here, and kMapKindCount sizes the array.
  static const char* const names[kMapKindCount] = {
      "showViewPoiWindowAction",     "showSetPoiWindowAction",    "showActiveTrackWindowAction",
      "showRoadsWindowAction",       "showTrailsWindowAction",    "showLoggerWindowAction",
      "showImportRouteWindowAction", "showLibraryMapWindowAction"};
  // Example: ViewPoi, value 0, gives "showViewPoiWindowAction"; LibraryMap, value 7, gives the
  // last name.
  return names[static_cast<int>(kind)];
}

const std::vector<MenuEntry>& MenuEntries() {
  // Built on the first call and kept for the program's life; C++ runs the initialisation of a
  // function-local static once, even when first calls come at the same time.
  static const std::vector<MenuEntry> entries = BuildEntries();
  return entries;
}

// Resolved at each call, not stored, so it follows the language in force: a non-zero number wins
// and is read from the string table, else a context asks Qt's translator, else the fixed text is
// taken as UTF-8.
QString CaptionOf(const MenuEntry& entry) {
  const MenuCaption& caption = entry.caption;
  QString text;
  if (caption.number != 0) {
    text = QString::fromStdString(LoadText(caption.number));
  } else if (caption.context) {
    // Qt gives back the source text when no translation of it is installed.
    text = QCoreApplication::translate(caption.context, caption.text);
  } else {
    text = QString::fromUtf8(caption.text);
  }
  // Only entries with data of 0 or more whose text holds %1 are filled: deletePoi2's "%1" becomes
  // "3", and "Track %1" with slot 1 becomes "Track 2".
  if (entry.data >= 0 && text.contains(QLatin1String("%1"))) text = text.arg(entry.data + 1);
  return text;
}

// Unit follows unitLinked, Window follows windowBuiltIn and UnitAndWindow needs both: with
// unitLinked true and windowBuiltIn false, an UnitAndWindow entry gets false.
std::optional<bool> EntryEnabled(EnabledWhen when, bool unitLinked, bool windowBuiltIn) {
  switch (when) {
    case EnabledWhen::Unit:
      return unitLinked;
    case EnabledWhen::UnitAndWindow:
      return unitLinked && windowBuiltIn;
    case EnabledWhen::Window:
      return windowBuiltIn;
    // Always also gives none, so this function never switches an Always entry; Slot and Own
    // entries are switched by their own code.
    case EnabledWhen::Always:
    case EnabledWhen::Slot:
    case EnabledWhen::Own:
      break;
  }
  return std::nullopt;
}

}  // namespace kv
