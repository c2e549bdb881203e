// kvctl against a unit that leaves replies out, holds odd text, claims an impossible logger or
// goes away: it never shows a value the unit did not give, never saves one it did not report,
// never passes the unit's text raw to the terminal, and says when the unit is gone.
#include <expat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "protocol/sim_fixture.h"
#include "support/kvctl_run.h"

namespace kv {
namespace {

using test::RunKvctl;
using testing::Drop;
using testing::SimSession;

// A name field of UTF-16 code units, zero-filled.
UserNameField NameOf(std::initializer_list<uint16_t> units) {
  UserNameField field{};
  size_t i = 0;
  for (uint16_t unit : units) {
    field[i++] = static_cast<uint8_t>(unit);
    field[i++] = static_cast<uint8_t>(unit >> 8);
  }
  return field;
}

TEST(KvctlTrustTest, InfoShowsWhatWasNotReportedAndFails) {
  SimSession s;
  s.sim.AddFault(Drop(PID_DEVICE_CMD, 1, 1));
  s.sim.AddFault(Drop(PID_GET_SETTINGS, 1, 1));
  auto r = RunKvctl({"info", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "user: not reported\n"
            "serial: not reported\n"
            "firmware: V1.00\n"
            "language: not reported\n"
            "timezone: not reported\n"
            "unit: not reported\n"
            "log-interval: not reported\n"
            "log-min-speed: not reported\n"
            "logger-records: not reported\n"
            "poi 1: 25.0330000,121.5654000\n"
            "poi 2: empty\n"
            "poi 3: empty\n"
            "poi 4: empty\n");
  EXPECT_EQ(r.err, "KV-70 did not report everything that was asked for.\n");
}

// A unit whose settings reply is missed at connect: the values it did not report are asked for
// again, never made up; when it still does not answer, nothing is sent.
TEST(KvctlTrustTest, SettingsAreAskedForAgainWhenTheConnectMissedThem) {
  SimSession s;
  s.sim.AddFault(Drop(PID_GET_SETTINGS, 1, 1));
  auto r = RunKvctl({"settings", "--language", "3", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Successfully saved\n");
  EXPECT_EQ(s.sim.Settings(), (DeviceSettings{3, 16, 0, 5, 3}));
}

TEST(KvctlTrustTest, SettingsNeverReportedAreNotSaved) {
  SimSession s;
  s.sim.AddFault(Drop(PID_GET_SETTINGS, 1, 0));
  auto r = RunKvctl({"settings", "--language", "3", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "KV-70 did not report its settings. Nothing was saved.\n");
  EXPECT_TRUE(s.RequestsWithId(PID_SET_SETTINGS).empty());
  EXPECT_EQ(s.sim.Settings(), (DeviceSettings{0, 16, 0, 5, 3}));
}

// All five given: nothing unreported is sent, so the save goes ahead.
TEST(KvctlTrustTest, SettingsGivenWholeAreSavedWithoutTheReport) {
  SimSession s;
  s.sim.AddFault(Drop(PID_GET_SETTINGS, 1, 0));
  auto r = RunKvctl({"settings", "--language", "3", "--timezone", "-2", "--unit", "mile",
                     "--log-interval", "1", "--log-min-speed", "2", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(s.sim.Settings(), (DeviceSettings{3, -2, 1, 1, 2}));
}

TEST(KvctlTrustTest, UnitTextIsEscapedOnTheTerminal) {
  SimSession s;
  DeviceInfo info = s.sim.Info();
  info.userName = NameOf({'A', 0x1B, '[', '2', 'J', 0x85, 'B'});  // ESC and the C1 control NEL
  s.sim.SetInfo(info);
  auto r = RunKvctl({"info", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.starts_with("user: A\\x1B[2J\\xC2\\x85B\n")) << r.out;
}

// An erased name field is a name like any other: the serial number and the logger count that
// came with it are the unit's.
TEST(KvctlTrustTest, ErasedNameFieldKeepsTheRestOfTheReport) {
  SimSession s;
  DeviceInfo info = s.sim.Info();
  info.userName.fill(0xFF);
  info.serialNumber = 777;
  s.sim.SetInfo(info);
  auto r = RunKvctl({"info", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("serial: SNO: 000000777\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("logger-records: 300\n"), std::string::npos) << r.out;
}

TEST(KvctlTrustTest, UserNameWithControlCharactersIsAUsageError) {
  SimSession s;
  for (const std::string& name :
       {std::string("A\x01"
                    "B"),
        std::string("\x1b[2J"), std::string("A\xed\xa0\x80")}) {  // the last: a lone surrogate
    auto r = RunKvctl({"settings", "--user-name", name, "--port", s.sim.PortPath()});
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_TRUE(r.err.starts_with("kvctl: --user-name must be text without control characters"))
        << r.err;
  }
  EXPECT_TRUE(s.sim.Requests().empty());
}

TEST(KvctlTrustTest, UnitGoneDuringACommandIsReported) {
  SimSession s;
  s.sim.AddFault(testing::FaultOn(sim::FaultAction::Vanish, PID_SFM_READ, 1, 1));
  char pattern[] = "/tmp/kvtest-cli-trust-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  auto r = RunKvctl({"logger", "export-csv", dir + "/out.csv", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.ends_with("KV-70 is disconnected.\n")) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir + "/out.csv"));
  std::filesystem::remove_all(dir);
}

// A unit claiming more records than its memory holds: erased flash is never exported as data.
TEST(KvctlTrustTest, ImpossibleLoggerCountExportsOnlyRecords) {
  SimSession s;
  DeviceInfo info = s.sim.Info();
  info.loggerRecordCount = 0xFFFFFFFFu;
  s.sim.SetInfo(info);
  char pattern[] = "/tmp/kvtest-cli-trust-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  auto r = RunKvctl({"logger", "export-csv", dir + "/out.csv", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.ends_with("Successfully saved\n")) << r.out;
  const std::string csv = test::Slurp(dir + "/out.csv");
  // The header and the demo unit's 300 records.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 301);
  EXPECT_EQ(csv.find("2085-"), std::string::npos);
  std::filesystem::remove_all(dir);
}

// An XML parser's verdict on a whole document: empty when it is well-formed.
std::string XmlError(const std::string& document) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  const bool ok =
      XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
  std::string error = ok ? "" : XML_ErrorString(XML_GetErrorCode(parser));
  XML_ParserFree(parser);
  return error;
}

// Whatever the unit's name field holds, every KML and GPX document is well-formed XML.
TEST(KvctlTrustTest, ExportsStayWellFormedWhateverTheNameHolds) {
  SimSession s;
  DeviceInfo info = s.sim.Info();
  // A control character, a lone high surrogate, U+FFFF, markup and a lone low surrogate.
  info.userName = NameOf({'A', 0x01, 0xD800, 0xFFFF, '&', '<', 0xDC00});
  s.sim.SetInfo(info);
  char pattern[] = "/tmp/kvtest-cli-trust-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  for (const char* group : {"active", "logger"}) {
    for (const char* format : {"kml", "gpx"}) {
      const std::string path = dir + "/" + group + "." + format;
      auto r = RunKvctl({group, std::string("export-") + format, path, "--port", s.sim.PortPath()});
      ASSERT_EQ(r.status, 0) << group << " " << format << ": " << r.err;
      const std::string document = test::Slurp(path);
      EXPECT_EQ(XmlError(document), "") << path;
      // The name survives as far as XML allows: forbidden characters become U+FFFD.
      EXPECT_NE(document.find("A\uFFFD\uFFFD\uFFFD&amp;&lt;\uFFFD"), std::string::npos) << path;
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(KvctlTrustTest, LoggerDeleteWithoutTheReportedCountIsRefused) {
  SimSession s;
  s.sim.AddFault(Drop(PID_DEVICE_CMD, 1, 1));
  auto r = RunKvctl({"logger", "delete", "--port", s.sim.PortPath()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "KV-70 did not report how many records its data logger holds.\n");
  EXPECT_EQ(s.sim.Info().loggerRecordCount, 300u);
}

}  // namespace
}  // namespace kv
