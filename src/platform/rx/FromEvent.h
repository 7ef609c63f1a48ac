#pragma once
// A stream over an event with add and remove operations: every subscription adds its own handler through
// `add` and its Dispose removes exactly that one, through `remove` with what `add` returned (the event's
// token for that handler). Payload-less events (T = Unit) may take handlers without a parameter.

#include <type_traits>
#include <utility>

#include "platform/rx/Observable.h"

namespace rx {

template <class T, class Add, class Remove>
Observable<T> FromEvent(Add add, Remove remove) {
  return Observable<T>([add = std::move(add), remove = std::move(remove)](detail::SinkPtr<T> sink) mutable {
    auto withValue = [sink](const T& value) { sink->Next(value); };
    auto withoutValue = [sink] { sink->Next(T{}); };
    auto attach = [&](auto handler) {
      static_assert(std::is_invocable_v<Add&, decltype(handler)>, "FromEvent: add must take a handler of the payload");
      using Token = std::invoke_result_t<Add&, decltype(handler)>;
      static_assert(!std::is_void_v<Token>, "FromEvent: add must return the token that remove takes");
      return Disposable([remove, token = add(std::move(handler))]() mutable { remove(token); });
    };
    // Payload-less events are probed for a parameterless handler first, others only for the payload.
    if constexpr (std::is_same_v<T, Unit>) {
      if constexpr (std::is_invocable_v<Add&, decltype(withoutValue)>) {
        return attach(withoutValue);
      } else {
        return attach(withValue);
      }
    } else {
      return attach(withValue);
    }
  });
}

}  // namespace rx
