#pragma once
// Null-safe calls of UI callbacks (zero to three arguments).

#include <functional>
#include <type_traits>

namespace Korvet {

class nsUIActionExtensions {
 public:
  template <class... A>
  static void Call(const std::function<void(A...)>& self, std::type_identity_t<A>... args) {
    if (self) self(args...);
  }

  template <class... A>
  static bool HasAction(const std::function<void(A...)>& self) {
    return static_cast<bool>(self);
  }
};

}  // namespace Korvet
