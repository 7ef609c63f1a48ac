/*
 * Checks which resources PersistentManager keeps loaded, and when. PersistentWorld prepares a host
 * with a remote configuration asset, writes small bundle files and binds them to paths; the
 * manager then waits until Setup starts its loads. Because only bound paths are requested,
 * bundles, player data and tutorial flags have to be in place before Setup. The tests pump frames
 * until the manager is done and read the result from its handle count and from the shared resource
 * cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/BundleWorld.h"
#include "assets/HandleWorld.h"
#include "assets/PathUtility.h"
#include "assets/PersistentManager.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/tutorial/TutorialManager.h"
#include "platform/engine/assets/Settings.h"

namespace {

using handle_test::HandleWorld;
using Vantor::PersistentManager;

// Upper bound for RunToDone, which returns false when the manager has not finished by then.
constexpr int kPersistentManagerFrames = 200;

// Made before the host, which reads its shipped folder at creation.
struct ShippedFolder {
  std::filesystem::path shipped = bundle_test::FreshFolder("vantor_persistent_");
};

// The order of the bases matters: they are constructed as listed, so shipped already holds a valid
// path when it is passed to HandleWorld.
struct PersistentWorld : ShippedFolder, HandleWorld {
  PersistentWorld() : HandleWorld(bundle_test::WithShipped(shipped)) {
    Vantor::RemoteConfigDataAsset config;
    // A recognisable value, read back through remoteSettings to prove that this very asset was
    // loaded.
    config.m_HeartBeatInterval = 42;
    host.AddTestAsset(PersistentManager::remoteConfigPath,
                      std::make_shared<eng::Settings<Vantor::RemoteConfigDataAsset>>("remoteconfig", config));
    vm->tutorialManager = Vantor::MakeNode<Vantor::TutorialManager>(*vm, &vm->transform());
    vm->persistent = Vantor::MakeNode<PersistentManager>(*vm, &vm->transform());
  }
  // Runs before the base classes are destroyed. The player data set is static and must be cleared,
  // or the next world would start with it. The error_code overload keeps a failed removal from
  // throwing out of the destructor.
  ~PersistentWorld() {
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(shipped, ec);
  }

  PersistentManager& persistent() { return *vm->persistent; }
  bool RunToDone() {
    return host.RunUntil([&] { return persistent().IsLoadingDone(); }, kPersistentManagerFrames);
  }
  // Binds a shipped bundle for each path (lower-cased, as the bundle names are).
  void Bind(const std::vector<std::string>& paths) {
    std::vector<Vantor::AssetBundleData> data;
    for (const std::string& p : paths) data.push_back(Write(eng::ToLowerAscii(p)));
    vm->assetBundles->binder().Bind(data, false);
  }
  // Writes a bundle with one text entry and returns the record that binds it. The entry is named
  // after the last path segment: "fonts/base_bold" gives "base_bold". Without a slash, rfind
  // returns npos, adding 1 wraps to 0, and the whole name is used.
  Vantor::AssetBundleData Write(const std::string& name) {
    eng::BundleWriter writer;
    writer.Add(name.substr(name.rfind('/') + 1), eng::BundleKind::Text, "payload");
    // Hashing turns a path with slashes into a flat file name. It need only be stable within one
    // run, since the record carries the name.
    const std::string tiny = "f_" + std::to_string(std::hash<std::string>{}(name));
    const std::filesystem::path dir = vm->assetBundles->assetBundleDirs().at(static_cast<int32_t>(Vantor::AssetBundleFrom::Remote));
    std::filesystem::create_directories(dir);
    uint32_t crc = 0;
    writer.WriteFile(dir / tiny, &crc);
    // The checksum comes from the write itself, so the record agrees with the file on disk.
    return {name, tiny, 1, crc, crc, {}};
  }
  // Marks the given sub-tutorials as read by giving each a row.
  void ReadSubTutorials(const std::vector<int32_t>& ids) {
    Vantor::PlayerDataManager::Create();
    auto set = std::make_shared<PlayerData::PlayerDataSet>();
    // Creates the list even for no ids, so "all unread" is an empty list and not an absent one.
    set->t_sub_tutorial_list.emplace();
    for (int32_t id : ids) {
      PlayerData::TSubTutorial row;
      row.id = id;
      row.m_sub_tutorial_id = id;
      set->t_sub_tutorial_list->push_back(std::make_shared<PlayerData::TSubTutorial>(row));
    }
    Vantor::PlayerDataManager::SetPlayerDataSet(set);
  }
  bool Resident(const std::string& path) { return resources().cache().Contains(path); }
};

TEST(PersistentManagerTest, WithoutBundlesOnlyTheRemoteConfigurationBecomesResident) {
  PersistentWorld w;
  EXPECT_TRUE(w.persistent().state().IsState(static_cast<int>(PersistentManager::State::Wait)));
  // Frames alone must not start anything; the manager stays idle until Setup.
  w.host.Frames(3);
  EXPECT_FALSE(w.persistent().IsLoadingDone());
  EXPECT_EQ(w.persistent().handleCount(), 0u);

  w.persistent().Setup();
  ASSERT_TRUE(w.RunToDone());
  // Paths without a bundle do not even get a handle, so the configuration is the only one.
  EXPECT_EQ(w.persistent().handleCount(), 1u);
  EXPECT_TRUE(w.Resident(PersistentManager::remoteConfigPath));
  EXPECT_EQ(w.resources().cache().cache().size(), 1u);
  ASSERT_NE(w.vm->remoteSettings, nullptr);
  EXPECT_EQ((*w.vm->remoteSettings)->m_HeartBeatInterval, 42);
}

TEST(PersistentManagerTest, TheSecondWaveWaitsForTheFirstAndLoadsOnlyBoundPaths) {
  PersistentWorld w;
  const std::string skillMap = "SkillMap/Prefabs/SkillMap205";
  const std::string transition = Vantor::PathUtility::GetLocalUIPrefabPath("UITransition");
  w.Bind({"atlas/uicommon/uicommon", skillMap, "fonts/base_bold", "atlas/uihome/ui_home_area_bnr",
          "character/card/materials/uicullingon", transition});
  // Slows the first wave down, so that it is still pending when the state is examined one frame
  // later.
  w.host.DelayLoads(4);
  w.persistent().Setup();
  w.host.Frame();
  // The transition prefab belongs to the first wave, so it is at least requested by now, while the
  // skill map must not have been.
  EXPECT_TRUE(w.Resident(transition) || w.resources().cache().IsLoading(transition));
  EXPECT_FALSE(w.resources().cache().IsLoading(skillMap));
  ASSERT_TRUE(w.RunToDone());
  for (const std::string& path : {std::string("atlas/uicommon/uicommon"), skillMap, std::string("fonts/base_bold"),
                                  std::string("atlas/uihome/ui_home_area_bnr"),
                                  std::string("character/card/materials/uicullingon"), transition})
    EXPECT_TRUE(w.Resident(path)) << path;
  EXPECT_FALSE(w.Resident("SkillMap/Prefabs/SkillMap206"));
  // The remote configuration and the six bound paths.
  EXPECT_EQ(w.persistent().handleCount(), 1u + 6u);
}

TEST(PersistentManagerTest, HelpPagesOfUnreadSubTutorialsOnlyOutsideTheTutorial) {
  struct Case {
    const char* name;
    bool tutorialRunning;
    std::vector<int32_t> read;
    // Same order as the pages list below, against which it is compared.
    std::vector<bool> resident;  // Story, Practice, Shop
  };
  // The id 2 stands for the practice page: reading it removes that page and leaves the other two.
  const std::vector<Case> cases = {
      {"tutorial running", true, {}, {false, false, false}},
      {"all unread", false, {}, {true, true, true}},
      {"practice read", false, {2}, {true, false, true}},
  };
  const std::vector<std::string> pages = {"appinterface/prefab/uisubtutorial_story",
                                          "appinterface/prefab/uisubtutorial_practice",
                                          "appinterface/prefab/uisubtutorial_shop"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so neither cached pages nor read marks carry over.
    PersistentWorld w;
    w.Bind(pages);
    w.ReadSubTutorials(c.read);
    if (c.tutorialRunning) w.vm->tutorialManager->flag.AddFlag(Vantor::TutorialManager::Flag::Running);
    w.persistent().Setup();
    ASSERT_TRUE(w.RunToDone());
    std::vector<bool> got;
    for (const std::string& page : pages) got.push_back(w.Resident(page));
    EXPECT_EQ(got, c.resident);
  }
}

TEST(PersistentManagerTest, SetupAgainReleasesWhatItHeldAndLoadsTheSetAgain) {
  PersistentWorld w;
  w.Bind({"fonts/card_number"});
  w.persistent().Setup();
  ASSERT_TRUE(w.RunToDone());
  // Holding the old resource also keeps its address in use, so the later comparison with the new
  // one cannot match by accident. The pointer does not add to the reference count, which stays 1.
  std::shared_ptr<Vantor::Resource> font = w.resources().cache().GetCache("fonts/card_number");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->reference(), 1);

  w.persistent().Setup();
  // Held by nobody else: unloaded by the release.
  EXPECT_EQ(font->job(), nullptr);
  EXPECT_FALSE(w.persistent().IsLoadingDone());
  ASSERT_TRUE(w.RunToDone());
  std::shared_ptr<Vantor::Resource> again = w.resources().cache().GetCache("fonts/card_number");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, font);
  // One handle for the configuration and one for the font: the second Setup replaces the earlier
  // handles instead of adding to them.
  EXPECT_EQ(w.persistent().handleCount(), 2u);
}

TEST(PersistentManagerTest, ResetGivesAFreshManagerWaitingForItsSetup) {
  PersistentWorld w;
  w.persistent().Setup();
  ASSERT_TRUE(w.RunToDone());
  // Turns false when the old manager is destroyed, while vm->persistent already refers to its
  // successor.
  Vantor::NodeRef<PersistentManager> old = w.vm->persistent;
  w.vm->ResetPersistentManager();
  w.host.Frames(2);
  EXPECT_FALSE(old);
  ASSERT_TRUE(w.vm->persistent);
  EXPECT_TRUE(w.vm->persistent->state().IsState(static_cast<int>(PersistentManager::State::Wait)));
  // The old manager has released its resources, and the new one loads nothing before its own
  // Setup.
  EXPECT_FALSE(w.Resident(PersistentManager::remoteConfigPath));
}

TEST(SubTutorialTypeExtensionTest, HelpPageNames) {
  struct Case {
    int32_t type;
    const char* name;
  };
  // Covers named values as well as 0, which gives "None", and 99, which has no name and comes back
  // as its number.
  for (const Case& c : {Case{1, "UISubTutorial_Story"}, Case{8, "UISubTutorial_Shop"}, Case{12, "UISubTutorial_Weekly"},
                        Case{13, "UISubTutorial_Replay"}, Case{0, "None"}, Case{99, "99"}})
    EXPECT_EQ(Vantor::SubTutorialTypeExtension::GetPrefabName(static_cast<Vantor::SubTutorialType>(c.type)), c.name)
        << c.type;
}

}  // namespace
