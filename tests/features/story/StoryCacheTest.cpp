/*
 * Checks how a story cache entry is filled from the map's view models and from event master rows.
 * The first two tests build one world, area and stage by hand and pass the area and stage to
 * BuildScenario or BuildBattle, and ExpectPlace compares the ids both must carry over. The last
 * test takes the longer path: it installs a clock, master and player data and a cache, lets
 * RegisterStoryScreens supply the stage finder, runs the home check and reads the entry back from
 * the cache. The finder, data sets and clock are shared by the whole process, so each case resets
 * them at its end.
 */
#include <gtest/gtest.h>

// Master rows are built with designated initialisers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <cstdint>
#include <memory>
#include <string>

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceBase.h"
#include "data/master/EventStoryRecords.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/StoryRecords.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/story/map/MapViewModel.h"
#include "features/story/scene/StoryCache.h"
#include "features/story/scene/StoryScreens.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::StoryCache;
using Vantor::UI::StageType;

// World 4, area 12 at index 2, stage 31 at index 3 with the navigator's stand 77.
struct Place {
  // The member initialisers below have run by now, so all three models exist. The area needs its
  // parent because the builders receive only the area and the stage, and world id 4 has to be
  // reached from there.
  Place() {
    world->worldId = 4;
    area->parent = world;
    area->id = 12;
    area->areaIndex = 2;
    stage->id = 31;
    stage->stageIndex = 3;
    stage->stageBattleId = 901;
    stage->isScenarioReaded = true;
    stage->navi = std::make_shared<Vantor::UI::StageNaviCharacterViewModel>();
    stage->navi->playerStandId = 77;
  }
  std::shared_ptr<Vantor::UI::WorldViewModel> world = std::make_shared<Vantor::UI::WorldViewModel>();
  std::shared_ptr<Vantor::UI::AreaViewModel> area = std::make_shared<Vantor::UI::AreaViewModel>();
  std::shared_ptr<Vantor::UI::StageViewModel> stage = std::make_shared<Vantor::UI::StageViewModel>();
};

// Ids and indexes differ on purpose of the check, area 12 at index 2 and stage 31 at index 3, so
// an entry that swaps an id with its index fails.
void ExpectPlace(const StoryCache& c) {
  EXPECT_TRUE(c.isReaded);
  EXPECT_EQ(c.playerStandId, 77);
  EXPECT_EQ(c.ToWorldCache(), (Vantor::WorldCache{.worldId = 4, .areaIndex = 2, .areaId = 12, .stageIndex = 3, .stageId = 31}));
}

TEST(StoryCache, AScenarioStageKeepsItsPlaceAndPrefersTheEventScenario) {
  Place p;
  p.stage->scenario = std::make_shared<MasterData::MScenario>(MasterData::MScenario{.id = 5, .asset_path = "main_05"});
  auto main = StoryCache::BuildScenario(*p.area, *p.stage);
  ExpectPlace(*main);
  EXPECT_EQ(main->eventId, 0);
  EXPECT_EQ(main->GetScenarioAssetpath(), "main_05");
  EXPECT_FALSE(main->isBattle);
  EXPECT_EQ(main->stageBattleId, 0) << "only a battle carries its battle";
  EXPECT_EQ(main->useDeckId, 0);

  // The plain scenario main_05 stays set on the stage, so the second build shows that the event
  // scenario displaces it instead of merely filling a gap.
  p.stage->eventId = 2;
  p.stage->eventScenario =
      std::make_shared<MasterData::MEventScenario>(MasterData::MEventScenario{.id = 8, .m_event_id = 2, .asset_path = "ev_08"});
  auto event = StoryCache::BuildScenario(*p.area, *p.stage);
  EXPECT_EQ(event->eventId, 2);
  EXPECT_EQ(event->scenario, nullptr) << "the event scenario stands alone";
  EXPECT_EQ(event->GetScenarioAssetpath(), "ev_08");

  // The builder left the plain scenario null, so both are set by hand to test the choice made
  // inside GetScenarioAssetpath.
  event->scenario = p.stage->scenario;
  EXPECT_EQ(event->GetScenarioAssetpath(), "ev_08") << "the event scenario wins when both are set";
  // The presence of the event record decides, not the presence of its path: with the path gone the
  // result is empty and does not fall back to main_05.
  event->eventScenario->asset_path.reset();
  EXPECT_EQ(event->GetScenarioAssetpath(), "");
}

