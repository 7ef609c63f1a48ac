/*
 * Checks the lookup that picks an event's first story to open and puts it in the VM's cache. Each
 * test installs event and progress rows as the master and player data sets, calls
 * CheckAndCacheEventFirstStory, and looks at the answer and the cache. The fixture replaces the
 * story maps through the findEventFirstStage hook, which records the event ids it is asked about,
 * so a case can also tell whether a map was consulted at all. The hook, the data sets and the
 * clock are static state, so the fixture sets them up for each test and resets them after it.
 */
#include <gtest/gtest.h>

// Rows are built with designated initialisers naming only the fields a case needs.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceBase.h"
#include "data/master/EventStoryRecords.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "platform/engine/core/World.h"
#include "platform/testing/Host.h"

namespace {

using Vantor::CacheKey;
using Vantor::EventFirstStage;
using Vantor::SequenceBaseUtility;
using Vantor::UI::StageType;

// The clock is set to this value, so event windows written as offsets from it do not depend on the
// real time.
constexpr int64_t kNow = 1750000000;

// The story record that the map's BuildScenario makes; the test only needs to recognise it.
struct OpenedStory {
  int32_t eventId = 0;
};

struct Event {
  int32_t id;
  int64_t showStart;
  int64_t showEnd;
};

struct Progress {
  int32_t eventId;
  int32_t worldId;
  int32_t area;
  int32_t stage;
};

class EventFirstStoryTest : public ::testing::Test {
 protected:
  // host is a member, so it is already constructed when this body creates the scene object for the
  // VM.
  EventFirstStoryTest() {
    Vantor::TimeData::SetTimestamp(kNow);
    Vantor::MasterDataManager::Create();
    Vantor::PlayerDataManager::Create();
    vm = &eng::CreateObject("VM1").AddComponent<Vantor::VM>();
    vm->cache = std::make_shared<Vantor::CacheManager>();
    SequenceBaseUtility::findEventFirstStage = [this](int32_t eventId) -> std::optional<EventFirstStage> {
      asked.push_back(eventId);
      if (!firstStage) return std::nullopt;
      EventFirstStage stage = *firstStage;
      // The id is captured by value because the builder can run after the hook has returned. The
      // story carries the id, so a test can tell which event was cached.
      stage.BuildScenario = [eventId] { return std::make_shared<OpenedStory>(OpenedStory{eventId}); };
      return stage;
    };
  }
  ~EventFirstStoryTest() override {
    // The hook holds a pointer to this fixture, so it must not stay installed once the fixture is
    // gone.
    SequenceBaseUtility::findEventFirstStage = nullptr;
    Vantor::MasterDataManager::SetMasterDataSet(nullptr);
    Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
    Vantor::TimeData::ResetClock();
  }

  void Install(const std::vector<Event>& events, const std::vector<Progress>& progress) {
    auto master = std::make_shared<MasterData::MasterDataSet>();
    // The list needs a value before rows can be pushed through it, and it gets one even when there
    // are no events.
    master->m_event_list.emplace();
    for (const Event& e : events) {
      auto row = std::make_shared<MasterData::MEvent>();
      row->id = e.id;
      row->show_start_at = e.showStart;
      row->show_end_at = e.showEnd;
      master->m_event_list->push_back(row);
    }
    Vantor::MasterDataManager::SetMasterDataSet(master);
    auto players = std::make_shared<PlayerData::PlayerDataSet>();
    for (const Progress& p : progress)
      players->t_event_story_progress_list->push_back(std::make_shared<PlayerData::TEventStoryProgress>(
          PlayerData::TEventStoryProgress{.m_event_id = p.eventId,
                                          .m_world_id = p.worldId,
                                          .area_progress = p.area,
                                          .stage_progress = p.stage}));
    Vantor::PlayerDataManager::SetPlayerDataSet(players);
  }

  std::shared_ptr<OpenedStory> Cached() { return vm->cache->Get<OpenedStory>(CacheKey::Story); }

