#include <gtest/gtest.h>

#include <memory>

#include "assets/sound/SoundWorld.h"
#include "battle/direction/DirectionPlayer.h"
#include "battle/direction/DirectionPlayerData.h"
#include "battle/direction/DirectionScript.h"
#include "battle/direction/Interpreter.h"
#include "core/tree/NUIBehaviour.h"

namespace {

using PT = Vantor::SoundManager::PlayerType;

// A direction run whose node sits under the VM, with the BGM at 0.8.
struct DuckingRun : sound_test::SoundWorld {
  DuckingRun() {
    StartWithDefaults();
    sound->SetVolume(PT::BGM, 0.8f);
    node = Vantor::MakeNode<Vantor::NUIBehaviour>(*vm, &vm->transform());
    in.node = node;
    in.playerData = std::make_unique<Vantor::DirectionPlayerData>();
    in.CreateScript();
  }
  void Run(const char* lua) { ASSERT_TRUE(in.script->Run(lua, "battle/ducking").ok); }
  float Bgm() { return sound->GetVolume(PT::BGM); }

  Vantor::NodeRef<Vantor::NUIBehaviour> node;
  Vantor::Interpreter in;
};

TEST(DirectionDuckingTest, DuckingLowersTheBgmAndEndingOrKillingItRestoresIt) {
  DuckingRun w;
  w.Run("player:DuckingBegin(0.5, 0.3)");
  w.host.Seconds(0.35);
  EXPECT_FLOAT_EQ(w.Bgm(), 0.4f);
  w.Run("player:DuckingEnd()");
  w.host.Seconds(0.35);
  EXPECT_FLOAT_EQ(w.Bgm(), 0.8f);
  EXPECT_TRUE(w.in.player->duking.killed());  // the ducking ended itself

  // A second ducking kills the first, which gives back the volume at once.
  w.Run("player:DuckingBegin(0.5, 0.3)");
  w.host.Seconds(0.35);
  Vantor::NodeRef<Vantor::DuckingBehaviour> first = w.in.player->duking;
  w.Run("player:DuckingBegin(0.25, 0.3)");
  EXPECT_TRUE(first.killed());
  EXPECT_FLOAT_EQ(w.in.player->duking->defaultVolume, 0.8f);
  w.host.Seconds(0.35);
  EXPECT_FLOAT_EQ(w.Bgm(), 0.2f);
  // The end of the run kills the node under it.
  w.node->Kill();
  w.host.Frame();
  EXPECT_FLOAT_EQ(w.Bgm(), 0.8f);
}

}  // namespace
