/*
 * Checks how scenes replace, join and leave one another. The fixture registers three scene
 * builders and writes object hooks and scene notifications into one shared list, so a test can
 * compare their exact interleaving. Load and unload calls only queue the work and the next host
 * frame carries it out, which is why a frame runs between a call and the events expected from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

// Shared by the Marker hooks and the scene listeners so that their relative order is kept. It
// outlives a single test, so SetUp empties it.
std::vector<std::string> g_events;

class Marker : public eng::ComponentT<Marker, eng::Behaviour> {
 protected:
  void OnWake() override { g_events.push_back("wake " + sceneObject().name()); }
  void OnDestroyed() override { g_events.push_back("destroyed " + sceneObject().name()); }
};

// Each registered scene builds one object carrying a Marker, named after the scene, so the events
// show whose objects came and went. The build indices are 0, 1 and 2.
class Scenes : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    sm_.Register("Main", 0, [](eng::Scene&) { eng::CreateObject("MainThing").AddComponent<Marker>(); });
    sm_.Register("Title", 1, [](eng::Scene&) { eng::CreateObject("TitleThing").AddComponent<Marker>(); });
    sm_.Register("Battle", 2, [](eng::Scene&) { eng::CreateObject("BattleThing").AddComponent<Marker>(); });
    sm_.AddActiveSceneChanged([](const eng::SceneHandle& a, const eng::SceneHandle& b) {
      g_events.push_back("active " + a.name + "->" + b.name);
    });
    sm_.AddSceneLoaded([](const eng::SceneHandle& s, eng::LoadSceneMode m) {
      g_events.push_back("loaded " + s.name + " " + eng::ToString(m));
    });
    sm_.AddSceneUnloaded([](const eng::SceneHandle& s) { g_events.push_back("unloaded " + s.name); });
  }
  // Must stay declared before sm_: members are initialised in declaration order, and the current
  // SceneManager is looked up once the host is there.
  eng::testing::Host host_;
  eng::SceneManager& sm_ = eng::SceneManager::Current();
};

TEST_F(Scenes, SingleKeepsSurvivorsAndDestroysTheRestAtTheFlush) {
  eng::Ref<eng::SceneObject> old = &eng::CreateObject("Old");
  old->AddComponent<Marker>();
  eng::Ref<eng::SceneObject> keeper = &eng::CreateObject("Keeper");
  keeper->AddComponent<Marker>();
  eng::DontDestroyOnLoad(*keeper);
  // Drops the wake events of the two objects made above, leaving only what the load causes.
  g_events.clear();

  auto op = sm_.LoadSceneAsync("Title");
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone());
  // Until the frame runs, the old scene is still the active one.
  EXPECT_EQ(sm_.GetActiveScene().name, "Main");
  host_.Frame();
  EXPECT_TRUE(op->isDone());
  // The new scene wakes, becomes active and is announced before the old objects are destroyed, so
  // a loaded listener still runs alongside them. Keeper has a Marker too but leaves no event,
  // because it was moved out of the scene being replaced.
  EXPECT_EQ(g_events, (std::vector<std::string>{"wake TitleThing", "active Main->Title", "loaded Title Single",
                                                "destroyed Old", "unloaded Main"}));
  EXPECT_FALSE(old);
  EXPECT_TRUE(keeper);
  EXPECT_EQ(sm_.GetActiveScene().name, "Title");
  EXPECT_EQ(sm_.sceneCount(), 1);
  EXPECT_FALSE(sm_.GetSceneByName("Main").isLoaded());
  EXPECT_TRUE(sm_.GetSceneByBuildIndex(1).isLoaded());
  ASSERT_NE(eng::FindObject("TitleThing"), nullptr);
  EXPECT_EQ(&eng::FindObject("TitleThing")->scene(), sm_.GetActiveScene().scene());

  // Build index 0 again: a fresh Main, the title scene goes.
  g_events.clear();
  sm_.LoadSceneAsync(0);
  host_.Frame();
  EXPECT_EQ(g_events, (std::vector<std::string>{"wake MainThing", "active Title->Main", "loaded Main Single",
                                                "destroyed TitleThing", "unloaded Title"}));
  EXPECT_TRUE(keeper);
}

TEST_F(Scenes, AdditiveKeepsTheLoadedScenes) {
  auto op = sm_.LoadSceneAsync(2, eng::LoadSceneMode::Additive);
  host_.Frame();
  EXPECT_TRUE(op->isDone());
  // An additive load changes neither the active scene nor existing objects, so there is no
  // "active" and no "destroyed" event.
  EXPECT_EQ(g_events, (std::vector<std::string>{"wake BattleThing", "loaded Battle Additive"}));
  EXPECT_EQ(sm_.sceneCount(), 2);
  EXPECT_EQ(sm_.GetActiveScene().name, "Main");
  // This handle stays tied to the first copy. Once a second "Battle" is loaded the name alone is
  // ambiguous, and the handle picks which copy to unload.
  eng::SceneHandle battle = sm_.GetSceneByName("Battle");
  ASSERT_TRUE(battle.isLoaded());
  EXPECT_EQ(&eng::FindObject("BattleThing")->scene(), battle.scene());

  // Adding a scene that is loaded makes a second copy of it.
  g_events.clear();
  sm_.LoadSceneAsync("Battle", eng::LoadSceneMode::Additive);
  host_.Frame();
  EXPECT_EQ(sm_.sceneCount(), 3);

  // Unloading one that is not loaded does nothing.
  g_events.clear();
  EXPECT_EQ(sm_.UnloadSceneAsync("Title"), nullptr);
  EXPECT_EQ(sm_.UnloadSceneAsync(7), nullptr);
  host_.Frame();
  EXPECT_TRUE(g_events.empty());

  auto un = sm_.UnloadSceneAsync(battle);
  ASSERT_TRUE(un);
  // The scene counts as loaded until the frame that carries out the unload.
  EXPECT_TRUE(battle.isLoaded());
  host_.Frame();
  EXPECT_TRUE(un->isDone());
  EXPECT_EQ(g_events, (std::vector<std::string>{"destroyed BattleThing", "unloaded Battle"}));
  EXPECT_FALSE(battle.isLoaded());
  EXPECT_EQ(sm_.sceneCount(), 2);

  // Making the remaining copy active, then unloading it, hands the active role back.
  g_events.clear();
  ASSERT_TRUE(sm_.SetActiveScene(sm_.GetSceneByName("Battle")));
  sm_.UnloadSceneAsync("Battle");
  host_.Frame();
  // SetActiveScene reports its change at once. In the unload, the objects go first, then Main
  // becomes active again, and the unloaded notice comes last.
  EXPECT_EQ(g_events, (std::vector<std::string>{"active Main->Battle", "destroyed BattleThing", "active Battle->Main",
                                                "unloaded Battle"}));
}

// A refused load returns a null operation, so callers must check it before use. Index 42 lies
// beyond the registered 0 to 2.
TEST_F(Scenes, UnknownScenesAreAnError) {
  EXPECT_EQ(sm_.LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(host_.log().Contains("Nowhere", eng::LogType::Error));
  EXPECT_EQ(sm_.LoadSceneAsync(42), nullptr);
}

}  // namespace
