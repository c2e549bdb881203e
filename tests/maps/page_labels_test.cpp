// The map windows in the chosen language: each page gets its own texts from the program's
// language module as soon as it has loaded, and the buttons carry translated captions.
// Pictures of the windows in English and in Japanese, in the program's own style, land in
// screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTranslator>

#include "link/string_table.h"
#include "maps/logger_window.h"
#include "maps/map_test_env.h"
#include "maps/plan_track_windows.h"
#include "maps/poi_windows.h"
#include "shell/language.h"
#include "shell/style.h"

namespace kv::test {
namespace {

// One row per language the suite runs in. The code selects the language module, and the remaining
// strings are compared verbatim with what the pages and buttons show.
struct Language {
  const char* code;
  const char* lang;         // the pages' language tag
  const char* followPaths;  // texts of the pages themselves
  const char* points;
  const char* search;
  const char* save;  // the windows' button
};

// English comes first. For "ENU", InEachLanguage installs no language module, so its row holds the
// untranslated source texts.
const Language kLanguages[] = {
    {"ENU", "en", "Follow paths", "Points", "Search", "Save to KV-70"},
    {"JPN", "ja", "道に沿って引く", "ポイント数", "検索", "KV-70 に保存"},
};

class PageLabelsTest : public ::testing::Test {
 protected:
  // Connects once for the whole suite. The current style, palette, font and style sheet are saved
  // before ApplyStyle changes them, so TearDownTestSuite can put them back for the other suites.
  static void SetUpTestSuite() {
    ASSERT_TRUE(MapTestEnv::Get().Connect());  // the demo unit counts in kilometres
    // The program's style for the pictures; the other suites keep Qt's own.
    previous_ = {QApplication::style()->name(), qApp->palette(), qApp->font(), qApp->styleSheet()};
    ASSERT_TRUE(ApplyStyle(*qApp));
  }

  // The palette and font are restored after setStyle because QApplication::setStyle resets the
  // application palette.
  static void TearDownTestSuite() {
    qApp->setStyleSheet(previous_.sheet);
    QApplication::setStyle(previous_.style);
    qApp->setPalette(previous_.palette);
    qApp->setFont(previous_.font);
  }

  // Runs `check` for each language with its module loaded, as the program loads it at start.
  template <typename Check>
  void InEachLanguage(Check check) {
    for (const Language& language : kLanguages) {
      SCOPED_TRACE(language.code);
      // The translator lives for one pass of the loop. It is removed before the pass ends, so a
      // later language never sees the previous one's texts.
      QTranslator translator;
      const QString code = QString::fromLatin1(language.code);
      // For "ENU" no module is loaded or installed, and the English source texts stay in force.
      if (code != "ENU") {
        ASSERT_TRUE(translator.load(LanguageModulePath(KV_BINARY_DIR "/src/shell/kvconfig", code)));
        QCoreApplication::installTranslator(&translator);
      }
      InstallQtTranslations(code);
      InstallTextLookup();
      check(language);
      QCoreApplication::removeTranslator(&translator);
      // Puts Qt's own texts back to English so each pass, and any test after this one, starts from
      // English.
      InstallQtTranslations(QStringLiteral("ENU"));
    }
  }

  // A page's own text in the language in force.
  static std::string PageText(const char* english) {
    // The expected value goes through the same translator as the page, in the "kv::PageLabels"
    // context. For "ENU" translate returns the English argument unchanged, so one call serves both
    // rows.
    return QCoreApplication::translate("kv::PageLabels", english).toStdString();
  }

  static std::string Text(MapWindow* form, const std::string& selector) {
    // The selector goes in as a JavaScript string literal, so a selector with quotes such as
    // "[data-label='followPaths']" stays one argument.
    return PageValue(form, "document.querySelector(" + JsStringLiteral(selector) + ").textContent");
  }

  struct Look {
    QString style;
    QPalette palette;
    QFont font;
    QString sheet;
  };
  static inline Look previous_;

