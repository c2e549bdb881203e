// The backup file on its own: what is written comes back whole, and every way a file can be
// wrong is refused with the part named.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "backup/backup_archive.h"
#include "backup/backup_manifest.h"
#include "backup/sha256.h"
#include "backup/unit_backup.h"
#include "backup_fixture.h"

namespace kv {
namespace {

using nlohmann::json;

// Encodes through EncodeBackup and records a failure without stopping the test, so callers go on
// with whatever the vector then holds.
std::vector<uint8_t> Encoded(const UnitBackup& backup) {
  std::vector<uint8_t> archive;
  EXPECT_TRUE(EncodeBackup(backup, &archive));
  return archive;
}

// One expectation per field, so a failed round trip names the field that changed rather than only
// saying the backups differ.
void ExpectSame(const UnitBackup& a, const UnitBackup& b) {
  EXPECT_EQ(a.taken, b.taken);
  EXPECT_EQ(a.program, b.program);
  EXPECT_EQ(a.serialNumber, b.serialNumber);
  EXPECT_EQ(a.firmwareVersion, b.firmwareVersion);
  EXPECT_EQ(a.userName, b.userName);
  EXPECT_EQ(a.settings, b.settings);
  // Compared as copies: the POI fields are packed, and a reference to one is misaligned.
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(int32_t{a.pois[i].latitude}, int32_t{b.pois[i].latitude});
    EXPECT_EQ(int32_t{a.pois[i].longitude}, int32_t{b.pois[i].longitude});
  }
  EXPECT_EQ(a.trackImage, b.trackImage);
  EXPECT_EQ(a.loggerRecordCount, b.loggerRecordCount);
  EXPECT_EQ(a.logger, b.logger);
  EXPECT_EQ(a.unrestorable, b.unrestorable);
}

// Values at the edges of what the file must carry: a name outside ASCII, timeZone -24 (the lowest
// the unit takes back, per the held reason "outside -24 to 26"), and POI 4 at
// -900000000,-1800000000. In the 1e-7 degree units seen in the POI reason, that is -90,-180: a
// corner of the globe, not off it.
TEST(BackupCodecTest, WhatIsWrittenIsReadBack) {
  UnitBackup backup = test::DemoBackup();
  backup.userName = "小明";
  backup.settings.timeZone = -24;
  backup.pois[3] = PoiEntry{-900000000, -1800000000};
  const auto archive = Encoded(backup);
  UnitBackup read;
  BackupProblem problem;
  ASSERT_TRUE(DecodeBackup(archive.data(), archive.size(), &read, &problem)) << problem.detail;
  ExpectSame(read, backup);
}

// The firmware text is the unit's bytes as they came; the manifest is UTF-8 all the same.
TEST(BackupCodecTest, FirmwareThatIsNotUtf8IsWrittenReplaced) {
  UnitBackup backup = test::DemoBackup();
  // 0xFF is not valid UTF-8, so the round trip is not exact here: the byte comes back as U+FFFD,
  // whose UTF-8 form is EF BF BD.
  backup.firmwareVersion = "V1.0\xFF";
  const auto archive = Encoded(backup);
  UnitBackup read;
  BackupProblem problem;
  ASSERT_TRUE(DecodeBackup(archive.data(), archive.size(), &read, &problem)) << problem.detail;
  EXPECT_EQ(read.firmwareVersion, "V1.0\xEF\xBF\xBD");
}

// A record count of 0 with no logger bytes must still decode: logger.bin is kept as an entry of
// zero length, not treated as missing.
TEST(BackupCodecTest, AnEmptyLoggerIsAPartOfNoBytes) {
  UnitBackup backup = test::DemoBackup();
  backup.loggerRecordCount = 0;
  backup.logger.clear();
  const auto archive = Encoded(backup);
  UnitBackup read;
  BackupProblem problem;
  ASSERT_TRUE(DecodeBackup(archive.data(), archive.size(), &read, &problem)) << problem.detail;
  EXPECT_TRUE(read.logger.empty());
}

// The file is an ordinary tar.gz: tar lists the manifest first and the raw parts after it.
TEST(BackupCodecTest, TarListsTheParts) {
  const auto archive = Encoded(test::DemoBackup());
  // The archive goes to a file so the system's tar can read it as any user's tar.gz would be read.
  const auto path = std::filesystem::temp_directory_path() / "kvtest-backup-list.tar.gz";
  // The stream is a temporary, so it is written and closed at the end of this statement, before
  // tar opens the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(archive.data()),
             static_cast<std::streamsize>(archive.size()));
  FILE* pipe = popen(("tar -tzf " + path.string()).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string listing;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) listing.append(buffer, n);
  // pclose gives tar's exit status; 0 means tar read the whole gzip stream and tar listing without
  // complaint.
  EXPECT_EQ(pclose(pipe), 0);
  std::filesystem::remove(path);
  // The order is checked too: the manifest first, then the two active tracks, the two planned
  // tracks and the logger.
  EXPECT_EQ(listing,
            "manifest.json\nactiveTrack1.bin\nactiveTrack2.bin\nplanTrack1.bin\nplanTrack2.bin\n"
            "logger.bin\n");
}

