/*
 * Checks the single-player menu and what each choice leads to, then the way back from practice. A
 * press first passes the action limits: a limit in force gives a toast, otherwise a flag is raised
 * on the presenter. The menu's state reads the flags in a later frame and asks the sequence
 * manager for a change, which w.Requested() shows. Master data has to be installed before
 * OpenMenu, because the menu picks its form while opening. The last test runs two sequences in one
 * world, linked by the Single entry in the shared cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/app/VM.h"
#include "sequence/SequenceBase.h"
#include "data/player/PlayerLocalDataManager.h"
#include "features/shop/ShopPackStore.h"
#include "features/story/scene/StoryCache.h"
#include "features/story/single/PracticeSequence.h"
#include "features/story/single/SinglePresenter.h"
#include "features/story/single/SingleSequence.h"
#include "features/story/single/SingleWorld.h"

namespace single_menu_test {

using namespace single_test;
using Vantor::ActionLimitType;
using Vantor::UI::SinglePresenter;
using Vantor::UIEvent::SingleType;
using Flag = SinglePresenter::SingleFlag;

// Opens the menu with no mode chosen and returns when it is interactive. The reference stays owned
// by the world's screen controller.
SinglePresenter& OpenMenu(SingleWorld& w) {
  return w.Open<SinglePresenter>(UIType::Single_Top, [](SinglePresenter& p) { p.Setup(SingleType::None); });
}

// The pack store as the Single sequence sets it up, recorded.
class RecordingPackStore : public Vantor::ShopPackStorePresenter {
 public:
  using ShopPackStorePresenter::ShopPackStorePresenter;
  // Does not call the base Setup, so the store's own preparation is skipped and just the call and
  // its argument are kept.
  void Setup(std::shared_ptr<Vantor::PlayerLocalDataManager> localDataManager) override {
    ++setups;
    given = localDataManager;
  }
  // A count and not a bool, so that a second Setup would be noticed.
  int setups = 0;
  std::shared_ptr<Vantor::PlayerLocalDataManager> given;
};

TEST(SingleMenu, TheEventFormLoadsWhileAnEventIsShown) {
  struct Case {
    const char* name;
    std::optional<std::pair<int64_t, int64_t>> shown;  // show_start_at, show_end_at
    bool eventForm;
  };
  // Both ends of the display window belong to it. With the clock pinned at kNow, an end of kNow
  // still shows the event and an end of kNow - 1 no longer does.
  const Case cases[] = {
      {"no event", std::nullopt, false},
      {"an event shown until now", std::make_pair(kNow - 50, kNow), true},
      {"an event from now on", std::make_pair(kNow, kNow + 50), true},
      {"an event that ended a second ago", std::make_pair(kNow - 50, kNow - 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SingleWorld w;
    SingleWorld::InstallMaster([&](MasterData::MasterDataSet& m) {
      // Without a window no row is added, and the event list that InstallMaster created stays
      // empty.
      if (c.shown) AddRow(m.m_event_list, MasterData::MEvent{.id = 4, .show_start_at = c.shown->first, .show_end_at = c.shown->second});
    });
    SinglePresenter& menu = OpenMenu(w);
    Vantor::UI::SingleView* view = menu.view();
    ASSERT_TRUE(view);
    // The button exists just in the event form, so a null pointer tells that the plain form was
    // loaded.
    EXPECT_EQ(view->m_EventButton != nullptr, c.eventForm);
    EXPECT_EQ(view->title()->text(), "Single_HomeTitle");
  }
}

TEST(SingleMenu, AChoiceUnderItsLimitToastsWithTheRowsKeyAndRaisesNothing) {
  struct Case {
    SingleType choice;
    ActionLimitType limit;
    const char* title;
    Flag raised;
  };
  const Case cases[] = {
      {SingleType::Story, ActionLimitType::STORY, "ActionLimit_Story", Flag::OnSelectStory},
      {SingleType::Practice, ActionLimitType::BATTLE_PRACTICE, "ActionLimit_BattlePractice", Flag::OnSelectPractice},
      {SingleType::Puzzle, ActionLimitType::BATTLE_PUZZLE, "ActionLimit_Puzzle", Flag::OnSelectPuzzle},
      {SingleType::Event, ActionLimitType::EVENT, "ActionLimit_Event", Flag::OnSelectEvent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    {
      // A limit whose end is now still holds; the menu stays.
      SingleWorld w;
      // InstallMaster creates the limit list before it runs this edit, so the row can be pushed
      // without a check.
      SingleWorld::InstallMaster([&](MasterData::MasterDataSet& m) { m.m_action_limit_list->push_back(Limit(c.limit, kNow - 10, kNow)); });
      SinglePresenter& menu = OpenMenu(w);
      menu.OnPressSingleMode(c.choice);
      auto toast = w.Toast();
      ASSERT_TRUE(toast);
      EXPECT_EQ(toast->titleText, c.title);
      EXPECT_EQ(toast->subText, "closed now");
      // Zero means that no flag at all is up, not merely that this choice's flag is down.
      EXPECT_EQ(menu.flag.GetFlag(), 0);
      // A flag would be acted on within these frames, so the missing request confirms that the
      // press was stopped.
      w.host.Frames(3);
      EXPECT_FALSE(w.Requested());
    }
    {
      // Ended a second ago, or another type in force: the choice goes through.
      SingleWorld w;
      // The second limit must be of another type than the one under test: EVENT when testing
      // STORY, STORY for the other three. It is in force, which shows that limits are matched by
      // type.
      const ActionLimitType other = c.limit == ActionLimitType::STORY ? ActionLimitType::EVENT : ActionLimitType::STORY;
      SingleWorld::InstallMaster([&](MasterData::MasterDataSet& m) {
        m.m_action_limit_list->push_back(Limit(c.limit, kNow - 10, kNow - 1));
        m.m_action_limit_list->push_back(Limit(other, kNow - 10, kNow + 10));
      });
      SinglePresenter& menu = OpenMenu(w);
      menu.OnPressSingleMode(c.choice);
      EXPECT_TRUE(menu.flag.HasFlag(c.raised));
      EXPECT_FALSE(w.Toast());
    }
  }
}

TEST(SingleMenu, TheMenusOwnButtonsRaisePuzzleAndEventOnly) {
  SingleWorld w;
  SinglePresenter& menu = OpenMenu(w);
  Vantor::UI::SingleView& view = *menu.view();
  // These two view handlers leave the flags at 0, although OnPressSingleMode raises a flag for the
  // same two modes in the test above.
  view.OnPressStoryButton();
  view.OnPressPracticeButton();
  EXPECT_EQ(menu.flag.GetFlag(), 0);
  // None is a valid argument that maps to no flag.
  menu.OnPressSingleMode(SingleType::None);
  EXPECT_EQ(menu.flag.GetFlag(), 0);
  // The puzzle button through its press on the template.
  view.m_PuzzleButton->Button()->onClick.Invoke();
  EXPECT_TRUE(menu.flag.HasFlag(Flag::OnSelectPuzzle));
}

TEST(SingleMenu, PracticeWinsOverPuzzleRaisedInTheSameFrame) {
  SingleWorld w;
  SinglePresenter& menu = OpenMenu(w);
  menu.OnPressSingleMode(SingleType::Puzzle);
  menu.OnPressSingleMode(SingleType::Practice);
  // Both flags are already up when the first of these frames runs, so the state has to pick one of
  // them.
  w.host.Frames(2);
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Practice);
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(SequenceType::Practice));
  // The state machine is finished, so the puzzle flag still raised cannot lead to a second change.
  EXPECT_TRUE(menu.selectState()->IsTerm());
}

TEST(SingleMenu, EachChoiceChangesToItsSequence) {
  struct Case {
    const char* name;
    SingleType choice;
    bool eventBegun;  // the player has progress in the event's first world
    SequenceType next;
    // Kept apart from the next sequence because they can differ: a later event visit goes to
    // EventWorld with the screen effect of World.
    SequenceType effectOf;
    bool force;
    bool storyCached;
  };
  const Case cases[] = {
      {"story", SingleType::Story, false, SequenceType::World, SequenceType::World, false, false},
      {"puzzle", SingleType::Puzzle, false, SequenceType::Puzzle, SequenceType::Puzzle, false, false},
      {"the first event visit", SingleType::Event, false, SequenceType::Story, SequenceType::Story, true, true},
      {"a later event visit", SingleType::Event, true, SequenceType::EventWorld, SequenceType::World, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SingleWorld w;
    SingleWorld::InstallMaster([](MasterData::MasterDataSet& m) {
      AddRow(m.m_event_list, MasterData::MEvent{.id = 4, .show_start_at = kNow - 50, .show_end_at = kNow + 50});
    });
    auto player = Vantor::PlayerDataManager::GetPlayerDataSet();
    if (c.eventBegun) {
      // The progress list is optional and may not exist yet. The row added below, for event 4 and
      // world 1, is what turns a first visit into a later one.
      if (!player->t_event_story_progress_list) player->t_event_story_progress_list.emplace();
      player->t_event_story_progress_list->push_back(std::make_shared<PlayerData::TEventStoryProgress>(
          PlayerData::TEventStoryProgress{.id = 1, .m_event_id = 4, .m_world_id = 1, .stage_progress = 1}));
    }
    // Replaces the lookup of an event's first stage with a story stage that builds an empty
    // StoryCache. The first event visit puts that cache under the Story key and forces the change.
    Vantor::SequenceBaseUtility::findEventFirstStage = [](int32_t) {
      return std::optional<Vantor::EventFirstStage>(Vantor::EventFirstStage{
          Vantor::UI::StageType::Story, 0, [] { return std::make_shared<Vantor::StoryCache>(); }});
    };
    SinglePresenter& menu = OpenMenu(w);
    menu.OnPressSingleMode(c.choice);
    w.host.Frames(2);
    // The hook is shared by the whole program. It is cleared before the ASSERT below, which
    // returns on failure and would otherwise leave it set for later tests.
    Vantor::SequenceBaseUtility::findEventFirstStage = nullptr;
    ASSERT_TRUE(w.Requested());
    EXPECT_EQ(w.Requested()->nextSequenceType, c.next);
    EXPECT_EQ(w.Requested()->force, c.force);
    EXPECT_EQ(w.Requested()->screenEffectType, w.manager->GetSequenceChangeScreenEffectType(c.effectOf));
    EXPECT_EQ(w.vm->cache->ContainsKey(Vantor::CacheKey::Story), c.storyCached);
  }
}

TEST(SingleSequence, BackingOutOfPracticeOpensThePackStoreAndLeavesNoRequest) {
  SingleWorld w;
  Vantor::UIPresenterFactory::Register<RecordingPackStore>(UIType::Shop_PackStore);
  // A fresh manager gives the pack store check below a pointer of its own to compare with.
  w.vm->playerLocalData = std::make_shared<Vantor::PlayerLocalDataManager>();
  auto& practice = w.Start<Vantor::PracticeSequence>(SequenceType::Practice);
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  // Closing the deck list without an answer is how the player backs out of practice.
  w.Front<Vantor::UIPresenterBase>(UIType::Deck_List)->Close(nullptr, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, kFrames));
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Single);
  EXPECT_FALSE(w.Requested()->force);
  EXPECT_TRUE(practice.state().GetChild().IsTerm());
  // Must hold before the next line, which dereferences the entry.
  ASSERT_TRUE(w.vm->cache->ContainsKey(Vantor::CacheKey::Single));
  EXPECT_EQ(w.vm->cache->Get<Vantor::SingleSequenceCache>(Vantor::CacheKey::Single)->singleType, SingleType::None);

  auto& single = w.Start<Vantor::SingleSequence>(SequenceType::Single);
  // Starting the sequence takes the entry out of the cache and keeps it in cacheData. This is
  // checked before any frame runs, so it happens during creation.
  EXPECT_FALSE(w.vm->cache->ContainsKey(Vantor::CacheKey::Single));
  ASSERT_TRUE(single.cacheData);
  w.host.Frames(5);
  auto* store = w.Front<RecordingPackStore>(UIType::Shop_PackStore);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->setups, 1);
  EXPECT_EQ(store->given, w.vm->playerLocalData);
  // The pack store came up in place of the menu, so no menu presenter is held.
  EXPECT_FALSE(single.singlePresenter);
  // SingleWorld's destructor does not cover this screen type, so the test removes its own
  // registration.
  Vantor::UIPresenterFactory::Unregister(UIType::Shop_PackStore);
}

}  // namespace single_menu_test
