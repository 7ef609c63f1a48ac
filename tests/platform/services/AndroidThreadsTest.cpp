/*
 * Exercises replies that start on a thread other than the caller's. Engine messages sent from such
 * a thread are handed to the receiver on the main thread during a frame, whereas a proxy callback
 * runs directly on the library's own thread. JoinReplyThreads comes before the frame or the
 * assertions, so that the other thread has finished its send by then.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/World.h"
#include "platform/services/android/Java.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/testing/Host.h"

namespace {

using namespace plat::android;

class Receiver : public eng::ComponentT<Receiver> {
 public:
  std::vector<std::string> got;
  std::vector<bool> onMain;

 protected:
  void OnWake() override {
    RegisterMessage("OnSdkLoginResult", [this](const eng::MessageArg& a) {
      got.push_back(a.text);
      onMain.push_back(eng::MainThreadQueue::IsMainThread());
    });
  }
};

TEST(AndroidThreadsTest, RepliesFromAnotherThreadArriveOnTheMainThreadInOrder) {
  eng::testing::Host host;
  auto& receiver = eng::CreateObject("CallbackObject").AddComponent<Receiver>();
  FakeActivity& fake = FakeActivity::Install(host.engine());
  fake.On("Login").Reply("OnSdkLoginResult", "now").FromOtherThread();
  fake.On("Relogin").Reply("OnSdkLoginResult", "later", 0.1).FromOtherThread();

  for (int i = 0; i < 5; ++i) CurrentActivity().Call("Login");
  CurrentActivity().Call("Relogin");
  // Joining first makes sure all five sends are queued before the frame; Relogin waits 0.1 s and
  // is not among them.
  fake.JoinReplyThreads();
  host.Frame();
  EXPECT_EQ(receiver.got.size(), 5u);
  host.Seconds(0.15);
  // The delayed reply starts its thread only once it is due, so a second join and a further frame
  // are needed before the sixth message is there.
  fake.JoinReplyThreads();
  host.Frame();
  ASSERT_EQ(receiver.got.size(), 6u);
  EXPECT_EQ(receiver.got.back(), "later");
  for (bool main : receiver.onMain) EXPECT_TRUE(main);
}

TEST(AndroidThreadsTest, ScriptedRepliesCanComeFromAnotherThread) {
  eng::testing::Host host;
  auto& receiver = eng::CreateObject("CallbackObject").AddComponent<Receiver>();
  auto activity = ScriptedActivity::FromJson(
      R"({"methods": {"Login": {"replies": [{"method": "OnSdkLoginResult", "arg": "x", "otherThread": true}]}}})");
  host.engine().Service<Runtime>().SetCurrentActivity(activity);
  CurrentActivity().Call("Login");
  activity->JoinReplyThreads();
  host.Frame();
  EXPECT_EQ(receiver.got, std::vector<std::string>{"x"});
  EXPECT_EQ(receiver.onMain, std::vector<bool>{true});
}

TEST(AndroidThreadsTest, AnActivityGoneBeforeItsDelayedReplyLeavesNothingRunning) {
  eng::testing::Host host;
  {
    FakeActivity& fake = FakeActivity::Install(host.engine());
    fake.On("Login").Reply("OnSdkLoginResult", "late", 0.2).FromOtherThread();
    CurrentActivity().Call("Login");
    // The reference fake is invalid from here on, and the inner scope keeps later lines from using
    // it.
    host.engine().Service<Runtime>().SetCurrentActivity(nullptr);  // the fake is gone
  }
  host.Seconds(0.3);  // the due send finds no activity to start a thread for
  EXPECT_EQ(host.engine().Service<Runtime>().pendingActions(), 0u);
}

TEST(AndroidThreadsTest, ALibraryCallsItsProxyFromAThreadOfItsOwn) {
  eng::testing::Host host;
  auto library = std::make_shared<ScriptedActivity>();
  library->Load(R"({"methods": {"login": {"replies": [
      {"proxy": 0, "method": "OnSuccess", "args": ["u1,tok"], "otherThread": true}]}}})");
  RegisterScriptedClass(host.engine().Service<Runtime>(), "com.example.ApiManager", library);
  std::thread::id caller;
  std::string data;
  auto proxy = std::make_shared<JavaProxy>("com.example.SDKApiCallback");
  proxy->Define("OnSuccess", [&](const std::vector<Value>& a) {
    // Runs on the library's thread and writes locals that the test reads without a lock;
    // JoinReplyThreads orders those writes before the reads.
    caller = std::this_thread::get_id();
    data = std::get<std::string>(a.at(0));
    host.engine().Service<Runtime>().ShowToast("from the library");
    return Value{};
  });
  JavaObject("com.example.ApiManager").Call("login", proxy);
  library->JoinReplyThreads();
  EXPECT_EQ(data, "u1,tok");
  // A default thread id would pass this too; the check of data above proves that the callback ran.
  EXPECT_NE(caller, std::this_thread::get_id());
  EXPECT_EQ(host.engine().Service<Runtime>().toasts(), std::vector<std::string>{"from the library"});
}

}  // namespace
