#include "platform/services/android/Java.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace plat::android {

namespace detail {

std::string KindName(const Value& v) {
  switch (v.index()) {
    case 0: return "void";
    case 1: return "null";
    case 2: return "boolean";
    case 3: return "int";
    case 4: return "long";
    case 5: return "float";
    case 6: return "double";
    case 7: return "String";
    default: return "Object";
  }
}

void ThrowResultMismatch(const std::string& owner, const std::string& method, std::string_view wanted,
                         const Value& got) {
  throw JavaException("java.lang.NoSuchMethodError: " + owner + "." + method + " gives " + KindName(got) +
                      ", not " + std::string(wanted));
}

}  // namespace detail

// ---- JavaObject

JavaObject::JavaObject(const std::string& className) {
  auto definition = Runtime::Current().FindClass(className);
  if (!definition) throw JavaException("java.lang.ClassNotFoundException: " + className);
  if (!definition->construct) throw JavaException("java.lang.NoSuchMethodError: " + className + ".<init>()");
  instance_ = definition->construct();
  if (!instance_) throw JavaException("java.lang.InstantiationException: " + className);
}

Value JavaObject::InvokeRaw(const std::string& method, const std::vector<Value>& args) const {
  if (!instance_) throw JavaException("java.lang.NullPointerException: call of " + method + " on a null object");
  return instance_->Invoke(method, args);
}

std::string JavaObject::ownerName() const { return instance_ ? instance_->className() : std::string("null"); }

// ---- JavaClass

JavaClass::JavaClass(std::string_view name) : name_(name) {
  definition_ = Runtime::Current().FindClass(name_);
  if (!definition_) throw JavaException("java.lang.ClassNotFoundException: " + name_);
}

Value JavaClass::InvokeStaticRaw(const std::string& method, const std::vector<Value>& args) const {
  auto it = definition_->staticMethods.find(method);
  if (it == definition_->staticMethods.end() || !it->second)
    throw JavaException("java.lang.NoSuchMethodError: " + name_ + "." + method);
  return it->second(args);
}

Value JavaClass::GetStaticRaw(const std::string& field) const {
  auto it = definition_->staticFields.find(field);
  if (it == definition_->staticFields.end() || !it->second)
    throw JavaException("java.lang.NoSuchFieldError: " + name_ + "." + field);
  return it->second();
}

JavaObject JavaClass::GetStaticObject(const std::string& field) const {
  auto it = definition_->staticObjects.find(field);
  if (it == definition_->staticObjects.end() || !it->second)
    throw JavaException("java.lang.NoSuchFieldError: " + name_ + "." + field);
  return it->second();
}

// ---- JavaProxy

JavaProxy& JavaProxy::Define(std::string method, Method body) {
  methods_[std::move(method)] = std::move(body);
  return *this;
}

Value JavaProxy::Invoke(const std::string& method, const std::vector<Value>& args) {
  auto it = methods_.find(method);
  if (it == methods_.end() || !it->second)
    throw JavaException("java.lang.AbstractMethodError: " + interface_ + "." + method);
  return it->second(args);
}

// ---- Runtime

Runtime::Runtime(eng::Engine& engine) : engine_(engine) {
  ClassDefinition player;
  player.staticObjects["currentActivity"] = [this] { return JavaObject(activity_); };
  RegisterClass(std::string(kPlayerClass), std::move(player));
  slot_ = engine_.AddSlot(eng::FrameSlot::Input, [this] { Tick(); });
}

Runtime::~Runtime() { engine_.RemoveSlot(slot_); }

Runtime& Runtime::Current() { return eng::Engine::Current().Service<Runtime>(); }

void Runtime::RegisterClass(std::string name, ClassDefinition definition) {
  classes_[std::move(name)] = std::make_shared<const ClassDefinition>(std::move(definition));
}

std::shared_ptr<const ClassDefinition> Runtime::FindClass(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

void Runtime::After(double delaySeconds, std::function<void()> action) {
  if (!action) return;
  double due = engine_.realtimeSinceStartup() + std::max(0.0, delaySeconds);
  pending_.push_back({due, nextOrder_++, std::move(action)});
}

void Runtime::Tick() {
  if (pending_.empty()) return;
  double now = engine_.realtimeSinceStartup();
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  // Actions may ask for more; those wait for a later frame.
  for (auto& p : due) {
    try {
      p.action();
    } catch (...) {
      eng::Log::Exception(eng::CurrentExceptionMessage());
    }
  }
}

void Runtime::ShowToast(std::string text) {
  std::lock_guard lock(toastLock_);
  toasts_.push_back(std::move(text));
}

std::vector<std::string> Runtime::toasts() const {
  std::lock_guard lock(toastLock_);
  return toasts_;
}

JavaObject CurrentActivity() { return JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity"); }

}  // namespace plat::android
