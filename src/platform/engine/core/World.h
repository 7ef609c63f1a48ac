#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"

namespace eng {

class Engine;
class Behaviour;

// All scene objects of one engine: the loaded scenes (the start scene first), the DontDestroyOnLoad scene,
// the per-frame walk lists, activation and deferred destruction.
class World {
 public:
  explicit World(Engine& engine, std::string startSceneName = "Main");
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Engine& engine() const { return engine_; }

  // Scenes.
  Scene& startScene() const { return *startScene_; }
  Scene& dontDestroyOnLoadScene() const { return *ddolScene_; }
  Scene& activeScene() const { return *activeScene_; }
  void SetActiveScene(Scene& scene);
  // Loaded scenes in load order, the DontDestroyOnLoad scene last.
  std::vector<Scene*> loadedScenes() const;
  Scene* FindScene(std::string_view name) const;
  // For the scene loader: a new empty loaded scene.
  Scene& CreateScene(std::string name, int buildIndex = -1);
  // Destroys the scene's objects at once and drops the scene (not the DontDestroyOnLoad scene). If it was the
  // active scene, the first remaining loaded one becomes active.
  void UnloadScene(Scene& scene);
  // Makes a root object a root of another scene.
  void MoveObjectToScene(SceneObject& root, Scene& scene);

  // Objects. A new object is active; with a parent it joins the parent's scene, else the active scene.
  SceneObject& CreateObject(std::string name, Transform* parent = nullptr, bool rect = false);
  // Deferred: the object (or component) stays usable until the flush after the late pass of the frame in which
  // game time reaches now + delaySeconds; then, children first, OnDisabled (if it was enabled) and OnDestroyed
  // (if it woke) run and every Ref to it reads absent.
  void Destroy(Object& object, float delaySeconds = 0);
  // The same, at once.
  void DestroyImmediate(Object& object);
  // Moves the object's root to the DontDestroyOnLoad scene.
  void DontDestroyOnLoad(SceneObject& object);
  // First active object of that name, depth first through the loaded scenes (DontDestroyOnLoad last).
  SceneObject* FindObject(std::string_view name) const;
  // First component (tree order) of an active object for which `match` holds; Behaviours must be enabled.
  Component* FindComponent(const std::function<bool(const Component&)>& match, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    return dynamic_cast<T*>(
        FindComponent([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, includeInactive));
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachComponent(
        [&](Component& c) {
          if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
        },
        includeInactive);
    return out;
  }
  void ForEachComponent(const std::function<void(Component&)>& f, bool includeInactive = false) const;
  int objectCount() const { return objectCount_; }

  // Frame steps, called by the Engine in its order.
  void RunStartPass();
  void RunFixedStep();
  void RunUpdate();
  void RunLatePass();
  void RunGuiPass();
  // Destroys what is due; returns the number of objects and components destroyed.
  int Flush();
  void SendPause(bool paused);
  void SendFocus(bool focused);
  void SendQuit();
  // Destroys every object of every scene at once.
  void DestroyAll();

  // Internal, used by SceneObject, Behaviour and Transform.
  void OnAttached(Component& c);
  void PropagateActive(SceneObject& o);
  void SetComponentEnabled(Component& c, bool enabled);
  void NotifyParentChanged(SceneObject& o);
  // Moves the object (with its subtree) to the end of `parent`'s children, or of its scene's roots.
  void Reparent(SceneObject& o, SceneObject* parent);
  // The list the object is kept in: its parent's children or its scene's roots.
  std::vector<std::unique_ptr<SceneObject>>& SiblingList(SceneObject& o);
  static void LogHookException(const Component* c, const char* hook);

 private:
  // `call` on every enabled component of the walk, each guarded as the engine hook `hook`.
  void SendToEnabled(const char* hook, const std::function<void(Component&)>& call);
  struct Pending {
    Object* object;
    std::shared_ptr<LifeToken> token;
    double start;  // game time of the request
    float delay;
  };
  void Wake(Component& c);
  void Enable(Component& c);
  void Disable(Component& c);
  void QueueStart(Component& c);
  void SetRunnable(Component& c, bool value);
  template <class F>
  void Walk(const char* hook, F&& call);
  void SyncWalk();
  void Unregister(Component& c);
  void DestroyNow(Object& object);
  void DestroyObjectNow(SceneObject& o);
  void DestroyComponentNow(Component& c);
  void RunDestroyHooks(SceneObject& o);
  void ReleaseTree(SceneObject& o);
  std::unique_ptr<SceneObject> DetachOwned(SceneObject& o);
  void SetSceneRecursive(SceneObject& o, Scene* scene);

  Engine& engine_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // loaded scenes in load order
  std::unique_ptr<Scene> ddolOwned_;
  Scene* startScene_ = nullptr;
  Scene* ddolScene_ = nullptr;
  Scene* activeScene_ = nullptr;
  uint64_t nextSceneHandle_ = 1;
  uint64_t nextSequence_ = 1;
  int objectCount_ = 0;

  std::vector<Component*> walk_;    // sorted by (executionOrder, creation)
  std::vector<uint8_t> walkFlags_;  // runnable flags beside walk_, so the walks read one list
  std::vector<Component*> added_;   // joins walk_ at the next walk
  bool walkDirty_ = false;
  std::vector<Component*> toStart_;  // enabled, not yet started
  std::vector<Pending> pending_;
  std::vector<Pending> delayed_;
  int flushDepth_ = 0;
};

// Facades over the current engine's world.
SceneObject& CreateObject(std::string name, Transform* parent = nullptr, bool rect = false);
void Destroy(Object& object, float delaySeconds = 0);
void DestroyImmediate(Object& object);
void DontDestroyOnLoad(SceneObject& object);
SceneObject* FindObject(std::string_view name);
World& CurrentWorld();
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return CurrentWorld().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return CurrentWorld().FindObjectsOfType<T>(includeInactive);
}

}  // namespace eng
