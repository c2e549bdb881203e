// A restore from start to end: the checks, the two questions, the plan and the writing.
#include "backup/restore.h"
#include "protocol/memory.h"

namespace kv {

RestoreOutcome RestoreBackup(DeviceState& state, const UnitBackup& backup, unsigned parts,
                             const RestoreQuestions& questions, Feedback& feedback) {
  if (!RestoreTargetKnown(state, feedback)) return RestoreOutcome::Refused;
  if (backup.serialNumber != state.serialNumber &&
      !questions.otherUnit(backup.serialNumber, state.serialNumber)) {
    return RestoreOutcome::Refused;
  }
  // Only the planned tracks are compared with the unit's; nothing else needs them read.
  if ((parts & kRestorePlans) && !EnsurePlanTracks(state, feedback)) {
    return RestoreOutcome::Refused;
  }
  const RestorePlan plan = PlanRestore(state, backup, parts);
  if (plan.Empty()) {
    feedback.ShowMessage(DescribeChanges(plan));
    return RestoreOutcome::Unchanged;
  }
  if (!questions.writeChanges(plan)) return RestoreOutcome::Declined;
  return RestoreUnit(state, backup, plan, feedback) ? RestoreOutcome::Restored
                                                    : RestoreOutcome::Failed;
}

}  // namespace kv
