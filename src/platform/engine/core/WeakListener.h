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

namespace detail {
// An event is raised by Invoke, a flag set by AddFlag (Add on the account screens' flag sets).
template <class Member, class... Values>
void Raise(Member& member, Values&... values) {
  if constexpr (requires { member.Invoke(values...); })
    member.Invoke(values...);
  else if constexpr (requires { member.AddFlag(values...); })
    member.AddFlag(values...);
  else
    member.Add(values...);
}
}  // namespace detail

// [self](const A& a) { if (T* p = self.get()) p->onX.Invoke(a); } is WeakRelay(self, &T::onX), and
// [self] { if (T* p = self.get()) p->flag.AddFlag(Flag::X); } is WeakRelay(self, &T::flag, Flag::X): the owner
// raises its own event or flag again, with the bound values where there are any, else with the event's.
template <class Handle, class Owner, class Member, class... Bound>
requires WeakHandleOf<Handle, Owner>
auto WeakRelay(Handle handle, Member Owner::*member, Bound&&... bound) {
  return [self = std::move(handle), member, values = std::make_tuple(std::forward<Bound>(bound)...)](auto&&... given) {
    Owner* p = self.get();
    if (!p) return;
    if constexpr (sizeof...(Bound) == 0)
      detail::Raise(p->*member, given...);
    else
      std::apply([&](const auto&... v) { detail::Raise(p->*member, v...); }, values);
  };
}

}  // namespace eng
