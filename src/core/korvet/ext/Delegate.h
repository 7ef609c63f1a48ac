#pragma once
// A callback with an identity, so it can be taken out of a chain again: two delegates are equal
// when they bind the same function to the same object. A delegate made from any other callable
// (a lambda) is equal only to its own copies.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Korvet {

template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  Delegate(void (*function)(Args...)) {
    if (function == nullptr) return;
    call_ = function;
    StoreMethod(function);
  }

  template <class T>
  Delegate(T* target, void (T::*method)(Args...)) {
    if (target == nullptr || method == nullptr) return;
    call_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    target_ = target;
    StoreMethod(method);
  }

  template <class T>
  Delegate(const T* target, void (T::*method)(Args...) const) {
    if (target == nullptr || method == nullptr) return;
    call_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    target_ = target;
    StoreMethod(method);
  }

  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<std::decay_t<F>&, Args...>)
  Delegate(F&& callable) : call_(std::forward<F>(callable)), token_(std::make_shared<char>()) {
    target_ = token_.get();
  }

  explicit operator bool() const { return static_cast<bool>(call_); }

  void operator()(Args... args) const {
    if (call_) call_(std::forward<Args>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && a.method_ == b.method_ && static_cast<bool>(a.call_) == static_cast<bool>(b.call_);
  }

 private:
  template <class M>
  void StoreMethod(M m) {
    static_assert(sizeof(M) <= sizeof(method_), "method pointer too large for a delegate identity");
    std::memcpy(method_.data(), &m, sizeof(M));
  }

  std::function<void(Args...)> call_;
  const void* target_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method_{};
  std::shared_ptr<char> token_;  // identity of a bound callable, shared by copies
};

}  // namespace Korvet
