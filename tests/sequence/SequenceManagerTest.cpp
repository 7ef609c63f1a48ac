/*
 * Drives the sequence manager frame by frame and checks which request wins, when the old sequence
 * may die, what the screen effect covers and how the background follows. ChangeSequence only
 * leaves a reservation; a later host frame takes it up as the change in progress, and the change
 * is over once IsChangeSequence turns false. A sequence can be current before that, because it may
 * not be ready yet or the effect may still be closing, so each wait names the condition it means.
 * NodeRef handles are held across frames to tell a killed node, a destroyed one and a replaced one
 * apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sequence/SequenceFixture.h"
#include "core/app/GameLocalSettings.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "ui/bars/BarPresenters.h"
#include "ui/bars/FooterPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace sequence_test {
namespace {

// A settings asset: cached once read, and freed by an unloading once nothing holds it.
constexpr const char* kUnheld = "Settings/GameLocalSettings";

// Follows next() from the first child, so direct children alone are counted and a node without
// children gives 0.
int ChildCount(Vantor::IBehaviour& node) {
  int n = 0;
  for (Vantor::IBehaviour* c = node.child(); c; c = c->next()) ++n;
  return n;
}

// Both requests arrive before a frame runs, so the second overwrites the reservation of the first.
// The log is checked as well as the child count, because a Home sequence made and destroyed again
// on the way would leave one child too.
TEST(SequenceManagerRequests, TwoCallsInOneFrameCarryOutOnlyTheSecond) {
  SequenceWorld w;
  w.manager->ChangeSequence(SequenceType::Home, ScreenEffectType::None, false);
  w.manager->ChangeSequence(SequenceType::Deck, ScreenEffectType::None, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.IsCurrent(SequenceType::Deck); }, 10));
  EXPECT_EQ(ChildCount(*w.manager), 1);
  EXPECT_FALSE(w.host.log().Contains("シーケンス切り替え序列切换Home"));
  EXPECT_EQ(w.host.log().Count("シーケンス切り替え序列切换Deck"), 1u);
}

TEST(SequenceManagerRequests, SameTypeIsDroppedUnlessForced) {
  SequenceWorld w;
  ASSERT_TRUE(w.Enter(SequenceType::Home));
  NodeRef<SequenceBase> first = w.manager->currentSequence();

  w.manager->ChangeSequence(SequenceType::Home, ScreenEffectType::None, false);
  w.host.Frames(2);
  // Comparing handles, not types, shows that the node itself survived. The missing AbortRequest
  // flag shows that the dropped request never reached the running sequence, and the empty
  // reservation that it is not kept for later.
  EXPECT_TRUE(w.manager->currentSequence() == first);
  EXPECT_FALSE(first.killed());
  EXPECT_FALSE(w.manager->reserveChangeSequence());
  EXPECT_FALSE(first->HasSequenceFlag(SequenceFlag::AbortRequest));

  // The third argument forces the change, so Home is replaced by another Home. The old handle
  // turns empty within one frame, while the new sequence is given up to 10 frames to become
  // current.
  w.manager->ChangeSequence(SequenceType::Home, ScreenEffectType::None, true);
  w.host.Frame();
  EXPECT_FALSE(first);  // killed and destroyed in that frame's late pass
  ASSERT_TRUE(w.host.RunUntil([&] { return w.IsCurrent(SequenceType::Home); }, 10));
  EXPECT_FALSE(w.manager->currentSequence() == first);
}

TEST(SequenceManagerRequests, RequestDuringAChangeStartsInTheFrameItEnds) {
  SequenceWorld w;
  // Two frames to open and two to close keep the Deck change running over several frames, so the
  // Shop request is sure to land in the middle of it.
  w.ui->effectOpenFrames = 2;
  w.ui->effectCloseFrames = 2;
  w.manager->ChangeSequence(SequenceType::Deck, ScreenEffectType::Fader, false);
  w.host.Frame();
  ASSERT_TRUE(w.manager->IsChangeSequence());
  w.manager->ChangeSequence(SequenceType::Shop, ScreenEffectType::None, false);
  // The running change is not redirected: Deck stays the target in progress and Shop waits as the
  // reservation.
  EXPECT_EQ(w.manager->progressChangeSequence()->nextSequenceType, SequenceType::Deck);
  NodeRef<vantor_test::ScriptedScreen> deckEffect = w.ui->effect;

  // Deck has to become current on the way. A manager that skipped straight to Shop would end in
  // the same state, and this flag alone would show the difference.
  bool sawDeck = false;
  for (int frame = 0; frame < 30 && !w.IsCurrent(SequenceType::Shop); ++frame) {
    w.host.Frame();
    if (w.IsCurrent(SequenceType::Deck)) sawDeck = true;
    // Never idle with a request waiting: the end of one change takes the next in the same pass.
    EXPECT_TRUE(w.manager->IsChangeSequence() || !w.manager->reserveChangeSequence()) << "frame " << frame;
  }
  EXPECT_TRUE(sawDeck);
  EXPECT_TRUE(w.IsCurrent(SequenceType::Shop));
  EXPECT_TRUE(deckEffect.killed());
  EXPECT_FALSE(w.manager->IsChangeSequence());
  // The one effect is Deck's Fader; Shop asked for None, which makes no effect.
  EXPECT_EQ(w.ui->createdEffects.size(), 1u);
}

// Whether the old sequence waits for its screens to be destroyed, or only until they are closing.
struct WaitCase {
  // Becomes the last part of the gtest name, so it must be unique and made of ASCII letters,
  // digits or underscores.
  const char* name;
  std::optional<SequenceType> from;  // none: the first change
  SequenceType to;
  // The rule the manager is expected to choose from the two types. In the cases below it is true
  // for leaving Home and for entering Battle, and false for Deck to Shop and for a first change.
  bool waitUIClose;
};

// The instantiated cases run as suite Rules/SequenceManagerAbort, which is why the plain TEST
// further down can use this suite name without this fixture.
class SequenceManagerAbort : public ::testing::TestWithParam<WaitCase> {};

TEST_P(SequenceManagerAbort, OldSequenceDiesOnlyWhenItsRuleHolds) {
  const WaitCase& c = GetParam();
  SequenceWorld w;
  NodeRef<SequenceBase> old;
  std::vector<NodeRef<vantor_test::ScriptedScreen>> screens;
  if (c.from) {
    ASSERT_TRUE(w.Enter(*c.from));
    old = w.manager->currentSequence();
    // The lengths differ, 3 and 5, so a manager that waited for the first screen alone would kill
    // the old sequence too early and be caught in the loop below.
    screens = {w.ui->AddScreen(3), w.ui->AddScreen(5)};
  }
  w.manager->ChangeSequence(c.to, ScreenEffectType::None, false);
  ASSERT_TRUE(w.manager->reserveChangeSequence());
  // The rule is fixed when the request is made, before any frame has run.
  EXPECT_EQ(w.manager->reserveChangeSequence()->waitUIClose, c.waitUIClose);

  auto allScreensKilled = [&] {
    for (const auto& s : screens)
      if (!s.killed()) return false;
    return true;
  };
  w.host.Frame();
  if (c.from) {
    // Closing screens are enough without the rule; with it the screens take frames to go.
    EXPECT_EQ(old.killed(), !c.waitUIClose);
    EXPECT_FALSE(allScreensKilled());
    // The screens are told to close once, in the first frame. A first change has no old sequence,
    // so nothing is closed.
    EXPECT_EQ(w.ui->closeAllCalls, 1);
  } else {
    EXPECT_EQ(w.ui->closeAllCalls, 0);
  }
  // Checked after each frame, not just at the end: in a waiting case, a frame that finds the old
  // sequence killed must find both screens killed as well. The limit of 30 frames leaves ample
  // room for the longer screen.
  for (int frame = 0; frame < 30 && !w.IsCurrent(c.to); ++frame) {
    w.host.Frame();
    if (old.killed() && c.waitUIClose) {
      EXPECT_TRUE(allScreensKilled()) << "frame " << frame;
    }
  }
  EXPECT_TRUE(w.IsCurrent(c.to));
}

INSTANTIATE_TEST_SUITE_P(Rules, SequenceManagerAbort,
                         ::testing::Values(WaitCase{"LeavingHome", SequenceType::Home, SequenceType::Deck, true},
                                           WaitCase{"EnteringBattle", SequenceType::Deck, SequenceType::Battle, true},
                                           WaitCase{"DeckToShop", SequenceType::Deck, SequenceType::Shop, false},
                                           WaitCase{"FirstChange", std::nullopt, SequenceType::Shop, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SequenceManagerAbort, NoAbortWhileTheSequenceForbidsIt) {
  SequenceWorld w;
  ASSERT_TRUE(w.Enter(SequenceType::Deck));
  NodeRef<SequenceBase> old = w.manager->currentSequence();
  // The flag must go before the request is made; with nothing else holding the sequence back, the
  // first frame of the change would already kill it.
  old->DelSequenceFlag(SequenceFlag::EnableAbort);
  EXPECT_FALSE(old->IsEnableAbort());  // even with no screens to wait for
  w.manager->ChangeSequence(SequenceType::Shop, ScreenEffectType::None, false);
  w.host.Frames(5);
  EXPECT_FALSE(old.killed());
  // Asking and killing are separate steps: the request is marked on the sequence, which then lives
  // on for as long as it does not allow the abort.
  EXPECT_TRUE(old->HasSequenceFlag(SequenceFlag::AbortRequest));
  old->AddSequenceFlag(SequenceFlag::EnableAbort);
  w.host.Frame();
  EXPECT_TRUE(old.killed());
  EXPECT_TRUE(w.host.RunUntil([&] { return w.IsCurrent(SequenceType::Shop); }, 10));
}

// Without an effect there is nothing to open first or to close last, so one frame takes the
// manager from request to idle. The asset still being cached at the end shows that no unloading
// ran on the way.
TEST(SequenceManagerEffects, NonePassesStepsZeroAndFourAtOnceWithoutUnloading) {
  SequenceWorld w;
  // An asset nothing holds stays cached unless unused assets are freed.
  ASSERT_TRUE(Vantor::GameLocalSettings::Load());
  ASSERT_TRUE(eng::Resources::store().IsCached(kUnheld));

  // Battle has no background to load either: the whole change fits in one frame (the battle's own sequence
  // waits for its scene, so a probe stands in for it).
  w.manager->probes.insert(SequenceType::Battle);
  w.manager->ChangeSequence(SequenceType::Battle, ScreenEffectType::None, false);
  w.host.Frame();
  EXPECT_TRUE(w.IsCurrent(SequenceType::Battle));
  EXPECT_FALSE(w.manager->IsChangeSequence());
  EXPECT_TRUE(w.ui->createdEffects.empty());
  EXPECT_TRUE(eng::Resources::store().IsCached(kUnheld));
}

TEST(SequenceManagerEffects, FaderHoldsTheAbortUntilOpenedAndIsClosedAtTheEnd) {
  SequenceWorld w;
  ASSERT_TRUE(w.Enter(SequenceType::Deck));
  NodeRef<SequenceBase> old = w.manager->currentSequence();
  ASSERT_TRUE(Vantor::GameLocalSettings::Load());
  // The later check expects this asset to be gone, and it would pass for nothing if the asset had
  // never been cached.
  ASSERT_TRUE(eng::Resources::store().IsCached(kUnheld));
  w.ui->effectOpenFrames = 4;
  w.ui->effectCloseFrames = 2;

  w.manager->ChangeSequence(SequenceType::Shop, ScreenEffectType::Fader, false);
  // The first frame makes the effect and sets it up once; with 4 opening frames it cannot cover
  // the screen yet.
  w.host.Frame();
  ASSERT_EQ(w.ui->createdEffects, std::vector<ScreenEffectType>{ScreenEffectType::Fader});
  NodeRef<vantor_test::ScriptedScreen> effect = w.ui->effect;
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->setupCalls, 1);
  EXPECT_FLOAT_EQ(effect->setupDurations.first, 0.3f);
  EXPECT_FLOAT_EQ(effect->setupDurations.second, 0.2f);

  // Until the effect is fully open the old sequence must not even be asked to abort, or its end
  // would be visible. The flag is tested before each frame, so the frame that completes the
  // opening is free to set it.
  while (!effect->IsOpened()) {
    EXPECT_FALSE(old->HasSequenceFlag(SequenceFlag::AbortRequest));
    w.host.Frame();
  }
  ASSERT_TRUE(w.host.RunUntil([&] { return w.IsCurrent(SequenceType::Shop); }, 10));
  EXPECT_FALSE(eng::Resources::store().IsCached(kUnheld));  // freed under the cover
  ASSERT_TRUE(effect);
  // Closing is asked for by the time Shop is first seen as current. The effect is still alive here
  // because it takes 2 frames to close.
  EXPECT_EQ(effect->closeCalls, 1);
  ASSERT_TRUE(w.host.RunUntil([&] { return !w.manager->IsChangeSequence(); }, 10));
  // The change counts as finished only when the effect is destroyed, and the manager's own
  // reference is then empty too.
  EXPECT_FALSE(effect);
  EXPECT_FALSE(w.manager->screenEffect());
}

TEST(SequenceManagerEffects, TransitionIsSetUpWithoutDurations) {
  SequenceWorld w;
  w.ui->effectOpenFrames = 2;
  w.manager->ChangeSequence(SequenceType::Title, ScreenEffectType::TransitionTitle, false);
  w.host.Frame();
  ASSERT_TRUE(w.ui->effect);
  EXPECT_EQ(w.ui->effect->setupCalls, 1);
  // A value of -1 means that the set-up came without durations, unlike the Fader, which is given
  // 0.3 and 0.2.
  EXPECT_FLOAT_EQ(w.ui->effect->setupDurations.first, -1.0f);
  ASSERT_TRUE(w.host.RunUntil([&] { return !w.manager->IsChangeSequence(); }, 10));
  EXPECT_TRUE(w.IsCurrent(SequenceType::Title));
}

TEST(SequenceManagerEffects, EffectStaysUpUntilTheNewSequenceIsReady) {
  SequenceWorld w;
  w.manager->probes = {SequenceType::Home};
  // Takes Ready away from the probe when it is made, so the change has to stop between creating
  // the sequence and closing the effect.
  w.manager->probesClearReady = true;
  w.ui->effectCloseFrames = 2;
  w.manager->ChangeSequence(SequenceType::Home, ScreenEffectType::Fader, false);
  ASSERT_TRUE(w.host.RunUntil([&] { return w.probe() != nullptr; }, 10));
  EXPECT_EQ(w.probe()->onCreate, 1);
  w.host.Frames(5);
  ASSERT_TRUE(w.ui->effect);
  // Five frames pass without a close call: being current is not enough to uncover the new
  // sequence.
  EXPECT_EQ(w.ui->effect->closeCalls, 0);
  EXPECT_TRUE(w.manager->IsChangeSequence());
  EXPECT_GT(w.probe()->steps, 0);  // it runs its own steps meanwhile

  // Ready was the one thing missing, so a single frame later the close is asked for. The 2 closing
  // frames keep the effect alive for the checks that follow.
  w.probe()->AddSequenceFlag(SequenceFlag::Ready);
  w.host.Frame();
  ASSERT_TRUE(w.ui->effect);
  EXPECT_EQ(w.ui->effect->closeCalls, 1);
  EXPECT_TRUE(w.host.RunUntil([&] { return !w.manager->IsChangeSequence(); }, 10));
}

TEST(SequenceManagerCreate, SequenceIsMadeWithItsClassBgmFlagsAndErrorHandler) {
  struct Row {
    SequenceType type;
    const char* className;
    const char* bgm;  // null: none
    bool invite;
    bool readyAtOnce = true;  // false: the change waits for the sequence's own set-up
  };
  // Rows that leave out the last value are ready at once; Battle alone sets it to false.
  const Row rows[] = {
      {SequenceType::Home, "Vantor.HomeSequence", "Home", true},
      {SequenceType::Title, "Vantor.TitleSequence", "Title", false},
      {SequenceType::Battle, "Vantor.BattleSequence", nullptr, false, false},
      {SequenceType::SupplyGacha, "Vantor.SlotSequence", nullptr, false},
      {SequenceType::WeekEndChallenge, "Vantor.WeekEndChallengeSequence", "Cup", false},
      {SequenceType::Deck, "Vantor.DeckSequence", "Home", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.className);
    // A new world for each row, so that the sound requests compared at the end come from this
    // row's sequence and no earlier one.
    SequenceWorld w;
    if (row.readyAtOnce) {
      ASSERT_TRUE(w.Enter(row.type));
    } else {
      // Battle becomes current while its change stays open, so this branch waits for IsCurrent
      // alone and then confirms, three frames later, that the change is still running.
      w.manager->ChangeSequence(row.type, ScreenEffectType::None, false);
      ASSERT_TRUE(w.host.RunUntil([&] { return w.IsCurrent(row.type); }, 60));
      w.host.Frames(3);
      EXPECT_TRUE(w.manager->IsChangeSequence());
    }
    SequenceBase* s = w.current();
    EXPECT_EQ(s->name(), row.className);
    EXPECT_EQ(s->parent(), w.manager.get());
    // The sequence shares the manager's transform instead of having one of its own.
    EXPECT_EQ(s->refTransform(), w.manager->refTransform());
    EXPECT_EQ(s->HasSequenceFlag(SequenceFlag::Ready), row.readyAtOnce);
    // Aborting is allowed from the start, even for Battle, which is not ready yet.
    EXPECT_TRUE(s->HasSequenceFlag(SequenceFlag::EnableAbort));
    EXPECT_EQ(s->HasSequenceFlag(SequenceFlag::EnableInviteRoom), row.invite);
    EXPECT_EQ(w.http->errorHandler(), static_cast<Vantor::IHttpConnectionErrorHandler*>(s));
    // The Home row expects the single request "PlayBgm:Home:False:0". A row with a null bgm
    // expects no request at all, not even one to stop the music.
    const std::vector<std::string> want =
        row.bgm ? std::vector<std::string>{std::string("PlayBgm:") + row.bgm + ":False:0"} : std::vector<std::string>{};
    EXPECT_EQ(w.sound->requests, want);
  }
}

// A sequence with a footer tab in its settings is shown with that tab selected; one without (the title) leaves
// the footer's tab as it was, and with no footer made yet nothing is made for it.
TEST(SequenceManagerCreate, TheFooterShowsTheTabOfEachSequenceThatHasOne) {
  using Vantor::FooterSelectType;
  SequenceWorld w;
  w.manager->probes = {SequenceType::Single, SequenceType::Title, SequenceType::Deck, SequenceType::Home};
  w.ui->Init(*w.vm);
  Vantor::RegisterBarPresenters();
  // Entered before a footer exists: the tab in Deck's settings must not cause one to be made.
  ASSERT_TRUE(w.Enter(SequenceType::Deck));
  EXPECT_EQ(w.ui->GetFooter(), nullptr);

  Vantor::FooterPresenter* footer = w.ui->CreateFooter();
  ASSERT_NE(footer, nullptr);
  // Starts on the Home tab, so the first step, Single, has to change it.
  footer->Setup(Vantor::FooterFlag::IgnoreAnimation, FooterSelectType::Home);
  w.ui->SetFooter(footer);
  // The order matters: Title comes right after Single, so a tab left alone reads Single and cannot
  // be confused with a reset to Home.
  const std::pair<SequenceType, FooterSelectType> steps[] = {{SequenceType::Single, FooterSelectType::Single},
                                                             {SequenceType::Title, FooterSelectType::Single},
                                                             {SequenceType::Deck, FooterSelectType::Deck},
                                                             {SequenceType::Home, FooterSelectType::Home}};
  for (const auto& [type, tab] : steps) {
    SCOPED_TRACE(static_cast<int>(type));
    ASSERT_TRUE(w.Enter(type));
    EXPECT_EQ(footer->selectType(), tab);
  }
  // The presenter table is process-wide and outlives this world, so the rows registered above are
  // taken out again for later tests.
  for (Vantor::UIType type : {Vantor::UIType::Header, Vantor::UIType::HeaderItem, Vantor::UIType::Footer})
    Vantor::UIPresenterFactory::Unregister(type);
}

TEST(SequenceManagerCreate, UnknownTypeOnlyLogsAndKeepsTheCurrentSequence) {
  SequenceWorld w;
  ASSERT_TRUE(w.Enter(SequenceType::Deck));
  NodeRef<SequenceBase> current = w.manager->currentSequence();
  w.manager->data->cache.erase(SequenceType::Shop);  // a type without a settings row

  // Two ways to be unknown: 999 is no member of the enum and is logged by its number, while Shop
  // is a member, logged by name, whose settings row was erased above.
  for (SequenceType type : {static_cast<SequenceType>(999), SequenceType::Shop}) {
    w.host.log().Clear();
    w.manager->ChangeSequence(type, ScreenEffectType::Fader, false);
    w.host.Frames(3);
    EXPECT_TRUE(w.manager->currentSequence() == current);
    EXPECT_FALSE(current.killed());
    EXPECT_FALSE(current->HasSequenceFlag(SequenceFlag::AbortRequest));
    EXPECT_FALSE(w.manager->IsChangeSequence());
    EXPECT_FALSE(w.manager->reserveChangeSequence());
    // A Fader was asked for, yet none is made: the type is checked before anything visible starts.
    EXPECT_TRUE(w.ui->createdEffects.empty());
    const std::string name = type == SequenceType::Shop ? "Shop" : "999";
    EXPECT_EQ(w.host.log().Count(name, eng::LogType::Error), 1u) << name;
  }
  // The manager still takes the next good request.
  EXPECT_TRUE(w.Enter(SequenceType::Home));
}

TEST(SequenceManagerBackground, NoneReleasesTurnsTheCameraOffAndCreatesInTheSameFrame) {
  SequenceWorld w;
  ASSERT_TRUE(w.Enter(SequenceType::Deck));
  ASSERT_NE(w.shown(), nullptr);
  EXPECT_EQ(w.shown()->transform().parent(), w.bg->backGroundTransform());
  EXPECT_TRUE(w.bg->IsEnableCamera());

  // An unloading under the effect is not waited for either.
  w.manager->ChangeSequence(SequenceType::Battle, ScreenEffectType::None, false);
  // Battle shows no background, so releasing the old one, switching the camera off and creating
  // the sequence all fit in this frame.
  w.host.Frame();
  EXPECT_TRUE(w.IsCurrent(SequenceType::Battle));
  EXPECT_EQ(w.shown(), nullptr);
  EXPECT_FALSE(w.bg->IsEnableCamera());
}

TEST(SequenceManagerBackground, HeldBackgroundIsNotLoadedAgain) {
  SequenceWorld w;
  ASSERT_TRUE(w.Enter(SequenceType::Deck));
  eng::SceneObject* first = w.shown();
  ASSERT_NE(first, nullptr);

  // Deck and its recipe screen share their background: the change waits only for the unloading.
  w.manager->ChangeSequence(SequenceType::DeckRecipe, ScreenEffectType::None, false);
  w.host.Frame();
  EXPECT_TRUE(w.IsCurrent(SequenceType::DeckRecipe));
  // The same address means the held object was kept, not replaced by another copy of the same
  // prefab.
  EXPECT_EQ(w.shown(), first);

  w.manager->ChangeSequence(SequenceType::Home, ScreenEffectType::None, false);
  w.host.Frame();
  EXPECT_FALSE(w.IsCurrent(SequenceType::Home));  // a new object takes a load
  ASSERT_TRUE(w.host.RunUntil([&] { return w.IsCurrent(SequenceType::Home); }, 10));
  ASSERT_NE(w.shown(), nullptr);
  EXPECT_NE(w.shown(), first);
}

TEST(SequenceManagerBackground, FailingLoadIsLoggedAndTheChangeGoesOn) {
  SequenceWorld w;
  ASSERT_TRUE(w.Enter(SequenceType::Deck));
  w.host.FailNextLoads("bg/prefab/shopbg", 10);
  // Cleared after Deck is in, so an error found later belongs to Shop's load.
  w.host.log().Clear();
  w.manager->ChangeSequence(SequenceType::Shop, ScreenEffectType::Fader, false);
  // Both conditions are needed: Shop has to become current, and the fader has to close again in
  // spite of the missing background.
  ASSERT_TRUE(w.host.RunUntil([&] { return w.IsCurrent(SequenceType::Shop) && !w.manager->IsChangeSequence(); }, 30));
  EXPECT_TRUE(w.host.log().Contains("bg/prefab/shopbg", eng::LogType::Error));
  // Deck's background does not stay on as a substitute; nothing is shown.
  EXPECT_EQ(w.shown(), nullptr);
}

}  // namespace
}  // namespace sequence_test
