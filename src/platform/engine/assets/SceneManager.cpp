/*
 * Runs scene loads and unloads as operations that the engine pumps, each acting in a frame later
 * than the one it was requested in. A single load builds the new scene first and marks the old
 * ones in unloading_; from then on lookups here treat them as gone, although the world still lists
 * them until the end-of-frame slot drops them. Callers get SceneHandle values rather than
 * pointers, and each use looks the scene up again. Listeners are told synchronously, in the middle
 * of the load or unload that caused the event.
 */
#include "platform/engine/assets/SceneManager.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/World.h"

namespace eng {

namespace {
// An exception derived from std::exception is logged per listener, so the remaining ones still
// run. Because a copy is walked, a listener removed during the round is still called in it, and
// one added has to wait for the next event.
template <class List, class... A>
void Raise(const List& list, const A&... args) {
  auto copy = list;  // a listener may add or remove listeners
  for (auto& [id, f] : copy) {
    try {
      f(args...);
    } catch (const std::exception& e) {
      Log::Write(LogType::Exception, std::string("Exception in a scene listener: ") + e.what());
    }
  }
}
}  // namespace

const char* ToString(LoadSceneMode mode) { return mode == LoadSceneMode::Additive ? "Additive" : "Single"; }

// Reads false as soon as a single load has marked the scene for replacement, not only once the
// world has dropped it.
bool SceneHandle::isLoaded() const {
  return handle != 0 && Engine::HasCurrent() && Engine::Current().Service<SceneManager>().IsLoadedHandle(handle);
}

Scene* SceneHandle::scene() const {
  return handle != 0 && Engine::HasCurrent() ? Engine::Current().Service<SceneManager>().FindLoaded(handle) : nullptr;
}

// Holds its own copy of the registration, so scenes registered while it waits cannot leave it with
// a dangling pointer into registrations_.
class SceneManager::LoadOp final : public AsyncOperation {
 public:
  LoadOp(SceneManager& m, Registration r, LoadSceneMode mode)
      : manager_(m), registration_(std::move(r)), mode_(mode), start_(m.engine_.time().frameCount) {}
  void Pump() override {
    // Requested in frame 10, pumps during frame 10 do nothing and the first one in frame 11 loads.
    if (manager_.engine_.time().frameCount <= start_) return;
    manager_.DoLoad(registration_, mode_);
    // Completed last, so the builder and the scene-loaded listeners have already run when a waiter
    // sees the operation done.
    Complete();
  }

 private:
  SceneManager& manager_;
  Registration registration_;
  LoadSceneMode mode_;
  int64_t start_;
};

// Keeps only the handle, which DoUnload looks up again; if the scene has gone in the meantime
// nothing is unloaded, but the operation still completes.
class SceneManager::UnloadOp final : public AsyncOperation {
 public:
  UnloadOp(SceneManager& m, uint64_t handle) : manager_(m), handle_(handle), start_(m.engine_.time().frameCount) {}
  void Pump() override {
    if (manager_.engine_.time().frameCount <= start_) return;
    manager_.DoUnload(handle_);
    Complete();
  }

 private:
  SceneManager& manager_;
  uint64_t handle_;
  int64_t start_;
};

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  // The callback captures this, which is why the destructor has to remove the slot.
  slot_ = engine_.AddSlot(FrameSlot::EndOfFrame, [this] { FinishPendingUnloads(); });
}

SceneManager::~SceneManager() { engine_.RemoveSlot(slot_); }

SceneManager& SceneManager::Current() { return Engine::Current().Service<SceneManager>(); }

// The first registration wins and a clash leaves the list unchanged. Negative build indexes never
// clash, so several scenes may use -1 as long as their names differ.
void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
  for (auto& r : registrations_)
    if (r.name == name || (buildIndex >= 0 && r.buildIndex == buildIndex)) {
      Log::Write(LogType::Error, "A scene is already registered as \"" + name + "\" or build index " +
                                     std::to_string(buildIndex));
      return;
    }
  registrations_.push_back(Registration{std::move(name), buildIndex, std::move(builder)});
}

const SceneManager::Registration* SceneManager::FindRegistration(std::string_view name) const {
  for (const auto& r : registrations_)
    if (r.name == name) return &r;
  return nullptr;
}

