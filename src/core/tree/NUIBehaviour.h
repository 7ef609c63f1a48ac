#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/tree/IBehaviour.h"
#include "core/tree/IBehaviourExtension.h"
#include "core/tree/KeyedDisposables.h"
#include "core/tree/NodeMixins.h"
#include "platform/engine/core/Ref.h"

namespace Vantor {

enum class NUIBaseFlag : uint32_t { None = 0, Killed = 1 };

// A plain behaviour-tree node (managers, sequences, presenters, connection states). Make it with
// MakeNode(parent, transform, ...), which gives the parent its ownership; keep NodeRefs to it.
class NUIBehaviour : public IBehaviour, public NodeResources, public BaseFlagSet<NUIBaseFlag> {
 public:
  using BaseFlag = NUIBaseFlag;

  // Enabled, with `transform` as its reference transform, attached as the last child of `parent`.
  NUIBehaviour(IBehaviour* parent, eng::Transform* transform);
  NUIBehaviour(const NUIBehaviour&) = delete;
  NUIBehaviour& operator=(const NUIBehaviour&) = delete;
  ~NUIBehaviour() override;

  // Attaches directly (detach first to move a node); a node owned by a node moves to the new parent.
  void Attach(IBehaviour* parent);

  eng::Transform* refTransform() const override;
  void SetRefTransform(eng::Transform* transform) override;
  // The node's text form: its class name.
  std::string name() const override { return ToString(); }
  bool enable() const final { return m_Enable; }

  // Kills the subtree (children first), runs OnKill, marks the node; its parent's late pass destroys it.
  void Kill() final;
  // Destroys the children, detaches, then OnBehaviourDestroy; the node's handles read absent afterwards.
  void ExecKill() final;

  void OnUpdateState() override {}
  void OnPost() override {}
  virtual void OnKill() {}
  virtual bool IsKilled() const { return killed() || HasBaseFlag(BaseFlag::Killed); }
  // Disposes the keyed disposables, releases the managed resources, leaves the sequence blockers.
  void OnBehaviourDestroy() override;
  void OnBehaviourApplicationPause(bool pause) override {}
  void OnBehaviourApplicationQuit() override {}

  // Base flags (Add/Del/Has/SetBaseFlag) and managed resources come from the mixins.
  bool OneTimeFlag(BaseFlag f) { return TakeBaseFlag(f); }

  // Using: a taken key's disposable is disposed and replaced (the last one wins); the returned reference
  // is the stored one.
  template <DisposableLike T>
  T& Using(std::string key, T disposable) {
    if (std::unique_ptr<KeyedDisposables::Holder> old = disposables().Take(key)) KeyedDisposables::DisposeLogged(*old);
    return disposables().Put(std::move(key), std::move(disposable));
  }

  // The class name, e.g. "Vantor.HttpManager".
  virtual std::string ToString() const;

 private:
  // Where a destroyed node leaves the sequence manager's list of nodes that block sequence changes;
  // `vm` is the node's VM from before its detach.
  void RemoveFromSequenceBlockers(IBehaviour* vm);
  void TearDownLeftovers();

  eng::Ref<eng::Transform> m_RefTransform;
  bool m_Enable = false;
  NodeRef<IBehaviour> m_VmBeforeDetach;
};

// "Vantor.HttpManager" for a Vantor::HttpManager.
std::string ClassNameOf(const std::type_info& type);

}  // namespace Vantor
