#include <gtest/gtest.h>

#include <thread>

#include "BackKeySdk.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace {

using backkey_test::SdkBackKeyWorld;

// The SDK confirms the exit on a thread of its own: the dialog is made by the main thread's next frame.
TEST(BackKeyManagerThreads, SdkExitCallbackFromAnotherThreadMakesTheDialogOnTheMainThread) {
  SdkBackKeyWorld w(/*hasExit=*/true);
  ASSERT_TRUE(Vantor::SDKManager::IsInited());
  w.EnableEvents();
  w.Sequence(Vantor::SequenceType::Home);
  w.host.BackKey();
  ASSERT_EQ(w.StackSize(), 0);
  auto& callback = Vantor::SDKBridge::Instance().OnSdkExit;
  ASSERT_TRUE(callback);

  std::thread sdk([&callback] { callback(""); });
  sdk.join();
  EXPECT_EQ(w.StackSize(), 0);
  EXPECT_EQ(eng::MainThreadQueue::pending(), 1u);
  w.host.Frame();
  EXPECT_EQ(w.StackSize(), 1);
  EXPECT_NE(w.FrontDialog(), nullptr);
}

}  // namespace
