/*
 * Checks that pausing drops the global engine time scale to zero and that resuming brings back the
 * scale in force before the pause.
 */
#include <gtest/gtest.h>

#include "core/korvet/Pauser.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace pauser_test {

using Korvet::Pauser;

class PauserTest : public ::testing::Test {
 public:
  PauserTest() { pauser = &eng::CreateObject("Pauser").AddComponent<Pauser>(); }
  // Members are initialised before the constructor body runs, so the host exists by the time
  // CreateObject needs a world.
  eng::testing::Host host;
  Pauser* pauser = nullptr;
};

TEST_F(PauserTest, PauseAndResumeRestoreTheScale) {
  eng::Time::SetTimeScale(0.5f);
  EXPECT_FALSE(pauser->IsPause());
  pauser->Pause();
  EXPECT_TRUE(pauser->IsPause());
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  pauser->Resume();
  EXPECT_FALSE(pauser->IsPause());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
  EXPECT_EQ(Pauser::Instance(), pauser);
}

TEST_F(PauserTest, SecondPauseKeepsTheFirstStoredScale) {
  eng::Time::SetTimeScale(2.0f);
  pauser->Pause();
  // The scale is already 0 here; storing it again would make Resume give back 0 instead of 2.
  pauser->Pause();
  EXPECT_TRUE(pauser->IsPause());
  pauser->Resume();
  EXPECT_FALSE(pauser->IsPause());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 2.0f);
}

}  // namespace pauser_test