  eng::testing::Host host;
  Vantor::VM* vm = nullptr;
  // The default stage qualifies: a story that costs no stamina. Its builder is null because the
  // hook fills it in.
  std::optional<EventFirstStage> firstStage = EventFirstStage{StageType::Story, 0, nullptr};
  std::vector<int32_t> asked;
};

TEST_F(EventFirstStoryTest, OpensTheFirstStoryOfTheLatestOpenEventNotYetBegun) {
  // Events 1, 2 and 4 are open at kNow; event 2 started last, 100 before now against 300 and 200.
  const std::vector<Event> events = {
      {1, kNow - 300, kNow + 100},
      {2, kNow - 100, kNow + 100},  // the latest open one
      {3, kNow + 10, kNow + 100},   // not open yet
      {4, kNow - 200, kNow + 100},
  };
  // Progress counts only for the chosen event in world 1: rows for world 2 of event 2 or for event
  // 1 do not stop the story. Once event 2 has begun, the answer is false with no map asked, so
  // there is no fall back to event 4 and the progress check comes before the map.
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<Progress> progress;
    std::optional<EventFirstStage> first;
    bool opens;
    std::vector<int32_t> asked;  // events whose map was looked at
  } cases[] = {
      {"not begun", events, {}, EventFirstStage{StageType::Story, 0, nullptr}, true, {2}},
      {"progress elsewhere only", events, {{2, 2, 1, 1}, {1, 1, 1, 0}}, EventFirstStage{StageType::Story, 0, nullptr},
       true, {2}},
      {"stage progress in world 1", events, {{2, 1, 0, 1}}, EventFirstStage{StageType::Story, 0, nullptr}, false, {}},
      {"area progress in world 1", events, {{2, 1, 1, 0}}, EventFirstStage{StageType::Story, 0, nullptr}, false, {}},
      {"first stage is a battle", events, {}, EventFirstStage{StageType::Battle, 0, nullptr}, false, {2}},
      {"first story costs stamina", events, {}, EventFirstStage{StageType::Story, 5, nullptr}, false, {2}},
      {"the map has no stage", events, {}, std::nullopt, false, {2}},
      {"no open event", {{3, kNow + 10, kNow + 100}, {5, kNow - 100, kNow - 1}}, {},
       EventFirstStage{StageType::Story, 0, nullptr}, false, {}},
      {"equal starts: the first listed", {{7, kNow - 5, kNow + 5}, {6, kNow - 5, kNow + 5}}, {},
       EventFirstStage{StageType::Story, 0, nullptr}, true, {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so a story left by an earlier case would break the ContainsKey
    // check of a later one.
    vm->cache->Clear();
    asked.clear();
    firstStage = c.first;
    Install(c.events, c.progress);
    EXPECT_EQ(SequenceBaseUtility::CheckAndCacheEventFirstStory(vm), c.opens);
    EXPECT_EQ(asked, c.asked);
    if (c.opens) {
      ASSERT_NE(Cached(), nullptr);
      // The id in the cached story shows that it was built for the event whose map was asked.
      EXPECT_EQ(Cached()->eventId, c.asked.front());
    } else {
      EXPECT_FALSE(vm->cache->ContainsKey(CacheKey::Story));
    }
  }
}

TEST_F(EventFirstStoryTest, AnswersFalseWithoutTheDataItReads) {
  // This event is open and has no progress, so the data alone would let a story open.
  Install({{2, kNow - 100, kNow + 100}}, {});
  EXPECT_FALSE(SequenceBaseUtility::CheckAndCacheEventFirstStory(nullptr));

  SequenceBaseUtility::findEventFirstStage = nullptr;  // no story mode maps
  EXPECT_FALSE(SequenceBaseUtility::CheckAndCacheEventFirstStory(vm));

  Install({{2, kNow - 100, kNow + 100}}, {});
  // A qualifying stage is offered again, and the player data is then taken away.
  SequenceBaseUtility::findEventFirstStage = [](int32_t) -> std::optional<EventFirstStage> {
    return EventFirstStage{StageType::Story, 0, nullptr};
  };
  Vantor::PlayerDataManager::SetPlayerDataSet(nullptr);
  EXPECT_FALSE(SequenceBaseUtility::CheckAndCacheEventFirstStory(vm));

  // Brings back the player data removed above, so that only the master data is missing in the last
  // call.
  Install({{2, kNow - 100, kNow + 100}}, {});
  Vantor::MasterDataManager::SetMasterDataSet(nullptr);
  EXPECT_FALSE(SequenceBaseUtility::CheckAndCacheEventFirstStory(vm));
  // Nothing clears the cache between the calls, so this one check covers them all.
  EXPECT_FALSE(vm->cache->ContainsKey(CacheKey::Story));
}

}  // namespace