TEST(StoryCache, ABattleTakesItsBattleAndTheStoredDeckOfSixtyFourBits) {
  eng::testing::Host host;
  Place p;
  // This build has to come before the save below, since it checks that a missing stored deck reads
  // as 0.
  auto none = StoryCache::BuildBattle(*p.area, *p.stage);
  EXPECT_EQ(none->useDeckId, 0) << "no stored deck";
  EXPECT_FALSE(none->HasScenario()) << "a battle stage without a scenario";

  // The id is above 2147483647, the largest signed 32-bit value, so narrowing it anywhere between
  // the stored preference and the cache entry would change it.
  Vantor::PlayerPrefsController::SaveStoryUseDeckId(3'000'000'000);
  auto battle = StoryCache::BuildBattle(*p.area, *p.stage);
  ExpectPlace(*battle);
  EXPECT_TRUE(battle->isBattle);
  EXPECT_EQ(battle->stageBattleId, 901);
  EXPECT_EQ(battle->useDeckId, 3'000'000'000);
}

// Event 3, shown now, whose map's first stage (world 1, area 1, stage 1) is of `type` and `stamina`; a
// later battle stage comes first in the table.
std::shared_ptr<MasterData::MasterDataSet> EventMaster(int32_t stamina, StageType type, int64_t now) {
  using namespace MasterData;
  auto master = std::make_shared<MasterDataSet>();
  master->m_card_list.emplace();
  master->m_event_list = MasterRows<MEvent>{std::make_shared<MEvent>(MEvent{.id = 3, .show_start_at = now - 10, .show_end_at = now + 10})};
  master->m_world_list = MasterRows<MWorld>{std::make_shared<MWorld>(MWorld{.id = 1})};
  master->m_world_unlock_key_list =
      MasterRows<MWorldUnlockKey>{std::make_shared<MWorldUnlockKey>(MWorldUnlockKey{.id = 1, .m_world_id = 1})};
  master->m_event_world_list = MasterRows<MEventWorld>{std::make_shared<MEventWorld>(MEventWorld{.id = 1, .m_event_id = 3})};
  // The stage rows name only their area, so the world id 1 expected in the cache entry is found
  // through this row.
  master->m_event_area_list = MasterRows<MEventArea>{
      std::make_shared<MEventArea>(MEventArea{.id = 30, .m_event_id = 3, .m_world_id = 1, .area_index = 1})};
  // Stage 302 stands first but has stage_index 2. A finder that took the first row instead of the
  // lowest index would pick a battle without a scenario, and the free story case would fail.
  master->m_event_stage_list = MasterRows<MEventStage>{
      std::make_shared<MEventStage>(MEventStage{.id = 302, .m_event_id = 3, .m_area_id = 30, .stage_index = 2,
                                                .stage_type = 1, .m_scenario_id = 0}),
      std::make_shared<MEventStage>(MEventStage{.id = 301, .m_event_id = 3, .m_area_id = 30, .stage_index = 1,
                                                .stage_type = static_cast<int32_t>(type), .m_scenario_id = 9,
                                                .stamina = stamina})};
  master->m_event_scenario_list = MasterRows<MEventScenario>{
      std::make_shared<MEventScenario>(MEventScenario{.id = 9, .m_event_id = 3, .asset_path = "event3_prologue"})};
  master->Setup();
  return master;
}

// The two refused cases each differ from the free story in one value, so each proves one condition
// alone: the stamina must be 0 and the type must be Story.
struct EventCase {
  const char* name;
  int32_t stamina;
  StageType type;
  bool opens;
};

TEST(StoryCache, TheHomeCheckOpensAFreeFirstEventStoryFromTheEventMap) {
  constexpr int64_t kNow = 1'750'000'000;
  for (const EventCase& c : {EventCase{"free story", 0, StageType::Story, true},
                             EventCase{"story costing stamina", 5, StageType::Story, false},
                             EventCase{"battle", 0, StageType::Battle, false}}) {
    SCOPED_TRACE(c.name);
    eng::testing::Host host;
    // The event's show window is kNow - 10 to kNow + 10, so the clock has to stand at kNow before
    // the check runs.
    Vantor::TimeData::SetTimestamp(kNow);
    Vantor::MasterDataManager::Create();
    Vantor::PlayerDataManager::Create();
    Vantor::MasterDataManager::SetMasterDataSet(EventMaster(c.stamina, c.type, kNow));
    Vantor::PlayerDataManager::SetPlayerDataSet(std::make_shared<PlayerData::PlayerDataSet>());
    auto* vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->cache = std::make_shared<Vantor::CacheManager>();
    // Clearing the finder first proves that the one used by the check was installed by
    // RegisterStoryScreens and not left by an earlier pass.
    Vantor::SequenceBaseUtility::findEventFirstStage = nullptr;
    Vantor::RegisterStoryScreens();  // start-up hands the check the event maps

    EXPECT_EQ(Vantor::SequenceBaseUtility::CheckAndCacheEventFirstStory(vm), c.opens);
    // The check returns only a flag, so the entry is read from the cache; a refused stage must
    // leave nothing there.
    auto story = vm->cache->Get<StoryCache>(Vantor::CacheKey::Story);
    if (c.opens) {
      ASSERT_TRUE(story);
      EXPECT_EQ(story->eventId, 3);
      EXPECT_EQ(story->stageId, 301);
      EXPECT_EQ(story->worldId, 1);
      EXPECT_EQ(story->areaId, 30);
      EXPECT_EQ(story->areaIndex, 1);
      EXPECT_EQ(story->stageIndex, 1);
      EXPECT_EQ(story->GetScenarioAssetpath(), "event3_prologue");
      EXPECT_FALSE(story->isBattle);
    } else {
      EXPECT_FALSE(story);
    }
    Vantor::SequenceBaseUtility::findEventFirstStage = nullptr;
    Vantor::MasterDataManager::SetMasterDataSet(nullptr);
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    Vantor::TimeData::ResetClock();
  }
}

}  // namespace
