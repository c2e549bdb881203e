// Distances, time zones, degrees and minutes, checksums: the numeric cases of the exports.
#include <gtest/gtest.h>

#include <cmath>

#include "export/kml_time.h"
#include "export/nmea_writer.h"
#include "export_fixture.h"
#include "protocol/geodesic.h"

namespace kv {
namespace {

using test::Packed;

// The tolerance is half a millimetre. The cases are one degree of longitude and one of latitude at
// the equator, a mid-latitude line, and a zero-length pair.
TEST(GeodesicDistance, KnownDistancesToTheMillimetre) {
  struct Case {
    double lat1, lon1, lat2, lon2, metres;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 111319.491},
      {0, 0, 1, 0, 110574.389},
      {-37.951033417, 144.424867889, -37.652821139, 143.926495528, 54972.271},
      {25.0, 121.5, 25.0, 121.5, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(GeodesicDistance(c.lat1, c.lon1, c.lat2, c.lon2), c.metres, 0.0005)
        << c.lat1 << "," << c.lon1 << " " << c.lat2 << "," << c.lon2;
  }
  // Identical points must give exactly 0, not just a value within tolerance.
  EXPECT_EQ(GeodesicDistance(25.0, 121.5, 25.0, 121.5), 0.0);
  // Nearly antipodal points do not converge.
  EXPECT_TRUE(std::isnan(GeodesicDistance(0, 0, 0.5, 179.7)));
}

// Zones count half hours: 19 is 9.5 h, giving +09:30, and -1 is -00:30. A zone under one hour
// still carries its sign.
TEST(KmlTime, TimeZoneSuffixForEveryZone) {
  const std::pair<int, const char*> cases[] = {{-24, "-12:00"}, {-1, "-00:30"}, {0, "+00:00"},
                                               {1, "+00:30"},   {16, "+08:00"}, {19, "+09:30"},
                                               {26, "+13:00"}};
  for (const auto& [zone, text] : cases) EXPECT_EQ(TimeZoneSuffix(zone), text) << zone;
}

TEST(KmlTime, LocalFormCarriesAcrossDaysAndYears) {
  struct Case {
    uint32_t utc;
    KmlTimeForm form;
    int zone;
    const char* text;
  };
  // Ten minutes past UTC midnight in zone -1 falls back into 2013, while the Utc form ignores the
  // zone and ends in Z. Adding 8 h to 2016-02-28 20:00 lands on the leap day. Taking 12 h from
  // 2013-03-01 03:00 lands on 28 February, since 2013 has no leap day.
  const Case cases[] = {
      {Packed(2014, 1, 1, 0, 10, 0), KmlTimeForm::Local, -1, "2013-12-31T23:40:00-00:30"},
      {Packed(2014, 1, 1, 0, 10, 0), KmlTimeForm::Utc, -1, "2014-01-01T00:10:00Z"},
      {Packed(2014, 1, 1, 0, 10, 0), KmlTimeForm::Local, 0, "2014-01-01T00:10:00+00:00"},
      {Packed(2013, 12, 31, 23, 59, 59), KmlTimeForm::Local, 26, "2014-01-01T12:59:59+13:00"},
      {Packed(2016, 2, 28, 20, 0, 0), KmlTimeForm::Local, 16, "2016-02-29T04:00:00+08:00"},
      {Packed(2013, 3, 1, 3, 0, 0), KmlTimeForm::Local, -24, "2013-02-28T15:00:00-12:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatKmlTime(c.utc, c.form, c.zone), c.text);
}

// Minutes keep four fraction digits and round half up: 24.1234567 degrees is 7.407402 min, so 7
// and 4074. 24.9999992 gives 59.999952 min, which rounds to 60.0000 and carries into 25 degrees 0
// minutes. 24.9999991 gives 59.999946 and stays at 59.9999. Negative values take S or W and keep
// their magnitude.
TEST(Nmea, DegreesAndMinutesRoundHalfUpAndCarry) {
  struct Case {
    int32_t value;
    bool latitude;
    int degrees, minutes, fraction;
    char hemisphere;
  };
  const Case cases[] = {
      {241234567, true, 24, 7, 4074, 'N'},
      {1217654321, false, 121, 45, 9259, 'E'},
      {-338688197, true, 33, 52, 1292, 'S'},
      {-1512093000, false, 151, 12, 5580, 'W'},
      {0, true, 0, 0, 0, 'N'},
      {249999992, true, 25, 0, 0, 'N'},      // 59.99995 min carries into the degrees
      {1212166659, false, 121, 13, 0, 'E'},  // 12.99995 min carries into the minutes
      {-899999999, true, 90, 0, 0, 'S'},
      {249999991, true, 24, 59, 9999, 'N'},
  };
  for (const Case& c : cases) {
    const DegreesMinutes dm = ToDegreesMinutes(c.value, c.latitude);
    EXPECT_EQ(dm.degrees, c.degrees) << c.value;
    EXPECT_EQ(dm.minutes, c.minutes) << c.value;
    EXPECT_EQ(dm.fraction, c.fraction) << c.value;
    EXPECT_EQ(dm.hemisphere, c.hemisphere) << c.value;
  }
}

TEST(Nmea, ChecksumIsTheXorAfterTheDollar) {
  // The leading $ is left out of the XOR.
  EXPECT_EQ(NmeaChecksum("$GPGGA,"), 'G' ^ 'P' ^ 'G' ^ 'G' ^ 'A' ^ ',');
  // A well-known receiver sentence.
  EXPECT_EQ(NmeaChecksum("$GPGLL,5300.97914,N,00259.98174,E,125926,A"), 0x28);
}

TEST(Nmea, SentencesOfOneRecord) {
  LoggerRecord r = test::FixtureLoggerRecords()[0];
  // The packed time says 08:05:00, but milliseconds 7250 makes the sentences read 080507.250,
  // because the seconds come from milliseconds.
  r.time = Packed(2013, 5, 13, 8, 5, 0);
  r.milliseconds = 7250;
  std::string text;
  AppendNmeaRecord(text, r);
  EXPECT_EQ(text,
            "$GPGGA,080507.250,2407.4074,N,12145.9259,E,1,08,1.2,123.5,M,,M,,0000*43\r\n"
            "$GPRMC,080507.250,A,2407.4074,N,12145.9259,E,19.44,123.45,130513,,,A*5D\r\n");
}

TEST(Csv, RowOfOneRecord) {
  LoggerRecord r = test::FixtureLoggerRecords()[0];
  r.time = Packed(2013, 5, 13, 8, 5, 0);
  r.milliseconds = 7250;
  std::string text;
  // Index 0 prints as row number 1.
  AppendCsvRow(text, 0, r);
  EXPECT_EQ(text,
            "1,2013-05-13,08:05:07.250,24.1234567,121.7654321,123.5,36.00,123.45,1.2,8,"
            "0x00000005\r\n");
}

}  // namespace
}  // namespace kv
