/*
 * Keeps the registry of enabled colliders and, in each pass, works out which trigger pairs began,
 * went on or stopped overlapping, then tells the handlers on both objects. StepPairs runs the same
 * algorithm for 3D and 2D, with Dim supplying what differs. The stored pair lists are the state
 * that passes and destruction share: a pair is stored before its enter notice and removed before
 * its exit, so a handler that destroys a collider finds the list up to date. Such a destruction
 * comes in through Forget, which ends the pairs at once instead of in the next pass.
 */
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace eng::physics {

namespace {

enum class Notice { Enter, Stay, Exit };

// An unordered pair of collider ids: Of(7, 3) and Of(3, 7) both give {3, 7}, so a pair is
// recognised whichever collider comes first in the registry.
struct Key {
  uint64_t lo, hi;
  static Key Of(uint64_t a, uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }
  bool operator==(const Key& o) const { return lo == o.lo && hi == o.hi; }
};
struct KeyHash {
  // One side is multiplied before the xor because a plain xor of neighbouring ids collides: 2 ^ 3
  // and 4 ^ 5 are both 1.
  size_t operator()(const Key& k) const noexcept { return std::hash<uint64_t>()(k.lo * 0x9E3779B97F4A7C15ull ^ k.hi); }
};

// What the shared templates need to know about a dimension. It is defined only for the two
// collider types below, so using another type fails to compile.
template <class C>
struct Dim;

template <>
struct Dim<Collider> {
  using Handler = TriggerHandler;
  static bool Live(const Collider& c) { return c.isActiveAndEnabled(); }
  // Returned as an untyped pointer because the body is only compared for null and identity.
  static const void* Body(const Collider& c) { return c.attachedRigidbody(); }
  static bool Overlap(const Collider& a, const Collider& b) {
    // The bounds test drops distant pairs before the costlier exact shape tests.
    if (!a.bounds().Intersects(b.bounds())) return false;
    using S = Collider::Shape;
    if (a.shape() == S::Sphere && b.shape() == S::Sphere) return geom::SphereSphere(a.worldSphere(), b.worldSphere());
    if (a.shape() == S::Box && b.shape() == S::Box) return geom::BoxBox(a.worldBox(), b.worldBox());
    // Only mixed pairs are left here, and BoxSphere takes the box first, so the operands swap when
    // b is the box.
    if (a.shape() == S::Box) return geom::BoxSphere(a.worldBox(), b.worldSphere());
    return geom::BoxSphere(b.worldBox(), a.worldSphere());
  }
  static void Call(Handler& h, Notice n, Collider& other) {
    if (n == Notice::Enter) h.OnTriggerEnter(other);
    else if (n == Notice::Stay) h.OnTriggerStay(other);
    else h.OnTriggerExit(other);
  }
  static const char* Name(Notice n) {
    return n == Notice::Enter ? "OnTriggerEnter" : (n == Notice::Stay ? "OnTriggerStay" : "OnTriggerExit");
  }
};

template <>
struct Dim<Collider2D> {
  using Handler = TriggerHandler2D;
  static bool Live(const Collider2D& c) { return c.simulatedNow(); }
  static const void* Body(const Collider2D& c) { return c.attachedRigidbody(); }
  static bool Overlap(const Collider2D& a, const Collider2D& b) {
    using S = Collider2D::Shape;
    if (a.shape() == S::Circle && b.shape() == S::Circle) return geom::CircleCircle(a.worldCircle(), b.worldCircle());
    if (a.shape() == S::Box && b.shape() == S::Box) return geom::Box2Box2(a.worldBox(), b.worldBox());
    if (a.shape() == S::Box) return geom::Box2Circle(a.worldBox(), b.worldCircle());
    return geom::Box2Circle(b.worldBox(), a.worldCircle());
  }
  static void Call(Handler& h, Notice n, Collider2D& other) {
    if (n == Notice::Enter) h.OnTriggerEnter2D(other);
    else if (n == Notice::Stay) h.OnTriggerStay2D(other);
    else h.OnTriggerExit2D(other);
  }
  static const char* Name(Notice n) {
    return n == Notice::Enter ? "OnTriggerEnter2D" : (n == Notice::Stay ? "OnTriggerStay2D" : "OnTriggerExit2D");
  }
};

// Covers the collider being destroyed by itself as well as its whole object going.
template <class C>
bool Dying(const C& c) {
  return c.destroyPending() || c.sceneObject().destroyPending();
}

// The notice to every trigger handler on self's object, enabled or not (so a handler can react by enabling
// itself); stops when either collider is destroyed by a handler.
template <class C>
void Deliver(C& self, C& other, Notice n) {
  using H = typename Dim<C>::Handler;
  Ref<C> selfRef(&self), otherRef(&other);
  SceneObject& o = self.sceneObject();
  // The handlers are gathered before any is called, because a call may add or remove components
  // and shift the indices. The Refs let the loop below skip those destroyed meanwhile.
  std::vector<Ref<Component>> handlers;
  for (int i = 0; i < o.componentCount(); ++i) {
    Component& c = o.GetComponentAt(i);
    if (dynamic_cast<H*>(&c)) handlers.emplace_back(&c);
  }
  for (const auto& r : handlers) {
    if (!selfRef || !otherRef) return;
    Component* c = r.get();
    if (!c) continue;
    // An exception is logged against its handler and the remaining handlers still get the notice.
    try {
      Dim<C>::Call(*dynamic_cast<H*>(c), n, other);
    } catch (...) {
      World::LogHookException(c, Dim<C>::Name(n));
    }
  }
}

// Tells a's object first, then b's. Both refs are read again for the second half, since the first
// may have destroyed either collider.
template <class C>
void NotifyPair(const PhysicsWorld::Pair<C>& p, Notice n) {
  if (C* a = p.a.get(); a && p.b) Deliver(*a, *p.b.get(), n);
  if (C* b = p.b.get(); b && p.a) Deliver(*b, *p.a.get(), n);
}

// Gives pairs.size() when the pair is not stored.
template <class C>
size_t Find(const std::vector<PhysicsWorld::Pair<C>>& pairs, uint64_t ida, uint64_t idb) {
  Key k = Key::Of(ida, idb);
  for (size_t i = 0; i < pairs.size(); ++i)
    if (Key::Of(pairs[i].ida, pairs[i].idb) == k) return i;
  return pairs.size();
}

// Compares the overlaps found now with the stored pairs: with AB and BC stored and BC and CD
// overlapping, AB exits, BC stays and CD enters. Notices go out in that order, after all overlaps
// are computed, so no handler can affect the detection of its own pass.
template <class C>
void StepPairs(const std::vector<C*>& registry, std::vector<PhysicsWorld::Pair<C>>& pairs) {
  // A pair whose side vanished without its destroy hook ends silently.
  std::erase_if(pairs, [](const PhysicsWorld::Pair<C>& p) { return !p.a || !p.b; });

  // Body and trigger flag are read once per collider here rather than once per pair in the double
  // loop. The raw pointer is used only before the first handler runs.
  struct Candidate {
    C* c;
    const void* body;
    bool trigger;
  };
  std::vector<Candidate> cands;
  cands.reserve(registry.size());
  for (C* c : registry)
    if (Dim<C>::Live(*c)) cands.push_back({c, Dim<C>::Body(*c), c->isTrigger});

  // Pairs of a trigger with any collider, at least one attached to a body, not both to the same one.
  std::vector<PhysicsWorld::Pair<C>> now;
  std::unordered_set<Key, KeyHash> nowKeys;
  for (size_t i = 0; i < cands.size(); ++i) {
    // Starting at i + 1 visits each unordered pair once.
    for (size_t j = i + 1; j < cands.size(); ++j) {
      const Candidate& a = cands[i];
      const Candidate& b = cands[j];
      if (!a.trigger && !b.trigger) continue;
      if (!a.body && !b.body) continue;
      if (a.body == b.body) continue;
      if (!Dim<C>::Overlap(*a.c, *b.c)) continue;
      // The ids are stored beside the refs so that the pair's key can still be formed after a ref
      // has gone empty.
      now.push_back({Ref<C>(a.c), Ref<C>(b.c), a.c->id(), b.c->id()});
      nowKeys.insert(Key::Of(a.c->id(), b.c->id()));
    }
  }

  // These are copies, so handlers may change the stored list while the loops below run.
  std::vector<PhysicsWorld::Pair<C>> exits, stays, enters;
  std::unordered_set<Key, KeyHash> oldKeys;
  for (const auto& p : pairs) {
    Key k = Key::Of(p.ida, p.idb);
    oldKeys.insert(k);
    (nowKeys.count(k) ? stays : exits).push_back(p);
  }
  for (auto& p : now)
    if (!oldKeys.count(Key::Of(p.ida, p.idb))) enters.push_back(std::move(p));

  // Handlers may disable, move or destroy colliders: each notice checks the pair is still current.
  for (const auto& p : exits) {
    size_t at = Find(pairs, p.ida, p.idb);
    if (at == pairs.size()) continue;  // ended by a destroy meanwhile (which sent the exit)
    // Removed before the notice, so a handler that destroys one of the two does not cause a second
    // exit through ForgetIn.
    pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(at));
    NotifyPair(p, Notice::Exit);
  }
  for (const auto& p : stays)
    if (Find(pairs, p.ida, p.idb) != pairs.size()) NotifyPair(p, Notice::Stay);
  for (const auto& p : enters) {
    // New pairs are not in the stored list yet, so Forget could not have dropped them; the
    // colliders themselves are checked instead.
    if (!p.a || !p.b || Dying(*p.a.get()) || Dying(*p.b.get())) continue;
    if (Find(pairs, p.ida, p.idb) != pairs.size()) continue;
    // Stored before the notice, so that a destroy inside the enter handler finds the pair and
    // sends the matching exit.
    pairs.push_back(p);
    NotifyPair(p, Notice::Enter);
  }
}

// The search restarts after each removal because an exit handler may change the list and
// invalidate any iterator. With notify false the pairs are dropped silently.
template <class C>
void ForgetIn(C& c, std::vector<PhysicsWorld::Pair<C>>& pairs, bool notify) {
  for (;;) {
    auto it = std::find_if(pairs.begin(), pairs.end(),
                           [&](const PhysicsWorld::Pair<C>& p) { return p.a.get() == &c || p.b.get() == &c; });
    if (it == pairs.end()) return;
    PhysicsWorld::Pair<C> p = *it;
    pairs.erase(it);
    C* other = p.a.get() == &c ? p.b.get() : p.a.get();
    if (notify && other && !Dying(*other)) Deliver(*other, c, Notice::Exit);
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  // The callback captures this, so the slot has to be removed in the destructor.
  slot_ = engine.AddSlot(FrameSlot::FixedStepEnd, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() { engine_.RemoveSlot(slot_); }

PhysicsWorld* PhysicsWorld::current() {
  return Engine::HasCurrent() ? &Engine::Current().Service<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::existing() {
  return Engine::HasCurrent() ? Engine::Current().FindService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Step() {
  if (engine_.hasQuit()) return;
  StepPairs(colliders_, pairs_);
  StepPairs(colliders2D_, pairs2D_);
}

void PhysicsWorld::Add(Collider* c) {
  // Adding twice is harmless, and the collider keeps its first place in the enable order.
  if (std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end()) return;
  colliders_.push_back(c);
  objects_.push_back(&c->sceneObject());
}
void PhysicsWorld::Remove(Collider* c) {
  auto it = std::find(colliders_.begin(), colliders_.end(), c);
  if (it == colliders_.end()) return;
  // The index is taken from the iterator before the erase below invalidates it; both vectors must
  // lose the same entry.
  objects_.erase(objects_.begin() + (it - colliders_.begin()));
  colliders_.erase(it);
}
void PhysicsWorld::Add(Collider2D* c) {
  if (std::find(colliders2D_.begin(), colliders2D_.end(), c) == colliders2D_.end()) colliders2D_.push_back(c);
}
void PhysicsWorld::Remove(Collider2D* c) { std::erase(colliders2D_, c); }

void PhysicsWorld::Forget(Collider& c) {
  // Leaves the registry first, so exit handlers that cast rays no longer meet this collider.
  Remove(&c);
  ForgetIn(c, pairs_, !engine_.hasQuit());
}

void PhysicsWorld::Forget(Collider2D& c) {
  Remove(&c);
  ForgetIn(c, pairs2D_, !engine_.hasQuit());
}

}  // namespace eng::physics
