#pragma once
// Type-erased observable streams. Delivery is synchronous on the thread that publishes; the only
// operator is ObserveOnMainThread (others arrive when game code needs one).

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/core/MainThreadQueue.h"
#include "platform/rx/Disposable.h"

namespace rx {

// The value of streams that carry no payload.
struct Unit {
  friend constexpr bool operator==(Unit, Unit) { return true; }
};

using ErrorHandler = std::function<void(std::exception_ptr)>;
using CompletedHandler = std::function<void()>;

namespace detail {

// One subscriber's end of a stream: passes values on until it is disposed or has seen OnError or
// OnCompleted. Safe to stop from any thread; the handlers stay alive while a delivery still runs.
template <class T>
class Sink {
 public:
  Sink(std::function<void(const T&)> onNext, ErrorHandler onError, CompletedHandler onCompleted)
      : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

  void Next(const T& value) {
    if (!stopped_.load(std::memory_order_acquire) && onNext_) onNext_(value);
  }
  // For sources that deliver over their subscriber list as it was when the value was published: a
  // subscriber disposed meanwhile still gets that value; one that has seen OnError or OnCompleted does not.
  void NextUnlessEnded(const T& value) {
    if (!ended_.load(std::memory_order_acquire) && onNext_) onNext_(value);
  }
  // Without an error handler the error is thrown again to the publisher, as an unobserved error.
  void Error(std::exception_ptr error) {
    if (stopped_.exchange(true, std::memory_order_acq_rel)) return;
    ended_.store(true, std::memory_order_release);
    if (onError_) {
      onError_(error);
    } else {
      std::rethrow_exception(error);
    }
  }
  void Completed() {
    if (stopped_.exchange(true, std::memory_order_acq_rel)) return;
    ended_.store(true, std::memory_order_release);
    if (onCompleted_) onCompleted_();
  }
  void Stop() { stopped_.store(true, std::memory_order_release); }
  bool stopped() const { return stopped_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> stopped_{false};
  std::atomic<bool> ended_{false};
  std::function<void(const T&)> onNext_;
  ErrorHandler onError_;
  CompletedHandler onCompleted_;
};

template <class T>
using SinkPtr = std::shared_ptr<Sink<T>>;

}  // namespace detail

template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Disposable(detail::SinkPtr<T>)>;

  // A stream that never delivers anything.
  Observable() = default;
  explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

  // Each call is an independent subscription; its Dispose ends exactly that one.
  Disposable Subscribe(std::function<void(const T&)> onNext, ErrorHandler onError = {},
                       CompletedHandler onCompleted = {}) const {
    auto sink = std::make_shared<detail::Sink<T>>(std::move(onNext), std::move(onError), std::move(onCompleted));
    return Attach(std::move(sink));
  }
  // Payload-less streams also take handlers without a parameter.
  template <class F>
    requires(std::is_same_v<T, Unit> && std::is_invocable_v<F &> && !std::is_invocable_v<F &, const Unit&>)
  Disposable Subscribe(F onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {}) const {
    return Subscribe([f = std::move(onNext)](const Unit&) mutable { f(); }, std::move(onError),
                     std::move(onCompleted));
  }

  // Values, errors and completion are handed over to the main thread through eng::MainThreadQueue, in the
  // order they were published; after Dispose nothing more arrives, even what was already queued.
  Observable<T> ObserveOnMainThread() const {
    Observable source = *this;
    return Observable([source](detail::SinkPtr<T> down) {
      return source.Subscribe(
          [down](const T& value) { eng::MainThreadQueue::Post([down, value] { down->Next(value); }); },
          [down](std::exception_ptr error) { eng::MainThreadQueue::Post([down, error] { down->Error(error); }); },
          [down] { eng::MainThreadQueue::Post([down] { down->Completed(); }); });
    });
  }

  // For sources: subscribes an existing sink.
  Disposable Attach(detail::SinkPtr<T> sink) const {
    if (!subscribe_) return Disposable([sink] { sink->Stop(); });
    auto inner = std::make_shared<Disposable>(subscribe_(sink));
    return Disposable([sink, inner] {
      sink->Stop();
      inner->Dispose();
    });
  }

 private:
  SubscribeFn subscribe_;
};

}  // namespace rx
