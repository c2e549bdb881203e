/*
 * Collects every text the map pages show of their own as key and text pairs in the language in
 * force, and hands them with a page language tag to PageLabelsStatement as one SetLabels
 * statement. Texts the windows also show come from the string table or CommonText, so page and
 * window use the same words. The rest come from a fixed table whose English entries are only
 * marked for translation there and are translated each time PageLabels runs.
 */
#include "maps/page_labels.h"

#include <QCoreApplication>
#include <iterator>

#include "link/string_table.h"
#include "shell/common_texts.h"

namespace kv {
namespace {

// One entry of the page-text table. Both members point at string literals, which lets the table be
// constexpr.
struct LabelText {
  const char* key;   // as the pages' markup (data-label) and scripts (KvPage.text) name it
  const char* text;  // translated under "kv::PageLabels"
};

// The pages' own texts, one for each key, whichever pages show it.
constexpr LabelText kPageTexts[] = {
    {"tileFailed", QT_TRANSLATE_NOOP("kv::PageLabels", "Map tiles could not be loaded.")},
    {"failed", QT_TRANSLATE_NOOP("kv::PageLabels", "{what} failed: {reason}")},
    {"noAnswer", QT_TRANSLATE_NOOP("kv::PageLabels", "no answer")},
    {"notReachable", QT_TRANSLATE_NOOP("kv::PageLabels", "not reachable")},
    {"offline", QT_TRANSLATE_NOOP("kv::PageLabels", "offline, no network")},
    {"badAnswer", QT_TRANSLATE_NOOP("kv::PageLabels", "bad answer")},
    {"placeNotFound", QT_TRANSLATE_NOOP("kv::PageLabels", "place not found")},
    {"noRouteFound", QT_TRANSLATE_NOOP("kv::PageLabels", "no route found")},
    {"enterBothPoints", QT_TRANSLATE_NOOP("kv::PageLabels", "enter both points")},
    {"elevationFailed",
     QT_TRANSLATE_NOOP("kv::PageLabels", "Elevation lookup failed ({reason}): heights set to 0.")},
    {"noValidPosition", QT_TRANSLATE_NOOP("kv::PageLabels", "This point has no valid position.")},
    {"search", QT_TRANSLATE_NOOP("kv::PageLabels", "Search")},
    {"tripsPassingHere", QT_TRANSLATE_NOOP("kv::PageLabels", "Trips that passed here")},
    {"directions", QT_TRANSLATE_NOOP("kv::PageLabels", "Directions")},
    {"pathSearch", QT_TRANSLATE_NOOP("kv::PageLabels", "Path search")},
    {"zoomIn", QT_TRANSLATE_NOOP("kv::PageLabels", "Zoom in")},
    {"zoomOut", QT_TRANSLATE_NOOP("kv::PageLabels", "Zoom out")},
    {"searchPlaceholder", QT_TRANSLATE_NOOP("kv::PageLabels", "Place or lat, lng")},
    {"endPlaceholder", QT_TRANSLATE_NOOP("kv::PageLabels", "Place, lat, lng or click")},
    {"point", QT_TRANSLATE_NOOP("kv::PageLabels", "Point")},
    {"placeHint", QT_TRANSLATE_NOOP("kv::PageLabels", "Click on the map to place the point.")},
    {"points", QT_TRANSLATE_NOOP("kv::PageLabels", "Points")},
    {"route", QT_TRANSLATE_NOOP("kv::PageLabels", "Route")},
    {"followPaths", QT_TRANSLATE_NOOP("kv::PageLabels", "Follow paths")},
    {"walkingTime", QT_TRANSLATE_NOOP("kv::PageLabels", "Walking time")},
    {"arrival", QT_TRANSLATE_NOOP("kv::PageLabels", "Arrival")},
    {"addPointsHint", QT_TRANSLATE_NOOP("kv::PageLabels", "Click on the map to add points.")},
    {"trail", QT_TRANSLATE_NOOP("kv::PageLabels", "Trail")},
    {"duration", QT_TRANSLATE_NOOP("kv::PageLabels", "{h} h {m} min")},
    {"end", QT_TRANSLATE_NOOP("kv::PageLabels", "End")},
    {"track", QT_TRANSLATE_NOOP("kv::PageLabels", "Track")},
    {"colours", QT_TRANSLATE_NOOP("kv::PageLabels", "Colours")},
};

// QString::toStdString gives UTF-8, the bytes the statement builder later escapes one by one.
std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

// The shared texts go first, then the table's entries in table order. Each call translates afresh,
// so a language changed since the last call shows in the next statement.
std::vector<PageLabel> PageLabels() {
  // Texts the windows show as well, in the words they show them with.
  std::vector<PageLabel> labels = {
      {"distance", LoadText(kTextDistance)},
      {"km", UnitText(UnitWord::Distance, false)},
      {"mi", UnitText(UnitWord::Distance, true)},
      {"length", Utf8(CommonText::tr("Length"))},
      {"largestDeviation", Utf8(CommonText::tr("Largest deviation"))},
      {"start", Utf8(CommonText::tr("Start"))},
      {"ascent", Utf8(CommonText::tr("Ascent"))},
  };
  for (const LabelText& label : kPageTexts) {
    // QT_TRANSLATE_NOOP only marks the English text for extraction. This call looks it up under
    // the same context, and gives back the English text itself when no translation is loaded.
    labels.push_back({label.key, Utf8(QCoreApplication::translate("kv::PageLabels", label.text))});
  }
  return labels;
}

// Maps the string table's language code to the tag the pages use. Any code other than these three
// falls back to "en".
std::string PageLanguageTag() {
  const std::string code = LoadText(kTextLanguageCode);
  if (code == "CHS") return "zh-CN";
  if (code == "CHT") return "zh-TW";
  if (code == "JPN") return "ja";
  return "en";
}

// Built anew on each call, so it always carries the language in force when it is sent.
std::string CurrentPageLabelsStatement() {
  return PageLabelsStatement(PageLabels(), PageLanguageTag());
}

}  // namespace kv
