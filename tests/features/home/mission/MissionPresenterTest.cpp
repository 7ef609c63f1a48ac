/*
 * Checks which tab the missions presenter picks on opening, given a cached banner hint and the
 * action limits in the master data. Each case gets its own world and master set, and the choice is
 * read directly from Build(), with no frames run. Clock, limits and hint are all in place before
 * the presenter is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "features/home/HomeBannerCache.h"
#include "features/home/mission/MissionPresenter.h"
#include "features/home/mission/MissionWorld.h"

namespace mission_presenter_test {

using Vantor::ActionLimitType;
using Vantor::MissionType;

constexpr int64_t kTabNow = 1700000000;

// The window runs from 1699999900 to 1700000100 around the pinned clock, so the limit is in force
// whatever the real time is.
std::shared_ptr<MasterData::MActionLimit> TabLimit(ActionLimitType type) {
  auto row = std::make_shared<MasterData::MActionLimit>();
  row->id = static_cast<int32_t>(type);
  row->ui_type = static_cast<int32_t>(type);
  row->toast_text = "closed";
  row->start_at = kTabNow - 100;
  row->end_at = kTabNow + 100;
  return row;
}

TEST(MissionPresenter, TheOpeningTabFollowsTheHintAndTheLimits) {
  using L = ActionLimitType;
  struct Case {
    const char* name;
    std::optional<std::string> hint;
    std::vector<L> limits;
    MissionType tab;
  };
  // A hinted tab wins while it is open; otherwise MISSION, then ACHIEVEMENT, then EVENT is tried.
  // With all three limited the answer is still EVENT, so the result can be a limited tab.
  const std::vector<Case> cases = {
      {"no hint, no limit", std::nullopt, {}, MissionType::MISSION},
      {"hint 3, event open", "3", {}, MissionType::EVENT},
      {"hint 1", "1", {}, MissionType::ACHIEVEMENT},
      {"hint 2", "2", {}, MissionType::MISSION},
      {"hint 3, event limited", "3", {L::MISSION_EVENT}, MissionType::MISSION},
      {"hint 3, event and daily limited", "3", {L::MISSION_EVENT, L::MISSION_DAILY}, MissionType::ACHIEVEMENT},
      {"hint 4 is no tab", "4", {}, MissionType::MISSION},
      {"daily limited", std::nullopt, {L::MISSION_DAILY}, MissionType::ACHIEVEMENT},
      {"daily and achievements limited, event too", std::nullopt,
       {L::MISSION_DAILY, L::MISSION_ACHIEVE, L::MISSION_EVENT}, MissionType::EVENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mission_test::MissionWorld w;
    Vantor::TimeData::SetTimestamp(kTabNow);
    auto set = std::make_shared<MasterData::MasterDataSet>(*w.master);
    // Gives the copy an empty list first, so a case without limits has a list with no rows.
    set->m_action_limit_list.emplace();
    for (L limit : c.limits) set->m_action_limit_list->push_back(TabLimit(limit));
    set->Setup();
    Vantor::MasterDataManager::SetMasterDataSet(set);
    if (c.hint) {
      auto hint = std::make_shared<Vantor::HomeBannerCache>();
      hint->subParam = c.hint;
      w.vm->cache->Set(Vantor::CacheKey::HomeBanner, hint);
    }
    auto p = Vantor::MakeNode<Vantor::MissionPresenter>(*w.ui, nullptr, Vantor::UISetting{});
    EXPECT_EQ(p->Build(), c.tab);
    // The hint is taken: the next opening follows the default rule.
    EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::HomeBanner));
    // The clock is static and would stay pinned for later tests in the same process.
    Vantor::TimeData::ResetClock();
  }
}

}  // namespace mission_presenter_test
