// kvctl backup and restore as the user runs them against the simulated unit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "backup/unit_backup.h"
#include "backup_fixture.h"
#include "protocol/sim_fixture.h"
#include "support/kvctl_run.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using test::Result;
using test::RunKvctl;

// Each test gets its own simulated unit and its own temporary folder.
class KvctlBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim_.Start());
    // A 25-point plan in the second planned-track area, so a backup has a non-empty planned track
    // for ChangeUnit's 40-point one to replace.
    sim_.WriteFlash(kPlanTrackAddress + kTrackAreaSize, test::PlannedBlock(25));
    char pattern[] = "/tmp/kvtest-backup-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    file_ = dir_ + "/unit.tar.gz";
  }
  // Removes the folder along with anything a test left in it, .old copies included.
  void TearDown() override {
    sim_.Stop();
    fs::remove_all(dir_);
  }
  // Appends --port so every run talks to this test's simulated unit.
  Result Kvctl(std::vector<std::string> args) {
    args.insert(args.end(), {"--port", sim_.PortPath()});
    return RunKvctl(args);
  }
  // Takes a backup of the unit with kvctl and reads it back. Returns once the unit has
  // received the disconnect, so that it is not counted among the next command's requests.
  UnitBackup BackUp() {
    Result r = Kvctl({"backup", file_});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Backup saved: " + file_ + "\n");
    EXPECT_TRUE(testing::LastRequestArrives(sim_, PID_DISCONNECT));
    UnitBackup backup;
    BackupProblem problem;
    EXPECT_TRUE(ReadBackupFile(file_, &backup, &problem)) << DescribeProblem(problem);
    return backup;
  }
  // trunc replaces the file's whole content, so bytes from an earlier case cannot linger.
  void WriteFile(const std::vector<uint8_t>& bytes) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> FileBytes() {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  sim::Kv70Sim sim_{[] {
    sim::SimOptions options;
    options.answerReady = true;
    return options;
  }()};
  std::string dir_;
  std::string file_;
};

// The first restore must show the name change Bob -> USER and end in success. The second must find
// nothing to change; WriteCount counts only requests that change the unit, so reads made while
// connecting are allowed.
TEST_F(KvctlBackupTest, RestoreBringsTheUnitBack) {
  const UnitBackup backup = BackUp();
  // The backup's track image is the first kTrackImageSize bytes of the unit's flash.
  EXPECT_EQ(backup.trackImage, sim_.ReadFlash(0, kTrackImageSize));
  test::ChangeUnit(sim_);
  // Clears the backup's requests so the checks count only the restore's.
  sim_.ClearRequests();
  Result r = Kvctl({"restore", file_});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.out.starts_with("These changes will be written to the KV-70:\n  User name: Bob -> USER\n"))
      << r.out;
  EXPECT_TRUE(r.out.ends_with("\nSuccessfully restored.\n")) << r.out;
  test::ExpectUnitHolds(sim_, backup);

  // Run again, the unit already holds the backup.
  sim_.ClearRequests();
  r = Kvctl({"restore", file_});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "The KV-70 already holds what the backup holds; nothing was written.\n");
  EXPECT_EQ(test::WriteCount(sim_), 0u);
}

