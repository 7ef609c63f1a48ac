/*
 * Drives the Java bridge without a device: calls made through JavaObject and JavaClass land in a
 * FakeActivity, a ScriptedActivity fed from JSON or a class registered with the Runtime service.
 * Results come back at once as typed values or as a JavaException, while replies arrive in a later
 * frame, either as engine messages to a named scene object or through a JavaProxy passed as an
 * argument. Tests therefore set up the activity or class first, make the call, then run frames
 * before looking at what was received.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/World.h"
#include "platform/services/android/Java.h"
#include "platform/services/android/ScriptedActivity.h"
#include "platform/services/android/ScriptedLibrary.h"
#include "platform/testing/Host.h"

namespace {

using namespace plat::android;

// Stands for the bridge's receiver: records the engine messages it gets.
class Receiver : public eng::ComponentT<Receiver> {
 public:
  std::vector<std::pair<std::string, std::string>> got;

 protected:
  void OnWake() override {
    // m is a fresh std::string for each name and is captured by value, since the handler runs long
    // after the loop variable is gone.
    for (std::string m : {"OnSdkInitResult", "OnSdkLoginResult", "OnSdkPay"})
      RegisterMessage(m, [this, m](const eng::MessageArg& a) { got.emplace_back(m, a.text); });
  }
};

using Got = std::vector<std::pair<std::string, std::string>>;

class AndroidTest : public ::testing::Test {
 protected:
  eng::testing::Host host;
  // Members are built in declaration order, so the host exists before CreateObject runs. The name
  // matters: replies that name no object of their own arrive here.
  Receiver& receiver = eng::CreateObject("CallbackObject").AddComponent<Receiver>();
};

TEST_F(AndroidTest, ActivityMethodsAreCalledByNameWithTypedResults) {
  FakeActivity& fake = FakeActivity::Install(host.engine());
  EXPECT_EQ(&FakeActivity::Install(host.engine()), &fake) << "one fake per engine";
  fake.On("HasExit").Returns(true);
  fake.On("getChannelCode").Returns(std::string("DOR"));
  fake.On("getChannel18").Returns(nullptr);
  // Without Returns the method exists but gives no value, so only a void call can use it.
  fake.On("UpdateRoleInfo");
  fake.On("Twice").Does([](const std::vector<Value>& args) { return Value(std::get<int32_t>(args.at(0)) * 2); });

  JavaObject activity = CurrentActivity();
  ASSERT_TRUE(activity);
  EXPECT_TRUE(activity.Call<bool>("HasExit"));
  EXPECT_EQ(activity.Call<std::string>("getChannelCode"), "DOR");
  EXPECT_EQ(activity.Call<std::string>("getChannel18"), "") << "a null String reads as empty";
  // Asking for an optional is how a caller tells a null String from an empty one; the plain
  // std::string read above folds both into "".
  EXPECT_EQ(activity.Call<std::optional<std::string>>("getChannel18"), std::nullopt);
  EXPECT_EQ(activity.Call<int32_t>("Twice", 21), 42);
  activity.Call("UpdateRoleInfo", 1, "{\"_id\":1}");
  activity.Call("HasExit");  // a void call takes any result

  const auto* args = fake.LastArgs("UpdateRoleInfo");
  ASSERT_NE(args, nullptr);
  // The literal 1 travels as int32_t and the char literal as std::string; the comparison covers
  // the held type too, so an int64_t 1 would not match.
  EXPECT_EQ(*args, (std::vector<Value>{int32_t{1}, std::string("{\"_id\":1}")}));
  EXPECT_EQ(fake.Count("HasExit"), 2);
  EXPECT_EQ(fake.LastArgs("Never"), nullptr);
}

TEST_F(AndroidTest, FailedCallsRaiseJavaExceptions) {
  FakeActivity& fake = FakeActivity::Install(host.engine());
  fake.On("Init");
  fake.On("getGameCode").Returns(std::string("G1"));
  fake.On("Broken").Throws("java.lang.IllegalStateException: not ready");
  JavaObject activity = CurrentActivity();
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* what;
  };
  // The wanted result type takes part in finding the method: Init returns nothing and getGameCode
  // a String, so reading either as bool reports NoSuchMethodError just like a name that was never
  // set up. Each row holds text that what() must contain, not the full message.
  const Case cases[] = {
      {"missing method", [&] { activity.Call<bool>("HasLogout"); }, "java.lang.NoSuchMethodError"},
      {"void method read as bool", [&] { activity.Call<bool>("Init"); }, "java.lang.NoSuchMethodError"},
      {"String read as bool", [&] { activity.Call<bool>("getGameCode"); }, "java.lang.NoSuchMethodError"},
      {"error inside the method", [&] { activity.Call("Broken"); }, "java.lang.IllegalStateException: not ready"},
      {"unknown class", [] { JavaClass("com.example.Missing"); }, "java.lang.ClassNotFoundException"},
      {"unknown static field", [] { JavaClass(kPlayerClass).GetStatic<int32_t>("x"); },
       "java.lang.NoSuchFieldError"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const JavaException& e) {
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << c.name << ": " << e.what();
    }
  }
  EXPECT_EQ(fake.Count("HasLogout"), 1) << "calls of missing methods are recorded too";
}

TEST_F(AndroidTest, WithoutAnActivityEveryCallIsANullPointer) {
  // No FakeActivity is installed here, so the handle is empty, and a call on it has to throw
  // JavaException instead of crashing.
  JavaObject activity = CurrentActivity();
  EXPECT_FALSE(activity);
  EXPECT_THROW(activity.Call("Init"), JavaException);
}

TEST_F(AndroidTest, RepliesReachTheCallbackObjectAsEngineMessages) {
  FakeActivity& fake = FakeActivity::Install(host.engine());
  fake.On("Init").Reply("OnSdkInitResult", R"({"code":0})");
  fake.On("Login").Reply("OnSdkLoginResult", "late", 0.5);
  CurrentActivity().Call("Init");
  EXPECT_TRUE(receiver.got.empty()) << "answers come later, on the main thread";
  host.Frame();
  EXPECT_EQ(receiver.got, (Got{{"OnSdkInitResult", R"({"code":0})"}}));

  receiver.got.clear();
  CurrentActivity().Call("Login");
  // The delay is 0.5 s: 0.45 s is still short of it and 0.55 s is past it. The extra frame gives a
  // reply that fell due in the last step a chance to be delivered.
  host.Seconds(0.45);
  EXPECT_TRUE(receiver.got.empty());
  host.Seconds(0.1);
  host.Frame();
  EXPECT_EQ(receiver.got, (Got{{"OnSdkLoginResult", "late"}}));
}

TEST_F(AndroidTest, ScriptMapsMethodsToResultsAndReplies) {
  // Replies without "object" go to CallbackObject, a missing "arg" gives an empty text, and an
  // "arg" that is a JSON object arrives as its compact text, so {"code": 0} is received as
  // {"code":0}.
  auto activity = ScriptedActivity::FromJson(R"({"methods": {
      "Init": {"replies": [{"method": "OnSdkInitResult", "arg": {"code": 0}},
                           {"method": "OnSdkPay", "arg": "second", "delay": 0.2}]},
      "HasLogout": {"result": false},
      "getGameCode": {"result": "G001"},
      "Big": {"result": 5000000000},
      "Ratio": {"result": 0.5},
      "Nothing": {"result": null},
      "Elsewhere": {"replies": [{"object": "Other", "method": "OnSdkInitResult"}]}}})");
  host.engine().Service<Runtime>().SetCurrentActivity(activity);
  JavaObject a = CurrentActivity();
  EXPECT_FALSE(a.Call<bool>("HasLogout"));
  EXPECT_EQ(a.Call<std::string>("getGameCode"), "G001");
  // 5000000000 is above the int32_t maximum of 2147483647: it reads as int64_t, and the int32_t
  // read further down throws rather than cutting it short.
  EXPECT_EQ(a.Call<int64_t>("Big"), 5000000000LL);
  EXPECT_EQ(a.Call<double>("Ratio"), 0.5);
  EXPECT_EQ(a.Call<std::optional<std::string>>("Nothing"), std::nullopt);
  EXPECT_THROW(a.Call<int32_t>("Big"), JavaException);

  a.Call("Init");
  host.Frame();
  EXPECT_EQ(receiver.got, (Got{{"OnSdkInitResult", R"({"code":0})"}}));
  host.Seconds(0.3);
  EXPECT_EQ(receiver.got.size(), 2u);

  auto& other = eng::CreateObject("Other").AddComponent<Receiver>();
  a.Call("Elsewhere");
  host.Frame();
  EXPECT_EQ(other.got, (Got{{"OnSdkInitResult", ""}}));
  // Seven distinct names plus the second call of Big make eight: a call whose result could not be
  // converted is recorded as well.
  EXPECT_EQ(activity->calls().size(), 8u);
}

TEST_F(AndroidTest, BadScriptsAreRefusedWholeAndNameNoReplyText) {
  auto activity = ScriptedActivity::FromJson(R"({"methods": {"HasExit": {"result": true}}})");
  // 18446744073709551615 is beyond int64_t. The two rows with secret-token check that an error
  // does not quote reply text, and the last row has a valid HasExit before the bad B, so a loader
  // that applied entries as it read them would be caught by the check after the loop.
  const char* bad[] = {
      "not json",
      "[]",
      R"({"calls": {}})",
      R"({"methods": {"A": 1}})",
      R"({"methods": {"A": {"result": [1]}}})",
      R"({"methods": {"A": {"result": 18446744073709551615}}})",
      R"({"methods": {"A": {"replies": {}}}})",
      R"({"methods": {"A": {"replies": [{"arg": "secret-token"}]}}})",
      R"({"methods": {"A": {"replies": [{"method": "M", "delay": -1, "arg": "secret-token"}]}}})",
      R"({"methods": {"A": {"replies": [{"method": "M", "otherThread": "yes"}]}}})",
      R"({"methods": {"A": {"throws": 3}}})",
      R"({"methods": {"HasExit": {"result": false}, "B": 7}})",
  };
  for (const char* script : bad) {
    try {
      activity->Load(script, "test.json");
      ADD_FAILURE() << "accepted: " << script;
    } catch (const ScriptError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("test.json"), std::string::npos) << what;
      EXPECT_EQ(what.find("secret-token"), std::string::npos) << what;
    }
  }
  EXPECT_TRUE(activity->Invoke("HasExit", {}) == Value(true)) << "a refused script changes nothing";
  EXPECT_THROW(ScriptedActivity::FromFile(host.options().dataDir / "missing.json"), ScriptError);
}

TEST_F(AndroidTest, RegisteredClassesGiveInstancesStaticsAndTheCurrentActivity) {
  auto& runtime = host.engine().Service<Runtime>();
  ClassDefinition api;
  // Called when a JavaObject is built by class name; the instance it returns is the one that
  // answers Call.
  api.construct = [] {
    auto made = std::make_shared<ScriptedActivity>();
    made->Load(R"({"methods": {"isReady": {"result": true}}})");
    return made;
  };
  api.staticMethods["version"] = [](const std::vector<Value>&) { return Value(int32_t{3}); };
  api.staticFields["NAME"] = [] { return Value(std::string("api")); };
  runtime.RegisterClass("com.example.ApiManager", api);
  // Left without a construct function: the class is known, yet building an object of it throws,
  // the same as for an unregistered name.
  ClassDefinition noCtor;
  runtime.RegisterClass("com.example.Util", noCtor);

  JavaObject made("com.example.ApiManager");
  EXPECT_TRUE(made.Call<bool>("isReady"));
  JavaClass cls("com.example.ApiManager");
  EXPECT_EQ(cls.CallStatic<int32_t>("version"), 3);
  EXPECT_EQ(cls.GetStatic<std::string>("NAME"), "api");
  EXPECT_THROW(cls.CallStatic("missing"), JavaException);
  EXPECT_THROW(JavaObject("com.example.Util"), JavaException);
  EXPECT_THROW(JavaObject("com.example.Nope"), JavaException);

  FakeActivity& fake = FakeActivity::Install(host.engine());
  // kPlayerClass is not registered by this test; its currentActivity static field leads to the
  // installed fake itself, compared by pointer and not by behaviour.
  EXPECT_EQ(JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity").instance().get(), &fake);
}

// A library class from a script answers through the proxy it was handed, in a later frame, never inside
// the call; objects travel as arguments.
TEST_F(AndroidTest, ScriptedLibraryClassesAnswerThroughTheirProxyArgument) {
  auto& runtime = host.engine().Service<Runtime>();
  auto library = std::make_shared<ScriptedActivity>();
  // "proxy" is the zero-based position of the answering object among the call's arguments: 3 in
  // init picks the last of four, 0 in login the only one.
  library->Load(R"({"methods": {
      "init":  {"replies": [{"proxy": 3, "method": "OnSuccess", "args": ["ready"]}]},
      "login": {"replies": [{"proxy": 0, "method": "OnFailed", "args": [7, "nope"], "delay": 0.5}]},
      "pay":   {"replies": [{"proxy": 1, "method": "OnSuccess", "args": [""]}]}}})");
  RegisterScriptedClass(runtime, "com.example.ApiManager", library);

  std::vector<std::string> heard;
  auto proxy = std::make_shared<JavaProxy>("com.example.SDKApiCallback");
  proxy->Define("OnSuccess", [&](const std::vector<Value>& a) {
    heard.push_back("ok " + std::get<std::string>(a.at(0)));
    return Value{};
  });
  proxy->Define("OnFailed", [&](const std::vector<Value>& a) {
    heard.push_back("failed " + std::to_string(std::get<int32_t>(a.at(0))) + " " + std::get<std::string>(a.at(1)));
    return Value{};
  });

  FakeActivity& activity = FakeActivity::Install(host.engine());
  JavaObject api("com.example.ApiManager");
  EXPECT_EQ(api.instance()->className(), "com.example.ApiManager");
  api.Call("init", CurrentActivity(), CurrentActivity(), nullptr, proxy);
  EXPECT_TRUE(heard.empty()) << "not inside the call";
  ASSERT_EQ(library->calls().size(), 1u);
  const auto& args = library->calls()[0].args;
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(std::get<std::shared_ptr<JavaInstance>>(args[0]).get(), &activity);
  EXPECT_EQ(detail::KindName(args[3]), "Object");
  host.Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"ok ready"});

  api.Call("login", proxy);
  host.Seconds(0.3);
  EXPECT_EQ(heard.size(), 1u);
  host.Seconds(0.3);
  EXPECT_EQ(heard.back(), "failed 7 nope");

  // An argument that is no object cannot be answered through: the call fails as the library would.
  EXPECT_THROW(api.Call("pay", std::string("{}"), std::string("not a proxy")), JavaException);
  // "pay" answers through argument 1, and here only argument 0 was passed.
  EXPECT_THROW(api.Call("pay", std::string("{}")), JavaException);
  EXPECT_THROW(proxy->Invoke("Invoke", {}), JavaException) << "undefined proxy methods are abstract";
  EXPECT_THROW(ScriptedActivity::FromJson(R"({"methods": {"m": {"replies": [{"proxy": -1, "method": "x"}]}}})"),
               ScriptError);
}

// A library file registers each of its classes; one bad class refuses the whole file.
TEST_F(AndroidTest, LibraryScriptsNameTheirClassesAndAreReadWhole) {
  const auto classes = ReadScriptedLibrary(R"({"classes": {
      "com.example.ApiManager": {"methods": {"login": {"result": "u1,tok"}}},
      "com.example.Util": {"methods": {}}}})",
                                           "lib.json");
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_EQ(classes[0].first, "com.example.ApiManager");
  EXPECT_EQ(classes[0].second->className(), "com.example.ApiManager");
  EXPECT_EQ(std::get<std::string>(classes[0].second->Invoke("login", {})), "u1,tok");
  EXPECT_EQ(classes[1].second->className(), "com.example.Util");

  // In the last row a.B is valid and comes before a.C, whose key is "method" instead of "methods";
  // the error names the class at fault, and nothing is returned for a.B.
  const struct {
    const char* json;
    const char* error;
  } refused[] = {
      {"nope", "Library script lib.json: not valid JSON"},
      {R"({"methods": {}})", "Library script lib.json: needs a \"classes\" object"},
      {R"({"classes": {}})", "Library script lib.json: needs a \"classes\" object"},
      {R"({"classes": {"a.B": {"methods": {}}, "a.C": {"method": {}}}})",
       "Activity script lib.json class a.C: needs a \"methods\" object"},
  };
  for (const auto& r : refused) {
    try {
      ReadScriptedLibrary(r.json, "lib.json");
      ADD_FAILURE() << "accepted " << r.json;
    } catch (const ScriptError& e) {
      // rfind with start position 0 can only match at the beginning, so this is a prefix test;
      // what follows the prefix is free.
      EXPECT_EQ(std::string(e.what()).rfind(r.error, 0), 0u) << e.what();
    }
  }
}

TEST_F(AndroidTest, ToastsAreRecordedInOrder) {
  auto& runtime = host.engine().Service<Runtime>();
  runtime.ShowToast("登录成功");
  runtime.ShowToast("已实名");
  EXPECT_EQ(runtime.toasts(), (std::vector<std::string>{"登录成功", "已实名"}));
}

}  // namespace
