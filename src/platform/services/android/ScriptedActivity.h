#pragma once
// An activity that answers from a method table: each method gives a result (or raises a Java exception) and
// may send follow-up engine messages, by default to "CallbackObject", at once or after a delay of real time,
// from the main thread or from a thread of its own (as an Android callback would). The app loads its table
// from a JSON script; tests fill one through FakeActivity.
//
// Script:
//   {"methods": {
//      "Init":        {"replies": [{"method": "OnSdkInitResult", "arg": {"code": 0}, "delay": 0.5}]},
//      "HasLogout":   {"result": false},
//      "getGameCode": {"result": "G001"},
//      "Broken":      {"throws": "java.lang.IllegalStateException: not ready"}}}
// "result": boolean, integer, number, string or null (absent: void). A reply's "arg" is sent as is when it
// is a string and as its JSON text otherwise (absent: ""); "object" names the receiver; "delay" is in
// seconds; "otherThread": true posts it from another thread.
//
// A library class is scripted the same way (RegisterScriptedClass); its replies usually go back through a
// proxy the call was given: {"proxy": 1, "method": "OnSuccess", "args": ["u1,tok"], "delay": 0.2,
// "otherThread": true} calls "OnSuccess" on the call's argument 1 (counted from 0) with the arguments
// given (booleans, numbers, texts, null), in a later frame (after the delay) or from a thread of its own.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/services/android/Java.h"

namespace plat::android {

inline constexpr std::string_view kCallbackObjectName = "CallbackObject";

// A script that cannot be read; what() names the file or method, never a reply's text.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptedReply {
  std::string object{kCallbackObjectName};
  std::string method;
  std::string arg;
  double delaySeconds = 0;
  bool otherThread = false;
  // At 0 or more: the reply calls `method` on the call's argument of this index (an object) with `args`,
  // instead of posting a message.
  int proxyArg = -1;
  std::vector<Value> args;
};

struct ScriptedMethod {
  Value result;                          // monostate: void
  std::optional<std::string> throws;     // raised as a JavaException with this text
  std::vector<ScriptedReply> replies;    // sent after each call, in order
  // When set, gives the result instead of `result` (it may throw JavaException).
  std::function<Value(const std::vector<Value>&)> handler;
};

struct RecordedCall {
  std::string method;
  std::vector<Value> args;
};

class ScriptedActivity : public JavaInstance {
 public:
  static constexpr std::string_view kActivityClass = "vantor.app.BridgeActivity";

  ScriptedActivity();
  explicit ScriptedActivity(std::string className);
  // Waits for the reply threads it started.
  ~ScriptedActivity() override;
  ScriptedActivity(const ScriptedActivity&) = delete;
  ScriptedActivity& operator=(const ScriptedActivity&) = delete;

  // Throw ScriptError.
  static std::shared_ptr<ScriptedActivity> FromJson(std::string_view json, std::string_view sourceName = "script");
  static std::shared_ptr<ScriptedActivity> FromFile(const std::filesystem::path& file);
  // Adds (or replaces) the methods of a script.
  void Load(std::string_view json, std::string_view sourceName = "script");

  void SetMethod(std::string name, ScriptedMethod method);
  void RemoveMethod(std::string_view name);
  ScriptedMethod* FindMethod(std::string_view name);

  std::string className() const override { return className_; }
  Value Invoke(const std::string& method, const std::vector<Value>& args) override;

  // Every call made, also of missing methods.
  const std::vector<RecordedCall>& calls() const { return calls_; }
  // Waits until every reply thread started so far has posted its message.
  void JoinReplyThreads();

 private:
  friend void RegisterScriptedClass(Runtime&, std::string, std::shared_ptr<ScriptedActivity>);
  class ReplyThreads;
  void Send(const ScriptedReply& reply, const std::vector<Value>& callArgs);

  std::string className_;
  std::map<std::string, ScriptedMethod, std::less<>> methods_;
  std::vector<RecordedCall> calls_;
  std::shared_ptr<ReplyThreads> threads_;
};

// Registers `object` as the library class `className` (its constructor without arguments gives this object,
// so its calls can be read afterwards) and names it after the class.
void RegisterScriptedClass(Runtime& runtime, std::string className, std::shared_ptr<ScriptedActivity> object);

// The test face of a scripted activity.
class FakeActivity : public ScriptedActivity {
 public:
  // The fake installed as the engine's current activity (made and installed on first use).
  static FakeActivity& Install(eng::Engine& engine);

  class MethodSetup {
   public:
    MethodSetup(FakeActivity& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    MethodSetup& Returns(Value result);
    MethodSetup& Throws(std::string text);
    MethodSetup& Does(std::function<Value(const std::vector<Value>&)> handler);
    // A follow-up message to "CallbackObject".
    MethodSetup& Reply(std::string method, std::string arg = {}, double delaySeconds = 0);
    // The replies added so far come from another thread.
    MethodSetup& FromOtherThread();

   private:
    ScriptedMethod& method();
    FakeActivity& owner_;
    std::string name_;
  };
  // Adds the method (void, no replies) if it is not there yet.
  MethodSetup On(std::string method);

  int Count(std::string_view method) const;
  // The arguments of the last call of the method; null when it was never called.
  const std::vector<Value>* LastArgs(std::string_view method) const;
};

}  // namespace plat::android
