#pragma once
// A listener that calls one member of an object while a weak handle on it (eng::Ref, a tree node's NodeRef)
// still reads it, and does nothing once the object is gone: the shape of every button and event hook a
// presenter or view hands out.

#include <concepts>
#include <tuple>
#include <type_traits>
#include <utility>

namespace eng {

// A handle whose get() reads an Owner* (null once the object is gone).
template <class Handle, class Owner>
concept WeakHandleOf = requires(const Handle& h) {
  { h.get() } -> std::convertible_to<Owner*>;
};

// [self] { if (T* p = self.get()) p->OnX(); } is WeakListener(self, &T::OnX), and
// [self] { if (T* p = self.get()) p->Close(nullptr, false); } is WeakListener(self, &T::Close, nullptr, false).
// Whatever the event passes is not handed on: the member gets the bound values only.
template <class Handle, class Owner, class R, class... Params, class... Bound>
requires WeakHandleOf<Handle, Owner>
auto WeakListener(Handle handle, R (Owner::*method)(Params...), Bound&&... bound) {
  return [self = std::move(handle), method, values = std::make_tuple(std::forward<Bound>(bound)...)](auto&&...) {
    if (Owner* p = self.get()) std::apply([&](const auto&... v) { (p->*method)(v...); }, values);
  };
}

// [self](const A& a) { if (T* p = self.get()) p->OnX(a); } is WeakForward(self, &T::OnX): the event's
// values go to the member as its own parameters take them.
template <class Handle, class Owner, class R, class... Params>
requires WeakHandleOf<Handle, Owner>
auto WeakForward(Handle handle, R (Owner::*method)(Params...)) {
  return [self = std::move(handle), method](Params... values) {
    if (Owner* p = self.get()) (p->*method)(std::forward<Params>(values)...);
  };
}

}  // namespace eng
