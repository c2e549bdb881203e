// Backup and restore against the simulated unit: the procedures as the program runs them.
#include "backup/restore.h"

#include <gtest/gtest.h>

#include "backup/backup_values.h"
#include "backup/unit_backup.h"
#include "backup_fixture.h"
#include "protocol/memory.h"
#include "protocol/sim_fixture.h"

namespace kv {
namespace {

using testing::SimSession;

UnitBackup TakeFrom(SimSession& s) {
  UnitBackup backup;
  EXPECT_TRUE(TakeBackup(s.state, 1797240600, s.feedback, &backup));
  return backup;
}

TEST(RestoreTest, BackupHoldsWhatTheUnitHolds) {
  SimSession s;
  s.sim.WriteFlash(kPlanTrackAddress + kTrackAreaSize, test::PlannedBlock(25));
  ASSERT_TRUE(s.ConnectQuietly());
  const UnitBackup backup = TakeFrom(s);
  EXPECT_EQ(backup.serialNumber, 12345u);
  EXPECT_EQ(backup.userName, "USER");
  EXPECT_EQ(backup.firmwareVersion, "V1.00");
  EXPECT_EQ(backup.trackImage, s.sim.ReadFlash(0, kTrackImageSize));
  EXPECT_EQ(backup.loggerRecordCount, 300u);
  EXPECT_EQ(backup.logger, s.sim.ReadFlash(kLoggerAddress, 300 * kLoggerRecordSize));
  test::ExpectUnitHolds(s.sim, backup);
  EXPECT_EQ(test::WriteCount(s.sim), 0u);
}

TEST(RestoreTest, UnitHoldsTheBackupAfterwards) {
  SimSession s;
  s.sim.WriteFlash(kPlanTrackAddress + kTrackAreaSize, test::PlannedBlock(25));
  ASSERT_TRUE(s.ConnectQuietly());
  const UnitBackup backup = TakeFrom(s);
  Disconnect(s.state);

  test::ChangeUnit(s.sim);
  const auto recorded = s.sim.ReadFlash(0, kPlanTrackAddress);
  s.state = DeviceState();  // a fresh connection sees the changed unit
  s.state.portNames = {s.sim.PortPath()};
  s.state.selectedPort = 0;
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(EnsurePlanTracks(s.state, s.feedback));
  const RestorePlan plan = PlanRestore(s.state, backup, kRestoreAll);
  EXPECT_EQ(DescribeChanges(plan),
            "These changes will be written to the KV-70:\n"
            "  User name: Bob -> USER\n"
            "  Language: 3 -> 0\n"
            "  Time zone: -10 -> 16\n"
            "  Distance unit: 1 -> 0\n"
            "  Logger interval: 2 -> 5\n"
            "  Logger minimum speed: 1 -> 3\n"
            "  POI 1: empty -> 25.0330000,121.5654000\n"
            "  POI 3: -33.8688000,151.2093000 -> empty\n"
            "  Plan Track 1: empty -> 60 points\n"
            "  Plan Track 2: 40 points -> 25 points");
  ASSERT_TRUE(RestoreUnit(s.state, backup, plan, s.feedback));
  EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully restored."});
  test::ExpectUnitHolds(s.sim, backup);
  // Recorded tracks and the logger are the unit's own.
  EXPECT_EQ(s.sim.ReadFlash(0, kPlanTrackAddress), recorded);
  EXPECT_EQ(s.sim.Info().loggerRecordCount, 300u);
}

TEST(RestoreTest, SameUnitNeedsNoWrite) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  const UnitBackup backup = TakeFrom(s);
  const RestorePlan plan = PlanRestore(s.state, backup, kRestoreAll);
  EXPECT_TRUE(plan.Empty());
  EXPECT_EQ(DescribeChanges(plan),
            "The KV-70 already holds what the backup holds; nothing was written.");
}

TEST(RestoreTest, EmptyPlannedSlotIsErased) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  UnitBackup backup = TakeFrom(s);
  std::fill_n(backup.trackImage.begin() + kPlanTrackAddress, kTrackAreaSize, 0xFF);
  const RestorePlan plan = PlanRestore(s.state, backup, kRestorePlans);
  ASSERT_TRUE(RestoreUnit(s.state, backup, plan, s.feedback));
  EXPECT_EQ(test::WriteIds(s.sim), (std::vector<uint8_t>{PID_SFM_ERASE}));
  EXPECT_EQ(s.RequestsWithId(PID_SFM_ERASE)[0], (std::vector<uint8_t>{PID_SFM_ERASE, 2}));
  test::ExpectUnitHolds(s.sim, backup);
}

