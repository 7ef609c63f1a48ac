#include "platform/services/android/ScriptedActivity.h"
#include "platform/services/android/ScriptedLibrary.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Messages.h"

namespace plat::android {

// Threads that post replies; joined when the last holder goes (the activity, or a delayed send still queued).
class ScriptedActivity::ReplyThreads {
 public:
  ~ReplyThreads() { JoinAll(); }
  void Start(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back(std::move(fn));
  }
  void JoinAll() {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(mutex_);
      threads.swap(threads_);
    }
    for (auto& t : threads)
      if (t.joinable()) t.join();
  }

 private:
  std::mutex mutex_;
  std::vector<std::thread> threads_;
};

ScriptedActivity::ScriptedActivity() : ScriptedActivity(std::string(kActivityClass)) {}

ScriptedActivity::ScriptedActivity(std::string className)
    : className_(std::move(className)), threads_(std::make_shared<ReplyThreads>()) {}

ScriptedActivity::~ScriptedActivity() { threads_->JoinAll(); }

void ScriptedActivity::JoinReplyThreads() { threads_->JoinAll(); }

namespace {

using Json = nlohmann::json;

Value ResultOf(const Json& j, const std::string& where) {
  if (j.is_null()) return Value(nullptr);
  if (j.is_boolean()) return Value(j.get<bool>());
  if (j.is_number_integer()) {
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      throw ScriptError(where + ": \"result\" is out of range");
    int64_t v = j.get<int64_t>();
    if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
      return Value(static_cast<int32_t>(v));
    return Value(v);
  }
  if (j.is_number_float()) return Value(j.get<double>());
  if (j.is_string()) return Value(j.get<std::string>());
  throw ScriptError(where + ": \"result\" must be a boolean, number, string or null");
}

ScriptedReply ReplyOf(const Json& j, const std::string& where) {
  if (!j.is_object()) throw ScriptError(where + ": a reply must be an object");
  ScriptedReply r;
  auto method = j.find("method");
  if (method == j.end() || !method->is_string() || method->get<std::string>().empty())
    throw ScriptError(where + ": a reply needs a \"method\" name");
  r.method = method->get<std::string>();
  if (auto o = j.find("object"); o != j.end()) {
    if (!o->is_string() || o->get<std::string>().empty()) throw ScriptError(where + ": \"object\" must be a name");
    r.object = o->get<std::string>();
  }
  if (auto a = j.find("arg"); a != j.end()) r.arg = a->is_string() ? a->get<std::string>() : a->dump();
  if (auto d = j.find("delay"); d != j.end()) {
    if (!d->is_number() || d->get<double>() < 0 || !(d->get<double>() < 1e9))
      throw ScriptError(where + ": \"delay\" must be a number of seconds, 0 or more");
    r.delaySeconds = d->get<double>();
  }
  if (auto t = j.find("otherThread"); t != j.end()) {
    if (!t->is_boolean()) throw ScriptError(where + ": \"otherThread\" must be true or false");
    r.otherThread = t->get<bool>();
  }
  if (auto p = j.find("proxy"); p != j.end()) {
    if (!p->is_number_integer() || p->get<int64_t>() < 0 || p->get<int64_t>() > 64)
      throw ScriptError(where + ": \"proxy\" must be an argument index");
    r.proxyArg = static_cast<int>(p->get<int64_t>());
  }
  if (auto a = j.find("args"); a != j.end()) {
    if (!a->is_array()) throw ScriptError(where + ": \"args\" must be a list");
    for (const auto& v : *a) r.args.push_back(ResultOf(v, where + " reply " + r.method));
  }
  return r;
}

}  // namespace

std::shared_ptr<ScriptedActivity> ScriptedActivity::FromJson(std::string_view json, std::string_view sourceName) {
  auto activity = std::make_shared<ScriptedActivity>();
  activity->Load(json, sourceName);
  return activity;
}

std::shared_ptr<ScriptedActivity> ScriptedActivity::FromFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError("Activity script " + file.filename().string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return FromJson(text.str(), file.filename().string());
}

