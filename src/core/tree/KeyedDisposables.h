#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor {

// Anything that can be disposed: a subscription, a composite, or a pointer to one.
template <class T>
concept DisposableLike = requires(T& t) { t.Dispose(); } || requires(T& t) { t->Dispose(); };

// A node's keyed disposables, in insertion order.
class KeyedDisposables {
 public:
  struct Holder {
    virtual ~Holder() = default;
    virtual void Dispose() = 0;
  };
  template <class T>
  struct Held final : Holder {
    explicit Held(T v) : value(std::move(v)) {}
    void Dispose() override {
      if constexpr (requires { value.Dispose(); })
        value.Dispose();
      else if (value)
        value->Dispose();
    }
    T value;
  };

  Holder* Find(std::string_view key) const;
  std::unique_ptr<Holder> Take(std::string_view key);
  template <class T>
  T& Put(std::string key, T value) {
    auto held = std::make_unique<Held<T>>(std::move(value));
    T& ref = held->value;
    entries_.emplace_back(std::move(key), std::move(held));
    return ref;
  }
  bool empty() const { return entries_.empty(); }
  int count() const { return static_cast<int>(entries_.size()); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }

  // Disposes every value of the list held at the call; a throwing one is logged as an exception line and
  // the rest are still disposed. The map itself is dropped.
  static void DisposeAll(std::unique_ptr<KeyedDisposables>& slot);
  // Dispose(), logging instead of throwing.
  static void DisposeLogged(Holder& holder);
  template <class T>
  static void DisposeLogged(T& value) {
    Held<T*> view(&value);
    DisposeLogged(static_cast<Holder&>(view));
  }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<Holder>>> entries_;
};

}  // namespace Vantor
