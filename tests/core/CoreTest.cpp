/*
 * Checks the life of the single Core and the static accessors that reach the managers through its
 * first VM. A Core registers itself on construction, refuses a second one while it lives and gives
 * up the place when destroyed. With no Core, or once the VM is gone, vm() returns null while a
 * manager accessor throws std::logic_error, so vm() is the check that covers both cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "VMFixture.h"
#include "assets/SoundManager.h"
#include "net/HttpManager.h"
#include "platform/engine/input/Input.h"

namespace {

using Vantor::Core;

TEST(CoreTest, WithoutACoreOnlyVmAndIsEnableAnswer) {
  eng::testing::Host host;
  ASSERT_FALSE(Core::IsEnable());
  EXPECT_EQ(Core::instance(), nullptr);
  EXPECT_EQ(Core::vm(), nullptr);
  const std::vector<std::pair<const char*, std::function<void()>>> accessors = {
      {"sequence", [] { Core::sequence(); }},
      {"resourceManager", [] { Core::resourceManager(); }},
      {"persistentManager", [] { Core::persistentManager(); }},
      {"cache", [] { Core::cache(); }},
      {"uiController", [] { Core::uiController(); }},
      {"httpManager", [] { Core::httpManager(); }},
      {"soundManager", [] { Core::soundManager(); }},
      {"notificationManager", [] { Core::notificationManager(); }},
      {"inviteManager", [] { Core::inviteManager(); }},
      {"cardPoolManager", [] { Core::cardPoolManager(); }},
      {"subscription", [] { Core::subscription(); }},
  };
  for (const auto& [name, call] : accessors) {
    // A try block rather than EXPECT_THROW, because the message is checked too. ADD_FAILURE does
    // not stop the loop, so one run reports all accessors that answer.
    try {
      call();
      ADD_FAILURE() << name << " answered without a Core";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find("Core has not been created"), std::string::npos) << name;
    }
  }
}

TEST(CoreTest, OneInstanceWithItsVMsAndMultiTouchOff) {
  vm_test::VMHarness h;
  EXPECT_FALSE(eng::Input::multiTouchEnabled());
  ASSERT_TRUE(Core::IsEnable());
  EXPECT_EQ(Core::instance(), h.core.get());
  EXPECT_EQ(Core::vm(), h.vm);
  EXPECT_EQ(h.core->GetVM(0), h.vm);
  EXPECT_THROW(h.core->GetVM(1), std::out_of_range);
  EXPECT_THROW(h.core->GetVM(-1), std::out_of_range);

  // A second Core is refused and the first stays the instance.
  eng::Input::SetMultiTouchEnabled(true);
  auto& other = eng::CreateObject("VM2").AddComponent<Vantor::VM>();
  try {
    // When a constructor throws, the destructor of that object does not run, so the refused Core
    // cannot clear the first registration on its way out.
    Core second(other);
    ADD_FAILURE() << "a second Core was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "二重登録");
  }
  EXPECT_EQ(Core::instance(), h.core.get());
  // Multi-touch was switched on again before the attempt; finding it still on shows that the
  // refusal comes before the constructor turns it off.
  EXPECT_TRUE(eng::Input::multiTouchEnabled());

  h.core->AddVM(other);
  EXPECT_EQ(h.core->GetVM(1), &other);
  EXPECT_EQ(Core::vm(), h.vm);  // the accessors read the first VM
  EXPECT_THROW(h.core->GetVM(2), std::out_of_range);
}

TEST(CoreTest, AccessorsReadTheFirstVMsManagers) {
  vm_test::VMHarness h;
  // Setup must succeed before the comparisons mean anything, since two null pointers would also
  // compare equal.
  ASSERT_TRUE(h.RunSetup());
  Vantor::VM& vm = *h.vm;
  EXPECT_EQ(Core::httpManager(), vm.httpManager);
  EXPECT_EQ(Core::resourceManager(), vm.resources);
  EXPECT_EQ(Core::persistentManager(), vm.persistent);
  EXPECT_EQ(Core::soundManager(), vm.soundManager);
  EXPECT_EQ(Core::notificationManager(), vm.notificationManager);
  EXPECT_EQ(Core::inviteManager(), vm.inviteManager);
  EXPECT_EQ(Core::cardPoolManager(), vm.cardPoolManager);
  EXPECT_EQ(Core::cache(), vm.cache.get());
  EXPECT_EQ(Core::subscription(), vm.subscription.get());
  EXPECT_EQ(Core::uiController(), nullptr);  // set once the screen controller starts
  EXPECT_EQ(Core::sequence(), vm.sequence);

  // Once the VM is gone the accessors say so instead of reading it.
  eng::Destroy(vm.sceneObject());
  // The frame between Destroy and the checks lets the destruction take effect; the test says
  // nothing of what vm() returns before it.
  h.host.Frame();
  EXPECT_EQ(Core::vm(), nullptr);
  EXPECT_THROW(Core::httpManager(), std::logic_error);
}

TEST(CoreTest, DestroyedCoreIsNoLongerTheInstance) {
  eng::testing::Host host;
  // The VM outlives both Cores; the inner scope ends the first one and frees the place for the
  // next.
  auto& vm = eng::CreateObject("VM1").AddComponent<Vantor::VM>();
  {
    Core core(vm);
    EXPECT_TRUE(Core::IsEnable());
  }
  EXPECT_FALSE(Core::IsEnable());
  Core again(vm);
  EXPECT_EQ(Core::instance(), &again);
}

}  // namespace
