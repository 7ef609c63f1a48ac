/*
 * Keeps the behaviour tree's links, ownership and liveness consistent and runs the walks over it.
 * The IBehaviour methods maintain the owner lists and the life token, while the
 * IBehaviourExtension functions change the links and call the nodes' virtual hooks. The update
 * walk runs state machines, and the post walk destroys the children marked killed. A plain node's
 * ExecKill comes back here to tear down its children, unlink it, mark it destroyed and pass its
 * memory to the graveyard.
 */
#include "core/tree/IBehaviourExtension.h"

#include <stdexcept>
#include <utility>

#include "core/korvet/Format.h"
#include "core/tree/NodeGraveyard.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

namespace detail {

const std::shared_ptr<eng::LifeToken>& NodeLife(const IBehaviour& node) {
  // The token is made on first request and outlives the node through the handles that share it.
  // One first requested after MarkDestroyed starts with alive false, so a late handle reads absent
  // too.
  if (!node.life_) {
    node.life_ = std::make_shared<eng::LifeToken>();
    node.life_->alive = !node.dead_;
  }
  return node.life_;
}

bool NodeKilled(const IBehaviour& node) { return node.killed(); }

}  // namespace detail

// ---- IBehaviour -------------------------------------------------------------------------------------

IBehaviour::~IBehaviour() {
  // Normally the teardown has unlinked everything already; this covers a node freed without one.
  std::vector<std::unique_ptr<IBehaviour>> owned = std::move(owned_);
  // Freeing the owned nodes first lets their destructors unlink them while this node's links still
  // exist; the loop below then handles children owned elsewhere.
  owned.clear();
  for (IBehaviour* c = child_; c; c = c->next_) {
    c->parent_ = nullptr;
    c->lostParent_ = true;
  }
  child_ = tail_ = nullptr;
  if (prev_) prev_->next_ = next_;
  if (next_) next_->prev_ = prev_;
  if (parent_) {
    if (parent_->tail_ == this) parent_->tail_ = prev_;
    if (parent_->child_ == this) parent_->child_ = next_;
  }
  dead_ = true;
  if (life_) life_->alive = false;
}

void IBehaviour::MakeState() { m_State.emplace(); }

float IBehaviour::deltaTime() const { return eng::Time::deltaTime(); }

void IBehaviour::Detach() { IBehaviourExtension::_Detach(*this); }

void IBehaviour::OnBehaviourUpdate() { IBehaviourExtension::ExecStateUpdate(*this); }

void IBehaviour::MarkDestroyed() {
  tearingDown_ = true;
  dead_ = true;
  if (life_) life_->alive = false;
}

void IBehaviour::Adopt(std::unique_ptr<IBehaviour> node) {
  node->owner_ = this;
  node->ownerSlot_ = owned_.size();
  owned_.push_back(std::move(node));
}

namespace {
std::unique_ptr<IBehaviour> TakeFromOwner(IBehaviour& owner, std::vector<std::unique_ptr<IBehaviour>>& list,
                                          std::size_t slot) {
  // The last entry fills the gap, so one other node may move. Taking slot 0 from [A, B, C] leaves
  // [C, B], and the caller must set C's ownerSlot_ to 0; taking slot 2 moves nothing.
  std::unique_ptr<IBehaviour> taken = std::move(list[slot]);
  if (slot + 1 != list.size()) list[slot] = std::move(list.back());
  list.pop_back();
  return taken;
}
}  // namespace

void IBehaviour::ReleaseToGraveyard() {
  if (!owner_) return;  // owned by whoever made it without a parent
  IBehaviour* owner = owner_;
  std::size_t slot = ownerSlot_;
  // Cleared before the hand-over, so a repeated call returns at the top instead of taking another
  // node's slot.
  owner_ = nullptr;
  std::unique_ptr<IBehaviour> self = TakeFromOwner(*owner, owner->owned_, slot);
  if (slot < owner->owned_.size()) owner->owned_[slot]->ownerSlot_ = slot;
  detail::BuryNode(std::move(self));
}