void ScriptedActivity::Load(std::string_view json, std::string_view sourceName) {
  const std::string source = "Activity script " + std::string(sourceName);
  Json doc = Json::parse(json, nullptr, false);
  if (doc.is_discarded()) throw ScriptError(source + ": not valid JSON");
  if (!doc.is_object()) throw ScriptError(source + ": not a JSON object");
  auto methods = doc.find("methods");
  if (methods == doc.end() || !methods->is_object()) throw ScriptError(source + ": needs a \"methods\" object");
  // Read everything first, so a bad script changes nothing.
  std::map<std::string, ScriptedMethod, std::less<>> read;
  for (const auto& [name, entry] : methods->items()) {
    const std::string where = source + " method " + name;
    if (name.empty()) throw ScriptError(source + ": a method needs a name");
    if (!entry.is_object()) throw ScriptError(where + ": must be an object");
    ScriptedMethod m;
    if (auto r = entry.find("result"); r != entry.end()) m.result = ResultOf(*r, where);
    if (auto t = entry.find("throws"); t != entry.end()) {
      if (!t->is_string()) throw ScriptError(where + ": \"throws\" must be a text");
      m.throws = t->get<std::string>();
    }
    if (auto rs = entry.find("replies"); rs != entry.end()) {
      if (!rs->is_array()) throw ScriptError(where + ": \"replies\" must be a list");
      for (const auto& r : *rs) m.replies.push_back(ReplyOf(r, where));
    }
    read[name] = std::move(m);
  }
  for (auto& [name, m] : read) methods_[name] = std::move(m);
}

void ScriptedActivity::SetMethod(std::string name, ScriptedMethod method) { methods_[std::move(name)] = std::move(method); }

void ScriptedActivity::RemoveMethod(std::string_view name) {
  if (auto it = methods_.find(name); it != methods_.end()) methods_.erase(it);
}

