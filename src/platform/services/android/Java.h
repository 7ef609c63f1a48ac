#pragma once
// Calls into the Android side by name, as the game's bridge code makes them: JavaObject (an instance, such as
// the current activity) and JavaClass (static methods and fields of a class registered with the Runtime).
// Nothing here talks to a real VM: the activity is whatever the Runtime holds (a ScriptedActivity in the
// app, a FakeActivity in tests). A missing class, method or a result of another type raises JavaException,
// as a real call would; answers come back later as engine messages (eng::PostMessage). Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace eng {
class Engine;
}

namespace plat::android {

class JavaInstance;

// Void (monostate), null (nullptr_t), a value, or an object (the activity as a context, a proxy). Integers up
// to 32 bits travel as int32_t.
using Value = std::variant<std::monostate, std::nullptr_t, bool, int32_t, int64_t, float, double, std::string,
                           std::shared_ptr<JavaInstance>>;

// An exception raised on the Java side; what() is "<java class>: <message>".
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The target of a JavaObject.
class JavaInstance {
 public:
  virtual ~JavaInstance() = default;
  virtual std::string className() const = 0;
  // Throws JavaException for a missing method or an error inside it.
  virtual Value Invoke(const std::string& method, const std::vector<Value>& args) = 0;
};

class JavaObject;

namespace detail {
template <class T>
struct IsInstancePointer : std::false_type {};
template <class T>
struct IsInstancePointer<std::shared_ptr<T>> : std::is_base_of<JavaInstance, T> {};

template <class T>
Value ToValue(T&& v) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, Value>)
    return v;
  else if constexpr (std::is_same_v<D, JavaObject>)
    return Value(v.instance());
  else if constexpr (IsInstancePointer<D>::value)
    return Value(std::shared_ptr<JavaInstance>(v));
  else if constexpr (std::is_same_v<D, bool>)
    return Value(v);
  else if constexpr (std::is_integral_v<D>) {
    if constexpr (sizeof(D) <= 4)
      return Value(static_cast<int32_t>(v));
    else
      return Value(static_cast<int64_t>(v));
  } else if constexpr (std::is_same_v<D, float>)
    return Value(v);
  else if constexpr (std::is_same_v<D, double>)
    return Value(v);
  else if constexpr (std::is_same_v<D, std::nullptr_t>)
    return Value(nullptr);
  else
    return Value(std::string(std::forward<T>(v)));
}
// "bool", "int", "String" ... for messages.
std::string KindName(const Value& v);
[[noreturn]] void ThrowResultMismatch(const std::string& owner, const std::string& method, std::string_view wanted,
                                      const Value& got);

template <class R>
R FromValue(const std::string& owner, const std::string& method, Value v) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_same_v<R, Value>) {
    return v;
  } else if constexpr (std::is_same_v<R, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    ThrowResultMismatch(owner, method, "boolean", v);
  } else if constexpr (std::is_same_v<R, int32_t>) {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    ThrowResultMismatch(owner, method, "int", v);
  } else if constexpr (std::is_same_v<R, int64_t>) {
    if (auto* i = std::get_if<int64_t>(&v)) return *i;
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    ThrowResultMismatch(owner, method, "long", v);
  } else if constexpr (std::is_same_v<R, float> || std::is_same_v<R, double>) {
    if (auto* f = std::get_if<float>(&v)) return static_cast<R>(*f);
    if (auto* d = std::get_if<double>(&v)) return static_cast<R>(*d);
    ThrowResultMismatch(owner, method, "double", v);
  } else if constexpr (std::is_same_v<R, JavaObject>) {
    if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&v)) return R(*o);
    if (std::holds_alternative<std::nullptr_t>(v)) return R();
    ThrowResultMismatch(owner, method, "Object", v);
  } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
    if (auto* s = std::get_if<std::string>(&v)) return std::move(*s);
    if (std::holds_alternative<std::nullptr_t>(v)) return std::nullopt;
    ThrowResultMismatch(owner, method, "String", v);
  } else if constexpr (std::is_same_v<R, std::string>) {
    // A null String reads as empty; use std::optional<std::string> to tell them apart.
    if (auto* s = std::get_if<std::string>(&v)) return std::move(*s);
    if (std::holds_alternative<std::nullptr_t>(v)) return std::string();
    ThrowResultMismatch(owner, method, "String", v);
  } else {
    static_assert(std::is_void_v<R>, "unsupported result type");
  }
}
}  // namespace detail