const SceneManager::Registration* SceneManager::FindRegistration(int buildIndex) const {
  for (const auto& r : registrations_)
    if (buildIndex >= 0 && r.buildIndex == buildIndex) return &r;
  return nullptr;
}

SceneHandle SceneManager::HandleOf(const Scene& s) const { return SceneHandle{s.name(), s.buildIndex(), s.handle()}; }

bool SceneManager::IsLoadedHandle(uint64_t handle) const { return FindLoaded(handle) != nullptr; }

// Every lookup by handle goes through here, so neither the DontDestroyOnLoad scene nor one
// awaiting its drop can be made active or unloaded through this class.
Scene* SceneManager::FindLoaded(uint64_t handle) const {
  if (unloading_.count(handle)) return nullptr;
  for (Scene* s : engine_.world().loadedScenes())
    if (s->handle() == handle && s != &engine_.world().dontDestroyOnLoadScene()) return s;
  return nullptr;
}

SceneHandle SceneManager::GetActiveScene() const { return HandleOf(engine_.world().activeScene()); }

bool SceneManager::SetActiveScene(const SceneHandle& scene) {
  Scene* s = FindLoaded(scene.handle);
  if (!s) return false;
  SceneHandle previous = GetActiveScene();
  // Already active counts as success, but raises no event.
  if (previous.handle == scene.handle) return true;
  engine_.world().SetActiveScene(*s);
  RaiseActiveChanged(previous, HandleOf(*s));
  return true;
}

SceneHandle SceneManager::GetSceneByName(std::string_view name) const {
  for (int i = 0, n = sceneCount(); i < n; ++i)
    if (SceneHandle h = GetSceneAt(i); h.name == name) return h;
  // The name is kept in the result, but handle 0 marks it as not loaded.
  return SceneHandle{std::string(name), -1, 0};
}

SceneHandle SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  for (int i = 0, n = sceneCount(); i < n; ++i)
    if (SceneHandle h = GetSceneAt(i); h.buildIndex == buildIndex) return h;
  return SceneHandle{{}, buildIndex, 0};
}

int SceneManager::sceneCount() const {
  int n = 0;
  for (Scene* s : engine_.world().loadedScenes())
    if (s != &engine_.world().dontDestroyOnLoadScene() && !unloading_.count(s->handle())) ++n;
  return n;
}

