// The statements the windows send to their pages.
#include "maps/page_statements.h"

#include <gtest/gtest.h>

#include <clocale>

namespace kv {
namespace {

TrackPoint PointAt(DateTimeParts utc, int32_t lat, int32_t lng, uint16_t altitude) {
  return TrackPoint{PackDateTime(utc), lat, lng, altitude, 10, 20};
}

TEST(PageStatements, TextsGoInAsStringLiterals) {
  struct Case {
    const char* text;
    const char* literal;
  } cases[] = {
      {"m", "'m'"},
      {"l'altitude", "'l\\'altitude'"},
      {"a\\b", "'a\\\\b'"},
      {"say \"hi\"", "'say \\\"hi\\\"'"},
      {"two\nlines\r", "'two\\nlines\\r'"},
      {"</script>", "'\\x3C/script>'"},
      {"\x01", "'\\x01'"},
      {"\xe2\x80\xa8", "'\\u2028'"},
      {"高度", "'高度'"},
      {"');alert(1);('", "'\\');alert(1);(\\''"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsStringLiteral(c.text), c.literal) << c.text;
}

TEST(PageStatements, SetUpStatementsOfThePages) {
  EXPECT_EQ(ActiveTrackUnitStatement(true, "m", "Altitude"), "UnitOfKV70('metric','m','Altitude')");
  EXPECT_EQ(ActiveTrackUnitStatement(false, "ft", "Altitude"),
            "UnitOfKV70('imperial','ft','Altitude')");
  EXPECT_EQ(RoadsCaptionStatement("From:", "To:", "GET DIRECTIONS"),
            "SetCaption('From:','To:','GET DIRECTIONS')");
  EXPECT_EQ(RoadsUnitStatement(true), "UnitOfKV70('metric')");
  EXPECT_EQ(RoadsUnitStatement(false), "UnitOfKV70('imperial')");
  EXPECT_EQ(TrailsCaptionStatement("Clear markers", "Altitude"),
            "SetCaption('Clear markers','Altitude')");
  EXPECT_EQ(TrailsUnitStatement(true, "KM", "m"), "UnitOfKV70('metric','KM','m')");
  EXPECT_EQ(TrailsUnitStatement(false, "MILE", "ft"), "UnitOfKV70('imperial','MILE','ft')");
  // A translated caption with a quote stays one argument.
  EXPECT_EQ(RoadsCaptionStatement("D'où :", "À :", "Itinéraire"),
            "SetCaption('D\\'où :','À :','Itinéraire')");
}

TEST(PageStatements, LabelsGoInAsOneObjectOfStringLiterals) {
  EXPECT_EQ(PageLabelsStatement({}, "en"), "SetLabels({},'en')");
  EXPECT_EQ(PageLabelsStatement({{"points", "点数"}, {"hint", "It's <b>\"here\"</b>"}}, "ja"),
            "SetLabels({'points':'点数','hint':'It\\'s \\x3Cb>\\\"here\\\"\\x3C/b>'},'ja')");
}

TEST(PageStatements, MarkersWithTheFullStopInAnyLocale) {
  // Numbers must not follow a locale that writes a decimal comma.
  const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(ShowMarkerStatement(PoiEntry{250336000, 1215654000}),
            "ShowMarker(25.0336000,121.5654000,0)");
  EXPECT_EQ(ShowMarkerStatement(PoiEntry{-1, -1800000000}),
            "ShowMarker(-0.0000001,-180.0000000,0)");
  EXPECT_EQ(AddMarkerStatement(PointAt({13, 5, 20, 8, 30, 15}, 250000000, 1215000000, 1010), 0),
            "AddMarker(25.0000000,121.5000000,10,'2013-05-20 08:30:15')");
  if (previous) std::setlocale(LC_NUMERIC, "C");
}

TEST(PageStatements, AddMarkerAltitudeAndLocalTime) {
  struct Case {
    DateTimeParts utc;
    uint16_t altitude;
    int timeZone;
    const char* statement;
  } cases[] = {
      // Stored 900 is -100 m, in imperial mode too.
      {{13, 5, 20, 8, 30, 15}, 900, 0, "AddMarker(1.0000000,2.0000000,-100,'2013-05-20 08:30:15')"},
      // UTC+08:00 carries 20:00 on New Year's Eve into the next year.
      {{13, 12, 31, 20, 0, 0}, 1000, 16, "AddMarker(1.0000000,2.0000000,0,'2014-01-01 04:00:00')"},
      // UTC-05:30 goes back over midnight and a month end.
      {{14, 3, 1, 2, 0, 0}, 1000, -11, "AddMarker(1.0000000,2.0000000,0,'2014-02-28 20:30:00')"},
      // A leap day.
      {{16, 2, 28, 23, 0, 0}, 1000, 2, "AddMarker(1.0000000,2.0000000,0,'2016-02-29 00:00:00')"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddMarkerStatement(PointAt(c.utc, 10000000, 20000000, c.altitude), c.timeZone),
              c.statement);
  }
}

TEST(PageStatements, ServicesForThePage) {
  EXPECT_EQ(ServicesStatement({"http://t/{z}/{x}/{y}.png", "http://r", "http://g", "http://e'"}),
            "window.KVCONFIG={tileUrl:'http://t/{z}/{x}/{y}.png',routingUrl:'http://r',"
            "geocodeUrl:'http://g',elevationUrl:'http://e\\''};");
}

TEST(PageStatements, ImportedRouteAndItsFigures) {
  std::vector<RoutePoint> points;
  for (int i = 0; i < 5; ++i) points.push_back({-33.5 - i * 0.001, 151.25, {}, {}});
  // At most 2 drawn: every 3rd point of the file's line and its last; the fitted line whole.
  EXPECT_EQ(ShowRouteStatement(points, {0, 2, 4}, 2),
            "ShowRoute([[[-33.5000000,151.2500000],[-33.5030000,151.2500000],"
            "[-33.5040000,151.2500000]]],[[[-33.5000000,151.2500000],[-33.5020000,151.2500000],"
            "[-33.5040000,151.2500000]]])");
  // Joined parts: each drawn from its first point to its last; the fitted line breaks at the
  // leg that jumps from one part to the next, dropped points or not.
  points[2].startsPart = true;
  points[4].startsPart = true;
  EXPECT_EQ(ShowRouteStatement(points, {0, 1, 3, 4}, 5),
            "ShowRoute([[[-33.5000000,151.2500000],[-33.5010000,151.2500000]],"
            "[[-33.5020000,151.2500000],[-33.5030000,151.2500000]],[[-33.5040000,151.2500000]]],"
            "[[[-33.5000000,151.2500000],[-33.5010000,151.2500000]],[[-33.5030000,151.2500000]],"
            "[[-33.5040000,151.2500000]]])");
  EXPECT_EQ(RouteFiguresStatement("Points kept", "3 of 5", "L'nge", "0.44 km", "Max", "<1 m"),
            "SetFigures('Points kept','3 of 5','L\\'nge','0.44 km','Max','\\x3C1 m')");
}

}  // namespace
}  // namespace kv
