#pragma once
// The node and owner operations of a behaviour-tree node that is an engine component, over the component
// class it derives from (the library's BaseBehaviour for views, a scroll kit's cell for carousel cells).
// Each node kind adds its own Kill and destroy hook; a node kind that can be a root of its own walks its
// subtree through the Root... helpers from its engine callbacks.

#include <string>
#include <typeinfo>
#include <utility>

#include "core/tree/IBehaviour.h"
#include "core/tree/IBehaviourExtension.h"
#include "core/tree/KeyedDisposables.h"
#include "core/tree/NodeMixins.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace eng {
class RectTransform;
}

namespace Vantor {

// TFlag: a 32-bit flag enumeration with None and Pause members.
template <class TComponent, class TFlag>
class ComponentNodeBase : public TComponent, public IBehaviour, public NodeResources, public BaseFlagSet<TFlag> {
 public:
  using BaseFlag = TFlag;

  ComponentNodeBase() = default;
  // A clone copies the component's settings only; the copy is a new, unattached node with no flags set.
  ComponentNodeBase(const ComponentNodeBase& other)
      : TComponent(other), IBehaviour(other), NodeResources(other), BaseFlagSet<TFlag>() {}
  // The node kinds run the teardown from their own destructors, where their destroy hook still applies.
  ~ComponentNodeBase() override { TearDown(); }

  // Leaves the current parent first.
  void Attach(IBehaviour* parent) {
    if (this->parent()) Detach();
    IBehaviourExtension::_Attach(*this, parent);
  }

  // The scene object's name.
  std::string name() const override { return this->sceneObject().name(); }
  // False while Pause is set, else whether the component is active and enabled.
  bool enable() const override { return !this->HasBaseFlag(TFlag::Pause) && this->isActiveAndEnabled(); }

  // The scene object's own active flag.
  virtual bool IsActive() const { return this->sceneObject().activeSelf(); }
  void OnUpdateState() override {}
  void OnPost() override {}
  // The component's own transform; setting it does nothing.
  eng::Transform* refTransform() const override { return &eng::Component::transform(); }
  void SetRefTransform(eng::Transform*) override {}
  // The transform when it is a UI rect transform, else null.
  virtual eng::RectTransform* rectTransform() const { return this->sceneObject().rectTransform(); }
  // Disposes the keyed disposables and releases the managed resources.
  void OnBehaviourDestroy() override {
    DisposeAll();
    RemoveAll();
  }
  void OnBehaviourApplicationPause(bool) override {}
  void OnBehaviourApplicationQuit() override {}
  // Destroys the scene object (the engine's deferred destroy: the teardown runs in the frame's flush, so
  // a walk or hook still running on the node stays valid).
  void ExecKill() override {
    if (!this->IsAlive() || destroyed() || this->destroyPending() || this->sceneObject().destroyPending()) return;
    eng::Destroy(this->sceneObject());
  }

  bool OneTimeBaseFlag(TFlag f) { return this->TakeBaseFlag(f); }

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
  void OnDestroyed() override { TearDown(); }
  // A parentless node (that did not lose its parent to a teardown) is walked by its own callbacks.
  bool IsRoot() const { return !parent() && !lostParent(); }

  // The end of every Kill: the node is marked, and a node without a parent is destroyed at once.
  void MarkKilled() {
    set_killed(true);
    if (!parent()) ExecKill();
  }

  // A root's walks, run from its engine callbacks (the frame update, or the fixed step of a fixed-step
  // root); each does nothing while the node has (or lost) a parent.
  void RootFrameUpdate() {
    if (!IsRoot()) return;
    IBehaviourExtension::ExecStateUpdate(*this);
    IBehaviourExtension::ExecBehaviourUpdate(*this);
  }
  void RootLatePass() {
    if (IsRoot()) IBehaviourExtension::ExecBehaviourPostUpdate(*this);
  }
  void RootAppPause(bool paused) {
    if (IsRoot()) IBehaviourExtension::ExecBehaviourApplicationPause(*this, paused);
  }
  void RootAppQuit() {
    if (IsRoot()) IBehaviourExtension::ExecBehaviourApplicationQuit(*this);
  }

  // Runs once; a node freed without its destroy callback (a component that never woke) runs it from its
  // destructor, so nothing may point at it afterwards.
  void TearDown() {
    if (destroyed()) return;
    MarkTearingDown();
    struct Finish {
      ComponentNodeBase& node;
      ~Finish() { node.MarkDestroyed(); }
    } finish{*this};
    IBehaviourExtension::ExecBehaviourDestroy(*this);
    Detach();
    OnBehaviourDestroy();
  }
};

}  // namespace Vantor