ScriptedMethod* ScriptedActivity::FindMethod(std::string_view name) {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

Value ScriptedActivity::Invoke(const std::string& method, const std::vector<Value>& args) {
  calls_.push_back({method, args});
  auto it = methods_.find(method);
  if (it == methods_.end()) throw JavaException("java.lang.NoSuchMethodError: " + className() + "." + method);
  // Copies: a handler may change the table.
  ScriptedMethod m = it->second;
  if (m.throws) throw JavaException(*m.throws);
  for (const auto& reply : m.replies)
    if (reply.proxyArg >= 0 && (static_cast<size_t>(reply.proxyArg) >= args.size() ||
                                !std::holds_alternative<std::shared_ptr<JavaInstance>>(args[reply.proxyArg]) ||
                                !std::get<std::shared_ptr<JavaInstance>>(args[reply.proxyArg])))
      throw JavaException("java.lang.NullPointerException: " + className() + "." + method + " answers through argument " +
                          std::to_string(reply.proxyArg) + ", which is no object");
  Value result = m.handler ? m.handler(args) : m.result;
  for (const auto& reply : m.replies) Send(reply, args);
  return result;
}

void ScriptedActivity::Send(const ScriptedReply& reply, const std::vector<Value>& callArgs) {
  std::function<void()> deliver;
  if (reply.proxyArg >= 0) {
    auto target = std::get<std::shared_ptr<JavaInstance>>(callArgs[reply.proxyArg]);
    deliver = [target, reply] {
      // The library's own failure to call back is not the game's: it goes nowhere.
      try {
        target->Invoke(reply.method, reply.args);
      } catch (...) {
      }
    };
  } else {
    deliver = [reply] { eng::PostMessage(reply.object, reply.method, reply.arg); };
  }
  std::weak_ptr<ReplyThreads> threads = threads_;
  auto post = [reply, threads, deliver] {
    if (!reply.otherThread) {
      deliver();
      return;
    }
    if (auto t = threads.lock()) t->Start(deliver);
  };
  // A proxy is called back in a later frame, never inside the call that handed it over.
  if (reply.proxyArg >= 0 && !reply.otherThread && eng::Engine::HasCurrent()) {
    Runtime::Current().After(reply.delaySeconds, std::move(post));
    return;
  }
  if (reply.delaySeconds > 0 && eng::Engine::HasCurrent())
    Runtime::Current().After(reply.delaySeconds, std::move(post));
  else
    post();
}

void RegisterScriptedClass(Runtime& runtime, std::string className, std::shared_ptr<ScriptedActivity> object) {
  object->className_ = className;
  ClassDefinition definition;
  definition.construct = [object] { return object; };
  runtime.RegisterClass(std::move(className), std::move(definition));
}

std::vector<std::pair<std::string, std::shared_ptr<ScriptedActivity>>> ReadScriptedLibrary(std::string_view json,
                                                                                            std::string_view sourceName) {
  const std::string source = "Library script " + std::string(sourceName);
  Json doc = Json::parse(json, nullptr, false);
  if (doc.is_discarded()) throw ScriptError(source + ": not valid JSON");
  auto classes = doc.is_object() ? doc.find("classes") : doc.end();
  if (!doc.is_object() || classes == doc.end() || !classes->is_object() || classes->empty())
    throw ScriptError(source + ": needs a \"classes\" object naming at least one class");
  std::vector<std::pair<std::string, std::shared_ptr<ScriptedActivity>>> out;
  for (const auto& [name, script] : classes->items()) {
    if (name.empty()) throw ScriptError(source + ": a class needs a name");
    auto object = std::make_shared<ScriptedActivity>(name);
    object->Load(script.dump(), std::string(sourceName) + " class " + name);
    out.emplace_back(name, std::move(object));
  }
  return out;
}

void RegisterScriptedLibrary(Runtime& runtime, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError("Library script " + file.filename().string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  for (auto& [name, object] : ReadScriptedLibrary(text.str(), file.filename().string()))
    RegisterScriptedClass(runtime, name, std::move(object));
}

// ---- FakeActivity

FakeActivity& FakeActivity::Install(eng::Engine& engine) {
  auto& runtime = engine.Service<Runtime>();
  if (auto* fake = dynamic_cast<FakeActivity*>(runtime.currentActivity().get())) return *fake;
  auto fake = std::make_shared<FakeActivity>();
  runtime.SetCurrentActivity(fake);
  return *fake;
}

FakeActivity::MethodSetup FakeActivity::On(std::string method) {
  if (!FindMethod(method)) SetMethod(method, {});
  return MethodSetup(*this, std::move(method));
}

ScriptedMethod& FakeActivity::MethodSetup::method() {
  if (ScriptedMethod* m = owner_.FindMethod(name_)) return *m;
  owner_.SetMethod(name_, {});
  return *owner_.FindMethod(name_);
}

FakeActivity::MethodSetup& FakeActivity::MethodSetup::Returns(Value result) {
  method().result = std::move(result);
  return *this;
}

FakeActivity::MethodSetup& FakeActivity::MethodSetup::Throws(std::string text) {
  method().throws = std::move(text);
  return *this;
}

FakeActivity::MethodSetup& FakeActivity::MethodSetup::Does(std::function<Value(const std::vector<Value>&)> handler) {
  method().handler = std::move(handler);
  return *this;
}

FakeActivity::MethodSetup& FakeActivity::MethodSetup::Reply(std::string method, std::string arg, double delaySeconds) {
  ScriptedReply r;
  r.method = std::move(method);
  r.arg = std::move(arg);
  r.delaySeconds = delaySeconds;
  this->method().replies.push_back(std::move(r));
  return *this;
}

FakeActivity::MethodSetup& FakeActivity::MethodSetup::FromOtherThread() {
  for (auto& r : method().replies) r.otherThread = true;
  return *this;
}

int FakeActivity::Count(std::string_view method) const {
  int n = 0;
  for (const auto& c : calls())
    if (c.method == method) ++n;
  return n;
}

const std::vector<Value>* FakeActivity::LastArgs(std::string_view method) const {
  const auto& all = calls();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->method == method) return &it->args;
  return nullptr;
}

}  // namespace plat::android