// The index counts only the scenes that sceneCount counts. If the world lists DontDestroyOnLoad, a
// scene being replaced and then B, index 0 gives B. A negative or too large index gives an invalid
// handle.
SceneHandle SceneManager::GetSceneAt(int index) const {
  int i = 0;
  for (Scene* s : engine_.world().loadedScenes()) {
    if (s == &engine_.world().dontDestroyOnLoadScene() || unloading_.count(s->handle())) continue;
    if (i++ == index) return HandleOf(*s);
  }
  return {};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const Registration* r = FindRegistration(name);
  if (!r) {
    Log::Write(LogType::Error, "Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  return StartLoad(*r, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  const Registration* r = FindRegistration(buildIndex);
  if (!r) {
    Log::Write(LogType::Error, "Scene with build index " + std::to_string(buildIndex) +
                                   " couldn't be loaded because it is not registered");
    return nullptr;
  }
  return StartLoad(*r, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::StartLoad(const Registration& r, LoadSceneMode mode) {
  auto op = std::make_shared<LoadOp>(*this, r, mode);
  engine_.Pump(op);
  return op;
}

void SceneManager::DoLoad(const Registration& r, LoadSceneMode mode) {
  World& world = engine_.world();
  SceneHandle previous = GetActiveScene();
  // Collected before CreateScene, so the new scene cannot end up in its own list of scenes to
  // replace.
  std::vector<Scene*> replaced;
  if (mode == LoadSceneMode::Single)
    for (Scene* s : world.loadedScenes())
      if (s != &world.dontDestroyOnLoadScene() && !unloading_.count(s->handle())) replaced.push_back(s);
  Scene& scene = world.CreateScene(r.name, r.buildIndex);
  SceneHandle made = HandleOf(scene);
  // The old scenes' objects go at this frame's flush; the scenes themselves right after it.
  for (Scene* s : replaced) {
    // Marked before the builder and listeners run, so they already see the old scenes as not
    // loaded.
    unloading_.insert(s->handle());
    for (SceneObject* root : s->GetRootGameObjects()) world.Destroy(*root);
  }
  // The builder's objects land in the new scene: it is the active one while the builder runs.
  world.SetActiveScene(scene);
  if (r.builder) {
    // A builder that throws does not undo the load: the scene stays with whatever was made so far,
    // and the events below are still raised.
    try {
      r.builder(scene);
    } catch (const std::exception& e) {
      Log::Write(LogType::Exception, "Exception while building the scene " + r.name + ": " + e.what());
    }
  }
  if (mode == LoadSceneMode::Additive) {
    // The switch to the new scene and back raises no event. If the previous scene can no longer be
    // found, the new one stays active.
    if (Scene* back = FindLoaded(previous.handle)) world.SetActiveScene(*back);
  } else {
    RaiseActiveChanged(previous, made);
  }
  Raise(loaded_, made, mode);
}

void SceneManager::DoUnload(uint64_t handle) {
  Scene* s = FindLoaded(handle);
  if (!s) return;
  World& world = engine_.world();
  SceneHandle previous = GetActiveScene();
  // Taken before the unload, because the event needs the name and index after the scene itself is
  // gone.
  SceneHandle gone = HandleOf(*s);
  world.UnloadScene(*s);
  if (IsLoadedHandle(handle)) return;  // refused (the last loaded scene)
  SceneHandle now = GetActiveScene();
  // Raised only if the unload changed which scene is active; unloading a background scene gives
  // just the unloaded event.
  if (now.handle != previous.handle) RaiseActiveChanged(previous, now);
  RaiseUnloaded(gone);
}

void SceneManager::FinishPendingUnloads() {
  if (unloading_.empty()) return;
  // Moved out first, so handles that listeners cause to be added during this loop wait for the
  // next end of frame. The clear is needed because a moved-from set is not guaranteed to be empty.
  std::set<uint64_t> handles = std::move(unloading_);
  unloading_.clear();
  World& world = engine_.world();
  for (uint64_t h : handles) {
    for (Scene* s : world.loadedScenes()) {
      if (s->handle() != h) continue;
      SceneHandle gone = HandleOf(*s);
      world.UnloadScene(*s);
      RaiseUnloaded(gone);
      // Stops here so that the scene list is not walked any further after the unload has changed
      // it.
      break;
    }
  }
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

// Checked now for the return value and again when the operation runs, so two requests for one
// scene both give an operation, and the later one finds nothing to do.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const SceneHandle& scene) {
  if (!FindLoaded(scene.handle)) return nullptr;
  auto op = std::make_shared<UnloadOp>(*this, scene.handle);
  engine_.Pump(op);
  return op;
}

// All three Add methods draw from the same counter, starting at 1, so an id belongs to one
// listener across the three lists.
int SceneManager::AddActiveSceneChanged(std::function<void(const SceneHandle&, const SceneHandle&)> f) {
  activeChanged_.emplace_back(nextId_, std::move(f));
  return nextId_++;
}

int SceneManager::AddSceneLoaded(std::function<void(const SceneHandle&, LoadSceneMode)> f) {
  loaded_.emplace_back(nextId_, std::move(f));
  return nextId_++;
}

int SceneManager::AddSceneUnloaded(std::function<void(const SceneHandle&)> f) {
  unloaded_.emplace_back(nextId_, std::move(f));
  return nextId_++;
}

// No event kind is needed, since ids are not shared between lists; an unknown id removes nothing.
void SceneManager::RemoveListener(int id) {
  std::erase_if(activeChanged_, [&](const auto& p) { return p.first == id; });
  std::erase_if(loaded_, [&](const auto& p) { return p.first == id; });
  std::erase_if(unloaded_, [&](const auto& p) { return p.first == id; });
}

void SceneManager::RaiseActiveChanged(const SceneHandle& previous, const SceneHandle& next) {
  Raise(activeChanged_, previous, next);
}

void SceneManager::RaiseUnloaded(const SceneHandle& scene) { Raise(unloaded_, scene); }

}  // namespace eng