TEST(BackupCodecTest, FileNameCarriesSerialAndDate) {
  // The serial is padded to nine digits, 12345 becoming 000012345, and the taken time becomes
  // eight date digits.
  EXPECT_EQ(BackupFileName(12345, 1797240600), "kv70-000012345-20261214.tar.gz");
}

// A backup taken apart into its entries and manifest, to be spoiled and packed again.
struct Opened {
  std::vector<ArchiveEntry> entries;
  json manifest;

  // Looks entries up by name. On a miss it records a failure and returns the first entry's data so
  // the caller still has a reference; front() needs at least one entry.
  std::vector<uint8_t>& Data(const std::string& name) {
    for (auto& entry : entries) {
      if (entry.name == name) return entry.data;
    }
    ADD_FAILURE() << "no entry " << name;
    return entries.front().data;
  }
  // Lists the parts' sizes and hashes as they now are, so that only the spoiled value is wrong.
  void Rehash() {
    // Each listed part is looked up by its name, so a part left in the manifest without an entry
    // trips Data's failure.
    for (auto& part : manifest["parts"]) {
      const auto& data = Data(part["name"]);
      part["size"] = data.size();
      part["sha256"] = Sha256Hex(data.data(), data.size());
    }
  }
  std::vector<uint8_t> Packed() {
    // The manifest is written back into its own entry before packing, so edits to `manifest` reach
    // the file; edits made straight to that entry are overwritten here.
    const std::string text = manifest.dump();
    Data(kManifestName).assign(text.begin(), text.end());
    std::vector<uint8_t> archive;
    EXPECT_TRUE(PackArchive(entries, 0, &archive));
    return archive;
  }
};

// Decodes nothing: it only unpacks, so a test can spoil the raw entries and manifest. The callback
// answers 1 << 23, that is 8388608, for every entry name.
Opened Open(const UnitBackup& backup) {
  Opened opened;
  const auto archive = Encoded(backup);
  UnpackProblem problem;
  EXPECT_TRUE(UnpackArchive(
      archive.data(), archive.size(), [](const std::string&) { return size_t{1} << 23; },
      &opened.entries, &problem));
  const auto& text = opened.Data(kManifestName);
  // json::parse throws on text that is not JSON; here the text is what the encoder just wrote.
  opened.manifest = json::parse(std::string(text.begin(), text.end()));
  return opened;
}

// The count goes at trailer offset + 2 and the trailer checksum at + 31 is recomputed, so the
// point count is the only thing wrong with the block.
void SetPlanPoints(std::vector<uint8_t>& block, uint16_t count) {
  WriteU16(block.data() + kTrailerOffset + 2, count);
  block[kTrailerOffset + 31] = TrailerChecksum(block.data() + kTrailerOffset);
}

struct BadCase {
  const char* legend;
  std::function<std::vector<uint8_t>()> file;
  BackupFault fault;
  std::string part;
};

// rehash defaults to true; pass false to keep the manifest's old sizes and hashes, so the size or
// hash check is the one that fires.
std::vector<uint8_t> Spoiled(const std::function<void(Opened&)>& spoil, bool rehash = true) {
  Opened opened = Open(test::DemoBackup());
  spoil(opened);
  if (rehash) opened.Rehash();
  return opened.Packed();
}

// The cut is in the gzip stream, so the part named is the one whose bytes the cut lands in. With
// the demo backup, 0.9 lands in logger.bin and 0.3 in activeTrack2.bin; for a 1000-byte archive,
// 0.9 keeps 900 bytes.
std::vector<uint8_t> Truncated(double fraction) {
  auto archive = Encoded(test::DemoBackup());
  archive.resize(static_cast<size_t>(archive.size() * fraction));
  return archive;
}

class BackupRefusalTest : public ::testing::TestWithParam<BadCase> {};

