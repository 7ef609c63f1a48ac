/*
 * Boots the VM in the test harness and follows the first sequences one frame at a time, from Begin
 * through Startup to Title. Each request is read while still a reservation, between the frame that
 * makes it and the frame that carries it out, so the exact frame counts are part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include "core/VMFixture.h"
#include "sequence/SequenceManager.h"
#include "features/title/TitleSequence.h"
#include "platform/services/device/Device.h"

namespace {

using Vantor::ScreenEffectType;
using Vantor::SequenceType;
namespace device = plat::device;

TEST(StartupSequence, BootWithoutMainReachesTitle) {
  vm_test::VMHarness h;
  ASSERT_TRUE(h.RunSetup());
  Vantor::SequenceManager* manager = h.vm->sequence.get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->parent(), h.vm);

  h.vm->Begin();
  // Begin only reserves Startup; no sequence is made until a frame runs.
  ASSERT_TRUE(manager->reserveChangeSequence());
  EXPECT_EQ(manager->reserveChangeSequence()->nextSequenceType, SequenceType::Startup);
  EXPECT_EQ(manager->reserveChangeSequence()->screenEffectType, ScreenEffectType::None);
  EXPECT_FALSE(manager->reserveChangeSequence()->force);

  // Frame 1: Startup is made and starts the indicator.
  h.host.Frame();
  ASSERT_TRUE(manager->currentSequence());
  EXPECT_EQ(manager->currentSequence()->sequenceType, SequenceType::Startup);
  EXPECT_TRUE(device::ActivityIndicator::isRunning());
  EXPECT_EQ(device::ActivityIndicator::style(), device::ActivityIndicatorStyle::Small);
  // Startup does not ask for Title in the frame it is made in.
  EXPECT_FALSE(manager->reserveChangeSequence());

  // Frame 2: the indicator stops and Title is asked for, once.
  h.host.Frame();
  EXPECT_FALSE(device::ActivityIndicator::isRunning());
  ASSERT_TRUE(manager->reserveChangeSequence());
  EXPECT_EQ(manager->reserveChangeSequence()->nextSequenceType, SequenceType::Title);
  EXPECT_EQ(manager->reserveChangeSequence()->screenEffectType, ScreenEffectType::None);
  EXPECT_FALSE(manager->reserveChangeSequence()->force);

  // Frame 3: Title replaces it; Startup asks for nothing more.
  h.host.Frame();
  ASSERT_TRUE(manager->currentSequence());
  // The cast checks the class that was made, not just the type it was asked for by.
  EXPECT_NE(dynamic_cast<Vantor::TitleSequence*>(manager->currentSequence().get()), nullptr);
  // Extra frames give a repeated request or a second start of the indicator time to appear; the
  // counts below would then exceed 1.
  h.host.Frames(5);
  EXPECT_FALSE(manager->reserveChangeSequence());
  EXPECT_EQ(device::ActivityIndicator::startCount(), 1);
  EXPECT_EQ(h.host.log().Count("シーケンス切り替え序列切换Title"), 1u);
  EXPECT_EQ(h.host.log().Count("シーケンス切り替え序列切换Startup"), 1u);
}

}  // namespace
