#pragma once
// Subscriptions and other things that can be ended once. Dropping a Disposable does not dispose it: a
// subscription lives until Dispose() is called, which is what the game code expects of a subscription.

#include <functional>
#include <vector>

namespace rx {

// Anything that can be disposed; lets owners keep different kinds of disposables under one key.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// Move-only holder of one dispose action; Dispose() runs it at most once.
class Disposable final : public IDisposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> onDispose) : action_(std::move(onDispose)) {}
  Disposable(Disposable&& other) noexcept : action_(std::move(other.action_)) { other.action_ = nullptr; }
  // The subscription held before is not disposed (use Dispose() first when that is wanted).
  Disposable& operator=(Disposable&& other) noexcept {
    if (this != &other) {
      action_ = std::move(other.action_);
      other.action_ = nullptr;
    }
    return *this;
  }
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;

  void Dispose() override;
  // True once disposed, and for an empty holder.
  bool IsDisposed() const { return !action_; }

 private:
  std::function<void()> action_;
};

// Disposes many at once. After Dispose() every added disposable is disposed at once.
class CompositeDisposable final : public IDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(CompositeDisposable&&) noexcept = default;
  CompositeDisposable& operator=(CompositeDisposable&&) noexcept = default;

  void Add(Disposable d);
  void Dispose() override;
  // Disposes what it holds but stays usable.
  void Clear();
  int count() const { return static_cast<int>(items_.size()); }
  bool IsDisposed() const { return disposed_; }

 private:
  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace rx