// Decoding must fail and name the expected fault and part, and DescribeProblem must give some text
// for it.
TEST_P(BackupRefusalTest, NamesThePart) {
  const auto& c = GetParam();
  const auto file = c.file();
  UnitBackup read;
  BackupProblem problem;
  ASSERT_FALSE(DecodeBackup(file.data(), file.size(), &read, &problem));
  EXPECT_EQ(problem.fault, c.fault) << problem.part << ": " << problem.detail;
  EXPECT_EQ(problem.part, c.part) << problem.detail;
  EXPECT_FALSE(DescribeProblem(problem).empty());
}

// A value too big for the unit's field is a fault of the file (a 9-character name, longitude
// 4000000000 above int32's 2147483647, timeZone 200). A value that fits but that the unit refuses
// is only held (see UnrestorableValueTest).
INSTANTIATE_TEST_SUITE_P(
    Cases, BackupRefusalTest,
    ::testing::Values(
        BadCase{"Empty", [] { return std::vector<uint8_t>{}; }, BackupFault::Unreadable,
                "backup file"},
        BadCase{"NotAnArchive", [] { return std::vector<uint8_t>(600, 'x'); },
                BackupFault::Unreadable, "backup file"},
        BadCase{"CutInTheLogger", [] { return Truncated(0.9); }, BackupFault::Unreadable,
                "logger.bin"},
        BadCase{"CutInTheTracks", [] { return Truncated(0.3); }, BackupFault::Unreadable,
                "activeTrack2.bin"},
        BadCase{"LastByteMissing",
                [] {
                  auto archive = Encoded(test::DemoBackup());
                  // Losing only the final byte is reported against the whole file, not against a
                  // part.
                  archive.pop_back();
                  return archive;
                },
                BackupFault::Unreadable, "backup file"},
        BadCase{"NoManifest",
                [] {
                  Opened opened = Open(test::DemoBackup());
                  // The manifest is the first entry, as TarListsTheParts shows, so erasing begin()
                  // removes it.
                  opened.entries.erase(opened.entries.begin());
                  std::vector<uint8_t> archive;
                  // Packed directly: Packed() would look up the manifest entry that is now gone.
                  PackArchive(opened.entries, 0, &archive);
                  return archive;
                },
                BackupFault::MissingPart, "manifest.json"},
        BadCase{"ManifestNotJson",
                [] {
                  Opened opened = Open(test::DemoBackup());
                  // An unterminated JSON object. Packed() would overwrite it with manifest.dump(),
                  // so the entries are packed directly.
                  opened.Data(kManifestName) = {'{', '"'};
                  std::vector<uint8_t> archive;
                  PackArchive(opened.entries, 0, &archive);
                  return archive;
                },
                BackupFault::DamagedPart, "manifest.json"},
        BadCase{"NewerVersion",
                [] { return Spoiled([](Opened& o) { o.manifest["version"] = 2; }); },
                BackupFault::UnknownVersion, "manifest.json"},
        BadCase{"OtherFormat",
                [] { return Spoiled([](Opened& o) { o.manifest["format"] = "other"; }); },
                BackupFault::UnknownVersion, "manifest.json"},
        BadCase{"LoggerByteChanged",
                [] { return Spoiled([](Opened& o) { o.Data("logger.bin")[100] ^= 1; }, false); },
                BackupFault::DamagedPart, "logger.bin"},
        BadCase{
            "SizeDiffersFromManifest",
            [] { return Spoiled([](Opened& o) { o.Data("activeTrack1.bin").pop_back(); }, false); },
            BackupFault::DamagedPart, "activeTrack1.bin"},
        BadCase{"TrackAreaShort",
                [] { return Spoiled([](Opened& o) { o.Data("activeTrack1.bin").pop_back(); }); },
                BackupFault::DamagedPart, "activeTrack1.bin"},
        BadCase{"LoggerNotWholeRecords",
                [] { return Spoiled([](Opened& o) { o.Data("logger.bin").pop_back(); }); },
                BackupFault::DamagedPart, "logger.bin"},
        BadCase{"MissingLogger",
                [] {
                  return Spoiled([](Opened& o) {
                    // Rehash runs after the spoil and looks up every listed part, so the logger
                    // has to leave both the entries and the manifest's parts.
                    o.entries.pop_back();
                    o.manifest["parts"].erase(4);
                  });
                },
                BackupFault::MissingPart, "logger.bin"},
        BadCase{"UnlistedEntry",
                [] {
                  return Spoiled(
                      [](Opened& o) {
                        // Rehash is skipped; it only walks listed parts and would not touch this
                        // entry anyway.
                        o.entries.push_back({"notes.txt", {'h', 'i'}});
                      },
                      false);
                },
                BackupFault::UnexpectedPart, "notes.txt"},
        BadCase{"TimeZoneBeyondItsByte",
                [] { return Spoiled([](Opened& o) { o.manifest["settings"]["timeZone"] = 200; }); },
                BackupFault::OutOfRange, "settings"},
        BadCase{"PoiBeyondItsField",
                [] {
                  // 4000000000 does not fit the 32-bit field. Compare PoiOffTheGlobe's 1800000001,
                  // which fits and is only held.
                  return Spoiled(
                      [](Opened& o) { o.manifest["pois"][2]["longitude"] = 4000000000; });
                },
                BackupFault::OutOfRange, "poi 3"},
        BadCase{
            "NameTooLong",
            [] { return Spoiled([](Opened& o) { o.manifest["unit"]["userName"] = "Annabelle"; }); },
            BackupFault::OutOfRange, "user name"},
        BadCase{"SettingMissing",
                [] { return Spoiled([](Opened& o) { o.manifest["settings"].erase("language"); }); },
                BackupFault::DamagedPart, "manifest.json"},
        BadCase{
            "TakenNotATime",
            [] { return Spoiled([](Opened& o) { o.manifest["taken"] = "2026-02-31T00:00:00Z"; }); },
            BackupFault::DamagedPart, "manifest.json"}),
    [](const auto& info) { return std::string(info.param.legend); });

