#pragma once
// The behaviour-tree node interface and the weak node handle.
//
// Lifetime: a plain node (NUIBehaviour) is made with MakeNode, which attaches it and gives its parent the
// ownership; a component node (UIBaseBehaviour) lives as long as its scene object. Everyone else keeps a
// NodeRef, which reads absent once the node's teardown has run and then counts as killed. A destroyed
// plain node's memory is kept until the end of the frame, so a walk or a hook that is still running on it
// stays valid.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/tree/SubState.h"
#include "platform/engine/core/Object.h"

namespace eng {
class Transform;
}

namespace Vantor {

class IBehaviour;
class VM;
struct IBehaviourExtension;

namespace detail {
const std::shared_ptr<eng::LifeToken>& NodeLife(const IBehaviour& node);
bool NodeKilled(const IBehaviour& node);
}  // namespace detail

// Weak handle on a node: absent when never set or once the node has been destroyed.
template <class T>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  NodeRef(T* node) : ptr_(node) {  // NOLINT
    if (node) life_ = detail::NodeLife(*node);
  }
  NodeRef(T& node) : NodeRef(&node) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  NodeRef(const NodeRef<U>& other) : ptr_(other.ptr_), life_(other.life_) {}  // NOLINT

  explicit operator bool() const { return life_ && life_->alive; }
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  // Throws std::logic_error on an absent node.
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  // Absent, or killed and waiting for its destruction.
  bool killed() const {
    T* p = get();
    return !p || detail::NodeKilled(*p);
  }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  // The same node when it is one of U.
  template <class U>
  NodeRef<U> As() const {
    NodeRef<U> out;
    if (U* p = dynamic_cast<U*>(get())) {
      out.ptr_ = p;
      out.life_ = life_;
    }
    return out;
  }

  // Identity (the same node, alive or not); two unset handles are equal.
  template <class U>
  bool operator==(const NodeRef<U>& other) const {
    return life_ == other.life_;
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class NodeRef;
  T& Checked() const {
    T* p = get();
    if (!p) throw std::logic_error(std::string("The node of type ") + typeid(T).name() + " has been destroyed or was never set");
    return *p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<eng::LifeToken> life_;
};

// A node of the behaviour tree. The links are kept by the tree algorithms (IBehaviourExtension); a parent
// owns the plain nodes made under it.
class IBehaviour {
 public:
  IBehaviour() = default;
  // A copy (a cloned component) is a new node: no links, no state, no resources.
  IBehaviour(const IBehaviour&) {}
  IBehaviour& operator=(const IBehaviour&) = delete;
  virtual ~IBehaviour();

  // The VM the node belongs to (taken from the parent when attached).
  template <class V = VM>
  V* vm() const {
    return static_cast<V*>(vm_.get());
  }
  template <class V = VM>
  void SetVm(V* value) {
    vm_ = NodeRef<IBehaviour>(static_cast<IBehaviour*>(value));
  }
  IBehaviour* vmNode() const { return vm_.get(); }

  IBehaviour* parent() const { return parent_; }
  IBehaviour* child() const { return child_; }
  IBehaviour* tail() const { return tail_; }
  IBehaviour* prev() const { return prev_; }
  IBehaviour* next() const { return next_; }
  void SetParent(IBehaviour* node) { parent_ = node; }
  void SetChild(IBehaviour* node) { child_ = node; }
  void SetTail(IBehaviour* node) { tail_ = node; }
  void SetPrev(IBehaviour* node) { prev_ = node; }
  void SetNext(IBehaviour* node) { next_ = node; }

  virtual eng::Transform* refTransform() const = 0;
  virtual void SetRefTransform(eng::Transform* transform) = 0;
  // A node's step is its parent's, and a root's is the engine's step of the running callback (the fixed
  // step inside a fixed step), so every node answers the engine's current step.
  float deltaTime() const;
  virtual std::string name() const = 0;
  bool killed() const { return killed_; }
  virtual bool enable() const = 0;
  // Made on first use, in place: every node that runs has one, and the walk then reads it from the node's
  // own memory.
  SubState& state() {
    if (!m_State) [[unlikely]]
      MakeState();
    return *m_State;
  }

  void Detach();
  virtual void Kill() = 0;
  virtual void ExecKill() = 0;
  // Runs the node's state machine for this frame.
  void OnBehaviourUpdate();
  virtual void OnUpdateState() {}
  virtual void OnPost() {}
  virtual void OnBehaviourDestroy() {}
  virtual void OnBehaviourApplicationPause(bool pause) {}
  virtual void OnBehaviourApplicationQuit() {}

  // Once the teardown has started (handles read absent when it has ended).
  bool destroyed() const { return tearingDown_; }

 protected:
  void MarkTearingDown() { tearingDown_ = true; }
  void MakeState();
  // Marks the teardown done: handles read absent.
  void MarkDestroyed();
  // Takes over a plain node made under this one.
  void Adopt(std::unique_ptr<IBehaviour> node);
  // Hands a destroyed plain node over for freeing at the end of the frame.
  void ReleaseToGraveyard();
  // Moves the ownership of this node to `newOwner` (re-attachment of a plain node).
  void TransferOwnership(IBehaviour& newOwner);
  // The parent was torn down while this node was still linked to it (a component waiting for the
  // engine's destroy): the node has no parent now, but it is not a root either.
  bool lostParent() const { return lostParent_; }
  void set_killed(bool value) { killed_ = value; }
  // For a node whose `enable` is constant true (a plain node), so the walks need not ask it.
  void SetAlwaysEnabled() { alwaysEnabled_ = true; }

 private:
  friend struct IBehaviourExtension;
  friend const std::shared_ptr<eng::LifeToken>& detail::NodeLife(const IBehaviour& node);
  template <class T, class... A>
  friend NodeRef<T> MakeNode(IBehaviour& parent, A&&... args);

  // What the frame walk reads, right after the vtable pointer.
  IBehaviour* child_ = nullptr;
  IBehaviour* next_ = nullptr;
  bool killed_ = false;
  bool alwaysEnabled_ = false;
  bool tearingDown_ = false;
  bool dead_ = false;
  bool lostParent_ = false;
  std::optional<SubState> m_State;
  IBehaviour* parent_ = nullptr;
  IBehaviour* tail_ = nullptr;
  IBehaviour* prev_ = nullptr;
  NodeRef<IBehaviour> vm_;

  // Ownership of plain nodes, separate from the links: a detached node stays owned until re-attached or
  // destroyed.
  std::vector<std::unique_ptr<IBehaviour>> owned_;
  IBehaviour* owner_ = nullptr;
  std::size_t ownerSlot_ = 0;
  mutable std::shared_ptr<eng::LifeToken> life_;
};

}  // namespace Vantor

namespace Vantor {

// Makes a plain node under `parent` (its constructor gets `&parent` first, then `args`), gives the parent
// its ownership and returns a handle on it.
template <class T, class... A>
NodeRef<T> MakeNode(IBehaviour& parent, A&&... args) {
  static_assert(std::is_base_of_v<IBehaviour, T>, "MakeNode makes behaviour-tree nodes");
  auto node = std::make_unique<T>(&parent, std::forward<A>(args)...);
  T* made = node.get();
  parent.Adopt(std::move(node));
  return NodeRef<T>(made);
}

}  // namespace Vantor