class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}
  // A new instance of a registered class (its constructor without arguments); throws JavaException when the
  // class is unknown or has no such constructor.
  explicit JavaObject(const std::string& className);

  explicit operator bool() const { return instance_ != nullptr; }
  const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

  // Call("Init"), Call<bool>("HasExit"), Call<std::string>("getChannelCode"), Call("Pay", json).
  // A void call takes any result; a typed call needs a result of that type. On a null object it raises
  // java.lang.NullPointerException.
  template <class R = void, class... A>
  R Call(const std::string& method, A&&... args) const {
    std::vector<Value> values{detail::ToValue(std::forward<A>(args))...};
    Value result = InvokeRaw(method, values);
    return detail::FromValue<R>(ownerName(), method, std::move(result));
  }

 private:
  Value InvokeRaw(const std::string& method, const std::vector<Value>& args) const;
  std::string ownerName() const;
  std::shared_ptr<JavaInstance> instance_;
};

// What the Runtime knows of a class.
struct ClassDefinition {
  std::function<std::shared_ptr<JavaInstance>()> construct;  // null: no constructor without arguments
  std::map<std::string, std::function<Value(const std::vector<Value>&)>, std::less<>> staticMethods;
  std::map<std::string, std::function<Value()>, std::less<>> staticFields;
  std::map<std::string, std::function<JavaObject()>, std::less<>> staticObjects;
};

class JavaClass {
 public:
  // Throws JavaException (java.lang.ClassNotFoundException) when the class is not registered.
  explicit JavaClass(std::string_view name);
  const std::string& name() const { return name_; }

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) const {
    std::vector<Value> values{detail::ToValue(std::forward<A>(args))...};
    Value result = InvokeStaticRaw(method, values);
    return detail::FromValue<R>(name_, method, std::move(result));
  }
  // GetStatic<JavaObject>("currentActivity"), GetStatic<int32_t>("SDK_INT").
  template <class T>
  T GetStatic(const std::string& field) const {
    if constexpr (std::is_same_v<T, JavaObject>)
      return GetStaticObject(field);
    else
      return detail::FromValue<T>(name_, field, GetStaticRaw(field));
  }

 private:
  Value InvokeStaticRaw(const std::string& method, const std::vector<Value>& args) const;
  Value GetStaticRaw(const std::string& field) const;
  JavaObject GetStaticObject(const std::string& field) const;
  std::string name_;
  std::shared_ptr<const ClassDefinition> definition_;
};

// An implementation of a named Java interface made on the game side and handed to a library, which calls its
// methods ("OnSuccess", "OnFailed", "Invoke") from any thread. Define the methods before handing it over;
// a call of an undefined method raises java.lang.AbstractMethodError. A method runs on the caller's thread.
class JavaProxy : public JavaInstance {
 public:
  using Method = std::function<Value(const std::vector<Value>&)>;

  explicit JavaProxy(std::string interfaceName) : interface_(std::move(interfaceName)) {}
  JavaProxy& Define(std::string method, Method body);

  std::string className() const override { return interface_; }
  Value Invoke(const std::string& method, const std::vector<Value>& args) override;

 private:
  std::string interface_;
  std::map<std::string, Method, std::less<>> methods_;
};

// The engine's player class; its static field "currentActivity" is the Runtime's current activity.
inline constexpr std::string_view kPlayerClass = "vantor.engine.PlayerActivity";

// Per engine (Engine::Service<Runtime>()): the class registry, the current activity and delayed actions.
class Runtime {
 public:
  explicit Runtime(eng::Engine& engine);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();

  void RegisterClass(std::string name, ClassDefinition definition);
  std::shared_ptr<const ClassDefinition> FindClass(std::string_view name) const;

  // Null until one is set: calls on it then raise java.lang.NullPointerException.
  void SetCurrentActivity(std::shared_ptr<JavaInstance> activity) { activity_ = std::move(activity); }
  const std::shared_ptr<JavaInstance>& currentActivity() const { return activity_; }

  // Runs the action on the main thread in the first frame (input step) at or after `delaySeconds` of real
  // time from now; actions due in the same frame run in the order they were asked for.
  void After(double delaySeconds, std::function<void()> action);
  std::size_t pendingActions() const { return pending_.size(); }

  // A short toast shown on the activity's UI thread (any thread may ask); never logged. Tests read the texts
  // shown so far.
  void ShowToast(std::string text);
  std::vector<std::string> toasts() const;

 private:
  struct Pending {
    double due;
    uint64_t order;
    std::function<void()> action;
  };
  void Tick();

  eng::Engine& engine_;
  int slot_ = 0;
  std::map<std::string, std::shared_ptr<const ClassDefinition>, std::less<>> classes_;
  std::shared_ptr<JavaInstance> activity_;
  std::vector<Pending> pending_;
  uint64_t nextOrder_ = 0;
  mutable std::mutex toastLock_;
  std::vector<std::string> toasts_;
};

// JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity").
JavaObject CurrentActivity();

}  // namespace plat::android
