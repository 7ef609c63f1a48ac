/*
 * Drives the weekend challenge from its data model to its screen sequence, against the fake server
 * and clock of a WecWorld. The model tests fill the world with events, rewards, banned cards and a
 * player, build a view model from that state, and check which event, reward and deck it settled
 * on. The sequence tests put a real sequence into the world's manager and follow it from the
 * optional wec/init call to the top screen or the out-of-date dialog, and from there to the
 * request for Home. World data has to be set before the model or the sequence is created, since
 * both read it then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/deck/model/DeckDetailViewModel.h"
#include "features/entry/WeekEndChallengeSequence.h"
#include "features/entry/WeekEndChallengeTopPresenter.h"
#include "features/entry/WeekEndChallengeWorld.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/presenter/UIAnswer.h"

namespace {

using namespace wec_test;

// The choice has three ranks: an event open now, then one inside its display period, then one that
// has ended. isPreOpen goes with the second rank and isBeforeDetail with the third, so the two
// flags are not set together in this table.
TEST(WeekEndChallengeModel, TheEventIsTheOpenOneElseTheShownOneElseTheLastEnded) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<MasterData::MWec>> events;
    int32_t id;  // 0: no event
    bool preOpen, before;
  };
  // Event takes the id, the opening period and then the display period. Event 2 shows that
  // isPreOpen means "shown but not open" rather than "not yet opened": it closed at kNow - 1, yet
  // its display lasts until kNow + 100, so the flag is true. For event 3 the display has ended
  // too, and isBeforeDetail takes over.
  const Case cases[] = {
      {"end_at equal to now is still open", {Event(1, kNow - 100, kNow, kNow - 200, kNow)}, 1, false, false},
      {"one second past the end, still shown", {Event(2, kNow - 100, kNow - 1, kNow - 200, kNow + 100)}, 2, true, false},
      {"one second past the end, no longer shown", {Event(3, kNow - 100, kNow - 1, kNow - 200, kNow - 1)}, 3, false, true},
      {"shown before it opens", {Event(4, kNow + 10, kNow + 100, kNow - 10, kNow + 100)}, 4, true, false},
      {"two open: the first in table order", {OpenEvent(5), OpenEvent(6)}, 5, false, false},
      {"open beats shown", {Event(4, kNow + 10, kNow + 100, kNow - 10, kNow + 100), OpenEvent(6)}, 6, false, false},
      {"several ended: the last in table order, not the latest",
       {Event(8, kNow - 90, kNow - 10, kNow - 90, kNow - 10), Event(9, kNow - 90, kNow - 50, kNow - 90, kNow - 50),
        Event(10, kNow + 10, kNow + 20, kNow + 10, kNow + 20)},
       9, false, true},
      {"nothing open, shown or ended", {Event(11, kNow + 10, kNow + 20, kNow + 10, kNow + 20)}, 0, false, false},
  };
  WecWorld w;
  w.SetPlayer({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The world is shared between the cases, so the event table is replaced before each model is
    // built.
    w.SetEvents(c.events);
    auto model = WeekEndChallengeViewModel::Create();
    // This stops the case on a wrong or absent event; the checks below concern the status and rule
    // of that particular event.
    ASSERT_EQ(model->mWec ? model->mWec->id : 0, c.id);
    EXPECT_EQ(model->isPreOpen, c.preOpen);
    EXPECT_EQ(model->isBeforeDetail, c.before);
    if (c.id == 0) continue;
    ASSERT_TRUE(model->tWec);
    EXPECT_EQ(model->tWec->battle_count, 0);  // no row: an all-zero status
    EXPECT_FALSE(model->tWec->match_results);
    ASSERT_TRUE(model->rule);
    EXPECT_EQ(model->rule->description, "Rule" + std::to_string(c.id));
  }
}

TEST(WeekEndChallengeModel, TheCurrentRewardNeedsAPlayedSetAndTakesTheLastRowOfTheRecord) {
  struct Case {
    const char* name;
    std::shared_ptr<PlayerData::TWecStatus> status;  // none: no row
    int32_t rewardId;                                // 0: no current reward
  };
  // The record is the third argument of Status, and the set number the fourth. Status(0, 0, 2, 2)
  // has no battle in its current set, but being the second set it still gets the reward for the
  // record of 2. Status(0, 0, 0, 1) has neither a battle nor an earlier set, so even the row for 0
  // wins stays out.
  const Case cases[] = {
      {"no status row", nullptr, 0},
      {"a fresh set: a row with win_count 0 is not taken", Status(0, 0, 0, 1), 0},
      {"after one battle the 0 row is taken", Status(1, 0, 0, 1), 10},
      {"a second set before its first battle", Status(0, 0, 2, 2), 22},
      {"two rows for the record: the later", Status(3, 2, 2, 1), 22},
      {"no row for the record", Status(3, 3, 3, 1), 0},
  };
  WecWorld w;
  // Both 21 and 22 belong to two wins, which settles the tie in favour of the later row. The last
  // row is for another event: it keeps the list at four rewards, and it is why a record of 3 finds
  // no reward.
  w.SetEvents({OpenEvent()}, {Reward(0, 1, 10, 1), Reward(2, 1, 21, 1), Reward(1, 1, 11, 1), Reward(2, 1, 22, 1),
                              Reward(3, 1, 33, 1, kWecId + 1)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerSetup setup;
    // Leaving the list empty, rather than adding a null entry, is what "no row" means here.
    if (c.status) setup.statuses = {c.status};
    w.SetPlayer(setup);
    auto model = WeekEndChallengeViewModel::Create();
    EXPECT_EQ(model->rewards.size(), 4u);
    EXPECT_EQ(model->nowReward ? model->nowReward->m_reward_id : 0, c.rewardId);
  }
}

// The two fallbacks end in the same state, deck id 0 with no cards, so callers need one test for
// "no usable deck". The banned ids are attached in that state as well.
TEST(WeekEndChallengeModel, AMissingOrEmptyDeckIsTheEmptyDeckAndTheDeckCarriesTheBannedIds) {
  struct Case {
    const char* name;
    PlayerSetup player;
    int64_t deckId;
  };
  PlayerSetup gone;
  gone.selectedDeck = 99;
  PlayerSetup empty;
  empty.decks = {{kDeck, {}}};
  // The first case relies on the default player, whose chosen deck is kDeck. The second points at
  // id 99, which is not among the player's decks; the third keeps the id but empties the deck
  // behind it.
  const Case cases[] = {{"the chosen deck", {}, kDeck}, {"a deck id that no longer exists", gone, 0},
                        {"a deck without cards", empty, 0}};
  WecWorld w;
  w.SetEvents({OpenEvent()}, {}, std::vector<int32_t>{listcards::kImp});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.SetPlayer(c.player);
    auto model = WeekEndChallengeViewModel::Create();
    ASSERT_TRUE(model->deckDetailViewModel);
    EXPECT_EQ(model->deckDetailViewModel->deckId, c.deckId);
    // The comparison is with an optional, so it fails both for a missing list and for a list with
    // other ids.
    EXPECT_EQ(model->deckDetailViewModel->bannedCardIds, (std::optional<std::vector<int32_t>>{{listcards::kImp}}));
    if (c.deckId == 0) EXPECT_TRUE(model->deckDetailViewModel->deckCards.empty());
  }
  // Without the banned-card table there are no banned ids at all, not an empty list.
  w.SetEvents({OpenEvent()}, {}, std::nullopt);
  EXPECT_FALSE(WeekEndChallengeViewModel::Create()->bannedCardIds);
}

// ---- the sequence

struct SequenceRun {
  // A reference, not a copy: the world has to be declared before the run, so that it is still
  // alive when the destructor kills the sequence.
  WecWorld& w;
  NodeRef<WeekEndChallengeSequence> sequence;

  // Stands in for the normal start of a sequence: it creates the node, marks it ready and
  // abortable, makes it current and routes HTTP errors to it. Frames run by the test afterwards
  // move it on.
  explicit SequenceRun(WecWorld& world) : w(world) {
    sequence = MakeNode<WeekEndChallengeSequence>(*w.manager, w.manager->refTransform());
    sequence->sequenceType = SequenceType::WeekEndChallenge;
    sequence->AddSequenceFlag(SequenceFlag::Ready | SequenceFlag::EnableAbort);
    w.manager->SetCurrentSequence(sequence);
    w.http->SetErrorHandler(sequence.get());
  }
  // The sequence may be gone by the end of a test, so the reference is checked before Kill.
  ~SequenceRun() {
    if (WeekEndChallengeSequence* s = sequence.get()) s->Kill();
  }
  SystemDialogPresenter* Dialog() const { return w.Front<SystemDialogPresenter>(UIType::SystemDialog); }
  // Counts the living dialogs instead of looking at the front one, because a second dialog opened
  // over the first would otherwise go unnoticed.
  int Dialogs() const {
    int n = 0;
    for (const UIPresenterRef& p : w.controller->presenters())
      if (p && !p.killed() && p->uiType() == UIType::SystemDialog) ++n;
    return n;
  }
};

// The call creates the player's missing status row, so it is pointless when a row exists and is
// not made for an event that is merely on display. The top screen opens in all three cases.
TEST(WeekEndChallengeSequence, InitIsSentOnlyForAnOpenEventWithoutAStatusRow) {
  struct Case {
    const char* name;
    std::shared_ptr<MasterData::MWec> event;
    bool hasRow;
    bool init;
  };
  const Case cases[] = {
      {"open, no row", OpenEvent(), false, true},
      {"open, with a row", OpenEvent(), true, false},
      {"shown but not open, no row", Event(kWecId, kNow + 10, kNow + 100, kNow - 10, kNow + 100), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world, so calls and sequence requests from the case before cannot
    // leak into its checks.
    WecWorld w;
    w.SetEvents({c.event});
    PlayerSetup setup;
    if (c.hasRow) setup.statuses = {Status(1, 1, 1, 1)};
    w.SetPlayer(setup);
    // The reply is prepared even where no call is expected; a stray call would then succeed
    // quietly, and the empty call list below is what catches it.
    w.replies["wec/init"] = WecWorld::TermReply(false, Status(0, 0, 0, 1));
    SequenceRun run(w);
    ASSERT_TRUE(w.UntilOpen(UIType::WeekEndChallenge_Top));
    if (c.init) {
      EXPECT_EQ(w.CallsOf("wec/init"), (std::vector<std::string>{"wec/init {\"m_wec_id\":7}"}));
      // The reply's row is the player's now, and the screen reads it.
      EXPECT_TRUE(PlayerDataManager::PlayerDataSet()->HasTWecData(kWecId));
    } else {
      EXPECT_TRUE(w.CallsOf("wec/init").empty());
    }
    EXPECT_FALSE(run.Dialog());
    EXPECT_FALSE(w.Requested());
    // Closing the screen leads Home without an effect.
    w.Front<WeekEndChallengeTopPresenter>(UIType::WeekEndChallenge_Top)->view()->OnPressClose();
    ASSERT_TRUE(w.UntilGone(UIType::WeekEndChallenge_Top));
    ASSERT_TRUE(w.Requested());
    EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Home);
    EXPECT_EQ(w.Requested()->screenEffectType, ScreenEffectType::None);
    EXPECT_FALSE(w.Requested()->force);
  }
}

// For the first case the client's own table still says the event is open, and it is the server's
// reply that says otherwise. Without an event the sequence reaches the same dialog.
TEST(WeekEndChallengeSequence, OutOfTermOrNoEventShowsTheDialogOnceThenHome) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<MasterData::MWec>> events;
  };
  const Case cases[] = {{"the event closed before wec/init", {OpenEvent()}}, {"no event at all", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WecWorld w;
    w.SetEvents(c.events);
    w.SetPlayer({});
    w.replies["wec/init"] = WecWorld::TermReply(true);
    SequenceRun run(w);
    ASSERT_TRUE(w.host.RunUntil([&] { return run.Dialog() != nullptr; }, 300));
    // Twenty further frames give a repeated dialog, the top screen or an early move to Home time
    // to appear before the checks.
    w.host.Frames(20);
    EXPECT_EQ(run.Dialogs(), 1);
    EXPECT_EQ(run.Dialog()->model->titleLabel, "WeekEndChallenge_OutDateTile");
    EXPECT_EQ(run.Dialog()->model->messageLabel, "WeekEndChallenge_OutDateMessage");
    EXPECT_FALSE(w.Front(UIType::WeekEndChallenge_Top));
    EXPECT_FALSE(w.Requested());
    // Home is requested after the dialog closes, not when it opens, so the player gets to read the
    // message first.
    ASSERT_TRUE(w.UntilSelect(*run.Dialog(), 300));
    run.Dialog()->Close(nullptr, false);
    ASSERT_TRUE(w.host.RunUntil([&] { return w.Requested().has_value(); }, 300));
    EXPECT_EQ(w.Requested()->nextSequenceType, SequenceType::Home);
    EXPECT_EQ(w.Requested()->screenEffectType, ScreenEffectType::None);
    // With Home already requested, the sequence must not bring the dialog up again in the frames
    // that follow.
    w.host.Frames(10);
    EXPECT_EQ(run.Dialogs(), 0);
  }
}

}  // namespace
