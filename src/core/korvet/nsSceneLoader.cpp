/*
 * Runs scene loads as coroutines on the component and logs what the scene manager reports. The
 * public calls start a task that requests the load and then polls its operation through WaitDone,
 * while unloads are requested directly. Separately, OnStart registers three listeners whose ids
 * sit in listeners_ until StopListening hands them back.
 */
#include "core/korvet/nsSceneLoader.h"

#include "core/korvet/Format.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Korvet {

namespace {

// Waits frame by frame for the load, the first test coming at once. A scene that is not registered
// gives no operation (the scene manager has reported it) and ends the task.
eng::Task WaitDone(std::shared_ptr<eng::AsyncOperation> op) {
  while (op && !op->isDone()) co_await eng::NextFrame{};
}

}  // namespace

nsSceneLoader::~nsSceneLoader() { StopListening(); }

void nsSceneLoader::ChangeScene(int sceneBuildIndex) { StartCoroutine(ChangeSceneAsync(sceneBuildIndex)); }

void nsSceneLoader::ChangeScene(const std::string& sceneBuilddeName) {
  StartCoroutine(ChangeSceneAsync(sceneBuilddeName));
}

void nsSceneLoader::AddScene(int sceneBuildIndex) { StartCoroutine(AddSceneAsync(sceneBuildIndex)); }

void nsSceneLoader::UnloadScene(int sceneBuildIndex) {
  auto& scenes = eng::SceneManager::Current();
  // The operation is not kept, so here the end of an unload shows only in the log line of the
  // unloaded listener.
  if (scenes.GetSceneByBuildIndex(sceneBuildIndex).isLoaded()) scenes.UnloadSceneAsync(sceneBuildIndex);
}

void nsSceneLoader::UnloadScene(const std::string& sceneBuildName) {
  auto& scenes = eng::SceneManager::Current();
  if (scenes.GetSceneByName(sceneBuildName).isLoaded()) scenes.UnloadSceneAsync(sceneBuildName);
}

bool nsSceneLoader::IsSceneName(std::string_view _diff) const {
  return eng::SceneManager::Current().GetActiveScene().name == _diff;
}

eng::Task nsSceneLoader::ChangeSceneAsync(int sceneBuildIndex) {
  co_await WaitDone(eng::SceneManager::Current().LoadSceneAsync(sceneBuildIndex, eng::LoadSceneMode::Single));
}

// The name is taken by value because the coroutine can outlive the caller's string; a reference
// could dangle after the first suspension.
eng::Task nsSceneLoader::ChangeSceneAsync(std::string sceneName) {
  co_await WaitDone(eng::SceneManager::Current().LoadSceneAsync(sceneName, eng::LoadSceneMode::Single));
}

eng::Task nsSceneLoader::AddSceneAsync(int sceneBuildIndex) {
  auto& scenes = eng::SceneManager::Current();
  // A scene that is already loaded ends the task here, so it is not added a second time.
  if (scenes.GetSceneByBuildIndex(sceneBuildIndex).isLoaded()) co_return;
  co_await WaitDone(scenes.LoadSceneAsync(sceneBuildIndex, eng::LoadSceneMode::Additive));
}

void nsSceneLoader::OnStart() {
  // Drops ids from an earlier start, so one event is not logged twice.
  StopListening();
  auto& scenes = eng::SceneManager::Current();
  // The three listeners capture nothing, so they hold no pointer to this loader; the ids are kept
  // only for removal.
  listeners_.push_back(scenes.AddActiveSceneChanged([](const eng::SceneHandle& previous, const eng::SceneHandle& next) {
    eng::Log::Write(eng::LogType::Log, Korvet::Format("OnActiveSceneChanged() preChangedScene:{0} postChangedScene:{1}",
                                                      previous.name, next.name));
  }));
  listeners_.push_back(scenes.AddSceneLoaded([](const eng::SceneHandle& scene, eng::LoadSceneMode mode) {
    eng::Log::Write(eng::LogType::Log,
                    Korvet::Format("OnSceneLoaded() current:{0} loadedScene:{1} mode:{2}",
                                   eng::SceneManager::Current().GetActiveScene().name, scene.name,
                                   std::string(eng::ToString(mode))));
  }));
  listeners_.push_back(scenes.AddSceneUnloaded([](const eng::SceneHandle& scene) {
    eng::Log::Write(eng::LogType::Log, Korvet::Format("OnSceneUnloaded() current:{0} unloaded:{1}",
                                                      eng::SceneManager::Current().GetActiveScene().name, scene.name));
  }));
}

void nsSceneLoader::OnDestroyed() { StopListening(); }

// Reached from OnStart, OnDestroyed and the destructor. Clearing the list makes a repeated call
// return at once.
void nsSceneLoader::StopListening() {
  if (listeners_.empty()) return;
  // The loader may be destroyed after the engine is gone; then there is no manager to ask and the
  // ids are simply forgotten.
  if (eng::Engine::HasCurrent())
    for (int id : listeners_) eng::SceneManager::Current().RemoveListener(id);
  listeners_.clear();
}

}  // namespace Korvet
