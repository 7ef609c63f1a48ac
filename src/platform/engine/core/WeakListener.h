#pragma once
// A listener that calls one member of an object while a weak handle on it (eng::Ref, a tree node's NodeRef)
// still reads it, and does nothing once the object is gone: the shape of every button and event hook a
// presenter or view hands out.

#include <concepts>
#include <type_traits>
#include <utility>

namespace eng {

// [self] { if (T* p = self.get()) p->OnX(); } is WeakListener(self, &T::OnX).
template <class Handle, class Owner, class R>
  requires requires(const Handle& h) {
    { h.get() } -> std::convertible_to<Owner*>;
  }
auto WeakListener(Handle handle, R (Owner::*method)()) {
  return [self = std::move(handle), method] {
    if (Owner* p = self.get()) (p->*method)();
  };
}

}  // namespace eng
