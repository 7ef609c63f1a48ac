#pragma once
// A recycling scroll view's cell that is also a behaviour-tree node: it runs a state machine, owns managed
// resources, keyed subscriptions and child nodes, and is destroyed with them. The kit makes its cells as
// plain scene objects, so a cell starts as the root of its own small tree; once attached under another node
// that node's walk runs it instead.

#include <cstdint>

#include "core/korvet/Format.h"
#include "core/tree/ComponentNodeBase.h"
#include "platform/engine/core/Log.h"
#include "platform/kits/scroll/Cell.h"

namespace Vantor {

enum class RecyclingScrollViewCellBaseFlag : uint32_t { None = 0, Pause = 1 };

// Derive concrete cells through eng::ComponentT<Derived, ...>.
template <class TData, class TContext>
class RecyclingScrollViewCellBehaviour
    : public ComponentNodeBase<kit::scroll::Cell<TData, TContext>, RecyclingScrollViewCellBaseFlag> {
  using Node = ComponentNodeBase<kit::scroll::Cell<TData, TContext>, RecyclingScrollViewCellBaseFlag>;

 public:
  using BaseFlag = RecyclingScrollViewCellBaseFlag;

  RecyclingScrollViewCellBehaviour() = default;
  RecyclingScrollViewCellBehaviour(const RecyclingScrollViewCellBehaviour& other) = default;
  ~RecyclingScrollViewCellBehaviour() override { this->TearDown(); }

  // Kills the subtree and marks the cell; a cell without a parent is destroyed at once.
  void Kill() override {
    IBehaviourExtension::ExecBehaviourKill(*this);
    this->MarkKilled();
  }
  void OnBehaviourDestroy() override {
    eng::Log::Info(Korvet::Format("OnBehaviourDestroy:{0}", this->name()));
    Node::OnBehaviourDestroy();
  }

 protected:
  void OnWake() override { this->Attach(nullptr); }
  void OnFrameUpdate() override { this->RootFrameUpdate(); }
  void OnLatePass() override { this->RootLatePass(); }
  void OnAppPause(bool paused) override { this->RootAppPause(paused); }
  void OnAppQuit() override { this->RootAppQuit(); }
};

}  // namespace Vantor
