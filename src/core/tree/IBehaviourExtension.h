#pragma once

#include <string>

#include "core/tree/IBehaviour.h"

namespace Vantor {

// The tree algorithms that both node kinds delegate to. Every walk reads a child's `next` before it acts
// on the child, so a child that is detached or destroyed during its turn does not break the walk.
struct IBehaviourExtension {
  // Appends `self` as the last child of `parent` (nothing for a null parent); throws
  // std::invalid_argument("同じ親を2回設定しようとしています") when `self` already is the parent's tail.
  static void _Attach(IBehaviour& self, IBehaviour* parent);
  // Unlinks `self` from its parent and siblings and clears its links, reference transform and VM.
  static void _Detach(IBehaviour& self);
  static void KillAllChild(IBehaviour& self);
  // ExecKill on each child.
  static void ExecBehaviourDestroy(IBehaviour& node);
  static std::string Pin(IBehaviour& self);
  static int GetChildCount(const IBehaviour& self);
  // Depth first, parent before children; a disabled node skips its subtree.
  static void ExecBehaviourUpdate(IBehaviour& node);
  // The node's state machine: OnUpdateState then SubState.Update, again while it asks to loop, at most
  // 32 passes a frame.
  static void ExecStateUpdate(IBehaviour& node);
  // Late pass: each child's OnPost, then the destruction of the killed ones, then the walk below.
  static void ExecBehaviourPostUpdate(IBehaviour& node);
  // Kill on each child.
  static void ExecBehaviourKill(IBehaviour& node);
  // Descendants are told before their ancestors; the node's own handler is not called.
  static void ExecBehaviourApplicationPause(IBehaviour& node, bool pause);
  static void ExecBehaviourApplicationQuit(IBehaviour& node);

  static constexpr int kMaxStatePasses = 32;

 private:
  // Every node of a walk answers the same deltaTime (the engine's step of the running callback), so the
  // walk reads it once.
  static void Walk(IBehaviour& node, float dt);
  static void StateUpdate(IBehaviour& node, float dt);
  // Passes 2 to 32, for a machine that asked to loop.
  static void RepeatStateUpdate(IBehaviour& node, SubState& state);
  static bool Enabled(const IBehaviour& node) { return node.alwaysEnabled_ || node.enable(); }
};

}  // namespace Vantor