void IBehaviour::TransferOwnership(IBehaviour& newOwner) {
  if (!owner_ || owner_ == &newOwner) return;
  IBehaviour* owner = owner_;
  std::size_t slot = ownerSlot_;
  std::unique_ptr<IBehaviour> self = TakeFromOwner(*owner, owner->owned_, slot);
  if (slot < owner->owned_.size()) owner->owned_[slot]->ownerSlot_ = slot;
  newOwner.Adopt(std::move(self));
}

// ---- IBehaviourExtension ---------------------------------------------------------------------------

void IBehaviourExtension::_Attach(IBehaviour& self, IBehaviour* parent) {
  if (!parent) return;
  // Only self receives the VM handle, not nodes already below it. Old sibling links are not
  // cleared here, so self has to arrive unlinked.
  self.vm_ = parent->vm_;
  self.parent_ = parent;
  self.lostParent_ = false;
  if (!parent->child_) {
    parent->child_ = &self;
  } else {
    if (parent->tail_ == &self) throw std::invalid_argument("同じ親を2回設定しようとしています");
    self.prev_ = parent->tail_;
    parent->tail_->next_ = &self;
  }
  parent->tail_ = &self;
}

void IBehaviourExtension::_Detach(IBehaviour& self) {
  if (self.prev_) self.prev_->next_ = self.next_;
  if (self.next_) self.next_->prev_ = self.prev_;
  if (IBehaviour* parent = self.parent_) {
    // Removing the last child moves tail_ back to its predecessor; removing an only child leaves
    // both tail_ and child_ null.
    if (parent->tail_ == &self) parent->tail_ = self.prev_;
    if (parent->child_ == &self) parent->child_ = self.next_;
  }
  // The former children keep no link up to a node that may be freed before them; they are not roots
  // either (a root with a parent ignores the engine's callbacks, and so does one that lost it).
  for (IBehaviour* c = self.child_; c; c = c->next_) {
    c->parent_ = nullptr;
    c->lostParent_ = true;
  }
  self.SetRefTransform(nullptr);
  self.parent_ = nullptr;
  self.child_ = nullptr;
  self.next_ = nullptr;
  self.prev_ = nullptr;
  self.tail_ = nullptr;
  // Teardown code that still needs the VM must save it before this point, as
  // NUIBehaviour::ExecKill does.
  self.vm_.Reset();
}

// Tears the children down at once through ExecKill. ExecBehaviourKill differs: it calls Kill,
// which on a plain node only marks it and its descendants and leaves them linked for the post
// walk.
void IBehaviourExtension::KillAllChild(IBehaviour& self) { ExecBehaviourDestroy(self); }

void IBehaviourExtension::ExecBehaviourDestroy(IBehaviour& node) {
  for (IBehaviour* c = node.child_; c;) {
    IBehaviour* next = c->next_;
    c->ExecKill();
    c = next;
  }
}

std::string IBehaviourExtension::Pin(IBehaviour& self) {
  std::string text = "State Pin";
  text += Korvet::Format("Name:{0}\n", self.name());
  text += "State\n";
  SubState& state = self.state();
  text += state.ToString() + "\n";
  int depth = 1;
  for (SubState* s = state.HasChild() ? &state.GetChild() : nullptr; s; s = s->HasChild() ? &s->GetChild() : nullptr) {
    text += std::string(static_cast<std::size_t>(depth++), '>') + s->ToString() + "\n";
  }
  return text;
}

int IBehaviourExtension::GetChildCount(const IBehaviour& self) {
  int count = 0;
  for (const IBehaviour* c = self.child_; c; c = c->next_) ++count;
  return count;
}

void IBehaviourExtension::ExecBehaviourUpdate(IBehaviour& node) {
  if (!Enabled(node)) return;
  Walk(node, node.deltaTime());
}

