/*
 * Holds the texts of the tile store and its offline maps as numbered English entries, registers
 * them with the shared string table at start-up, and looks one up by its TileTextId number.
 * Because the enum values are the table numbers, each text keeps one number for lookup,
 * translation and listing.
 */
#include "tiles/tile_texts.h"

#include "link/string_table.h"

namespace kv {
namespace {

// Marked for the translation tool as the one table's texts are (link/string_table.cpp).
#define QT_TRANSLATE_NOOP3(context, text, number) \
  NumberedText { text, number }

// The macro builds each entry, so the translation tool reads the context and the text while the
// compiler keeps only the text and its number.
constexpr NumberedText kTexts[] = {
    QT_TRANSLATE_NOOP3("StringTable", "Failed to use the map tile store: ", "2551"),
    QT_TRANSLATE_NOOP3("StringTable", "This file cannot be added as an offline map: ", "2552"),
    QT_TRANSLATE_NOOP3("StringTable", "Offline map added: %1 (%2 tiles, zoom %3 to %4)", "2553"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 tiles were removed from the map tile store", "2554"),
    QT_TRANSLATE_NOOP3(
        "StringTable",
        "The map tile store was damaged; it was moved aside and a new one started: ", "2600"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "This file is not a map tile store of this program. It is left as it is, "
                       "and map tiles are not kept: ",
                       "2601"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "This map tile store was written by a newer version of the program. It is "
                       "left as it is, and map tiles are not kept: ",
                       "2602"),
    QT_TRANSLATE_NOOP3("StringTable", "The map tile store is damaged: ", "2603"),
    QT_TRANSLATE_NOOP3("StringTable", "Offline map replaced: %1 (%2 tiles, zoom %3 to %4)", "2950"),
    QT_TRANSLATE_NOOP3("StringTable", "An offline map named %1 is held already; nothing was added.",
                       "2951"),
    QT_TRANSLATE_NOOP3("StringTable", "Use --replace to replace it.", "2952"),
    QT_TRANSLATE_NOOP3("StringTable", "Offline map removed: %1", "2953"),
    QT_TRANSLATE_NOOP3("StringTable", "No offline map is named or numbered %1.", "2954"),
    QT_TRANSLATE_NOOP3("StringTable", "The offline map could not be removed: ", "2955"),
    QT_TRANSLATE_NOOP3("StringTable", "No offline maps are held.", "2956"),
};

#undef QT_TRANSLATE_NOOP3

// This is checked at compile time, so an entry added with a lower number than the one before it
// stops the build.
static_assert(NumbersRise(kTexts), "the table is looked up by halving: numbers rise, each once");
// Registration runs during static initialization, and the flag is kept only for that side effect.
[[maybe_unused]] const bool kRegistered = RegisterTexts(kTexts);

}  // namespace

// The enum value is passed unchanged as the text's number in the shared table.
std::string TileText(TileTextId id) { return LoadText(id); }

}  // namespace kv
