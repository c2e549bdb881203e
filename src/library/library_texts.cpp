/*
 * Holds the library's numbered texts in one table, checks at compile time that their numbers rise,
 * and registers the table during static initialization so that LibraryText can look each text up
 * through LoadText.
 */
#include "library/library_texts.h"

#include "link/string_table.h"

namespace kv {
namespace {

// Marked for the translation tool as the one table's texts are (link/string_table.cpp).
#define QT_TRANSLATE_NOOP3(context, text, number) \
  NumberedText { text, number }

// The number strings mirror the LibraryTextId values in library_texts.h, so a new text is added in
// both places, in rising order.
constexpr NumberedText kTexts[] = {
    QT_TRANSLATE_NOOP3("StringTable", "All %1 records are in the library", "2470"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 records are not in the library yet", "2471"),
    QT_TRANSLATE_NOOP3("StringTable", "This file is not a trip library: ", "2473"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "This trip library was written by a newer version of the program: ", "2474"),
    QT_TRANSLATE_NOOP3("StringTable", "This trip library is damaged: ", "2475"),
    QT_TRANSLATE_NOOP3("StringTable", "Failed to use the trip library: ", "2476"),
    QT_TRANSLATE_NOOP3("StringTable", "The library is read-only: it can be read but not changed",
                       "2478"),
    QT_TRANSLATE_NOOP3("StringTable", "The trip library is sound: ", "2479"),
    QT_TRANSLATE_NOOP3("StringTable", "%1 records were expected, %2 were found", "2480"),
    QT_TRANSLATE_NOOP3("StringTable",
                       "The sync stopped. %1 new records are in the library; the next sync goes "
                       "on from there.",
                       "2490"),
    QT_TRANSLATE_NOOP3("StringTable", "no library at %1", "2604"),
};

#undef QT_TRANSLATE_NOOP3

static_assert(NumbersRise(kTexts), "the table is looked up by halving: numbers rise, each once");
// The value itself is unused: initializing this constant is what calls RegisterTexts, during
// static initialization.
[[maybe_unused]] const bool kRegistered = RegisterTexts(kTexts);

}  // namespace

std::string LibraryText(LibraryTextId id) { return LoadText(id); }

}  // namespace kv
