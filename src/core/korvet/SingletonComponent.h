#pragma once
// The two singleton bases of engine components. Each closed type (SingletonComponent<A>, SingletonComponent<B>)
// has its own instance; the instance is owned by its scene object, the bases only keep a handle that reads
// absent once the component is destroyed.
//  - SingletonComponent<T> (no namespace): registered when created, else found by a search of the loaded
//    scenes; a second component destroys its own scene object when it is created.
//  - Korvet::SingletonComponent<T>: registered when created, last one wins; never searched for.
// Subclasses extend the creation step by overriding Awake() and calling the base's Awake() first.

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

template <class T>
class SingletonComponent : public eng::ComponentT<T, eng::Behaviour> {
 public:
  // The registered instance while it lives; else the first active (and enabled) component of type T in the
  // loaded scenes, which is then kept. Components whose destruction is under way are not taken. Null when
  // there is none.
  static T* Instance() {
    if (!instance) instance = Search();
    return instance.get();
  }

  // Keeps this component as the instance when there is none. When another one is the instance, this
  // component's whole scene object is destroyed and false returned.
  bool CheckInstance() {
    if (!instance) {
      instance = Self();
      return true;
    }
    if (Instance() == Self()) return true;
    this->sceneObject().world().Destroy(this->sceneObject());
    return false;
  }

  // Destroys the instance's scene object and the component, then forgets it.
  static void DestroyInstance() {
    if (T* current = instance.get()) {
      eng::World& world = current->sceneObject().world();
      world.Destroy(current->sceneObject());
      world.Destroy(*current);
    }
    instance.Reset();
  }

  static bool IsInstance() { return static_cast<bool>(instance); }
  bool IsThisInstance() const { return Instance() == Self(); }

  // Keeps this component's object across scene changes; only the instance does so.
  void DontDestroyOnLoad() {
    if (!IsThisInstance()) return;
    this->sceneObject().world().DontDestroyOnLoad(this->sceneObject());
  }

 protected:
  SingletonComponent() = default;
  SingletonComponent(const SingletonComponent&) = default;

  // The creation step.
  virtual void Awake() { CheckInstance(); }

 private:
  void OnWake() final { Awake(); }

  T* Self() { return static_cast<T*>(this); }
  const T* Self() const { return static_cast<const T*>(this); }

  static T* Search() {
    if (!eng::Engine::HasCurrent()) return nullptr;
    eng::Component* found = eng::Engine::Current().world().FindComponent(
        [](const eng::Component& c) { return !c.destroyPending() && dynamic_cast<const T*>(&c) != nullptr; });
    return dynamic_cast<T*>(found);
  }

  static inline eng::Ref<T> instance;
};

namespace Korvet {

template <class T>
class SingletonComponent : public eng::ComponentT<T, BaseBehaviour> {
 public:
  // The last component of type T created, while it lives; null otherwise.
  static T* Instance() { return m_this.get(); }

 protected:
  SingletonComponent() = default;
  SingletonComponent(const SingletonComponent&) = default;

  // The creation step: this component becomes the instance, replacing any earlier one.
  virtual void Awake() { m_this = static_cast<T*>(this); }

 private:
  void OnWake() final { Awake(); }

  static inline eng::Ref<T> m_this;
};

}  // namespace Korvet
