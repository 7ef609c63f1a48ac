#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Messages.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

namespace eng {

class SceneObject;
class Transform;
class Engine;
class World;
class Behaviour;
class TaskRunner;
namespace detail {
struct Hooks;
}

// Something attached to a scene object. Hooks are called by the engine only (see README for the order).
class Component : public Object {
 public:
  Component();
  // Copies the settings (execution order, enabled flag in Behaviour) but no engine state; used by Clone.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;
  // Object active in the hierarchy and, for a Behaviour, enabled.
  bool isActiveAndEnabled() const;
  // True once destroy was requested (the component stays usable until the flush).
  bool destroyPending() const { return destroyPending_; }
  int executionOrderValue() const { return executionOrder; }

  // Forwarders to the scene object (defined in SceneObject.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Calls the handler registered under `method` by any component of this object.
  bool SendMessage(std::string_view method, const MessageArg& arg = {}) const;

  virtual std::unique_ptr<Component> Clone() const = 0;  // supplied by ComponentT<Derived, Base>

 protected:
  virtual void OnWake() {}
  virtual void OnStart() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnFrameUpdate() {}
  virtual void OnFixedStep() {}
  virtual void OnLatePass() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}
  virtual void OnGui() {}
  // The object's transform got a new parent (also called on the transform component itself).
  virtual void OnParentChanged() {}

  // Registers a send-message / engine-message / animation-event handler; the first registration of a name wins.
  void RegisterMessage(std::string name, std::function<void(const MessageArg&)> handler);
  void UnregisterMessage(std::string_view name);

  // Sort key of the per-frame walks; ties broken by creation order. Set it in the constructor.
  int executionOrder = 0;

 private:
  friend class SceneObject;
  friend class World;
  friend class Engine;
  friend class Behaviour;
  friend class Transform;
  friend struct detail::Hooks;

  virtual TaskRunner* runner() { return nullptr; }

  SceneObject* owner_ = nullptr;
  uint64_t sequence_ = 0;      // creation order
  bool enabled_ = true;        // always true for a plain component
  bool woken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnabled ran and OnDisabled not since
  bool runnable_ = false;         // started && active && enabled: gets fixed/update/late calls
  bool destroyPending_ = false;
  bool destroying_ = false;
  bool isTransform_ = false;
  bool inAdded_ = false;          // waiting in the world's added list (else in its walk list, if slot_ >= 0)
  int slot_ = -1;                 // index in the walk or added list
  int startSlot_ = -1;            // index in the start queue
  std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> messages_;
};

// Supplies Clone() through Derived's copy constructor: class Foo : public eng::ComponentT<Foo, eng::Behaviour>.
template <class Derived, class Base = Component>
class ComponentT : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// Run-time state that a copy does not take over (tweens, subscriptions, caches): copies start default.
template <class T>
class Transient {
 public:
  Transient() = default;
  template <class... A>
  explicit Transient(std::in_place_t, A&&... args) : value_(std::forward<A>(args)...) {}
  Transient(const Transient&) : value_() {}
  Transient(Transient&&) noexcept = default;
  Transient& operator=(const Transient&) {
    value_ = T();
    return *this;
  }
  Transient& operator=(Transient&&) noexcept = default;
  Transient& operator=(T v) {
    value_ = std::move(v);
    return *this;
  }

  T& get() { return value_; }
  const T& get() const { return value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace eng
