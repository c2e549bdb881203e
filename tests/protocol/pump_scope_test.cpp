// The pump that keeps a window painted while a procedure waits: a procedure that calls
// another (an import that writes a planned track) keeps its own pump after the inner one.
#include <gtest/gtest.h>

#include <chrono>

#include "link/feedback.h"
#include "link/serial_comm.h"
#include "protocol/request.h"

namespace kv {
namespace {

struct CountingFeedback : SilentFeedback {
  void Pump() override { ++pumps; }
  int pumps = 0;
};

// A link without a port: a wait finds no byte and pumps once before it returns.
void WaitOnce(TSerialComm& comm) { comm.WaitForBytes(std::chrono::steady_clock::now()); }

TEST(PumpScope, GivesTheLinkBackThePumpItHadBefore) {
  TSerialComm comm;
  CountingFeedback outer, inner;
  {
    PumpScope outerScope(&comm, outer);
    {
      PumpScope innerScope(&comm, inner);
      WaitOnce(comm);
    }
    WaitOnce(comm);
  }
  WaitOnce(comm);
  EXPECT_EQ(inner.pumps, 1);
  EXPECT_EQ(outer.pumps, 1);
}

}  // namespace
}  // namespace kv
