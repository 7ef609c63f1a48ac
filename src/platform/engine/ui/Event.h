#pragma once
// UI event with two kinds of listener:
//  - asset listeners: a Ref target plus a callable taking the target; a clone copies them and its Ref is
//    re-pointed into the copy, so a template's wiring follows the instance;
//  - run-time listeners: plain callables added by code; never copied, and the only ones RemoveAllListeners drops.
// Invoke runs asset listeners first, then run-time ones, over a snapshot taken when Invoke starts: a listener
// added during Invoke runs from the next Invoke on, one removed during Invoke still runs this time.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace eng::ui {

template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;
  using AssetCallback = std::function<void(Object& target, Args...)>;

  Event() = default;
  // Copies keep the asset listeners only.
  Event(const Event& other) : asset_(other.asset_) {}
  Event& operator=(const Event& other) {
    if (this != &other) {
      asset_ = other.asset_;
      runtime_.clear();
    }
    return *this;
  }
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  // Asset listener: called with the target while it is alive, skipped once it is destroyed.
  void AddPersistentListener(Ref<Object> target, AssetCallback call) {
    asset_.push_back(AssetListener{std::move(target), std::move(call)});
  }
  // Asset listener calling a member function of the target.
  template <class T>
  void AddPersistentListener(T& target, void (T::*method)(Args...)) {
    AddPersistentListener(Ref<Object>(static_cast<Object*>(&target)),
                          [method](Object& o, Args... args) { (static_cast<T&>(o).*method)(args...); });
  }
  int persistentListenerCount() const { return static_cast<int>(asset_.size()); }
  // The target of an asset listener (absent once destroyed).
  Object* GetPersistentTarget(int index) const { return asset_.at(static_cast<size_t>(index)).target.get(); }

  // Run-time listener; returns a token for RemoveListener.
  int AddListener(Callback callback) {
    int token = ++lastToken_;
    runtime_.push_back(RuntimeListener{token, std::make_shared<Callback>(std::move(callback))});
    return token;
  }
  void RemoveListener(int token) {
    for (auto it = runtime_.begin(); it != runtime_.end(); ++it)
      if (it->token == token) {
        runtime_.erase(it);
        return;
      }
  }
  // Drops the run-time listeners; asset listeners stay.
  void RemoveAllListeners() { runtime_.clear(); }
  int listenerCount() const { return static_cast<int>(runtime_.size()); }

  void Invoke(Args... args) {
    // The snapshot holds no Ref copies, so an Invoke never registers with a clone in progress.
    struct Pending {
      Object* target;
      std::shared_ptr<LifeToken> life;
      AssetCallback call;
    };
    std::vector<Pending> assets;
    assets.reserve(asset_.size());
    for (const auto& l : asset_)
      if (Object* t = l.target.get()) assets.push_back(Pending{t, t->lifeToken(), l.call});
    std::vector<std::shared_ptr<Callback>> runtime;
    runtime.reserve(runtime_.size());
    for (const auto& l : runtime_) runtime.push_back(l.call);
    for (auto& l : assets)
      if (l.life->alive && l.call) l.call(*l.target, args...);
    for (auto& call : runtime)
      if (*call) (*call)(args...);
  }

 private:
  struct AssetListener {
    Ref<Object> target;
    AssetCallback call;
  };
  struct RuntimeListener {
    int token;
    std::shared_ptr<Callback> call;
  };
  std::vector<AssetListener> asset_;
  std::vector<RuntimeListener> runtime_;
  int lastToken_ = 0;
};

}  // namespace eng::ui