// A step that fails stops the restore; its own message is shown, not those of the steps
// that went well.
TEST(RestoreTest, FailedStepIsNamed) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  UnitBackup backup = TakeFrom(s);
  backup.settings.language = 4;
  backup.pois[1] = PoiEntry{100, 200};
  backup.pois[2] = PoiEntry{300, 400};
  s.sim.AddFault(testing::Drop(PID_SET_POI, 1, 1));
  const RestorePlan plan = PlanRestore(s.state, backup, kRestoreAll);
  EXPECT_FALSE(RestoreUnit(s.state, backup, plan, s.feedback));
  EXPECT_EQ(s.feedback.messages,
            (std::vector<std::string>{"Failed to save", "Failed to restore: POI 2"}));
  EXPECT_EQ(s.sim.Settings().language, 4);
  EXPECT_EQ(s.RequestsWithId(PID_SET_POI).size(), 1u);  // POI 3 was not tried
}

// Asked to stop once the first POI is written: no later step begins, and the restore says
// nothing of its own (the caller tells why it stopped).
class StopAfterFirstPoi : public RecordingFeedback {
 public:
  explicit StopAfterFirstPoi(SimSession& s) : s_(s) {}
  bool Cancelled() const override { return !s_.RequestsWithId(PID_SET_POI).empty(); }

 private:
  SimSession& s_;
};

TEST(RestoreTest, AStopEndsTheRestoreBetweenSteps) {
  SimSession s;
  s.sim.WriteFlash(kPlanTrackAddress + kTrackAreaSize, test::PlannedBlock(25));
  ASSERT_TRUE(s.ConnectQuietly());
  UnitBackup backup = TakeFrom(s);
  backup.pois[1] = PoiEntry{100, 200};
  backup.pois[2] = PoiEntry{300, 400};
  std::fill_n(backup.trackImage.begin() + kPlanTrackAddress, kTrackBlockSize, uint8_t{0xFF});
  const RestorePlan plan = PlanRestore(s.state, backup, kRestoreAll);
  StopAfterFirstPoi stop(s);
  EXPECT_FALSE(RestoreUnit(s.state, backup, plan, stop));
  EXPECT_TRUE(stop.messages.empty());
  EXPECT_EQ(s.RequestsWithId(PID_SET_POI).size(), 1u);
  EXPECT_TRUE(s.RequestsWithId(PID_SFM_ERASE).empty());
}

TEST(RestoreTest, NameAloneSendsNoSettings) {
  SimSession s;
  ASSERT_TRUE(s.ConnectQuietly());
  UnitBackup backup = TakeFrom(s);
  backup.userName = "Ann";
  backup.settings.language = 4;
  const RestorePlan plan = PlanRestore(s.state, backup, kRestoreName);
  ASSERT_TRUE(RestoreUnit(s.state, backup, plan, s.feedback));
  EXPECT_EQ(test::WriteIds(s.sim), (std::vector<uint8_t>{PID_SET_USER_NAME}));
  EXPECT_EQ(UserNameText(s.sim.Info().userName), "Ann");
  EXPECT_EQ(s.sim.Settings().language, 0);
}