  // The parent widget is the MDI subwindow. Waiting until the area holds no subwindows makes the
  // next language open a fresh window rather than reuse this one.
  static void Close(MapWindow* form) {
    form->parentWidget()->close();
    WaitUntil([] { return MapTestEnv::Get().MdiArea()->subWindowList().empty(); });
  }
};

TEST_F(PageLabelsTest, TrailsPageAndButtonInTheChosenLanguage) {
  InEachLanguage([](const Language& language) {
    MapTestEnv& env = MapTestEnv::Get();
    // Heights are keyed by latitude in 1e-7 degrees. The clicks at 25.0 and 25.01 fall on
    // 250000000 and 250100000, which is why the page later shows "100<br>180<br>".
    env.SetHeights({{250000000, 100}, {250100000, 180}});
    auto* form = env.Open<TrailsWindow>(OpenTrailsWindow);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "[data-label='followPaths']"), language.followPaths);
    EXPECT_EQ(Text(form, "#trailSummary dt"), language.points);
    EXPECT_EQ(Text(form, ".kv-hint"), PageText("Click on the map to add points."));
    // The clear button's caption is checked against the string table entry rather than the
    // translator.
    EXPECT_EQ(Text(form, "#clearButton"), LoadText(1803));
    EXPECT_EQ(PageValue(form, "document.documentElement.lang"), language.lang);
    // The window's button and the "kv::ImportRouteWindow" translation must give the same save
    // caption in each language.
    EXPECT_EQ(form->saveButton->text().toStdString(), language.save);
    EXPECT_EQ(QCoreApplication::translate("kv::ImportRouteWindow", "Save to KV-70").toStdString(),
              language.save);

    PageValue(form, "kvMap.setView([25.005, 121.505], 14)");
    PageValue(form, "kvMap.fire('click', {latlng: L.latLng(25.0, 121.5)})");
    PageValue(form, "kvMap.fire('click', {latlng: L.latLng(25.01, 121.51)})");
    // The elevation text only appears once both clicks have been processed, so the screenshot
    // shows the finished trail.
    ASSERT_TRUE(WaitUntil([&] {
      return PageValue(form, "document.getElementById('elevation').innerHTML") == "100<br>180<br>";
    }));
    env.Screenshot(form, QStringLiteral("trails_") + language.code);
    Close(form);
  });
}

TEST_F(PageLabelsTest, RoadsPageWithARouteInTheChosenLanguage) {
  InEachLanguage([](const Language& language) {
    MapTestEnv& env = MapTestEnv::Get();
    env.SetHeights({{250000000, 10}, {250010000, 12}, {250020000, -5}});
    auto* form = env.Open<RoadsWindow>(OpenRoadsWindow);
    ASSERT_NE(form, nullptr);
    PageValue(form, "document.getElementById('fromInput').value = '25.0, 121.5'");
    PageValue(form, "document.getElementById('toInput').value = '25.002, 121.5'");
    PageValue(form, "document.getElementById('directionsButton').click()");
    ASSERT_TRUE(WaitUntil([&] {
      // Both the count of three route points and a page that is no longer busy are required before
      // anything is read.
      return PageValue(form, "document.getElementById('number').textContent") == "3" &&
             PageValue(form, "document.body.dataset.busy") == "0";
    }));
    EXPECT_EQ(Text(form, "#routeSummary dt:nth-of-type(2)"), language.points);
    // The route length of 12345.9 m is shown as 12345.9 / 1000 = 12.35, followed by the unit word
    // taken from the string table.
    EXPECT_EQ(Text(form, "#lengthText"), "12.35 " + LoadText(1113));
    EXPECT_EQ(Text(form, "#fromCaption"), LoadText(1800));
    env.Screenshot(form, QStringLiteral("roads_") + language.code);
    Close(form);
  });
}

TEST_F(PageLabelsTest, SetPoiPageInTheChosenLanguage) {
  InEachLanguage([](const Language& language) {
    auto* form = MapTestEnv::Get().Open<SetPoiWindow>(OpenSetPoiWindow);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "#searchButton"), language.search);
    EXPECT_EQ(PageValue(form, "document.getElementById('searchInput').placeholder"),
              PageText("Place or lat, lng"));
    EXPECT_EQ(form->saveButton->text().toStdString(), language.save);
    MapTestEnv::Get().Screenshot(form, QStringLiteral("set_poi_") + language.code);
    Close(form);
  });
}

TEST_F(PageLabelsTest, LoggerWindowInTheChosenLanguage) {
  InEachLanguage([](const Language& language) {
    MapTestEnv& env = MapTestEnv::Get();
    QMdiSubWindow* window = OpenLoggerWindow(env.Host());
    // qobject_cast gives null if the subwindow holds some other widget, and the ASSERT below then
    // stops this language.
    auto* form = window ? qobject_cast<LoggerWindow*>(window->widget()) : nullptr;
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(WaitUntil([&] {
      // A shown-trip count of "0" is the sign that the logger page has loaded.
      return PageValue(form, "document.getElementById('shownTrips').textContent") == "0";
    }));
    EXPECT_EQ(PageValue(form, "document.documentElement.lang"), language.lang);
    EXPECT_EQ(PageValue(form, "document.getElementById('legend').getAttribute('aria-label')"),
              PageText("Colours"));
    // The subwindow is passed as well as the form.
    env.Screenshot(form, QStringLiteral("logger_window_") + language.code, window);
    Close(form);
  });
}

}  // namespace
}  // namespace kv::test
