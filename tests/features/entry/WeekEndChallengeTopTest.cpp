/*
 * Exercises the top screen of the weekend challenge: its buttons, its display in each phase of an
 * event, and what it does when a child screen closes. A press on the view becomes a flag, which
 * the presenter turns into a state such as Restart or Mission, a toast, or a request for the
 * battle sequence. After a child closes, the presenter takes up the changed player data and
 * returns to WaitTap, or leaves for Home if the event is gone. Player data, view model and widgets
 * have to agree after each of these steps, which is why many tests look at all three.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleMatchCache.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattleRequests.h"
#include "battle/flow/FakeBattleConnection.h"
#include "core/app/SubscriptionManager.h"
#include "features/deck/decks/BannedCardPresenter.h"
#include "features/deck/decks/DeckListPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/entry/WeekEndChallengeRestartPresenter.h"
#include "features/entry/WeekEndChallengeTopPresenter.h"
#include "features/entry/WeekEndChallengeWorld.h"
#include "features/home/mission/MissionPresenter.h"
#include "features/home/mission/MissionScreens.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "ui/widgets/TextColor.h"

namespace {

using namespace wec_test;
using TopState = WeekEndChallengeTopPresenter::State;
using TopFlag = WeekEndChallengeTopPresenter::Flag;

// The screen is built from a snapshot of the world, so events and player are set first. It comes
// back in the state where it accepts presses, and the tests can use the view's buttons at once.
WeekEndChallengeTopPresenter& OpenTop(WecWorld& w) {
  auto* made = dynamic_cast<WeekEndChallengeTopPresenter*>(w.controller->Create(UIType::WeekEndChallenge_Top, false));
  EXPECT_TRUE(made);
  made->Setup(WeekEndChallengeViewModel::Create());
  EXPECT_TRUE(w.UntilSelect(*made, 300));
  return *made;
}

bool Shown(const eng::Component* c) { return c && c->sceneObject().activeSelf(); }
bool Shown(const eng::SceneObject* o) { return o && o->activeSelf(); }

// The presenter may have no select state at the moment; that counts as being in none of the
// states.
bool InState(WeekEndChallengeTopPresenter& p, TopState s) {
  return p.selectState() && p.selectState()->IsState(static_cast<int>(s));
}

// Ready checks a complete set first, then the deck, then the banned cards. The first obstacle
// found decides the outcome: a restart dialog for the set, a toast for the other two. A battle is
// prepared when none applies.
TEST(WeekEndChallengeTop, ReadyRefusalsGoInOrderAndOtherwiseTheBattleStarts) {
  struct Case {
    const char* name;
    PlayerSetup player;
    std::vector<int32_t> banned;
    const char* toast;  // the refusal's toast title; none for the two other outcomes
    bool restartDialog;
  };
  // This player has all obstacles at once or nearly so: three battles played, a deck id that does
  // not exist and, in its case, a banned card list. Getting the restart dialog shows that the set
  // comes first.
  PlayerSetup complete;
  complete.statuses = {Status(3, 1, 1, 1)};
  complete.selectedDeck = 99;  // the set is checked before the deck
  PlayerSetup noDeck;
  noDeck.statuses = {Status(1, 1, 1, 1)};
  noDeck.selectedDeck = 99;
  PlayerSetup played;
  played.statuses = {Status(1, 1, 1, 1)};
  // The default deck holds kWall but not kImp. Banning kWall therefore stops the third player,
  // while banning kImp lets the fourth through with the same deck and status.
  const Case cases[] = {
      {"the set is complete", complete, {listcards::kWall}, nullptr, true},
      {"no usable deck, and a banned card list", noDeck, {listcards::kWall}, "WeekEndChallenge_NothingDeckToastTitle", false},
      {"a banned card in the deck", played, {listcards::kWall}, "WeekEndChallenge_HasBannedCardToastTitle", false},
      {"a banned card the deck does not hold", played, {listcards::kImp}, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WecWorld w;
    w.SetEvents({OpenEvent()}, {}, c.banned);
    w.SetPlayer(c.player);
    WeekEndChallengeTopPresenter& top = OpenTop(w);
    top.view()->OnPressWecReady();
    w.host.Frames(3);
    if (c.restartDialog) {
      // With a complete set the ready button already carries the restart text, so its label and
      // its effect change together.
      EXPECT_EQ(top.view()->m_ReadyButton->Label()->text(), "WeekEndChallenge_RestartMessage");
      EXPECT_TRUE(w.UntilOpen(UIType::WeekEndChallenge_Restart));
      EXPECT_TRUE(InState(top, TopState::Restart));
      EXPECT_FALSE(w.Requested());
    } else if (c.toast) {
      ASSERT_TRUE(w.UntilToast());
      EXPECT_EQ(w.Toast()->titleText, c.toast);
      EXPECT_FALSE(w.Requested());
      // A refusal must leave no match data behind, since the battle sequence would take it up
      // later, and the screen stays ready for another press.
      EXPECT_FALSE(w.vm->cache->ContainsKey(CacheKey::BattleMatch));
      EXPECT_TRUE(InState(top, TopState::WaitTap));
    } else {
      ASSERT_TRUE(w.Requested());
      EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::BattleMatch);
      EXPECT_EQ(w.Requested()->screenEffectType,
                BattleConstDefines::ToChangeScreenEffectType(BattleConstDefines::BattleType::WeekEndChallenge));
      EXPECT_FALSE(w.Requested()->force);
      // The cache entry is how the battle sequence learns what to play: it carries the battle
      // type, the deck and the event id, and has to be in place when the sequence change is
      // requested.
      auto match = w.vm->cache->Get<BattleMatchCache>(CacheKey::BattleMatch);
      ASSERT_TRUE(match);
      EXPECT_EQ(match->battleType, BattleConstDefines::BattleType::WeekEndChallenge);
      EXPECT_EQ(match->deckId, kDeck);
      EXPECT_EQ(match->mWecId, kWecId);
    }
  }
}

// Presses set flags and are worked off together in a later frame. Both are consumed, and the one
// handled last determines which screen opens.
TEST(WeekEndChallengeTop, EveryPressOfAFrameIsTakenAndTheLastOneInOrderWins) {
  WecWorld w;
  w.SetEvents({OpenEvent()}, {Reward(1, 1, 10, 1)}, std::vector<int32_t>{listcards::kImp});
  PlayerSetup setup;
  setup.statuses = {Status(1, 1, 1, 1)};
  w.SetPlayer(setup);
  WeekEndChallengeTopPresenter& top = OpenTop(w);
  top.view()->OnPressCheckReward();
  top.view()->OnPressBannedCards();
  ASSERT_TRUE(w.UntilOpen(UIType::Banned_Cards));
  EXPECT_FALSE(w.Front(UIType::WeekEndChallenge_Reward));
  // The losing press must be cleared as well. A leftover flag would open the reward list as soon
  // as the player came back from the banned cards.
  EXPECT_EQ(top.flag.flag, 0u);
  // Back from the list, the reward press does not come back.
  w.Front<UIPresenterBase>(UIType::Banned_Cards)->Close(nullptr, false);
  ASSERT_TRUE(w.UntilGone(UIType::Banned_Cards));
  w.host.Frames(5);
  EXPECT_TRUE(InState(top, TopState::WaitTap));
  EXPECT_FALSE(w.Front(UIType::WeekEndChallenge_Reward));
}

TEST(WeekEndChallengeTop, AnEventWithoutBannedCardsAnswersTheBannedButtonWithAToast) {
  WecWorld w;
  // No banned list is passed to the world here, so there is nothing a banned card screen could
  // show.
  w.SetEvents({OpenEvent()});
  w.SetPlayer({});
  WeekEndChallengeTopPresenter& top = OpenTop(w);
  top.view()->OnPressBannedCards();
  ASSERT_TRUE(w.UntilToast());
  EXPECT_EQ(w.Toast()->titleText, "WorldStage_BannedCardNothingTitle");
  // The flag is used up although no screen opened; if it stayed set, the toast would be raised
  // again.
  EXPECT_FALSE(top.flag.HasFlag(TopFlag::BannedCard));
}

// The record of battles and the reward area are shown in all three phases. What belongs to
// playing, namely the ready and retry buttons, the deck, the battles left and the overall wins, is
// limited to an open event.
TEST(WeekEndChallengeTop, TheViewShowsTheRecordPeriodAndActionsOfTheEventsPhase) {
  struct Case {
    const char* name;
    std::shared_ptr<MasterData::MWec> event;
    bool open;
    const char* period;
  };
  // Ends 2027-01-15 11:25:00 UTC: 20:25 on the device's calendar (UTC+9).
  constexpr int64_t kEnd = 1800012300;
  // The fixed end time gives a readable date to compare with, but the open case works only while
  // it lies after the test clock.
  static_assert(kEnd > kNow);
  const Case cases[] = {
      {"open", Event(kWecId, kNow - 10, kEnd, kNow - 10, kEnd), true, "until 1/15 20:25"},
      {"shown, not open", Event(kWecId, kEnd - 60, kEnd, kNow - 10, kEnd), false, "from 01/15 20:25"},
      {"ended", Event(kWecId, kNow - 100, kNow - 10, kNow - 100, kNow - 10), false, "WeekEndChallengeTop_AfterPeriod"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WecWorld w;
    w.SetEvents({c.event}, {Reward(2, 1, 10, 1)});
    PlayerSetup setup;
    // Seven stars on the asset; results for two battles only (won, lost).
    setup.statuses = {Status(2, 1, 2, 1, std::vector<int32_t>{1, 2})};
    // The help has not been read, so whether it opens depends on the event's phase alone.
    setup.helpRead = false;
    w.SetPlayer(setup);
    WeekEndChallengeTopPresenter& top = OpenTop(w);
    WeekEndChallengeTopView& view = *top.view();
    const WeekEndChallengeTopResult& result = *view.m_Result;
    EXPECT_EQ(result.m_NowBattleNumText->text(), "battle 2");
    EXPECT_EQ(result.m_WinNumText->text(), "1");
    EXPECT_EQ(result.m_WinStreakRecordText->text(), "best 2");
    EXPECT_EQ(Shown(result.m_WinAllNumText.get()), c.open);
    if (c.open) EXPECT_EQ(result.m_WinAllNumText->text(), "total 11");
    EXPECT_EQ(view.m_OpenDate->text(), c.period);
    EXPECT_EQ(view.m_Description->text(), "Rule7");
    EXPECT_EQ(Shown(view.m_ReadyButton.get()), c.open);
    EXPECT_EQ(Shown(view.m_RetryButton.get()), c.open);
    EXPECT_EQ(Shown(view.m_DeckViewItem.get()), c.open);
    EXPECT_EQ(Shown(view.m_RemineText.get()), c.open);
    EXPECT_TRUE(Shown(view.m_RewardAnchor.get()));
    if (c.open) {
      // A set has three battles and two are played, so one is left. As the set is not complete,
      // the ready button keeps its normal label.
      EXPECT_EQ(view.m_RemineText->text(), "left 1");
      EXPECT_EQ(view.m_RemineText->color(), TextColor::Get(TextColor::Type::Primary));
      EXPECT_EQ(view.m_ReadyButton->Label()->text(), "WeekEndChallenge_ReadyMessage");
      EXPECT_EQ(view.m_DeckViewItem->m_DeckName->text(), "Deck5");
    }
    if (std::string(c.name) == "ended") EXPECT_EQ(view.m_ResultTitle->text(), "WeekEndChallenge_BeforeResultTitle");
    // Stars up to the battles played; marks only where a result is, past its end the asset's (hidden) marks.
    std::vector<bool> stars, wins, losses;
    // The three star lists run in parallel: index i is the star, win mark and loss mark of the
    // same battle. Two battles played light stars 0 and 1, the results 1 and 2 put a win mark on
    // the first and a loss mark on the second, and the other five positions stay dark.
    for (size_t i = 0; i < result.m_Stars.size(); ++i) {
      stars.push_back(Shown(result.m_Stars[i].get()));
      wins.push_back(Shown(result.m_WinStars[i].get()));
      losses.push_back(Shown(result.m_LoseStars[i].get()));
    }
    EXPECT_EQ(stars, (std::vector<bool>{true, true, false, false, false, false, false}));
    EXPECT_EQ(wins, (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(losses, (std::vector<bool>{false, true, false, false, false, false, false}));
    // The help page comes up by itself only for an open event the player has not read about.
    w.host.Frames(5);
    EXPECT_EQ(w.Front(UIType::SubTutorial) != nullptr, c.open);
  }
}

// Follows a restart through the whole chain: retry button, dialog, server reply, toast, and back
// to the top screen, which must then show the new row instead of the model it was opened with.
TEST(WeekEndChallengeTop, AfterARestartTheScreenShowsTheNewStatus) {
  WecWorld w;
  // One reward for a record of 0 and one for 3, so the reward item has to change from 30 to 10
  // when the record is reset.
  w.SetEvents({OpenEvent()}, {Reward(0, 1, 10, 1), Reward(3, 1, 30, 1)});
  PlayerSetup setup;
  setup.statuses = {Status(3, 3, 3, 1, std::vector<int32_t>{1, 1, 1})};
  setup.restartItems = 2;
  w.SetPlayer(setup);
  // The reply's row is the second set with no battle played; the values checked at the end come
  // from it.
  w.replies["wec/reset"] = WecWorld::TermReply(false, Status(0, 0, 0, 2));
  WeekEndChallengeTopPresenter& top = OpenTop(w);
  WeekEndChallengeTopView& view = *top.view();
  EXPECT_EQ(view.m_NowRewardItem->model()->rewardId, 30);
  EXPECT_EQ(view.m_ReadyButton->Label()->text(), "WeekEndChallenge_RestartMessage");
  view.OnPressReset();
  ASSERT_TRUE(w.UntilOpen(UIType::WeekEndChallenge_Restart));
  w.Front<WeekEndChallengeRestartPresenter>(UIType::WeekEndChallenge_Restart)->view()->OnPressReset();
  ASSERT_TRUE(w.UntilToast());
  EXPECT_EQ(w.Toast()->subText, "WeekEndChallenge_RestartToastMessage");
  // Closing the toast ends the dialog, and the closing dialog in turn makes the top screen
  // refresh. The next two waits follow these steps in order.
  w.Front<UIPresenterBase>(UIType::Toast)->Close(nullptr, false);
  ASSERT_TRUE(w.UntilGone(UIType::WeekEndChallenge_Restart));
  ASSERT_TRUE(w.host.RunUntil([&] { return InState(top, TopState::WaitTap); }, 60));
  EXPECT_EQ(w.CallsOf("wec/reset"), (std::vector<std::string>{"wec/reset {\"m_wec_id\":7}"}));
  // Model and widgets are both checked, since a new model without a redraw would leave the old
  // numbers on the screen.
  EXPECT_EQ(top.viewModel->tWec->set_count, 2);
  EXPECT_EQ(view.m_Result->m_NowBattleNumText->text(), "battle 0");
  EXPECT_FALSE(Shown(view.m_Result->m_Stars[0].get()));
  EXPECT_EQ(view.m_ReadyButton->Label()->text(), "WeekEndChallenge_ReadyMessage");
  // Three battles per set minus none played.
  EXPECT_EQ(view.m_RemineText->text(), "left 3");
  EXPECT_EQ(view.m_NowRewardItem->model()->rewardId, 10);  // a second set shows the record's reward at once
}

// The event can vanish while the dialog is open. The screen then has nothing to display, so on
// return it closes itself and asks for Home.
TEST(WeekEndChallengeTop, ARestartThatLeavesNoEventClosesTheScreenForHome) {
  WecWorld w;
  w.SetEvents({OpenEvent()});
  PlayerSetup setup;
  setup.statuses = {Status(3, 1, 1, 1)};
  w.SetPlayer(setup);
  WeekEndChallengeTopPresenter& top = OpenTop(w);
  top.view()->OnPressReset();
  ASSERT_TRUE(w.UntilOpen(UIType::WeekEndChallenge_Restart));
  // The table is emptied after the dialog has opened; emptying it earlier would keep the top
  // screen from being built for an event.
  w.SetEvents({});
  // The dialog is closed without a reset, so the top screen looks the event up again whatever
  // happened in the dialog.
  w.Front<WeekEndChallengeRestartPresenter>(UIType::WeekEndChallenge_Restart)->view()->OnPressClose();
  ASSERT_TRUE(w.UntilGone(UIType::WeekEndChallenge_Top));
  ASSERT_TRUE(w.Requested());
  EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Home);
}

// The selected deck can disappear while the deck list is in front. The selection then falls back
// to id 0, and the model gets the empty deck rather than one of the remaining decks.
TEST(WeekEndChallengeTop, ADeckDeletedWhileTheListIsOpenLeavesTheEmptyDeck) {
  WecWorld w;
  w.SetEvents({OpenEvent()}, {}, std::vector<int32_t>{listcards::kWall});
  PlayerSetup setup;
  setup.decks = {{kDeck, kFullDeck}, {6, {{listcards::kDrake, 3}}}};
  w.SetPlayer(setup);
  WeekEndChallengeTopPresenter& top = OpenTop(w);
  top.view()->OnPressDeckSelect();
  ASSERT_TRUE(w.UntilOpen(UIType::Deck_List));
  auto* list = w.Front<DeckListPresenter>(UIType::Deck_List);
  // The place tells the deck list which feature it was opened for.
  EXPECT_EQ(list->place, ConstDefines::DeckSelectPlace::WEEKEND_CHALLENGE);
  // The server deletes the deck: the list update no longer holds it.
  auto player = PlayerDataManager::PlayerDataSet();
  // The player data is changed before the notification goes out, so whoever reacts to the
  // notification already finds the deck missing.
  std::erase_if(*player->t_deck_list, [](const auto& d) { return d->id == kDeck; });
  SubscriptionManager::Decks left;
  for (const auto& d : *player->t_deck_list) left.push_back(std::make_shared<Subscription::Deck>(Subscription::Deck{d, {}}));
  w.vm->subscription->Notify(left);
  // The list is closed without a choice, so the lost selection has to be noticed on the way back
  // and not through OnSelectDeck.
  list->Close(nullptr, false);
  ASSERT_TRUE(w.UntilGone(UIType::Deck_List));
  w.host.Frames(3);
  EXPECT_EQ(player->sel_t_deck_id, 0);
  EXPECT_EQ(top.viewModel->deckDetailViewModel->deckId, 0);
  // The deleted deck held the banned kWall. The empty deck holds no card, so its notice must go
  // too.
  EXPECT_FALSE(Shown(top.view()->m_HasBannedCardNotice.get()));
  EXPECT_TRUE(InState(top, TopState::WaitTap));
}

// A deck with a banned card is accepted as the selection and merely warned about; the refusal
// comes later, at the ready button.
TEST(WeekEndChallengeTop, ChoosingADeckWithABannedCardShowsTheNoticeAndTheToast) {
  WecWorld w;
  w.SetEvents({OpenEvent()}, {}, std::vector<int32_t>{listcards::kImp});
  PlayerSetup setup;
  setup.decks = {{kDeck, kFullDeck}, {6, {{listcards::kImp, 3}, {listcards::kDrake, 3}}}};
  w.SetPlayer(setup);
  WeekEndChallengeTopPresenter& top = OpenTop(w);
  EXPECT_FALSE(Shown(top.view()->m_HasBannedCardNotice.get()));
  // The deck list is left out and its result handed straight to the presenter. Selection, model,
  // deck name and notice have changed by the time the call returns, whereas the toast needs some
  // frames.
  top.OnSelectDeck(PlayerDataManager::PlayerDataSet()->GetDeck(6));
  EXPECT_EQ(PlayerDataManager::PlayerDataSet()->sel_t_deck_id, 6);
  EXPECT_EQ(top.viewModel->deckDetailViewModel->deckId, 6);
  EXPECT_EQ(top.view()->m_DeckViewItem->m_DeckName->text(), "Deck6");
  EXPECT_TRUE(Shown(top.view()->m_HasBannedCardNotice.get()));
  ASSERT_TRUE(w.UntilToast());
  EXPECT_EQ(w.Toast()->titleText, "WeekEndChallenge_HasBannedCardToastTitle");
}

// The deck is adopted with or without a battle connection; an existing connection is told about it
// in addition.
TEST(WeekEndChallengeTop, AChosenDeckGoesToTheBattleConnectionOnlyWhenThereIsOne) {
  WecWorld w;
  w.SetEvents({OpenEvent()});
  PlayerSetup setup;
  setup.decks = {{kDeck, kFullDeck}, {6, {{listcards::kDrake, 3}}}};
  w.SetPlayer(setup);
  WeekEndChallengeTopPresenter& top = OpenTop(w);
  // No connection: the deck is adopted all the same.
  top.OnSelectDeck(PlayerDataManager::PlayerDataSet()->GetDeck(6));
  EXPECT_EQ(top.viewModel->deckDetailViewModel->deckId, 6);

  // The fake builder takes the place of a real socket, so sent messages can be read from the
  // manager's queue.
  auto builder = std::make_shared<battletest::FakeBuilder>();
  NodeRef<BattleMessageManager> battle = MakeNode<BattleMessageManager>(*w.vm);
  battle->Setup(BattleServerType::Default, builder, 1);
  battle->ConnectToMatching("wss://battle.example.com/", "TOKEN");
  w.vm->SetBattleMessageManager(battle);
  // Connecting may have queued messages of its own. Clearing them makes the single entry expected
  // below the one caused by the choice of deck.
  battle->requestMessageQueue.clear();
  top.OnSelectDeck(PlayerDataManager::PlayerDataSet()->GetDeck(kDeck));
  ASSERT_EQ(battle->requestMessageQueue.size(), 1u);
  const RequestMessage& sent = battle->requestMessageQueue.front();
  EXPECT_EQ(sent.HandlerID, static_cast<int32_t>(MessageHandlerID::SetDeck));
  ASSERT_TRUE(sent.Body);
  // The body is decoded again to show that it carries the id of the newly chosen deck, not of deck
  // 6 chosen before.
  EXPECT_EQ(Serializer::Deserialize<ResponseDeckId>(*sent.Body).DeckId, kDeck);
  // The view model's manager reference is released here, before the test's locals and the world
  // are taken down.
  w.vm->SetBattleMessageManager({});
}

// The number of refreshes is compared before and after the close, which ties the refresh to
// closing the missions and not to opening them.
TEST(WeekEndChallengeTop, TheMissionsOpenOnTheAchievementTabAndTheirCloseRefreshesTheNewbieMissions) {
  WecWorld w;
  // Mission screens and their layouts are registered by this test itself, before the top screen
  // can be asked to open them.
  RegisterMissionScreens();
  RegisterMissionLayouts(w.registry());
  w.SetEvents({OpenEvent()});
  w.SetPlayer({});
  WeekEndChallengeTopPresenter& top = OpenTop(w);
  int refreshed = 0;
  rx::Disposable hub = w.vm->subscription->OnUpdateNewbieMission().Subscribe([&](rx::Unit) { ++refreshed; });
  top.view()->OnPressMission();
  // Having the presenter is not enough: its toggle is read next, so the test also waits for the
  // report that it has loaded.
  ASSERT_TRUE(w.host.RunUntil([&] { return top.m_MissionPresenter && top.missionOnLoaded; }, 300));
  MissionPresenter& missions = *top.m_MissionPresenter;
  EXPECT_TRUE(missions.missionSelectToggle.HasFlag(MissionPresenter::MissionSelectToggle::OnSelectAchieve));
  EXPECT_TRUE(InState(top, TopState::Mission));
  EXPECT_EQ(refreshed, 0);
  missions.Close(nullptr, false);
  ASSERT_TRUE(w.UntilGone(UIType::Home_Mission));
  w.host.Frames(2);
  EXPECT_EQ(refreshed, 1);
  // The reference is dropped with the closed screen, so a later press starts from a clean state.
  EXPECT_FALSE(top.m_MissionPresenter);
  EXPECT_TRUE(InState(top, TopState::WaitTap));
  // The subscription's callback writes to a local counter, so it is ended before that counter goes
  // out of scope.
  hub.Dispose();
  // The factory is reached through the class and not through the world, so its entries would
  // outlive this test. Removing them keeps later tests in the same process independent of it.
  for (UIType t : {UIType::Home_Mission, UIType::Home_NewbieMission, UIType::Mission_ReceiveAllConfirm,
                   UIType::Mission_ReceiveAllCompletion, UIType::Mission_ChangeConfirm})
    UIPresenterFactory::Unregister(t);
}

}  // namespace