TEST_F(KvctlBackupTest, DryRunWritesNothing) {
  BackUp();
  test::ChangeUnit(sim_);
  sim_.ClearRequests();
  // --dry-run prints the same preview as a real restore but must send no write.
  Result r = Kvctl({"restore", file_, "--dry-run"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.starts_with("These changes will be written to the KV-70:\n")) << r.out;
  EXPECT_EQ(test::WriteCount(sim_), 0u);
}

struct OnlyCase {
  const char* legend;
  std::string only;
  std::function<void(sim::Kv70Sim&, const UnitBackup&)> check;
};

class KvctlRestoreOnlyTest : public KvctlBackupTest,
                             public ::testing::WithParamInterface<OnlyCase> {};

// ChangeUnit alters every part. Each case then checks that the chosen parts match the backup and
// the others keep ChangeUnit's values.
TEST_P(KvctlRestoreOnlyTest, WritesOnlyTheChosenParts) {
  const UnitBackup backup = BackUp();
  test::ChangeUnit(sim_);
  Result r = Kvctl({"restore", file_, "--only", GetParam().only});
  EXPECT_EQ(r.status, 0) << r.err;
  GetParam().check(sim_, backup);
}

void ExpectSettings(sim::Kv70Sim& sim, const UnitBackup& backup, bool restored) {
  // With restored false, the settings must differ from the backup's, which holds because
  // ChangeUnit sets other values.
  EXPECT_EQ(sim.Settings() == backup.settings, restored);
}
void ExpectName(sim::Kv70Sim& sim, const UnitBackup& backup, bool restored) {
  // "Bob" is the name ChangeUnit gives the unit.
  EXPECT_EQ(test::UnitName(sim), restored ? backup.userName : "Bob");
}
void ExpectPois(sim::Kv70Sim& sim, bool restored) {
  // Only POI 3 is checked: ChangeUnit puts its latitude at -338688000, and the backup's is 0.
  EXPECT_EQ(sim.Poi(2).latitude, restored ? 0 : -338688000);
}
void ExpectPlans(sim::Kv70Sim& sim, const UnitBackup& backup, bool restored) {
  // Both planned-track areas, from kPlanTrackAddress to the end of the track image.
  const auto plans = sim.ReadFlash(kPlanTrackAddress, 2 * kTrackAreaSize);
  EXPECT_EQ(plans == std::vector<uint8_t>(backup.trackImage.begin() + kPlanTrackAddress,
                                          backup.trackImage.end()),
            restored);
}

INSTANTIATE_TEST_SUITE_P(Parts, KvctlRestoreOnlyTest,
                         ::testing::Values(OnlyCase{"Settings", "settings",
                                                    [](sim::Kv70Sim& sim, const UnitBackup& b) {
                                                      ExpectSettings(sim, b, true);
                                                      ExpectName(sim, b, false);
                                                      ExpectPois(sim, false);
                                                      ExpectPlans(sim, b, false);
                                                    }},
                                           OnlyCase{"Name", "name",
                                                    [](sim::Kv70Sim& sim, const UnitBackup& b) {
                                                      ExpectSettings(sim, b, false);
                                                      ExpectName(sim, b, true);
                                                    }},
                                           OnlyCase{"PoisAndPlans", "pois,plans",
                                                    [](sim::Kv70Sim& sim, const UnitBackup& b) {
                                                      ExpectSettings(sim, b, false);
                                                      ExpectName(sim, b, false);
                                                      ExpectPois(sim, true);
                                                      ExpectPlans(sim, b, true);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.legend); });

// The unit's serial changes to 777 after the backup. The restore must refuse with status 1, show
// both serials padded to nine digits, and write nothing; --force then restores the whole backup.
TEST_F(KvctlBackupTest, AnotherUnitsBackupNeedsForce) {
  const UnitBackup backup = BackUp();
  test::ChangeUnit(sim_);
  DeviceInfo info = sim_.Info();
  info.serialNumber = 777;
  sim_.SetInfo(info);
  sim_.ClearRequests();
  Result r = Kvctl({"restore", file_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "This backup was taken from another KV-70: SNO: 000012345\n"
            "The connected unit is SNO: 000000777; nothing was written. Use --force to restore it "
            "anyway.\n");
  EXPECT_EQ(test::WriteCount(sim_), 0u);

  r = Kvctl({"restore", file_, "--force"});
  EXPECT_EQ(r.status, 0) << r.err;
  test::ExpectUnitHolds(sim_, backup);
}

// A file that fails its checks is refused before the unit is even asked.
TEST_F(KvctlBackupTest, DamagedFilesAreRefusedBeforeConnecting) {
  BackUp();
  // The bytes of a good backup, to cut down in the Truncated case.
  const auto good = FileBytes();
  struct Case {
    const char* legend;
    std::function<std::vector<uint8_t>()> bytes;
    std::string err;
  };
  const std::vector<Case> cases = {
      {"Truncated",
       [&] { return std::vector<uint8_t>(good.begin(), good.begin() + good.size() * 9 / 10); },
       "The backup file cannot be read: logger.bin\n"},
      {"NotABackup", [] { return std::vector<uint8_t>(300, 'x'); },
       "The backup file cannot be read: backup file\n"},
  };
  // ChangeUnit gives a restore something to write, so "no requests" shows the file was refused,
  // not that nothing differed.
  test::ChangeUnit(sim_);
  for (const auto& c : cases) {
    WriteFile(c.bytes());
    sim_.ClearRequests();
    Result r = Kvctl({"restore", file_});
    EXPECT_EQ(r.status, 1) << c.legend;
    EXPECT_TRUE(r.err.starts_with(c.err)) << c.legend << ": " << r.err;
    // No request of any kind: the file is checked before connecting.
    EXPECT_TRUE(sim_.Requests().empty()) << c.legend;
  }
}

TEST_F(KvctlBackupTest, MissingFileIsRefused) {
  Result r = Kvctl({"restore", dir_ + "/none.tar.gz"});
  EXPECT_EQ(r.status, 1);
  // The message gives the path, then the system's text for the error.
  EXPECT_EQ(r.err, "The backup file cannot be read: " + dir_ +
                       "/none.tar.gz\nNo such file or directory\n");
  EXPECT_TRUE(sim_.Requests().empty());
}

TEST_F(KvctlBackupTest, RestoreOfAFifoIsRefusedAtOnce) {
  const std::string fifo = dir_ + "/unit.tar.gz";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading waits for a writer, so it has to be refused before any open for
  // reading.
  Result r = Kvctl({"restore", fifo});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "The backup file cannot be read: " + fifo + "\nnot a regular file\n");
  EXPECT_TRUE(sim_.Requests().empty());
}

TEST_F(KvctlBackupTest, BackupIntoAMissingFolderAsksNothing) {
  Result r = Kvctl({"backup", dir_ + "/no/unit.tar.gz"});
  EXPECT_EQ(r.status, 1);
  // Fails with no request sent, so the target folder is checked before connecting.
  EXPECT_EQ(r.err, "Failed to save\n" + dir_ + "/no/unit.tar.gz: No such file or directory\n");
  EXPECT_TRUE(sim_.Requests().empty());
}

// A unit that did not report its settings at connect is neither backed up nor restored: the
// values in hand would be the program's, not the unit's.
TEST_F(KvctlBackupTest, UnitThatDidNotReportIsRefused) {
  BackUp();
  fs::remove(file_ + ".old");
  // The good backup is moved aside, after removing any older copy, so the failed backup cannot be
  // mistaken for it.
  fs::rename(file_, file_ + ".old");
  sim::Fault silent;
  silent.requestId = PID_GET_SETTINGS;
  silent.count = 0;
  sim_.AddFault(silent);
  Result r = Kvctl({"backup", file_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "KV-70 did not report everything that was asked for.\nFailed to back up.\n");
  // A failed backup leaves no file behind.
  EXPECT_FALSE(fs::exists(file_));

  test::ChangeUnit(sim_);
  sim_.ClearRequests();
  // The old, good file is refused too, since the unit still does not report its settings.
  r = Kvctl({"restore", file_ + ".old"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "KV-70 did not report everything that was asked for.\n");
  EXPECT_EQ(test::WriteCount(sim_), 0u);
}

// A unit holding what it cannot be given back: the backup is saved and says what a restore
// will leave out; every restore, of the whole or of a part, writes all the rest.
struct HeldUnitCase {
  const char* legend;
  std::function<void(sim::Kv70Sim&)> present;
  std::string heldLine;
  std::function<void(sim::Kv70Sim&, const UnitBackup&)> unitAfterRestore;
};

// Packs UTF-16 code units two bytes each, low byte first: u'A' (0x41) becomes 41 00. Units that
// don't fit whole are dropped, and the rest of the field stays zero.
UserNameField NameBytes(const std::u16string& units) {
  UserNameField field{};
  for (size_t i = 0; i < units.size() && 2 * i + 1 < field.size(); ++i) {
    field[2 * i] = static_cast<uint8_t>(units[i]);
    field[2 * i + 1] = static_cast<uint8_t>(units[i] >> 8);
  }
  return field;
}

void SetName(sim::Kv70Sim& sim, const std::u16string& units) {
  DeviceInfo info = sim.Info();
  info.userName = NameBytes(units);
  sim.SetInfo(info);
}

class KvctlHeldValueTest : public KvctlBackupTest,
                           public ::testing::WithParamInterface<HeldUnitCase> {};

// Makes the unit hold one value it cannot take back, then checks three things: the backup names it
// without raw escape bytes, a restore of another part still works, and a full restore names it
// again and writes all the rest.
TEST_P(KvctlHeldValueTest, BackupSaysWhatARestoreLeavesOut) {
  const auto& c = GetParam();
  c.present(sim_);
  Result r = Kvctl({"backup", file_});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Backup saved: " + file_ +
                       "\nThe KV-70 cannot take these back; a restore leaves them as they are:\n" +
                       c.heldLine + "\n");
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  UnitBackup backup;
  BackupProblem problem;
  ASSERT_TRUE(ReadBackupFile(file_, &backup, &problem)) << DescribeProblem(problem);

  test::ChangeUnit(sim_);
  // POIs are not the held value, so this partial restore must succeed and write them.
  r = Kvctl({"restore", file_, "--only", "pois"});
  EXPECT_EQ(r.status, 0) << r.err;
  ExpectPois(sim_, true);

  sim_.ClearRequests();
  r = Kvctl({"restore", file_});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nThe KV-70 cannot take these back; a restore leaves them as they are:\n" +
                       c.heldLine + "\n"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(r.out.ends_with("\nSuccessfully restored.\n")) << r.out;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  c.unitAfterRestore(sim_, backup);
}

void ExpectAllBut(sim::Kv70Sim& sim, const UnitBackup& backup, BackupValue held) {
  DeviceSettings settings = backup.settings;
  // ChangeUnit's settings start with language 3. A held language stays there, while every other
  // setting comes back.
  if (held == BackupValue::Language) settings.language = 3;  // as ChangeUnit left it
  EXPECT_EQ(sim.Settings(), settings);
  EXPECT_EQ(test::UnitName(sim), held == BackupValue::UserName ? "Bob" : backup.userName);
  ExpectPois(sim, true);
  // A held Plan Track 2 leaves both areas unlike the backup's, so the comparison must come out
  // false.
  ExpectPlans(sim, backup, held != BackupValue::PlanTrack2);
}

INSTANTIATE_TEST_SUITE_P(
    Units, KvctlHeldValueTest,
    ::testing::Values(
        HeldUnitCase{"LanguageTen",
                     [](sim::Kv70Sim& sim) {
                       DeviceSettings settings = sim.Settings();
                       settings.language = 10;
                       sim.SetSettings(settings);
                     },
                     "  Language: 10 is outside 0 to 9",
                     [](sim::Kv70Sim& sim, const UnitBackup& b) {
                       ExpectAllBut(sim, b, BackupValue::Language);
                     }},
        HeldUnitCase{"NameFillsItsField", [](sim::Kv70Sim& sim) { SetName(sim, u"ABCDEFGH"); },
                     "  User name: \"ABCDEFGH\" is longer than 7 characters",
                     [](sim::Kv70Sim& sim, const UnitBackup& b) {
                       ExpectAllBut(sim, b, BackupValue::UserName);
                     }},
        HeldUnitCase{"NameWithEscape", [](sim::Kv70Sim& sim) { SetName(sim, u"A\x1b[2J"); },
                     "  User name: \"A\\x1B[2J\" holds control characters",
                     [](sim::Kv70Sim& sim, const UnitBackup& b) {
                       ExpectAllBut(sim, b, BackupValue::UserName);
                     }},
        HeldUnitCase{"PlanTrackDamaged",
                     [](sim::Kv70Sim& sim) {
                       auto block = test::PlannedBlock(25);
                       // Flipping a bit of the trailer checksum makes Plan Track 2 one the unit
                       // cannot take back.
                       block[kTrailerOffset + 31] ^= 1;
                       sim.WriteFlash(kPlanTrackAddress + kTrackAreaSize, block);
                     },
                     "  Plan Track 2: its trailer checksum does not match, or a point lies off "
                     "the globe",
                     [](sim::Kv70Sim& sim, const UnitBackup& b) {
                       ExpectAllBut(sim, b, BackupValue::PlanTrack2);
                       // The unit keeps the track it had, ChangeUnit's.
                       EXPECT_EQ(sim.ReadFlash(kPlanTrackAddress + kTrackAreaSize, kTrackAreaSize),
                                 test::PlannedBlock(40, 5000));
                     }}),
    [](const auto& info) { return std::string(info.param.legend); });

// Text from a backup file or the unit reaches neither the terminal nor the unit with its
// control characters: a name holding them is shown as \xNN and never written.
TEST_F(KvctlBackupTest, NamesWithControlCharactersAreShownEscaped) {
  struct Case {
    const char* legend;
    std::string backupName;
    std::u16string unitName;
    std::string line;
    bool nameWritten;
  };
  // Three cases: an OSC sequence ended by BEL in the backup, the C1 CSI byte 0x9B (UTF-8 C2 9B) in
  // the backup, and an ESC sequence in the unit's own name. The unit's name is only shown escaped;
  // the backup's clean USER still replaces it.
  const std::vector<Case> cases = {
      {"BackupsName", "\x1b]0;x\x07", u"Bob",
       "\n  User name: \"\\x1B]0;x\\x07\" holds control characters\n", false},
      {"BackupsNameC1",
       "A\xC2\x9B"
       "2J",
       u"Bob", "\n  User name: \"A\\xC2\\x9B2J\" holds control characters\n", false},
      {"UnitsName", "USER", u"A\x1b[2J", "\n  User name: A\\x1B[2J -> USER\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.legend);
    UnitBackup backup = test::DemoBackup();
    backup.userName = c.backupName;
    // The time zone gives the restore a write besides the name, so it succeeds even when the name
    // is held back.
    backup.settings.timeZone = 4;  // something to write besides
    std::vector<uint8_t> archive;
    ASSERT_TRUE(EncodeBackup(backup, &archive));
    WriteFile(archive);
    SetName(sim_, c.unitName);
    sim_.ClearRequests();
    Result r = Kvctl({"restore", file_});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << r.out;
    // Neither raw ESC nor BEL, nor the raw C1 byte below, may reach the output.
    EXPECT_EQ(r.out.find_first_of("\x1b\x07"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\xC2\x9B"), std::string::npos) << r.out;
    EXPECT_EQ(sim_.Settings().timeZone, 4);
    // The name counts as written when any PID_SET_USER_NAME request was sent.
    const bool written = std::ranges::count(test::WriteIds(sim_), PID_SET_USER_NAME) > 0;
    EXPECT_EQ(written, c.nameWritten);
  }
}

TEST_F(KvctlBackupTest, UnknownPartIsAUsageError) {
  Result r = Kvctl({"restore", file_, "--only", "settings,logger"});
  // Status 2 marks a usage error; the failures above exit with 1.
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.starts_with("kvctl: --only takes")) << r.err;
}

}  // namespace
}  // namespace kv
