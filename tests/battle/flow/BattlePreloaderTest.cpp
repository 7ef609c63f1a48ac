/*
 * Checks which assets the battle preloader lists, how long it keeps what it loaded, and when it
 * builds the list again. PreloadWorld sets up a VM with its managers and fills the master data,
 * from which the list takes one ultimate effect per special on top of 106 fixed entries. The
 * preloader builds its list at the first Load and hands it to an inner preloader, and the
 * preloadBattleMemory setting decides whether later Load and Clear calls replace that one. Frames
 * have to run before loading finishes and before a replaced node is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/ResourceManager.h"
#include "battle/flow/BattlePreloader.h"
#include "core/app/VM.h"
#include "data/master/MSpecial.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::BattlePreloader;
using Vantor::PreloadAssetType;

struct PreloadWorld {
  explicit PreloadWorld(std::vector<int32_t> specialAssets = {}) {
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->SetVm(vm);
    vm->assetBundles = Vantor::MakeNode<Vantor::AssetBundleManager>(*vm);
    vm->resources = Vantor::MakeNode<Vantor::ResourceManager>(*vm, &vm->transform());
    vm->resources->Setup(vm->assetBundles.get());
    vm->playerLocalData = std::make_shared<Vantor::PlayerLocalDataManager>();
    Vantor::MasterDataManager::Create();
    SetSpecials(specialAssets);
    preloader = Vantor::MakeNode<BattlePreloader>(*vm);
  }
  // The data set is static and would otherwise stay in place for the next test.
  ~PreloadWorld() { Vantor::MasterDataManager::SetMasterDataSet(nullptr); }

  // Replaces the whole data set. Row ids count up from 1 while the given numbers become asset ids,
  // the values that show up in the effect paths.
  void SetSpecials(const std::vector<int32_t>& assets) {
    auto set = std::make_shared<MasterData::MasterDataSet>();
    set->m_special_list.emplace();
    int32_t id = 1;
    for (int32_t asset : assets) {
      MasterData::MSpecial special;
      special.id = id++;
      special.asset_id = asset;
      set->m_special_list->push_back(std::make_shared<MasterData::MSpecial>(special));
    }
    Vantor::MasterDataManager::SetMasterDataSet(set);
  }
  void Keep(bool on) { vm->playerLocalData->m_SystemConfig->preloadBattleMemory = on; }
  bool RunUntilDone() {
    return host.RunUntil([&] { return preloader->IsDone(); }, 400);
  }

  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  Vantor::NodeRef<BattlePreloader> preloader;
};

TEST(BattlePreloaderTest, TheListAgainstThreeSpecials) {
  PreloadWorld w({1, 7, 12});
  const std::vector<Vantor::PreloadData> list = BattlePreloader::CreatePreloadList();
  ASSERT_EQ(list.size(), 109u);
  EXPECT_EQ(list.front().filePath, "effect/prefab/attackeffect10001");
  EXPECT_EQ(list.back().filePath, "battle/ui/actiondata/enemy/battlecardsecretactiondataasset");
  EXPECT_EQ(list.back().preloadAssetType, PreloadAssetType::SettingsAsset);

  struct Entry {
    size_t index;
    PreloadAssetType type;
    const char* path;
  };
  // The indices mark where one group ends and the next begins. Attack effects 10001 to 10021 fill
  // 0 to 20, and the specials 1, 7 and 12 sit at 74 to 76 with two-digit numbers, just before the
  // settings assets start at 77.
  const std::vector<Entry> entries = {
      {20, PreloadAssetType::Prefab, "effect/prefab/attackeffect10021"},
      {21, PreloadAssetType::Prefab, "effect/prefab/attackeffect20001"},
      {31, PreloadAssetType::Prefab, "effect/prefab/targeteffectappearminion"},
      {61, PreloadAssetType::Prefab, "effect/prefab/targeteffectappearrelic"},
      {62, PreloadAssetType::Prefab, "appinterface/prefab/battle_uiactiveskillwindow"},
      {69, PreloadAssetType::Prefab, "appinterface/prefabparts/basecardskillpassiveshortset"},
      {74, PreloadAssetType::Prefab, "effect/prefab/ultimateeffect01"},
      {76, PreloadAssetType::Prefab, "effect/prefab/ultimateeffect12"},
      {77, PreloadAssetType::SettingsAsset, "battle/ui/actiondata/enemy/battlecarddrawactiondataasset"},
      {78, PreloadAssetType::SettingsAsset, "battle/ui/actiondata/player/battlecarddrawactiondataasset"},
      {99, PreloadAssetType::SettingsAsset, "battle/ui/actiondata/player/battlecardmulligandrawactiondataasset"},
  };
  for (const Entry& e : entries) {
    EXPECT_EQ(list[e.index].filePath, e.path) << e.index;
    EXPECT_EQ(list[e.index].preloadAssetType, e.type) << e.index;
  }
  size_t templates = 0, cemetery = 0;
  for (const auto& entry : list) {
    // A bool adds 0 or 1. The 77 prefabs are indices 0 to 76, which leaves 109 - 77 = 32 settings
    // assets.
    templates += entry.preloadAssetType == PreloadAssetType::Prefab;
    cemetery += entry.filePath == "battle/ui/actiondata/player/battlecardcemeterydrawactiondataasset";
  }
  EXPECT_EQ(templates, 77u);
  // The player's cemetery asset is listed twice, so code that uses the list may not assume that
  // its paths are unique.
  EXPECT_EQ(cemetery, 2u);
}

TEST(BattlePreloaderTest, NoSpecialListAddsNoSpecialEffects) {
  PreloadWorld w;
  EXPECT_EQ(BattlePreloader::CreatePreloadList().size(), 106u);
  Vantor::MasterDataManager::SetMasterDataSet(nullptr);
  EXPECT_EQ(BattlePreloader::CreatePreloadList().size(), 106u);
}

TEST(BattlePreloaderTest, TheKeepSettingDecidesWhetherLoadAndClearReplaceThePreloader) {
  struct Case {
    bool keep;
    bool sameAfterSecondLoad;
    bool presentAfterClear;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, false, false}}) {
    SCOPED_TRACE(c.keep ? "keep on" : "keep off");
    PreloadWorld w({3});
    w.Keep(c.keep);
    EXPECT_FALSE(w.preloader->IsDone());
    w.preloader->Load();
    // The reference turns false once its node is gone, so it shows later whether the first
    // preloader survived.
    Vantor::NodeRef<Vantor::Preloader> first = w.preloader->preloader();
    ASSERT_TRUE(first);
    ASSERT_TRUE(w.RunUntilDone());

    w.preloader->Load();
    w.host.Frame();
    EXPECT_EQ(w.preloader->preloader() == first, c.sameAfterSecondLoad);
    EXPECT_EQ(static_cast<bool>(first), c.sameAfterSecondLoad);
    // With keep on, the finished preloader is still there and done at once; with it off, a new one
    // has just begun to load.
    EXPECT_EQ(w.preloader->IsDone(), c.keep);
    ASSERT_TRUE(w.RunUntilDone());

    w.preloader->Clear();
    w.host.Frame();
    EXPECT_EQ(static_cast<bool>(w.preloader->preloader()), c.presentAfterClear);
    EXPECT_EQ(w.preloader->IsDone(), c.keep);
    if (!c.keep) {
      EXPECT_TRUE(w.vm->resources->cache().cache().empty());
    }
  }
}

TEST(BattlePreloaderTest, TheListIsBuiltOncePerPreloader) {
  PreloadWorld w({1, 2});
  w.Keep(false);
  EXPECT_FALSE(w.preloader->works().has_value());
  w.preloader->Load();
  ASSERT_TRUE(w.preloader->works().has_value());
  EXPECT_EQ(w.preloader->works()->size(), 108u);
  w.SetSpecials({1, 2, 3, 4});
  w.preloader->Load();
  // Keep is off, so this Load makes a new inner preloader, yet the stored list of 106 + 2 = 108 is
  // reused although the master data now has four specials.
  EXPECT_EQ(w.preloader->works()->size(), 108u);
  EXPECT_EQ(w.preloader->preloader()->works.size(), 108u);

  // The VM's reset brings a new preloader that reads the current master data.
  w.vm->battlePreloader = w.preloader;
  w.vm->ResetPersistentManager();
  w.vm->battlePreloader->Load();
  EXPECT_EQ(w.vm->battlePreloader->works()->size(), 110u);
}

}  // namespace
