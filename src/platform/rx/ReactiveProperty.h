#pragma once
// A value that can be observed. A new subscriber receives the current value at once (on its own thread);
// an assignment notifies on the assigning thread, either only when the value changed (OnChange, compared
// with ==) or on every assignment, equal values included (Always).

#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/rx/Subject.h"

namespace rx {

enum class Notify { OnChange, Always };

template <class T, Notify N = Notify::OnChange>
class ReactiveProperty : public detail::SubscribeOnStream<ReactiveProperty<T, N>, T> {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : state_(std::make_shared<State>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  T Value() const {
    std::lock_guard lock(state_->mutex);
    return state_->value;
  }
  void SetValue(T value) {
    {
      std::lock_guard lock(state_->mutex);
      if constexpr (N == Notify::OnChange) {
        if (state_->value == value) return;
      }
      state_->value = value;
    }
    state_->hub->Next(value);
  }
  bool HasObservers() const { return state_->hub->HasObservers(); }

  Observable<T> AsObservable() const {
    auto state = state_;
    return Observable<T>([state](detail::SinkPtr<T> sink) {
      auto d = state->hub->Add(sink);
      const T current = [&] {
        std::lock_guard lock(state->mutex);
        return state->value;
      }();
      sink->Next(current);
      return d;
    });
  }

 private:
  struct State {
    explicit State(T v) : value(std::move(v)), hub(std::make_shared<detail::Hub<T>>()) {}
    mutable std::mutex mutex;
    T value;
    std::shared_ptr<detail::Hub<T>> hub;
  };
  std::shared_ptr<State> state_;
};

}  // namespace rx
