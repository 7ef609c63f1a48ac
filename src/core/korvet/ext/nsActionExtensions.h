#pragma once
// Null-safe calls of plain callbacks; a callback with a result gives a fallback when unset.

#include <functional>
#include <type_traits>

namespace Korvet {

class nsActionExtensions {
 public:
  // No result: nothing happens when unset. With a result: the type's default when unset.
  template <class R, class... A>
  static R Call(const std::function<R(A...)>& self, std::type_identity_t<A>... args) {
    if constexpr (std::is_void_v<R>) {
      if (self) self(args...);
    } else {
      return self ? self(args...) : R{};
    }
  }

  // `result` when unset.
  template <class R>
    requires(!std::is_void_v<R>)
  static R Call(const std::function<R()>& self, std::type_identity_t<R> result) {
    return self ? self() : result;
  }
  template <class R, class A0>
    requires(!std::is_void_v<R>)
  static R Call(const std::function<R(A0)>& self, std::type_identity_t<A0> a0, std::type_identity_t<R> result) {
    return self ? self(a0) : result;
  }
  template <class R, class A0, class A1>
    requires(!std::is_void_v<R>)
  static R Call(const std::function<R(A0, A1)>& self, std::type_identity_t<A0> a0, std::type_identity_t<A1> a1,
                std::type_identity_t<R> result) {
    return self ? self(a0, a1) : result;
  }
  template <class R, class A0, class A1, class A2>
    requires(!std::is_void_v<R>)
  static R Call(const std::function<R(A0, A1, A2)>& self, std::type_identity_t<A0> a0, std::type_identity_t<A1> a1,
                std::type_identity_t<A2> a2, std::type_identity_t<R> result) {
    return self ? self(a0, a1, a2) : result;
  }

  static bool HasAction(const std::function<void()>& self) { return static_cast<bool>(self); }
};

}  // namespace Korvet
