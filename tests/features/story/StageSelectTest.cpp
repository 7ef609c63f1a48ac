/*
 * Exercises the stage selection page and the story stage page end to end, in a simulated world
 * that the tests step frame by frame. A test first sets the player's data and stored deck id, then
 * opens a page with an area and a stage, presses the view's buttons and pumps frames until the
 * page settles. Results are read from four places: the toast, the stored deck id, the story entry
 * in the shared cache and the requested sequence change. Player data has to be in place before the
 * page opens, because the deck and stamina shown come from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/korvet/ext/nsColorExtensions.h"
#include "features/deck/decks/BannedCardPresenter.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/story/StageWorld.h"
#include "features/story/scene/StoryCache.h"
#include "support/KeyTexts.h"
#include "support/Legibility.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/effects/UIGrayScale.h"

namespace {

using namespace stage_test;
using Vantor::UI::ScenarioSelectPresenter;
using Vantor::UI::StageSelectPresenter;
using Vantor::UI::StoryProgressModel;
using Prefs = Vantor::PlayerPrefsController;
using StageSelectState = StageSelectPresenter::State;
namespace listcards = Vantor::CardListTests;

using DeckRows = std::vector<std::pair<int32_t, int32_t>>;
// Ten cards, the deck size of the card list world.
const DeckRows kFull = {{listcards::kDrake, 3}, {listcards::kWall, 3}, {listcards::kGiant, 4}};
// 3 + 3 + 3 = 9 cards, one below the ten a complete deck needs, so it sits right at the limit.
const DeckRows kShort = {{listcards::kDrake, 3}, {listcards::kWall, 3}, {listcards::kGiant, 3}};

// Stage `index` of area 1 of world 1 (stages 1 and 3 battles, 2 a story), costing `stamina`.
struct StageSetup {
  std::shared_ptr<WorldViewModel> world = MakeWorld(1, {1}, 3, {1, 0, 2});
  // Initialised from world, so it must stay declared after it: members are initialised in
  // declaration order.
  std::shared_ptr<AreaViewModel> area = world->areaViewModels.Find(1);
  // Changes the stage held by the area and hands that same one back, so a second call with the
  // same index overwrites the first setup. The index must be 1 to 3, the stages made above. The
  // default for banned is an empty list, which is a different input from nullopt, where the stage
  // carries no list.
  std::shared_ptr<StageViewModel> Stage(int32_t index, int32_t stamina,
                                        std::optional<std::vector<int32_t>> banned = std::vector<int32_t>{}) {
    auto stage = area->stageViewModels.Find(index);
    stage->stamina = stamina;
    stage->bannedCardIds = std::move(banned);
    // Set for story stages as well. The battle test looks for this number in the cached story to
    // see that the id travelled from the stage to the cache.
    stage->stageBattleId = 77;
    return stage;
  }
};

// Returns once the page accepts input, so callers may press buttons at once. The checks are EXPECT
// because ASSERT leaves with a plain return, which does not compile in a function that returns a
// value. The caller does not own the page.
StageSelectPresenter& OpenSelect(StageWorld& w, const std::shared_ptr<AreaViewModel>& area,
                                 const std::shared_ptr<StageViewModel>& stage) {
  auto* made = dynamic_cast<StageSelectPresenter*>(w.controller->Create(UIType::Stage_Select, false));
  EXPECT_TRUE(made);
  made->Setup(area, stage);
  EXPECT_TRUE(w.UntilSelect(*made, kStageFrames));
  return *made;
}

// False while the page has no state object yet, so it can be polled from the first frame.
bool InState(StageSelectPresenter& p, StageSelectState s) {
  return p.selectState() && p.selectState()->IsState(static_cast<int>(s));
}

// Null when no story was cached, which lets the tests use the result both as proof that a stage
// was started and as proof that nothing was.
std::shared_ptr<Vantor::StoryCache> CachedStory(StageWorld& w) {
  return w.vm->cache->ContainsKey(Vantor::CacheKey::Story) ? w.vm->cache->Get<Vantor::StoryCache>(Vantor::CacheKey::Story)
                                                           : nullptr;
}

TEST(StageSelect, StartChecksGoInOrderAndTheFirstFailureShowsItsToast) {
  struct Case {
    const char* name;
    int32_t stamina, cost;
    // Deck id with its rows of card id and copies. The first deck is the one stored as chosen.
    std::vector<std::pair<int64_t, DeckRows>> decks;
    std::vector<int32_t> banned;
    const char* title;  // none: the battle starts
    const char* text;
  };
  // The second case fails on stamina and deck together and expects the stamina toast, which pins
  // the order of those two checks. The stamina limit is tried from both sides: 5 against a cost of
  // 5 starts the battle, 4 against 5 does not. In the last case the rows add up to 3 + 3 + 4 + 0 =
  // 10 cards, and the banned card's row with no copies must not count as containing it.
  const Case cases[] = {
      {"stamina equal to the cost", 5, 5, {{5, kFull}}, {}, nullptr, nullptr},
      {"one stamina short, and no deck either", 4, 5, {}, {}, "WorldStage_StaminaNotEnoughTitle", nullptr},
      {"no deck at all", 5, 5, {}, {}, "WorldStage_DeckNotSelectTitle", nullptr},
      {"one card short", 9, 5, {{6, kShort}}, {}, "WorldStage_DeckNotSelectTitle", "need 10"},
      {"a banned card in the deck", 5, 0, {{5, kFull}}, {listcards::kWall}, "WorldStage_DeckContainsBannedCardTitle", nullptr},
      {"a banned card kept at no copies", 5, 0, {{7, {{listcards::kDrake, 3}, {listcards::kWall, 3}, {listcards::kGiant, 4}, {listcards::kImp, 0}}}},
       {listcards::kImp}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageWorld w;
    StageWorld::SetPlayer(c.stamina, c.decks);
    if (!c.decks.empty()) Prefs::SaveStoryUseDeckId(c.decks.front().first);
    StageSetup s;
    StageSelectPresenter& p = OpenSelect(w, s.area, s.Stage(1, c.cost, c.banned));
    p.view()->OnPressDecide();
    if (c.title) {
      auto toast = w.Toast();
      ASSERT_TRUE(toast);
      EXPECT_EQ(toast->titleText, c.title);
      if (c.text) EXPECT_EQ(toast->subText, c.text);
      // A refused start must leave nothing behind: no pressed flag, no cached story and no
      // sequence request.
      EXPECT_FALSE(p.flag.HasFlag(StageSelectPresenter::Flag::OnPressBattle));
      EXPECT_FALSE(CachedStory(w));
      EXPECT_FALSE(w.Requested());
      continue;
    }
    // The extra frames also give a wrongly raised toast time to appear before the next check.
    w.host.Frames(2);
    EXPECT_FALSE(w.Front(UIType::Toast));
    ASSERT_TRUE(w.Requested());
    EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::Story);
    EXPECT_TRUE(w.Requested()->force);
    auto story = CachedStory(w);
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->isBattle);
    EXPECT_EQ(story->stageBattleId, 77);
    EXPECT_EQ(story->useDeckId, c.decks.front().first);
    EXPECT_EQ(story->stageIndex, 1);
    EXPECT_EQ(story->worldId, 1);
  }
}

// The rule under test: a stored deck that still exists is kept even when short, otherwise the
// first complete deck in list order is taken, otherwise id 0. The result is also written back as
// the stored id.
TEST(StageSelect, OpeningPicksTheFirstCompleteDeckWhenTheStoredOneIsGone) {
  struct Case {
    const char* name;
    int64_t stored;
    std::vector<std::pair<int64_t, DeckRows>> decks;
    int64_t shown;  // also the id stored afterwards
  };
  // With nothing stored, deck 6 is passed over for its 9 cards and 5 is taken. With 9 stored but
  // gone, 6 is passed over again and 8 is taken. In the last case deck 6 exists but is short, so
  // the id becomes 0 and the stale 9 is overwritten.
  const Case cases[] = {
      {"the stored deck is kept, complete or not", 6, {{5, kFull}, {6, kShort}}, 6},
      {"nothing stored", 0, {{6, kShort}, {5, kFull}, {8, kFull}}, 5},
      {"a deleted deck", 9, {{6, kShort}, {8, kFull}}, 8},
      {"no complete deck", 9, {{6, kShort}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageWorld w;
    StageWorld::SetPlayer(5, c.decks);
    Prefs::SaveStoryUseDeckId(c.stored);
    StageSetup s;
    StageSelectPresenter& p = OpenSelect(w, s.area, s.Stage(1, 1));
    const auto& deck = p.view()->viewModel->deckDetailViewModel;
    // The model is expected even when no deck could be picked; id 0 then marks the empty choice.
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->deckId, c.shown);
    EXPECT_EQ(Prefs::GetStoryUseDeckId(), c.shown);
    EXPECT_EQ(p.view()->m_DeckViewItem->m_DeckName->text(), deck->deckName);
  }
}

TEST(StageSelect, AChosenDeckIsStoredWithItsWholeIdAndStartsTheBattle) {
  StageWorld w;
  // Both ids exceed the 32-bit signed limit of 2,147,483,647; cut to 32 bits, 3,000,000,000 would
  // come back as -1,294,967,296. The final 1 of the second id catches a detour through float,
  // which would round it to 4,000,000,000.
  constexpr int64_t kBig = 3'000'000'000, kBigger = 4'000'000'001;
  StageWorld::SetPlayer(5, {{kBig, kFull}, {kBigger, kFull}});
  StageSetup s;
  // The banned card is not in either deck, so it does not block the start, but the deck list must
  // still receive it.
  StageSelectPresenter& p = OpenSelect(w, s.area, s.Stage(1, 1, std::vector<int32_t>{listcards::kImp}));
  EXPECT_EQ(Prefs::GetStoryUseDeckId(), kBig) << "the first complete deck";

  p.view()->OnPressDeckSelect();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  auto* list = w.Front<Vantor::DeckListPresenter>(UIType::Deck_List);
  EXPECT_EQ(list->place, Vantor::ConstDefines::DeckSelectPlace::STORY);
  EXPECT_EQ(list->decks.size(), 2u);
  EXPECT_EQ(list->bannedCardIds, (std::optional<std::vector<int32_t>>{{listcards::kImp}}));
  list->SelectDeck(kBigger);
  // The choice is checked after the select page has taken control back from the list.
  ASSERT_TRUE(w.host.RunUntil([&] { return InState(p, StageSelectState::WaitSelect); }, kStageFrames));
  EXPECT_EQ(Prefs::GetStoryUseDeckId(), kBigger);
  EXPECT_EQ(p.view()->viewModel->deckDetailViewModel->deckId, kBigger);
  EXPECT_EQ(p.view()->m_DeckViewItem->m_DeckName->text(), "Deck4000000001");

  p.view()->OnPressDecide();
  w.host.Frames(2);
  ASSERT_TRUE(CachedStory(w));
  EXPECT_EQ(CachedStory(w)->useDeckId, kBigger);
}

// A refresh is recognised by the identity of the deck model: the same model means nothing was
// rebuilt, another one means it was.
TEST(StageSelect, LeavingTheDeckListRefreshesTheDeckOnlyWhenItWasChangedOrDeleted) {
  StageWorld w;
  StageWorld::SetPlayer(5, {{5, kFull}, {8, kFull}});
  Prefs::SaveStoryUseDeckId(5);
  StageSetup s;
  StageSelectPresenter& p = OpenSelect(w, s.area, s.Stage(1, 1));
  // Taken by value, not by reference, so it still points to the first model after the page
  // switches to another.
  const auto shown = p.view()->viewModel->deckDetailViewModel;

  // Untouched: the same model stays.
  p.view()->OnPressDeckSelect();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  w.Front<Vantor::DeckListPresenter>(UIType::Deck_List)->view()->OnPressClose();
  // Waits for the list to be gone as well as for the state. Otherwise the next UntilOpen could be
  // satisfied by the list that is still closing.
  ASSERT_TRUE(w.host.RunUntil([&] { return InState(p, StageSelectState::WaitSelect) && !w.Front(UIType::Deck_List); }, kStageFrames));
  EXPECT_EQ(p.view()->viewModel->deckDetailViewModel, shown);

  // Deleted while the list was open: the next complete deck is shown and stored.
  p.view()->OnPressDeckSelect();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  // The data is replaced first and announced second, since the notification carries the current
  // data set. The stored id is still 5 at this point, so on return the page has to fall back to
  // deck 8.
  StageWorld::SetPlayer(5, {{8, kFull}});
  w.vm->subscription->Notify(*Vantor::PlayerDataManager::PlayerDataSet());
  w.Front<Vantor::DeckListPresenter>(UIType::Deck_List)->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return InState(p, StageSelectState::WaitSelect) && !w.Front(UIType::Deck_List); }, kStageFrames));
  EXPECT_EQ(p.view()->viewModel->deckDetailViewModel->deckId, 8);
  EXPECT_EQ(Prefs::GetStoryUseDeckId(), 8);

  // An edit of the held deck refreshes it too.
  p.view()->OnPressDeckSelect();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  const auto before = p.view()->viewModel->deckDetailViewModel;
  // Nothing in the data differs here; the notification alone counts as a change. Deck 8 stays
  // selected, yet its model must be a new one.
  w.vm->subscription->Notify(*Vantor::PlayerDataManager::PlayerDataSet());
  w.Front<Vantor::DeckListPresenter>(UIType::Deck_List)->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return InState(p, StageSelectState::WaitSelect) && !w.Front(UIType::Deck_List); }, kStageFrames));
  EXPECT_NE(p.view()->viewModel->deckDetailViewModel, before);
}

TEST(StageSelect, DecideBeatsTheDeckButtonOfTheSameFrame) {
  StageWorld w;
  StageWorld::SetPlayer(5, {{5, kFull}});
  Prefs::SaveStoryUseDeckId(5);
  StageSetup s;
  StageSelectPresenter& p = OpenSelect(w, s.area, s.Stage(1, 1));
  // No frame runs between the two presses, so both are pending together. The deck button goes
  // first to show that the decision does not win merely by being pressed earlier.
  p.view()->OnPressDeckSelect();
  p.view()->OnPressDecide();
  w.host.Frames(3);
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Front(UIType::Deck_List), nullptr);
  EXPECT_TRUE(CachedStory(w));
}

TEST(StageSelect, TheBannedListAndTheDeckContentsOpenOnlyWhenThereIsSomethingToShow) {
  StageWorld w;
  StageWorld::SetPlayer(5, {{5, kFull}});
  StageSetup s;
  // No deck stored yet and none complete: nothing to check.
  StageWorld::SetPlayer(5, {{6, kShort}});
  // Deck 6 has 9 cards, so the page opens without a deck, and nullopt gives it no banned list.
  // Both buttons therefore have nothing to show and must answer with a toast.
  StageSelectPresenter& none = OpenSelect(w, s.area, s.Stage(1, 1, std::nullopt));
  none.view()->OnPressBannedCard();
  auto toast = w.Toast();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->titleText, "WorldStage_BannedCardNothingTitle");
  // A toast offered while one runs is dropped: the next waits for the first to end.
  ASSERT_TRUE(w.host.RunUntil([&] { return !none.uiSubState(); }, kStageFrames));
  none.view()->OnPressDeckCheck();
  toast = w.Toast();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->titleText, "WorldStage_DeckNotSelectTitle");
  ASSERT_TRUE(w.UntilGone(UIType::Toast));
  // Two more frames after the toast has ended, so a page that opened late would still be noticed.
  w.host.Frames(2);
  EXPECT_EQ(w.Front(UIType::Banned_Cards), nullptr);
  EXPECT_EQ(w.Front(UIType::Deck_Contents), nullptr);
  none.view()->OnPressBack();
  // The first page has to be gone before another of the same type is opened in this world.
  ASSERT_TRUE(w.UntilGone(UIType::Stage_Select));

  StageWorld::SetPlayer(5, {{5, kFull}});
  Prefs::SaveStoryUseDeckId(5);
  // The banned card is in deck 5. That would refuse a start, but it must not keep the banned list
  // or the deck contents from opening.
  StageSelectPresenter& p = OpenSelect(w, s.area, s.Stage(3, 1, std::vector<int32_t>{listcards::kWall}));
  p.view()->OnPressBannedCard();
  ASSERT_TRUE(w.UntilOpen(UIType::Banned_Cards));
  w.Front<Vantor::BannedCardPresenter>(UIType::Banned_Cards)->view()->OnPressClose();
  ASSERT_TRUE(w.host.RunUntil([&] { return InState(p, StageSelectState::WaitSelect) && !w.Front(UIType::Banned_Cards); }, kStageFrames));
  p.view()->OnPressDeckCheck();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_Contents));
  auto* contents = w.Front<Vantor::DeckContentsPresenter>(UIType::Deck_Contents);
  EXPECT_EQ(contents->view()->model->deckId, 5);
}

TEST(StageSelect, TheViewShowsTheStageAndWhatTheStaminaLeaves) {
  struct Case {
    int32_t stamina, cost;
    const char* staminaText;
    std::string second;
  };
  // The second text reads as stamina before and after: 7 - 3 gives "7>4". A shortfall is not
  // clamped to zero: 5 - 7 is shown as -2 in red, and the page still opens. A free stage has its
  // own wording and leaves 7 at 7.
  const Case cases[] = {
      {7, 0, "WorldStage_Stamina_NotConsumed", "7>7"},
      {7, 3, "WorldStage_StaminaLoseNotConsumed", "7>4"},
      {5, 7, "WorldStage_StaminaLoseNotConsumed", "5>" + Korvet::nsColorfulExtensions::Red(-2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cost);
    StageWorld w;
    // No decks at all: the page must open and fill its texts without one.
    StageWorld::SetPlayer(c.stamina, {});
    StageSetup s;
    auto stage = s.Stage(1, c.cost);
    stage->stageState = StageState::Clear;
    // Two missions for three toggles: the first is on because it is achieved, the second is off,
    // and the third has to be hidden.
    stage->missions = std::vector<Vantor::UI::StageSelectViewModel::Mission>{{1, true, "Win"}, {2, false, "Fast"}};
    StageSelectPresenter& p = OpenSelect(w, s.area, stage);
    auto& v = *p.view();
    EXPECT_EQ(v.m_StaminaText->text(), c.staminaText);
    EXPECT_EQ(v.m_DecideButton->m_Label->text(), "WorldStage_Ready_Button");
    EXPECT_EQ(v.m_DecideButton->m_SubLabel->text(), c.second);
    EXPECT_EQ(v.m_StageIndex->text(), "1-1");
    EXPECT_EQ(v.m_StageName->text(), "About1");
    EXPECT_TRUE(v.m_RewardGetIcon->activeSelf());
    EXPECT_FALSE(v.m_RewardViewItem->m_Num->sceneObject().activeSelf()) << "a card reward shows no count";
    EXPECT_FALSE(v.m_Notes->activeSelf());
    ASSERT_EQ(v.m_BattleEventToggles.size(), 3u);
    EXPECT_EQ(v.m_BattleEventToggles[0]->m_Label->text(), "Win");
    EXPECT_TRUE(v.m_BattleEventToggles[0]->Toggle()->isOn());
    EXPECT_FALSE(v.m_BattleEventToggles[1]->Toggle()->isOn());
    EXPECT_FALSE(v.m_BattleEventToggles[2]->sceneObject().activeSelf());
    EXPECT_EQ(Vantor::CardListTests::ListWorld::FirstChild(v.m_EnemyImageAnchor.get()), "Enemy");
  }
}

// A story stage needs no deck, so the player has none here. With a cost of 3, stamina 3 is the
// lowest that plays and 2 the highest that is refused.
TEST(StageScenario, EqualStaminaPlaysTheSceneAndOneLessOnlyShowsTheToast) {
  for (int32_t stamina : {3, 2}) {
    SCOPED_TRACE(stamina);
    StageWorld w;
    StageWorld::SetPlayer(stamina, {});
    StageSetup s;
    auto stage = s.Stage(2, 3, std::nullopt);
    auto* made = dynamic_cast<ScenarioSelectPresenter*>(w.controller->Create(UIType::Stage_Scenario, false));
    ASSERT_TRUE(made);
    made->Setup(s.area, stage);
    ASSERT_TRUE(w.UntilSelect(*made, kStageFrames));
    made->view()->OnPressDecide();
    if (stamina < 3) {
      auto toast = w.Toast();
      ASSERT_TRUE(toast);
      EXPECT_EQ(toast->titleText, "WorldStage_StaminaNotEnoughTitle");
      EXPECT_FALSE(CachedStory(w));
      EXPECT_FALSE(w.Requested());
      continue;
    }
    // Read directly after the press with no frame in between, so the story must be cached within
    // the press itself.
    auto story = CachedStory(w);
    ASSERT_TRUE(story);
    // The stage carries a battle id from its setup, so this shows that the id alone does not turn
    // a story stage into a battle.
    EXPECT_FALSE(story->isBattle);
    EXPECT_EQ(story->stageId, stage->id);
    EXPECT_EQ(story->areaIndex, 1);
    EXPECT_EQ(story->playerStandId, 502);
    ASSERT_TRUE(w.Requested());
    EXPECT_EQ(w.Requested()->nextSequenceType, Vantor::SequenceType::Story);
    EXPECT_TRUE(w.Requested()->force);
  }
}

TEST(StageScenario, TheCharacterStandsOverItsDarkGreyShadow) {
  StageWorld w;
  StageWorld::SetPlayer(4, {});
  StageSetup s;
  auto stage = s.Stage(2, 0, std::nullopt);
  stage->stageState = StageState::Clear;
  auto* made = dynamic_cast<ScenarioSelectPresenter*>(w.controller->Create(UIType::Stage_Scenario, false));
  ASSERT_TRUE(made);
  made->Setup(s.area, stage);
  ASSERT_TRUE(w.UntilSelect(*made, kStageFrames));
  auto& v = *made->view();
  // Waits for both pictures, because their instances can still be missing when the page begins to
  // accept input.
  ASSERT_TRUE(w.host.RunUntil([&] { return v.shadowImage().instance() && v.characterImage().instance(); }, kStageFrames));
  auto* shadow = v.shadowImage().instance()->GetComponentInChildren<eng::ui::Image>(true);
  ASSERT_NE(shadow, nullptr);
  EXPECT_NE(shadow->sceneObject().GetComponent<Vantor::UIGrayScale>(), nullptr);
  // A dark, partly transparent tint: equal channels keep it neutral grey, and the alpha lets the
  // ground show through.
  const eng::Color c = shadow->color();
  EXPECT_FLOAT_EQ(c.r, 0.2f);
  EXPECT_FLOAT_EQ(c.g, 0.2f);
  EXPECT_FLOAT_EQ(c.b, 0.2f);
  EXPECT_FLOAT_EQ(c.a, 0.6f);
  auto* picture = v.characterImage().instance()->GetComponentInChildren<eng::ui::Image>(true);
  EXPECT_EQ(picture->sceneObject().GetComponent<Vantor::UIGrayScale>(), nullptr) << "only the copy is shaded";
  EXPECT_EQ(v.m_Section->text(), "1-2");
  EXPECT_EQ(v.m_CharacterName->text(), "Navi2");
  EXPECT_EQ(v.m_Notes->text(), "WorldStage_NoBattle");
  EXPECT_EQ(v.m_DecideButton->m_Label->text(), "Common_Decide");
  EXPECT_EQ(v.m_DecideButton->m_SubLabel->text(), "4>4");
  EXPECT_TRUE(v.m_RewardGetIcon->activeSelf());
  // The opposite of the battle page, which hides the count for a card reward.
  EXPECT_TRUE(v.m_RewardViewItem->m_Num->sceneObject().activeSelf()) << "the count stays for a card reward";
}

// A story stage's page in the demo's English, on the portrait screen: its lines and the reward's name read on
// the page's own ground, the buttons' words on theirs, each inside the screen and none over another (the page
// once stood without a ground over the area's cards, its texts small and its buttons white and blank).
TEST(StageScenario, ThePageReadsInTheDemosEnglishInsideThePortraitScreen) {
  StageWorld w;
  // Installed before the page is created, so that it fills its labels from these texts. The
  // returned table is kept to compare against below.
  const auto english = Vantor::testkit::UseDemoEnglish(*w.texts);
  ASSERT_FALSE(english.empty());
  StageWorld::SetPlayer(4, {});
  StageSetup s;
  auto stage = s.Stage(2, 0, std::nullopt);
  auto* made = dynamic_cast<ScenarioSelectPresenter*>(w.controller->Create(UIType::Stage_Scenario, false));
  ASSERT_TRUE(made);
  made->Setup(s.area, stage);
  ASSERT_TRUE(w.UntilSelect(*made, kStageFrames));
  // Rectangles are measured below, so the page gets half a second to settle first.
  w.host.Seconds(0.5);
  auto& v = *made->view();
  const eng::Rect screen = legibility::WorldRect(*v.sceneObject().rectTransform());
  // 720 / 1280 = 0.5625; the checks for leaving the screen mean little unless the page really has
  // this portrait shape.
  EXPECT_NEAR(screen.width / screen.height, 720.0f / 1280.0f, 0.01f);
  // Pairs a text with the colour it is drawn on, since legibility depends on both.
  struct Line {
    const eng::ui::Text* text;
    eng::Color ground;
  };
  const Line lines[] = {{v.m_Section.get(), Vantor::layouts::kWindowColor},
                        {v.m_StageName.get(), Vantor::layouts::kWindowColor},
                        {v.m_CharacterName.get(), Vantor::layouts::kWindowColor},
                        {v.m_RewardTitle.get(), Vantor::layouts::kWindowColor},
                        {v.m_Notes.get(), Vantor::layouts::kWindowColor},
                        {v.m_DecideButton->m_Label.get(), Vantor::layouts::kButtonColor},
                        {v.m_BackButton->m_Label.get(), Vantor::layouts::kButtonColor}};
  // The other tests see the bare "1-2"; the word in front comes from the English texts, which
  // shows that they are in use.
  EXPECT_EQ(v.m_Section->text(), "Stage 1-2");
  EXPECT_EQ(v.m_DecideButton->m_Label->text(), english.at("Common_Decide"));
  for (size_t a = 0; a < std::size(lines); ++a) {
    const eng::ui::Text& text = *lines[a].text;
    // Problems describes what is wrong in words, so an empty string is a pass and a failure prints
    // its own reason.
    EXPECT_EQ(legibility::Problems(text, lines[a].ground), "");
    const eng::Rect rect = legibility::WorldRect(*text.sceneObject().rectTransform());
    EXPECT_TRUE(legibility::Inside(rect, screen)) << text.sceneObject().name() << " leaves the screen";
    // Starting at a + 1 compares each pair once and no text with itself: 7 texts give 21 pairs.
    for (size_t b = a + 1; b < std::size(lines); ++b)
      EXPECT_FALSE(legibility::Overlap(rect, legibility::WorldRect(*lines[b].text->sceneObject().rectTransform())))
          << text.sceneObject().name() << " / " << lines[b].text->sceneObject().name();
  }
  // Looked up by name among the page's children, so renaming that object fails the test.
  const auto* ground = v.sceneObject().transform().Find("Ground");
  ASSERT_NE(ground, nullptr) << "the page has no ground of its own";
  // Practically opaque, so the area's cards cannot show through behind the texts; the small margin
  // allows for rounding in the colour.
  EXPECT_GE(ground->sceneObject().GetComponent<eng::ui::Image>()->color().a, 0.99f);
}

}  // namespace
