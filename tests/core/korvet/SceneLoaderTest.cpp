/*
 * Runs the scene loader against the engine's scene manager and checks both the loaded scenes and
 * the log lines written by its scene-event handlers. Loading is asynchronous: a call returns at
 * once, and the tests run some frames before they look at the result. Changing scenes replaces
 * what is loaded, while adding keeps it and skips a scene that is already there.
 */
#include <gtest/gtest.h>

#include "core/korvet/nsSceneLoader.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace scene_loader_test {

using Korvet::nsSceneLoader;

class SceneLoaderTest : public ::testing::Test {
 public:
  SceneLoaderTest() {
    // The numbers are the indexes used by the tests, so 1 and "Title" name the same scene, as do 2
    // and "Home".
    scenes().Register("Title", 1, [](eng::Scene&) { eng::CreateObject("TitleRoot"); });
    scenes().Register("Home", 2, [](eng::Scene&) { eng::CreateObject("HomeRoot"); });
    eng::SceneObject& object = eng::CreateObject("nsSceneLoader");
    // Without this the loader would be destroyed together with "Main" at the first single-mode
    // load, and its handlers with it.
    object.world().DontDestroyOnLoad(object);
    loader = &object.AddComponent<nsSceneLoader>();
    host.Frame();  // starts: the scene-event handlers are in place
    // Drops what was logged during setup, so the counts cover the test's own events.
    host.log().Clear();
  }
  static eng::SceneManager& scenes() { return eng::SceneManager::Current(); }
  int Loaded(const char* name) const {
    int n = 0;
    // The comparison adds 0 or 1, so a scene loaded twice would show up as 2.
    for (int i = 0; i < scenes().sceneCount(); ++i) n += scenes().GetSceneAt(i).name == name;
    return n;
  }

  eng::testing::Host host;
  nsSceneLoader* loader = nullptr;
};

TEST_F(SceneLoaderTest, ChangeSceneByIndexAndNameReplacesTheScenesAndLogsEachEvent) {
  EXPECT_TRUE(loader->IsSceneName("Main"));
  loader->ChangeScene(1);
  EXPECT_TRUE(loader->IsSceneName("Main"));  // returns at once
  host.Frames(3);
  EXPECT_TRUE(loader->IsSceneName("Title"));
  EXPECT_FALSE(loader->IsSceneName("title"));
  EXPECT_EQ(Loaded("Main"), 0);
  EXPECT_EQ(host.log().Count("OnActiveSceneChanged() preChangedScene:Main postChangedScene:Title"), 1u);
  EXPECT_EQ(host.log().Count("OnSceneLoaded() current:Title loadedScene:Title mode:Single"), 1u);
  EXPECT_EQ(host.log().Count("OnSceneUnloaded() current:Title unloaded:Main"), 1u);

  loader->ChangeScene(std::string("Home"));
  host.Frames(3);
  EXPECT_TRUE(loader->IsSceneName("Home"));
  EXPECT_EQ(Loaded("Title"), 0);
  EXPECT_EQ(host.log().Count("OnSceneUnloaded() current:Home unloaded:Title"), 1u);
}

TEST_F(SceneLoaderTest, AddSceneKeepsTheOthersAndLoadsNothingWhenAlreadyLoaded) {
  loader->AddScene(1);
  host.Frames(3);
  EXPECT_EQ(Loaded("Title"), 1);
  EXPECT_EQ(Loaded("Main"), 1);
  // An added scene does not become the active one, which is why the log line has Main as current.
  EXPECT_TRUE(loader->IsSceneName("Main"));
  EXPECT_EQ(host.log().Count("OnSceneLoaded() current:Main loadedScene:Title mode:Additive"), 1u);

  // Otherwise the line from the first load would still be counted below.
  host.log().Clear();
  loader->AddScene(1);
  host.Frames(3);
  EXPECT_EQ(Loaded("Title"), 1);
  EXPECT_EQ(host.log().Count("OnSceneLoaded()"), 0u);
}

TEST_F(SceneLoaderTest, UnloadSceneOnlyWhenLoaded) {
  // Unloading a scene that is not loaded, by index or by name, does nothing.
  loader->UnloadScene(2);
  loader->UnloadScene(std::string("Home"));
  host.Frames(2);
  EXPECT_EQ(host.log().Count("OnSceneUnloaded()"), 0u);

  loader->AddScene(1);
  loader->AddScene(2);
  host.Frames(3);
  loader->UnloadScene(1);
  loader->UnloadScene(std::string("Home"));
  host.Frames(3);
  EXPECT_EQ(Loaded("Title"), 0);
  EXPECT_EQ(Loaded("Home"), 0);
  EXPECT_EQ(host.log().Count("OnSceneUnloaded() current:Main unloaded:Title"), 1u);
  EXPECT_EQ(host.log().Count("OnSceneUnloaded() current:Main unloaded:Home"), 1u);
}

TEST_F(SceneLoaderTest, HandlersLeaveWithTheComponent) {
  loader->sceneObject().world().Destroy(loader->sceneObject());
  // Gives the destruction a frame to take effect before the log is emptied.
  host.Frame();
  host.log().Clear();
  // Goes straight to the manager, as the loader is gone. Finding "Title" loaded shows that the
  // event did occur, so the zero count means that no handler was left to log it.
  scenes().LoadSceneAsync(1, eng::LoadSceneMode::Additive);
  host.Frames(3);
  EXPECT_EQ(Loaded("Title"), 1);
  EXPECT_EQ(host.log().Count("OnSceneLoaded()"), 0u);
}

}  // namespace scene_loader_test
