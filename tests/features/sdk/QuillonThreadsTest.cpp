/*
 * Has the scripted library answer Init and Login from threads of its own and checks that the
 * adapter's callbacks run on the main thread, and not before a frame is run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "features/sdk/Quillon.h"
#include "features/sdk/QuillonSDKHandler.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/testing/Host.h"

namespace {

using plat::android::Runtime;
using plat::android::ScriptedActivity;
using Vantor::Quillon;
using Vantor::QuillonSDKHandler;

// The library answers from threads of its own; the adapter's callbacks still run on the main thread.
TEST(QuillonThreads, AnswersFromTheLibrarysThreadReachTheMainThread) {
  eng::testing::Host host;
  auto library = std::make_shared<ScriptedActivity>();
  // proxy is the position of the callback among the call's arguments, the fourth for init and the
  // first for login.
  library->Load(R"({"methods": {
      "init":  {"replies": [{"proxy": 3, "method": "OnSuccess", "args": [""], "otherThread": true}]},
      "login": {"replies": [{"proxy": 0, "method": "OnSuccess", "args": ["u1,tok"], "otherThread": true}]}}})");
  plat::android::RegisterScriptedClass(host.engine().Service<Runtime>(), Quillon::kApiManagerClass, library);
  plat::android::RegisterScriptedClass(host.engine().Service<Runtime>(), Quillon::kUtilClass,
                                       std::make_shared<ScriptedActivity>());
  std::optional<bool> started, loggedIn;
  // Starts true and is only ever combined with and, so one callback on a wrong thread leaves it
  // false.
  bool onMain = true;
  QuillonSDKHandler::Instance().Init(
      [&](bool v) {
        started = v;
        onMain = onMain && eng::MainThreadQueue::IsMainThread();
      },
      nullptr);
  // Waiting for the reply thread first makes sure the answer has been given before the two frames
  // that must deliver it.
  library->JoinReplyThreads();
  host.Frames(2);
  QuillonSDKHandler::Instance().Login([&](bool v) {
    loggedIn = v;
    onMain = onMain && eng::MainThreadQueue::IsMainThread();
  });
  library->JoinReplyThreads();
  EXPECT_FALSE(loggedIn.has_value()) << "not on the library's thread";
  host.Frames(2);
  EXPECT_EQ(started, true);
  EXPECT_EQ(loggedIn, true);
  EXPECT_TRUE(onMain);
  EXPECT_EQ(QuillonSDKHandler::token(), "tok");
  // There is no fixture here, so the singletons are released by hand while host is still alive.
  QuillonSDKHandler::Instance().OnDestroy();
  Quillon::Instance().OnDestroy();
}

}  // namespace
