// The one judgement of a sync: from what the library last saw of a unit's logger and what the
// unit holds now, whether the records continue that logger, only the whole logger can tell,
// or they are a new logger.
#include "library/library_match.h"

#include <gtest/gtest.h>

#include "library/library_fixture.h"

namespace kv {
namespace {

using testing::kMorning;
using testing::RecordsFrom;

// The unit's logger in these cases: ten records.
const auto kLogger = RecordsFrom(kMorning, 10);
const auto kOther = RecordsFrom(kMorning + 86400, 10);

RecordBytes BytesOfRecord(const LoggerRecord& record) {
  RecordBytes bytes;
  std::memcpy(bytes.data(), &record, bytes.size());
  return bytes;
}

// The last sync saw `records` records of kLogger (its last one as the unit held it then).
LastLogger Saw(int64_t records, bool complete = true) {
  LastLogger last;
  last.logger = 1;
  last.records = records;
  last.last = BytesOfRecord(kLogger[static_cast<size_t>(records) - 1]);
  last.known = true;
  last.complete = complete;
  return last;
}

// The library holds kLogger's records at their places from `from` to `to` (exclusive).
std::vector<PlacedRecord> Held(int64_t from, int64_t to) {
  std::vector<PlacedRecord> held;
  for (int64_t i = from; i < to; ++i) {
    held.push_back({i, BytesOfRecord(kLogger[static_cast<size_t>(i)])});
  }
  return held;
}

struct JudgementCase {
  const char* legend;
  LastLogger last;
  std::vector<PlacedRecord> stored;
  std::vector<LoggerRecord> unit;  // what the unit holds now
  size_t first;                    // the part given starts here
  LoggerJudgement judgement;
};

class LoggerJudgementTest : public ::testing::TestWithParam<JudgementCase> {};

TEST_P(LoggerJudgementTest, Judges) {
  const JudgementCase& c = GetParam();
  const std::span<const LoggerRecord> unit(c.unit);
  const LoggerPart part(unit.subspan(c.first), c.first);
  EXPECT_EQ(JudgeLogger(c.last, c.stored, part), c.judgement);
}

const std::vector<LoggerRecord> kEightThenOther = [] {
  auto unit = kLogger;
  unit[7] = kOther[7];  // the record at the last sync's last place is another now
  return unit;
}();

const std::vector<LoggerRecord> kFifthChanged = [] {
  auto unit = kLogger;
  unit[5] = kOther[5];
  return unit;
}();

INSTANTIATE_TEST_SUITE_P(
    Cases, LoggerJudgementTest,
    ::testing::Values(
        JudgementCase{"NeverSynced", LastLogger{}, {}, kLogger, 0, LoggerJudgement::NewLogger},
        JudgementCase{"SameLoggerWhole", Saw(10), Held(0, 10), kLogger, 0,
                      LoggerJudgement::Continues},
        JudgementCase{"GrownLoggerWhole", Saw(8), Held(0, 8), kLogger, 0,
                      LoggerJudgement::Continues},
        JudgementCase{"GrownLoggerFromTheLastChunk", Saw(8), Held(4, 8), kLogger, 4,
                      LoggerJudgement::Continues},
        JudgementCase{"ErasedAndWrittenAgainWhole", Saw(8), Held(0, 8), kEightThenOther, 0,
                      LoggerJudgement::NewLogger},
        JudgementCase{"ErasedAndWrittenAgainFromTheLastChunk", Saw(8), Held(4, 8), kEightThenOther,
                      4, LoggerJudgement::WholeNeeded},
        JudgementCase{"FewerRecordsThanLastSeen",
                      Saw(10),
                      Held(0, 10),
                      {kLogger.begin(), kLogger.begin() + 6},
                      0,
                      LoggerJudgement::NewLogger},
        JudgementCase{"AStoredRecordDiffersAtItsPlace", Saw(8), Held(0, 8), kFifthChanged, 0,
                      LoggerJudgement::NewLogger},
        JudgementCase{"AStoredRecordDiffersInThePartGiven", Saw(8), Held(4, 8), kFifthChanged, 4,
                      LoggerJudgement::WholeNeeded},
        // Records before the part were deleted from the library: only the whole logger tells.
        JudgementCase{"PartOfALoggerTheLibraryLacksSomeOf", Saw(8, false), Held(4, 8), kLogger, 4,
                      LoggerJudgement::WholeNeeded},
        JudgementCase{
            "PartStartingAfterTheLastSeen", Saw(4), {}, kLogger, 8, LoggerJudgement::WholeNeeded}),
    [](const auto& info) { return std::string(info.param.legend); });

}  // namespace
}  // namespace kv