// A value the unit's field holds but the unit does not take back is no fault of the file: it
// is read as it is, noted with why, and every other value stays restorable.
struct HeldCase {
  const char* legend;
  std::function<void(Opened&)> spoil;
  BackupValue value;
  std::string reason;
};

class UnrestorableValueTest : public ::testing::TestWithParam<HeldCase> {};

// The file is rehashed, so the one spoiled value is the only thing wrong. Decoding must succeed,
// and unrestorable must hold exactly that value with its reason.
TEST_P(UnrestorableValueTest, IsReadAndNoted) {
  const auto& c = GetParam();
  const auto file = Spoiled(c.spoil);
  UnitBackup read;
  BackupProblem problem;
  ASSERT_TRUE(DecodeBackup(file.data(), file.size(), &read, &problem)) << DescribeProblem(problem);
  EXPECT_EQ(read.unrestorable, (std::map<BackupValue, std::string>{{c.value, c.reason}}));
}

// One reason covers both the checksum and an off-globe point, so the message does not say which of
// the two failed.
const char* const kTrackFails =
    "its trailer checksum does not match, or a point lies off the globe";

// Index 2 of the manifest's pois is reported as Poi3. 1800000001 shows as 180.0000001, the 1e-7
// degree units. An 8-character name fits the field but is held, while the 9-character one in the
// refusal cases is out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnrestorableValueTest,
    ::testing::Values(
        HeldCase{"LanguageTen", [](Opened& o) { o.manifest["settings"]["language"] = 10; },
                 BackupValue::Language, "10 is outside 0 to 9"},
        HeldCase{"TimeZoneOutOfRange", [](Opened& o) { o.manifest["settings"]["timeZone"] = 27; },
                 BackupValue::TimeZone, "27 is outside -24 to 26"},
        HeldCase{"DistanceUnitTwo", [](Opened& o) { o.manifest["settings"]["distanceUnit"] = 2; },
                 BackupValue::DistanceUnit, "2 is outside 0 to 1"},
        HeldCase{"PoiOffTheGlobe",
                 [](Opened& o) { o.manifest["pois"][2]["longitude"] = 1800000001; },
                 BackupValue::Poi3, "0.0000000,180.0000001 lies off the globe"},
        HeldCase{"NameFillsItsField",
                 [](Opened& o) { o.manifest["unit"]["userName"] = "ABCDEFGH"; },
                 BackupValue::UserName, "\"ABCDEFGH\" is longer than 7 characters"},
        HeldCase{"NameWithEscape", [](Opened& o) { o.manifest["unit"]["userName"] = "A\x1b[2J"; },
                 BackupValue::UserName, "\"A\\x1B[2J\" holds control characters"},
        HeldCase{"PlanTrailerChecksum",
                 [](Opened& o) { o.Data("planTrack1.bin")[kTrailerOffset + 31] ^= 1; },
                 BackupValue::PlanTrack1, kTrackFails},
        HeldCase{"PlanTooManyPoints",
                 [](Opened& o) { SetPlanPoints(o.Data("planTrack1.bin"), 1001); },
                 BackupValue::PlanTrack1, "more than 1000 points"},
        HeldCase{
            "PlanPointOffTheGlobe",
            [](Opened& o) { WriteU32(o.Data("planTrack1.bin").data() + 16 * 3 + 4, 910000000); },
            BackupValue::PlanTrack1, kTrackFails}),
    [](const auto& info) { return std::string(info.param.legend); });

}  // namespace
}  // namespace kv