// Values the unit cannot take back are listed with why and left as the unit has them; the
// other values of their parts are still written.
TEST(RestoreTest, UnrestorableValuesAreListedAndLeftAlone) {
  SimSession s;
  test::ChangeUnit(s.sim);
  ASSERT_TRUE(s.ConnectQuietly());
  ASSERT_TRUE(EnsurePlanTracks(s.state, s.feedback));
  UnitBackup backup = test::DemoBackup();
  backup.settings.language = 10;
  backup.userName = "ABCDEFGH";
  backup.pois[0].latitude = 900000001;
  backup.unrestorable = FindUnrestorable(backup);
  const RestorePlan plan = PlanRestore(s.state, backup, kRestoreAll);
  EXPECT_EQ(DescribeChanges(plan),
            "These changes will be written to the KV-70:\n"
            "  Time zone: -10 -> 16\n"
            "  Distance unit: 1 -> 0\n"
            "  Logger interval: 2 -> 5\n"
            "  Logger minimum speed: 1 -> 3\n"
            "  POI 3: -33.8688000,151.2093000 -> empty\n"
            "  Plan Track 1: empty -> 60 points\n"
            "  Plan Track 2: 40 points -> empty\n"
            "The KV-70 cannot take these back; a restore leaves them as they are:\n"
            "  User name: \"ABCDEFGH\" is longer than 7 characters\n"
            "  Language: 10 is outside 0 to 9\n"
            "  POI 1: 90.0000001,121.5654000 lies off the globe");
  ASSERT_TRUE(RestoreUnit(s.state, backup, plan, s.feedback));
  const DeviceSettings expected{3, 16, 0, 5, 3};  // the unit's language, the backup's others
  EXPECT_EQ(s.sim.Settings(), expected);
  EXPECT_EQ(test::UnitName(s.sim), "Bob");
  EXPECT_TRUE(PoiIsEmpty(s.sim.Poi(0)));
  EXPECT_TRUE(s.RequestsWithId(PID_SET_USER_NAME).empty());

  // Asked only for what the unit cannot take: nothing to write, and the reason.
  const RestorePlan name = PlanRestore(s.state, backup, kRestoreName);
  EXPECT_TRUE(name.Empty());
  EXPECT_EQ(DescribeChanges(name),
            "The KV-70 cannot take these back; a restore leaves them as they are:\n"
            "  User name: \"ABCDEFGH\" is longer than 7 characters\n"
            "The KV-70 already holds the rest of the backup; nothing was written.");
}

// The sequence kvctl and the desktop program share, on a unit changed since its backup: which
// questions come in which order, whether the planned tracks are read, what is written.
struct SequenceCase {
  const char* legend;
  uint32_t backupSerial;  // the unit's is 12345
  unsigned parts;
  std::string declined;  // the question answered No ("other", "changes"); the rest Yes
  std::vector<std::string> asked;
  RestoreOutcome outcome;
  bool planTracksRead;
  bool written;
};

TEST(RestoreTest, SequenceAsksReadsAndWritesInTurn) {
  using enum RestoreOutcome;
  const std::vector<SequenceCase> cases = {
      {"Agreed", 12345, kRestoreAll, "", {"changes"}, Restored, true, true},
      {"ChangesDeclined", 12345, kRestoreAll, "changes", {"changes"}, Declined, true, false},
      {"OtherDeclined", 999, kRestoreAll, "other", {"other 999 12345"}, Refused, false, false},
      {"OtherAgreed", 999, kRestoreAll, "", {"other 999 12345", "changes"}, Restored, true, true},
      // Only a restore of the planned tracks compares them with the unit's.
      {"SettingsReadNoTrack", 12345, kRestoreSettings, "", {"changes"}, Restored, false, true},
      {"NameAlreadyThere", 12345, kRestoreName, "", {}, Unchanged, false, false},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.legend);
    SimSession s;
    test::ChangeUnit(s.sim);
    ASSERT_TRUE(s.ConnectQuietly());
    UnitBackup backup = test::DemoBackup();
    backup.serialNumber = c.backupSerial;
    if (c.parts == kRestoreName) backup.userName = "Bob";  // as the changed unit has it
    std::vector<std::string> asked;
    RestoreQuestions questions;
    questions.otherUnit = [&](uint32_t backupSerial, uint32_t unitSerial) {
      asked.push_back("other " + std::to_string(backupSerial) + " " + std::to_string(unitSerial));
      return c.declined != "other";
    };
    questions.writeChanges = [&](const RestorePlan& plan) {
      EXPECT_FALSE(plan.Empty());
      asked.push_back("changes");
      return c.declined != "changes";
    };
    EXPECT_EQ(RestoreBackup(s.state, backup, c.parts, questions, s.feedback), c.outcome);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(s.RequestsWithId(PID_SFM_READ).empty(), !c.planTracksRead);
    EXPECT_EQ(test::WriteCount(s.sim) > 0, c.written);
    if (c.outcome == Restored && c.parts == kRestoreAll) {
      test::ExpectUnitHolds(s.sim, backup);
      EXPECT_EQ(s.feedback.messages, std::vector<std::string>{"Successfully restored."});
    }
    if (c.outcome == Unchanged) {
      EXPECT_EQ(s.feedback.messages,
                std::vector<std::string>{
                    "The KV-70 already holds what the backup holds; nothing was written."});
    }
  }
}

}  // namespace
}  // namespace kv
