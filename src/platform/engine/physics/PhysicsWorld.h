#pragma once
// The physics state of one engine (Engine::Service): the enabled colliders in enable order, the global
// query setting and the trigger pairs, tested after every fixed step in the FixedStepEnd slot.

#include <cstdint>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collider2D.h"

namespace eng::physics {

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current engine's world, made on first use; null without an engine.
  static PhysicsWorld* current();
  // The current engine's world when it exists already (no making it while objects are torn down).
  static PhysicsWorld* existing();

  bool queriesHitTriggers = true;

  const std::vector<Collider*>& colliders() const { return colliders_; }
  // The objects of colliders(), index for index (saves the query loop a pointer chase).
  const std::vector<SceneObject*>& colliderObjects() const { return objects_; }
  const std::vector<Collider2D*>& colliders2D() const { return colliders2D_; }
  // Pairs that have had their enter notice and not yet their exit.
  int triggerPairCount() const { return static_cast<int>(pairs_.size()); }
  int triggerPairCount2D() const { return static_cast<int>(pairs2D_.size()); }

  // One trigger pass (the FixedStepEnd slot calls it after every fixed step).
  void Step();

  // Called by the colliders.
  void Add(Collider* c);
  void Remove(Collider* c);
  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  // A collider is being destroyed: its pairs end now, the other side gets its exit, this side nothing.
  void Forget(Collider& c);
  void Forget(Collider2D& c);

  template <class C>
  struct Pair {
    Ref<C> a, b;
    uint64_t ida = 0, idb = 0;
  };

 private:
  Engine& engine_;
  int slot_ = 0;
  std::vector<Collider*> colliders_;
  std::vector<SceneObject*> objects_;
  std::vector<Collider2D*> colliders2D_;
  std::vector<Pair<Collider>> pairs_;
  std::vector<Pair<Collider2D>> pairs2D_;
};

}  // namespace eng::physics
