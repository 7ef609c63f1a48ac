#pragma once
// Scenes registered by name and build index, each with a builder that makes its objects. Loads finish in the
// next frame. A single load makes the new scene active and destroys every object of the other loaded scenes
// at that frame's flush (objects in the DontDestroyOnLoad scene stay); an additive load keeps them.
// Events, in this order for a single load: active scene changed (previous, new), scene loaded (new, mode),
// then, after the flush, scene unloaded for each scene that was replaced.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/core/Scene.h"

namespace eng {

class Engine;

enum class LoadSceneMode { Single = 0, Additive = 1 };
const char* ToString(LoadSceneMode mode);  // "Single", "Additive"

// A value naming a scene; stays valid (as a name) after the scene is unloaded.
struct SceneHandle {
  std::string name;
  int buildIndex = -1;
  uint64_t handle = 0;  // 0: no such scene

  bool IsValid() const { return handle != 0; }
  bool isLoaded() const;
  // The loaded scene, or null.
  Scene* scene() const;
  bool operator==(const SceneHandle& o) const { return handle == o.handle; }
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // The current engine's manager.
  static SceneManager& Current();

  // The start scene's name and index may be registered too; its builder runs when it is loaded again.
  void Register(std::string name, int buildIndex, Builder builder);

  SceneHandle GetActiveScene() const;
  bool SetActiveScene(const SceneHandle& scene);
  // The first loaded scene of that name / index, or an invalid handle.
  SceneHandle GetSceneByName(std::string_view name) const;
  SceneHandle GetSceneByBuildIndex(int buildIndex) const;
  int sceneCount() const;  // loaded scenes, DontDestroyOnLoad not counted
  SceneHandle GetSceneAt(int index) const;

  // Null (and an error line) for a scene that is not registered.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Null, doing nothing, when no such scene is loaded.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const SceneHandle& scene);

  // Listeners; each Add returns an id for RemoveListener.
  int AddActiveSceneChanged(std::function<void(const SceneHandle& previous, const SceneHandle& next)> f);
  int AddSceneLoaded(std::function<void(const SceneHandle& scene, LoadSceneMode mode)> f);
  int AddSceneUnloaded(std::function<void(const SceneHandle& scene)> f);
  void RemoveListener(int id);

  bool IsLoadedHandle(uint64_t handle) const;
  Scene* FindLoaded(uint64_t handle) const;

 private:
  struct Registration {
    std::string name;
    int buildIndex;
    Builder builder;
  };
  class LoadOp;
  class UnloadOp;
  const Registration* FindRegistration(std::string_view name) const;
  const Registration* FindRegistration(int buildIndex) const;
  std::shared_ptr<AsyncOperation> StartLoad(const Registration& r, LoadSceneMode mode);
  void DoLoad(const Registration& r, LoadSceneMode mode);
  void DoUnload(uint64_t handle);
  void FinishPendingUnloads();
  SceneHandle HandleOf(const Scene& s) const;
  void RaiseActiveChanged(const SceneHandle& previous, const SceneHandle& next);
  void RaiseUnloaded(const SceneHandle& scene);

  Engine& engine_;
  std::vector<Registration> registrations_;
  std::set<uint64_t> unloading_;  // replaced by a single load; dropped after the flush
  int slot_ = 0;
  int nextId_ = 1;
  std::vector<std::pair<int, std::function<void(const SceneHandle&, const SceneHandle&)>>> activeChanged_;
  std::vector<std::pair<int, std::function<void(const SceneHandle&, LoadSceneMode)>>> loaded_;
  std::vector<std::pair<int, std::function<void(const SceneHandle&)>>> unloaded_;
};

}  // namespace eng
