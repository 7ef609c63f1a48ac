#pragma once
// Scene changes, additive loads and unloads as tasks on the component, and one log line per scene event.

#include <string>
#include <string_view>
#include <vector>

#include "core/korvet/SingletonComponent.h"
#include "platform/engine/core/Task.h"

namespace Korvet {

class nsSceneLoader : public Korvet::SingletonComponent<nsSceneLoader> {
 public:
  nsSceneLoader() = default;
  // A copy listens for itself once it starts.
  nsSceneLoader(const nsSceneLoader& other) : Korvet::SingletonComponent<nsSceneLoader>(other) {}
  ~nsSceneLoader() override;

  // Each starts its task and returns at once.
  void ChangeScene(int sceneBuildIndex);
  void ChangeScene(const std::string& sceneBuilddeName);
  void AddScene(int sceneBuildIndex);
  // Starts unloading the scene when it is loaded; otherwise nothing.
  void UnloadScene(int sceneBuildIndex);
  void UnloadScene(const std::string& sceneBuildName);
  // The active scene's name equals `_diff`.
  bool IsSceneName(std::string_view _diff) const;

 protected:
  void OnStart() override;
  void OnDestroyed() override;

 private:
  static eng::Task ChangeSceneAsync(int sceneBuildIndex);
  static eng::Task ChangeSceneAsync(std::string sceneName);
  static eng::Task AddSceneAsync(int sceneBuildIndex);
  void StopListening();

  std::vector<int> listeners_;
};

}  // namespace Korvet
