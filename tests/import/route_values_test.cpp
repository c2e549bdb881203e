// The values inside route files: numbers, date-times and KML tuples, as tables.
#include "import/route_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "protocol/records.h"

namespace kv {
namespace {

// Each text is parsed and compared with the seconds expected, or with nullopt where it must be
// refused. The time zones are shifted back to UTC. For example, 12:20:30+02:00 less two hours is
// 10:20:30. 05:50:30-04:30 plus four and a half hours is also 10:20:30. 00:20:30 on the 14th at
// +14:00 falls back to 10:20:30 on the 13th.
TEST(RouteValuesTest, XmlTimes) {
  // A year of 13 stands for 2013 here. The 1999 case shows that year 0 is 2000, since one second
  // before 2000-01-01 00:00:00 is 1999-12-31T23:59:59.
  const int64_t base = ToUnixTime({13, 5, 13, 10, 20, 30});
  struct Case {
    const char* text;
    std::optional<int64_t> seconds;
  };
  const Case cases[] = {
      {"2013-05-13T10:20:30Z", base},
      {" 2013-05-13T10:20:30.999Z\n", base},  // fractions dropped
      {"2013-05-13T10:20:30", base},          // no zone: UTC
      {"2013-05-13T12:20:30+02:00", base},
      {"2013-05-13T05:50:30-04:30", base},
      {"2013-05-14T00:20:30+14:00", base},
      {"1999-12-31T23:59:59Z", ToUnixTime({0, 1, 1, 0, 0, 0}) - 1},
      {"2013-02-29T10:00:00Z", std::nullopt},  // no such day
      {"2013-13-01T10:00:00Z", std::nullopt},
      {"2013-05-13T24:00:00Z", std::nullopt},
      {"2013-05-13", std::nullopt},
      {"2013-05-13T10:20:30.Z", std::nullopt},
      {"2013-05-13T10:20:30+0200", std::nullopt},
      {"2013-05-13T10:20:30Zjunk", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseXmlTime(c.text), c.seconds) << c.text;
}

// Spaces around the number and a leading plus sign are accepted. "nan" and an overflowing exponent
// give NaN and -infinity rather than a refusal. A decimal comma, trailing text and an inner space
// are refused.
TEST(RouteValuesTest, Decimals) {
  EXPECT_EQ(ParseDecimal(" 25.0330 "), 25.033);
  EXPECT_EQ(ParseDecimal("+1.5"), 1.5);
  EXPECT_EQ(ParseDecimal("-1e2"), -100);
  EXPECT_TRUE(std::isnan(*ParseDecimal("nan")));
  EXPECT_TRUE(std::isinf(*ParseDecimal("-1e400")));
  for (const char* text : {"", "1,5", "1.5x", "x", "1 2"}) {
    EXPECT_FALSE(ParseDecimal(text)) << text;
  }
}

// The separator is passed in. Two fields leave the altitude empty. One field, four fields, an
// empty field, letters or no text at all are refused.
TEST(RouteValuesTest, KmlTuples) {
  auto t = ParseKmlTuple("138.7,35.5,900", ',');
  ASSERT_TRUE(t);
  EXPECT_EQ(t->longitude, 138.7);
  EXPECT_EQ(t->latitude, 35.5);
  EXPECT_EQ(t->altitude, 900.0);
  t = ParseKmlTuple("-122.4  37.8", ' ');
  ASSERT_TRUE(t);
  EXPECT_EQ(t->latitude, 37.8);
  EXPECT_FALSE(t->altitude);
  for (const char* text : {"1", "1,2,3,4", "1,,2", "a,b", ""}) {
    EXPECT_FALSE(ParseKmlTuple(text, ',')) << text;
  }
}

// Both limits are inclusive, so exactly ±90 and ±180 pass. A NaN longitude fails, because it is
// not within the range.
TEST(RouteValuesTest, PositionFaults) {
  EXPECT_FALSE(PositionFault(90, -180));
  EXPECT_FALSE(PositionFault(-90, 180));
  EXPECT_EQ(PositionFault(-90.5, 0), "latitude -90.5 is outside -90..90");
  EXPECT_EQ(PositionFault(0, 181), "longitude 181 is outside -180..180");
  EXPECT_EQ(PositionFault(0, NAN), "longitude nan is outside -180..180");
}

}  // namespace
}  // namespace kv
