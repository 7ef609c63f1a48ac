/*
 * Lets the fake activity answer Init and Login from other threads and checks that the login
 * callback runs on the test's main thread with the right verdict and token.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "SdkFixture.h"

namespace {

using Vantor::SDKManager;

class BridgeThreadsTest : public sdktest::SdkTest {};

// Android callbacks come from threads of their own; the listeners must still run on the main thread.
TEST_F(BridgeThreadsTest, AnswersFromAnotherThreadReachTheReceiverOnTheMainThread) {
  const std::thread::id main = std::this_thread::get_id();
  activity.On("Init").Reply("OnSdkInitResult", sdktest::kInitOk).FromOtherThread();
  activity.On("Login").Reply("OnSdkLoginResult", sdktest::LoginOk("threaded")).FromOtherThread();

  Run(SDKManager::Instance().InitSDK(nullptr));
  activity.JoinReplyThreads();
  auto inited = [] { return SDKManager::IsInited(); };
  ASSERT_TRUE(host.RunUntil(inited, 10));

  // Empty until the callback runs, so a callback that never came differs from one on the wrong
  // thread. The id is taken inside the callback, the one place where its thread can be seen.
  std::optional<std::thread::id> loginThread;
  std::optional<bool> verdict;
  Run(SDKManager::Instance().Login([&](bool ok) {
    verdict = ok;
    loginThread = std::this_thread::get_id();
  }));
  activity.JoinReplyThreads();
  auto answered = [&] { return verdict.has_value(); };
  ASSERT_TRUE(host.RunUntil(answered, 10));
  EXPECT_TRUE(*verdict);
  EXPECT_EQ(loginThread, std::optional<std::thread::id>(main));
  EXPECT_EQ(SDKManager::PortwellLoginRequestHeaders()->at("X-SDK-TOKEN"), "threaded");
}

}  // namespace