inline void IBehaviourExtension::StateUpdate(IBehaviour& node, float dt) {
  if (!Enabled(node) || node.killed_) return;
  SubState& state = node.state();
  node.OnUpdateState();
  state.Update(dt);
  if (state.IsLoop()) [[unlikely]]
    RepeatStateUpdate(node, state);
}

__attribute__((noinline)) void IBehaviourExtension::RepeatStateUpdate(IBehaviour& node, SubState& state) {
  for (int pass = 2;; ++pass) {
    // Pass 1 already ran in StateUpdate with the real step. A machine that loops once gets pass 2
    // and returns below; one that reaches pass 32 is logged and stopped until its next update.
    node.OnUpdateState();
    state.Update(0.0f);  // time advances once per frame
    if (pass == kMaxStatePasses) {
      const std::string name = node.name();
      eng::Log::Error(Korvet::Format("無限ループ!! {0} : {1}", name, name));
      return;
    }
    if (!state.IsLoop()) return;
  }
}

namespace {
inline void Prefetch(const IBehaviour* node) {
  if (!node) return;
  const char* p = reinterpret_cast<const char*>(node);
  // Four 64-byte steps cover the node's first 256 bytes. A prefetch is only a hint and does not
  // fault beyond the object.
  __builtin_prefetch(p);
  __builtin_prefetch(p + 64);
  __builtin_prefetch(p + 128);
  __builtin_prefetch(p + 192);
}
}  // namespace

void IBehaviourExtension::Walk(IBehaviour& node, float dt) {
  for (IBehaviour* c = node.child_; c;) {
    IBehaviour* next = c->next_;
    // The next sibling's lines (links, and the fields a subclass's update reads) load while this one
    // runs: a linked walk otherwise waits for each node in turn.
    Prefetch(next);
    StateUpdate(*c, dt);  // the child's OnBehaviourUpdate
    // Enabled is asked again because the child's own update may have changed it. A child destroyed
    // during its turn has a null child_ after _Detach, so nothing is descended into.
    if (c->child_ && Enabled(*c)) Walk(*c, dt);
    c = next;
  }
}

void IBehaviourExtension::ExecStateUpdate(IBehaviour& node) { StateUpdate(node, node.deltaTime()); }

void IBehaviourExtension::ExecBehaviourPostUpdate(IBehaviour& node) {
  if (!Enabled(node) || node.killed_) return;
  for (IBehaviour* c = node.child_; c;) {
    IBehaviour* next = c->next_;
    c->OnPost();
    if (c->killed()) c->ExecKill();
    c = next;
  }
  // Starts again from child_, so children unlinked by the first loop are not visited. One that is
  // killed but still linked is stopped by the killed_ test on entry.
  for (IBehaviour* c = node.child_; c;) {
    IBehaviour* next = c->next_;
    ExecBehaviourPostUpdate(*c);
    c = next;
  }
}

void IBehaviourExtension::ExecBehaviourKill(IBehaviour& node) {
  for (IBehaviour* c = node.child_; c;) {
    IBehaviour* next = c->next_;
    c->Kill();
    c = next;
  }
}

void IBehaviourExtension::ExecBehaviourApplicationPause(IBehaviour& node, bool pause) {
  for (IBehaviour* c = node.child_; c;) {
    ExecBehaviourApplicationPause(*c, pause);
    // Read after the descendants were told but before this child's handler, so the handler may
    // detach the child without ending the walk.
    IBehaviour* next = c->next_;
    c->OnBehaviourApplicationPause(pause);
    c = next;
  }
}

void IBehaviourExtension::ExecBehaviourApplicationQuit(IBehaviour& node) {
  for (IBehaviour* c = node.child_; c;) {
    ExecBehaviourApplicationQuit(*c);
    IBehaviour* next = c->next_;
    c->OnBehaviourApplicationQuit();
    c = next;
  }
}

}  // namespace Vantor
