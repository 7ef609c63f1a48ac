#pragma once
// Subject: a stream that code publishes to by hand. Handlers run on the publishing thread over a snapshot
// of the subscribers taken when the value is published; subscribers added meanwhile see later values only,
// and one disposed meanwhile is skipped. Nothing is replayed to a new subscriber (a finished subject tells
// it that it has finished).

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"

namespace rx {

namespace detail {

// The subscriber list shared by subjects and reactive properties; lock-guarded so that publishing on a
// socket thread while the main thread subscribes is safe. No lock is held while handlers run.
template <class T>
class Hub : public std::enable_shared_from_this<Hub<T>> {
 public:
  // Adds the sink; a finished hub tells it so at once instead.
  Disposable Add(const SinkPtr<T>& sink) {
    std::unique_lock lock(mutex_);
    if (finished_) {
      auto error = error_;
      lock.unlock();
      if (error) {
        sink->Error(error);
      } else {
        sink->Completed();
      }
      return Disposable();
    }
    const uint64_t id = nextId_++;
    sinks_.emplace_back(id, sink);
    lock.unlock();
    std::weak_ptr<Hub> weak = this->shared_from_this();
    return Disposable([weak, id] {
      if (auto hub = weak.lock()) hub->Remove(id);
    });
  }

  void Next(const T& value) {
    std::vector<SinkPtr<T>> sinks;
    {
      std::lock_guard lock(mutex_);
      if (finished_) return;
      sinks.reserve(sinks_.size());
      for (auto& entry : sinks_) sinks.push_back(entry.second);
    }
    for (auto& sink : sinks) sink->Next(value);
  }
  // OnError (with an error) or OnCompleted (without): the first one wins, later ones are ignored.
  void Finish(std::exception_ptr error) {
    std::vector<std::pair<uint64_t, SinkPtr<T>>> sinks;
    {
      std::lock_guard lock(mutex_);
      if (finished_) return;
      finished_ = true;
      error_ = error;
      sinks.swap(sinks_);
    }
    for (auto& entry : sinks) {
      if (error) {
        entry.second->Error(error);
      } else {
        entry.second->Completed();
      }
    }
  }

  bool HasObservers() const {
    std::lock_guard lock(mutex_);
    return !sinks_.empty();
  }

 private:
  void Remove(uint64_t id) {
    SinkPtr<T> removed;  // released outside the lock: its handlers may own other subscriptions
    std::lock_guard lock(mutex_);
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
      if (it->first == id) {
        removed = std::move(it->second);
        sinks_.erase(it);
        break;
      }
    }
  }

  mutable std::mutex mutex_;
  std::vector<std::pair<uint64_t, SinkPtr<T>>> sinks_;
  uint64_t nextId_ = 1;
  bool finished_ = false;
  std::exception_ptr error_;
};

// Subscribe straight on a source, as a shorthand for Source.AsObservable().Subscribe.
template <class Source, class T>
class SubscribeOnStream {
 public:
  Disposable Subscribe(std::function<void(const T&)> onNext, ErrorHandler onError = {},
                       CompletedHandler onCompleted = {}) const {
    return Self().AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
  }
  template <class F>
    requires(std::is_same_v<T, Unit> && std::is_invocable_v<F &> && !std::is_invocable_v<F &, const Unit&>)
  Disposable Subscribe(F onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {}) const {
    return Self().AsObservable().Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted));
  }

 private:
  const Source& Self() const { return static_cast<const Source&>(*this); }
};

}  // namespace detail

template <class T>
class Subject : public detail::SubscribeOnStream<Subject<T>, T> {
 public:
  Subject() : hub_(std::make_shared<detail::Hub<T>>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { hub_->Next(value); }
  void OnError(std::exception_ptr error) {
    if (!error) error = std::make_exception_ptr(std::runtime_error("OnError without an exception"));
    hub_->Finish(std::move(error));
  }
  void OnCompleted() { hub_->Finish(nullptr); }
  bool HasObservers() const { return hub_->HasObservers(); }

  // Keeps the subscriber list alive, so a stream taken from a subject that is gone simply stays silent.
  Observable<T> AsObservable() const {
    auto hub = hub_;
    return Observable<T>([hub](detail::SinkPtr<T> sink) { return hub->Add(sink); });
  }

 private:
  std::shared_ptr<detail::Hub<T>> hub_;
};

}  // namespace rx
