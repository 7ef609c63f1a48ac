#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/korvet/BaseBehaviour.h"
#include "core/tree/IBehaviour.h"
#include "core/tree/IBehaviourExtension.h"
#include "core/tree/KeyedDisposables.h"
#include "core/tree/NodeMixins.h"

namespace eng {
class RectTransform;
}

namespace Vantor {

enum class UIBaseFlag : uint32_t { None = 0, Pause = 1 };

// An engine-component node (views, controllers, the roots); its life is bound to its scene object.
// Derive concrete nodes through eng::ComponentT<Derived, UIBaseBehaviour>.
class UIBaseBehaviour : public Korvet::BaseBehaviour,
                        public IBehaviour,
                        public NodeResources,
                        public BaseFlagSet<UIBaseFlag> {
 public:
  using BaseFlag = UIBaseFlag;

  UIBaseBehaviour() = default;
  // A clone copies the component's settings only; the copy is a new, unattached node with no flags set.
  UIBaseBehaviour(const UIBaseBehaviour& other)
      : Korvet::BaseBehaviour(other), IBehaviour(other), NodeResources(other), BaseFlagSet<UIBaseFlag>() {}
  ~UIBaseBehaviour() override;

  // Leaves the current parent first.
  void Attach(IBehaviour* parent);

  // The scene object's name.
  std::string name() const override;
  // False while Pause is set, else whether the component is active and enabled.
  bool enable() const override { return !HasBaseFlag(BaseFlag::Pause) && isActiveAndEnabled(); }

  // The scene object's own active flag.
  virtual bool IsActive() const;
  void OnUpdateState() override {}
  void OnPost() override {}
  // The component's own transform; setting it does nothing.
  eng::Transform* refTransform() const override;
  void SetRefTransform(eng::Transform* transform) override {}
  // The transform when it is a UI rect transform, else null.
  virtual eng::RectTransform* rectTransform() const;
  // Disposes the keyed disposables and releases the managed resources.
  void OnBehaviourDestroy() override;
  void OnBehaviourApplicationPause(bool pause) override {}
  void OnBehaviourApplicationQuit() override {}
  // Kills the subtree, runs OnKill, marks the node; a node without a parent is destroyed at once.
  void Kill() override;
  virtual void OnKill() {}
  // Destroys the scene object (the engine's deferred destroy: the teardown runs in the frame's flush, so
  // a walk or hook still running on the node stays valid).
  void ExecKill() override;

  // Base flags (Add/Del/Has/SetBaseFlag) and managed resources come from the mixins.
  bool OneTimeBaseFlag(BaseFlag f) { return TakeBaseFlag(f); }

  // Using: the first disposable stored under a key wins; a later one is disposed at once and the stored
  // one returned (std::bad_cast when that one is of another type).
  template <DisposableLike T>
  T& Using(std::string key, T disposable) {
    if (KeyedDisposables::Holder* stored = disposables().Find(key)) {
      auto* held = dynamic_cast<KeyedDisposables::Held<T>*>(stored);
      KeyedDisposables::DisposeLogged(disposable);
      if (!held) throw std::bad_cast();
      return held->value;
    }
    return disposables().Put(std::move(key), std::move(disposable));
  }

 protected:
  // The engine's destroy callback (however the object was destroyed): destroys the children, detaches,
  // then OnBehaviourDestroy. An override calls this one.
  void OnDestroyed() override;
  // A parentless node (that did not lose its parent to a teardown) is walked by its own callbacks.
  bool IsRoot() const { return !parent() && !lostParent(); }

 private:
  void TearDown();
};

}  // namespace Vantor
