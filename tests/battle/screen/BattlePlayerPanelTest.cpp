/*
 * Builds the battle HUD with both player panels in a PanelWorld and checks what the panels show,
 * send and remember. Tests push changes in through the model, the shared battle data, the flow
 * flags or direct presenter calls, then read the result from the view, the queued messages and the
 * presenter's flags. Some changes show at once, while others need host frames, so the number of
 * frames run between two checks is part of what is tested. Settings that the panels read while
 * they are set up must be in place before the HUD opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/direction/BattleCardActionManager.h"
#include "battle/direction/BattleDirector.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "battle/flow/BattlePlayerAutoAttack.h"
#include "battle/flow/MessageHandlerID.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/tutorial/TutorialBattleCache.h"
#include "core/korvet/nsCircleOutline.h"
#include "data/MasterDataSetFixture.h"
#include "data/master/MasterDataManager.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "support/BattleScreenWorld.h"

namespace {

using namespace Vantor;
using namespace Vantor::Tests;

constexpr int32_t kPanelSpecial = 31;

// The HUD with both real panels, the auto-attack setting the test chooses, and a special in the master data.
struct PanelWorld : Testing::BattleScreenWorld {
  // Master data, sleeve prefabs, the rival's sleeve and the local settings are all put in place
  // before OpenHud, because the panels load their views from them. With `open` false the HUD is
  // left closed, and the test calls OpenHud itself once its own settings or cache entries are in.
  explicit PanelWorld(bool autoAttack = false, bool open = true) {
    Json doc = LoadMiniMaster();
    // The 12 in "e" comes back in the sprite name specialskill_deco12, and the name "Overdrive" in
    // the label.
    doc["m_special_list"] = Json::array({Json{{"i", kPanelSpecial}, {"n", "Overdrive"}, {"a", 0}, {"e", 12}}});
    // Sleeve 5 carries 7 in "a" so that the id and the prefab number differ: the rival must get
    // itemsleeve0007, not a prefab numbered 5.
    doc["m_sleeve_list"] = Json::array({Json{{"i", 1}, {"a", 1}}, Json{{"i", 5}, {"a", 7}}});
    MasterDataManager::Create();
    MasterDataManager::SetMasterDataSet(ReadySet(doc));
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    for (const char* path : {"interface/prefab/itemsleeve0001", "interface/prefab/itemsleeve0007"}) {
      const std::string name = path;
      // A name already registered is left as it is. The root node is named after the part behind
      // the last slash, which is the name the card back test looks for.
      if (!registry.Contains(name))
        registry.Add(name, [name](eng::PrefabBuilder& b) { b.Root(name.substr(name.rfind('/') + 1)).Rect(eng::Anchor::StretchAll); });
    }
    // The opponent plays sleeve 5; the own sleeve (0) is not in the master data.
    Player rival;
    rival.PlayerId = kOpponentId;
    rival.SleeveId = 5;
    data.opponentBattleData.UpdateRoomPlayer(rival);
    // Each world gets fresh local data, so a test that flips autoAttack or combatSpeed leaves
    // nothing behind for the next one.
    vm->playerLocalData = std::make_shared<PlayerLocalDataManager>();
    vm->playerLocalData->m_SystemConfig = std::make_shared<PlayerLocalData::SystemConfig>();
    vm->playerLocalData->m_SystemConfig->autoAttack = autoAttack;
    presses = hub.OnPressTurnEndAsObservable().Subscribe([this] { ++pressNotices; });
    // An EXPECT, because a constructor cannot use the ASSERT macros, which return from the
    // function. A test that opens the HUD later can assert on it.
    if (open) EXPECT_NE(OpenHud(), nullptr);
  }
  // The time scale is global and the speed button changes it, so it goes back to normal here even
  // when a test stops halfway.
  ~PanelWorld() { eng::Time::SetTimeScale(1.0f); }
  // An idle direction and card actions, so that the controller counts the battle as playable.
  void AddIdleDirection() {
    director = MakeNode<BattleDirector>(*vm, nullptr);
    actions = MakeNode<BattleCardActionManager>(*vm, nullptr);
    battle.battleDirector = director.get();
    battle.cardActionManager = actions.get();
  }
  BattlePlayerPresenter& panel() { return *hud().playerPresenter; }
  BattlePlayerPresenter& opponentPanel() { return *hud().opponentPresenter; }
  BattlePlayerView& view() { return *panel().view(); }
  bool ButtonShown() { return view().m_TurnEndButton->sceneObject().activeSelf(); }
  // Looks at the first particle system only. An effect without one makes at() throw, so the test
  // fails instead of reading past the end.
  bool GlowPlaying() { return view().m_TurnEndStandEffect->particles.at(0)->isEmitting(); }
  // Writes a whole new player base, so every field not set here falls back to its default. The
  // special gauge test relies on that: the base it gets does not mark the special as usable.
  void SetOwnActive(bool active) {
    PlayerBase base;
    base.Id = kOwnId;
    base.Active = active;
    base.Special = kPanelSpecial;
    data.playerBattleData.UpdatePlayerBase(base);
  }
  int pressNotices = 0;
  // The callback writes to pressNotices through `this`, so the subscription is kept with the world
  // it points to.
  rx::Disposable presses;
  NodeRef<BattleDirector> director;
  NodeRef<BattleCardActionManager> actions;
};

TEST(BattlePlayerPanelTest, EachSideLoadsItsViewWithItsHandAndOnlyTheOpponentHasTheGauge) {
  PanelWorld w;
  BattlePlayerPresenter& own = w.panel();
  BattlePlayerPresenter& rival = w.opponentPanel();
  EXPECT_EQ(own.view()->sceneObject().name(), "battle_uiplayer");
  EXPECT_EQ(rival.view()->sceneObject().name(), "battle_uiplayeropponent");
  EXPECT_EQ(own.playerModel->playerID, Testing::BattleScreenWorld::kOwnId);
  EXPECT_EQ(rival.playerModel->playerID, Testing::BattleScreenWorld::kOpponentId);
  // The hand must hang below the anchor of its own panel's view. A hand attached to the other side
  // would still exist, so the parent is compared and not just the pointer.
  for (BattlePlayerPresenter* panel : {&own, &rival}) {
    ASSERT_TRUE(panel->handPresenter);
    EXPECT_EQ(panel->handPresenter->view()->transform().parent(), panel->view()->m_HandViewAnchor.get());
    EXPECT_EQ(panel->handPresenter->isOpponent, panel != &own);
  }
  EXPECT_FALSE(own.opponentTimerGuage);
  ASSERT_TRUE(rival.opponentTimerGuage);
  EXPECT_EQ(rival.opponentTimerGuage->slider.get(), rival.view()->m_OpponentSlider.get());
  // Only the own side's places go to the tutorial.
  EXPECT_EQ(w.navigation.uiPositions.count(NavigationTargetUIId::TurnEndButton), 1u);
  // The position is compared as well as the count: an opponent panel writing under the same id
  // would leave the count at one but change the place. The size check below catches extra ids.
  EXPECT_EQ(w.navigation.uiPositions[NavigationTargetUIId::TurnEndButton], w.view().m_TurnEndButton->transform().position());
  EXPECT_EQ(w.navigation.uiPositions.size(), 3u);
}

// The first node below `parent` of type T.
template <class T>
T* PanelChildNode(IBehaviour& parent) {
  // Goes through the direct children by their sibling links and does not descend further; the
  // result is null when none of them is a T.
  for (IBehaviour* node = parent.child(); node; node = node->next())
    if (auto* typed = dynamic_cast<T*>(node)) return typed;
  return nullptr;
}

TEST(BattlePlayerPanelTest, TheCardBackIsTheSidesSleeveOrSleeveOne) {
  PanelWorld w;
  // The own sleeve 0 has no master row and falls back to sleeve 1, giving itemsleeve0001. The
  // rival's sleeve 5 leads to itemsleeve0007.
  for (auto [panel, expected] : {std::pair{&w.panel(), "itemsleeve0001"}, std::pair{&w.opponentPanel(), "itemsleeve0007"}}) {
    eng::Transform* anchor = panel->view()->m_DeckCardAnchor.get();
    // The card back may arrive some frames after the panel, so up to 30 are allowed. Waiting for
    // exactly one child also fails if a second card back is added.
    ASSERT_TRUE(w.host.RunUntil([anchor] { return anchor->childCount() == 1; }, 30)) << expected;
    EXPECT_EQ(anchor->GetChild(0).sceneObject().name(), expected);
  }
}

TEST(BattlePlayerPanelTest, TheViewStartsHiddenWithADashAndFollowsTheModel) {
  PanelWorld w;
  BattlePlayerView& view = w.view();
  EXPECT_FALSE(w.ButtonShown());
  EXPECT_FALSE(view.m_SpecialArea->sceneObject().activeSelf());
  EXPECT_EQ(view.m_SpecialName->text(), "-");
  EXPECT_EQ(view.m_TextSpeed->text(), "x1");
  EXPECT_TRUE(view.cemetoryButton->sceneObject().activeSelf());
  BattlePlayerModel& model = *w.panel().playerModel;
  // No frame runs between these setters and the checks, so the view has to follow the model within
  // the setter call itself.
  model.SetMana(3);
  model.SetMaxMana(7);
  model.SetHandCount(4);
  model.SetCemeteryCount(2);
  EXPECT_EQ(view.manaText->text(), "3");
  EXPECT_EQ(view.manaGauge->nowMana, 3);
  EXPECT_EQ(view.maxManaText->text(), "7");
  EXPECT_EQ(view.handCountText->text(), "4");
  EXPECT_EQ(view.cemeteryCountText->text(), "2");
  // The deck blinks at m_DeckCountBlinkNum (5) and below.
  for (auto [count, blink] : {std::pair{6, false}, std::pair{5, true}, std::pair{0, true}, std::pair{9, false}}) {
    // The counts go 6, 5, 0, 9, so the blink is seen switching on at the limit, staying on at an
    // empty deck and going off again when the deck grows.
    model.SetDeckCount(count);
    EXPECT_EQ(view.deckCountText->text(), std::to_string(count));
    EXPECT_EQ(view.m_DeckCountAnimator->GetBool("Blink"), blink) << count;
  }
}

TEST(BattlePlayerPanelTest, ASetUpInATutorialBattleHidesTheCemeteryButtonAndShowsTheSavedSpeed) {
  for (bool freeBattle : {false, true}) {
    // The HUD stays closed until the speed, the tutorial state and the cache entry are set, since
    // the panel reads them during its set-up.
    PanelWorld w(false, false);
    w.vm->playerLocalData->m_SystemConfig->combatSpeed = true;
    w.SetTutorialRunning(true);
    auto cache = std::make_shared<TutorialBattleCache>();
    // Both rounds run as a tutorial. Only the battle index differs: index 2 hides the cemetery
    // button, the free battle keeps it.
    cache->battleIndex = freeBattle ? TutorialBattleCache::kFreeBattle : 2;
    w.vm->cache->Set(CacheKey::TutorialBattle, cache);
    ASSERT_NE(w.OpenHud(), nullptr);
    EXPECT_EQ(w.view().cemetoryButton->sceneObject().activeSelf(), freeBattle);
    EXPECT_EQ(w.view().m_TextSpeed->text(), "x2");
  }
}

TEST(BattlePlayerPanelTest, ButtonRequestsApplyOnTheNextUpdateShowBeforeHide) {
  PanelWorld w;
  ASSERT_TRUE(w.LoadField());
  BattlePlayerPresenter& panel = w.panel();
  // Hide is asked for before show, yet show is applied first. The order therefore comes from the
  // update and not from the order of the calls.
  panel.SetTurnEndButton(false);
  panel.SetTurnEndButton(true);
  EXPECT_FALSE(w.ButtonShown()) << "nothing before the update";
  w.host.Frame();
  EXPECT_TRUE(w.ButtonShown());
  w.host.Frame();
  EXPECT_FALSE(w.ButtonShown()) << "the hide request waited a frame";
  // A further frame shows that both requests were used up: a show request still pending would
  // bring the button back.
  w.host.Frame();
  EXPECT_FALSE(w.ButtonShown());
}

TEST(BattlePlayerPanelTest, ATurnEndPressSendsOneEmptyTurnEndAndLocksTheButtonForThreeFixedSeconds) {
  PanelWorld w;
  BattlePlayerPresenter& panel = w.panel();
  // The button starts hidden, so it is shown by hand. Otherwise finding it hidden after the press
  // would prove nothing.
  w.view().m_TurnEndButton->sceneObject().SetActive(true);
  panel.DoTurnEndStuff();
  EXPECT_EQ(w.pressNotices, 1);
  ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::TurnEnd});
  EXPECT_TRUE(w.SentBody<std::vector<uint8_t>>(0).empty()) << "an empty byte array";
  EXPECT_FALSE(w.ButtonShown());
  EXPECT_TRUE(panel.turnEndWaitTime.enable);
  // The lock is stepped by hand and no host frame runs, so only these calls move it: 1.0 + 1.5 =
  // 2.5 keeps it, another 0.5 reaches 3.0 and releases it. These values add up exactly in floating
  // point.
  panel.UpdateTurnEndLock(1.0f);
  panel.UpdateTurnEndLock(1.5f);
  EXPECT_FALSE(w.ButtonShown()) << "2.5 of 3.0";
  panel.UpdateTurnEndLock(0.5f);
  EXPECT_TRUE(w.ButtonShown());
  EXPECT_FALSE(panel.turnEndWaitTime.enable);
}

TEST(BattlePlayerPanelTest, TheLockRunsByTheFixedStepOnceAFrameAndIsDroppedOutsideAnActiveMainState) {
  // 0 lets the lock run out, 1 makes the own side inactive for one frame, 2 leaves the main state
  // for one frame.
  for (int drop : {0, 1, 2}) {
    PanelWorld w;
    ASSERT_TRUE(w.LoadField());
    BattlePlayerPresenter& panel = w.panel();
    panel.DoTurnEndStuff();
    // The number of fixed steps that fit into the three seconds of the lock, one step to a frame.
    // Half of them use up about 1.5 seconds, so the lock must still hold.
    const int frames = static_cast<int>(3.0f / eng::Time::fixedDeltaTime());
    w.host.Frames(frames / 2);
    EXPECT_TRUE(panel.turnEndWaitTime.enable);
    if (drop == 1) w.SetOwnActive(false);
    if (drop == 2) w.flow().main = false;
    w.host.Frame();
    if (drop != 0) {
      EXPECT_FALSE(panel.turnEndWaitTime.enable) << drop;
      // The state is restored and a full lock length follows. A lock that had only been paused
      // would run out in that time and show the button; a dropped one leaves it hidden.
      w.SetOwnActive(true);
      w.flow().main = true;
    }
    w.host.Frames(frames);
    EXPECT_EQ(w.ButtonShown(), drop == 0) << "the button comes back only from a lock that ran out, " << drop;
  }
}

TEST(BattlePlayerPanelTest, WithAutoAttackOnAPressStartsOneAttackAndALiveOneOnlyHearsTheNotice) {
  PanelWorld w(true);
  BattlePlayerPresenter& panel = w.panel();
  w.view().m_TurnEndButton->sceneObject().SetActive(true);
  panel.DoTurnEndStuff();
  BattlePlayerAutoAttack* first = panel.autoAttack();
  ASSERT_NE(first, nullptr);
  // No frame has run since the first press, so the first attack is still live here. The notice
  // still goes out, which makes two.
  panel.DoTurnEndStuff();
  EXPECT_EQ(panel.autoAttack(), first) << "the live attack is left alone";
  EXPECT_EQ(w.pressNotices, 2);
  EXPECT_TRUE(w.SentIds().empty()) << "the attack sends the turn end itself";
  EXPECT_TRUE(w.ButtonShown()) << "the button stays";
  EXPECT_FALSE(panel.turnEndWaitTime.enable);

  // With the own side inactive the press takes the plain path despite the setting, so this third
  // press is the first one to queue a turn end.
  w.SetOwnActive(false);
  panel.DoTurnEndStuff();
  EXPECT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::TurnEnd}) << "inactive: sent as without the setting";
}

TEST(BattlePlayerPanelTest, ThePressIsCheckedForTheActiveSideThePlayStateAndTheTutorial) {
  struct Case {
    bool active, playable, allow;
    bool sent, tapped;
  };
  // An inactive side or a battle that is not playable stops the press with a log line and no tap
  // effect. A refusal by the tutorial comes later: the tap effect plays, but nothing is sent.
  for (const Case& c : {Case{false, true, true, false, false}, Case{true, false, true, false, false},
                        Case{true, true, false, false, true}, Case{true, true, true, true, true}}) {
    PanelWorld w;
    w.SetOwnActive(c.active);
    w.flow().playable = c.playable;
    w.navigation.allow = c.allow;
    // Goes in through the view's handler, because DoTurnEndStuff called directly skips these
    // checks and sends even for an inactive side.
    w.view().OnPressTurnEnd();
    EXPECT_EQ(!w.SentIds().empty(), c.sent) << c.active << c.playable << c.allow;
    EXPECT_EQ(w.host.log().Contains("== OnTurnEnd == Not Active"), !c.tapped);
    EXPECT_EQ(w.view().m_TurnEndTapEffect->particles.at(0)->isPlaying(), c.tapped);
    if (!c.tapped) continue;
    // The tutorial is asked about UI target 1, both when it refuses and when it allows the press.
    ASSERT_FALSE(w.navigation.asked.empty());
    const NavigationTarget& asked = w.navigation.asked.back();
    EXPECT_TRUE(asked.IsEqualTarget(NavigationTarget::Build(NavigationTargetType::UI, 1, 0, 0)));
  }
}

TEST(BattlePlayerPanelTest, TheGlowStartsOnlyOnEnteringNothingCanDoWithTheButtonUp) {
  PanelWorld w;
  ASSERT_TRUE(w.LoadField());
  // Without an idle director and card actions the battle does not count as playable, and the
  // NothingCanDo state would not be reached.
  w.AddIdleDirection();
  BattlePlayerPresenter& panel = w.panel();
  // No hand card and no unit: nothing can be done, but the button is still hidden on entry.
  w.host.Frames(2);
  EXPECT_TRUE(panel.flags.HasFlag(BattlePlayerPresenter::Flag::NothingCanDo));
  EXPECT_EQ(panel.selectState()->GetState(), static_cast<int32_t>(BattlePlayerPresenter::State::NothingCanDo));
  // The request needs an update to take effect, hence the frames before the check. The state stays
  // NothingCanDo meanwhile, so there is no new entry to start the glow.
  panel.SetTurnEndButton(true);
  w.host.Frames(2);
  EXPECT_TRUE(w.ButtonShown());
  EXPECT_FALSE(w.GlowPlaying()) << "a button shown later does not start it";
  // Not playable and back: the glow starts on the new entry.
  w.flow().playable = false;
  // One frame is enough for the state to change, and leaving and entering again is what starts the
  // glow, now that the button is up.
  w.host.Frame();
  EXPECT_EQ(panel.selectState()->GetState(), static_cast<int32_t>(BattlePlayerPresenter::State::NotPlayable));
  w.flow().playable = true;
  w.host.Frame();
  EXPECT_EQ(panel.selectState()->GetState(), static_cast<int32_t>(BattlePlayerPresenter::State::NothingCanDo));
  EXPECT_TRUE(w.GlowPlaying());
  w.flow().playable = false;
  w.host.Frame();
  EXPECT_FALSE(w.GlowPlaying());
}

TEST(BattlePlayerPanelTest, TheSpecialGaugeFillsWithTheTurnAndIsReadyOnce) {
  PanelWorld w;
  BattlePlayerPresenter& panel = w.panel();
  BattlePlayerView& view = w.view();
  Korvet::nsGuageSlider& gauge = *view.m_SpecialSlider;
  eng::anim::ParticleSystem& particles = *view.m_SpecialParticleSystem;
  // The arguments are the current turn, the special's turn and whether it can still be used. The
  // gauge shows the first divided by the second, so 2 of 4 gives 0.5 and 4 of 4 gives 1.
  panel.SetSpecialGaugeInternal(0, 4, true);
  EXPECT_EQ(gauge.GetValue(), 0.0f);
  EXPECT_FALSE(particles.isPlaying()) << "turn 0 stays empty";
  panel.SetSpecialGaugeInternal(2, 4, true);
  EXPECT_FLOAT_EQ(gauge.GetValue(), 0.5f);
  EXPECT_TRUE(particles.isPlaying());
  // GetValue gives the target at once, while the slider moves towards it. Half a second covers the
  // 0.4 of the movement.
  w.host.Seconds(0.5);
  EXPECT_FLOAT_EQ(gauge.slider->value(), 0.5f) << "moved over 0.4 s";

  // The special's turn: the ready trigger once, then only the gauge.
  panel.SetSpecialGaugeInternal(4, 4, true);
  EXPECT_TRUE(view.m_SpecialAnimator->GetBool("Turnchange"));
  EXPECT_FLOAT_EQ(gauge.GetValue(), 1.0f);
  // The trigger is cleared by hand, so that finding it unset after the next call means it was not
  // fired a second time.
  view.m_SpecialAnimator->ResetTrigger("Turnchange");
  panel.SetSpecialGaugeInternal(5, 4, true);
  EXPECT_FALSE(view.m_SpecialAnimator->GetBool("Turnchange")) << "ready once per panel";
  EXPECT_FALSE(view.IsUsedSpecial());
  panel.SetSpecialGaugeInternal(6, 4, false);
  EXPECT_TRUE(view.IsUsedSpecial()) << "no longer usable: the used look";
  EXPECT_TRUE(view.flag.HasFlag(BattlePlayerView::Flag::Used));
}

TEST(BattlePlayerPanelTest, AnActivationTurnOfZeroIsReadyFromTheFirstUpdateAndATutorialMayForbidIt) {
  for (bool earlyTutorial : {false, true}) {
    PanelWorld w(false, false);
    if (earlyTutorial) {
      w.SetTutorialRunning(true);
      auto cache = std::make_shared<TutorialBattleCache>();
      cache->battleIndex = 1;
      w.vm->cache->Set(CacheKey::TutorialBattle, cache);
    }
    ASSERT_NE(w.OpenHud(), nullptr);
    w.SetOwnActive(true);
    // Turn 0 with a special whose turn is 0 must give a full gauge, although the plain ratio would
    // be 0 divided by 0.
    w.data.SetTurnCount(0);
    BattlePlayerPresenter& panel = w.panel();
    // In the first tutorial battle the gauge stays at 0 and neither the ready flag nor the used
    // look is set. Otherwise both are set in this one update.
    panel.UpdateSpecialGauge();
    EXPECT_EQ(panel.flags.HasFlag(BattlePlayerPresenter::Flag::CanUseSpecialEffectPlayed), !earlyTutorial);
    EXPECT_FLOAT_EQ(w.view().m_SpecialSlider->GetValue(), earlyTutorial ? 0.0f : 1.0f);
    EXPECT_EQ(w.view().IsUsedSpecial(), !earlyTutorial) << "the player base says it cannot be used";
  }
}

TEST(BattlePlayerPanelTest, AShownSpecialNamesItselfAndTheUsedLookTakesItsColourAndMaterial) {
  PanelWorld w;
  w.SetOwnActive(true);
  BattlePlayerView& view = w.view();
  w.panel().OnSpecialChanged(w.data.playerBattleData);
  EXPECT_TRUE(view.m_SpecialArea->sceneObject().activeSelf());
  EXPECT_EQ(view.m_SpecialName->text(), "Overdrive");
  EXPECT_EQ(view.m_SpecialImage.spriteName(), "specialskill_deco12");
  EXPECT_EQ(view.m_SpecialGlayImage.spriteName(), "specialskill_deco12");
  // The label is changed by hand as a marker: loading the same special again would write
  // "Overdrive" over it.
  view.m_SpecialName->SetText("changed");
  view.OnSpecialChanged(kPanelSpecial);
  EXPECT_EQ(view.m_SpecialName->text(), "changed") << "the id shown already reloads nothing";

  Korvet::nsCircleOutline& outline = *view.m_SpecialName->sceneObject().GetComponent<Korvet::nsCircleOutline>();
  // Copied before the used look is applied, since that look changes the button's colours.
  const eng::Color disabled = view.m_SpecialButton->colors.disabledColor;
  w.panel().SetSpecialUsed(true);
  EXPECT_FALSE(outline.enabled());
  EXPECT_EQ(view.m_SpecialButton->colors.normalColor, disabled);
  EXPECT_EQ(view.m_SpecialMaterial.image()->material.get(), nullptr);
  w.host.Frame();
  EXPECT_TRUE(view.m_SpecialAnimator->GetBool("Disable")) << "kept by the late pass";
  // Passing false undoes only part of the used look: the outline returns and the animator goes to
  // Idle, but the Used flag and the button colour stay.
  w.panel().SetSpecialUsed(false);
  EXPECT_TRUE(outline.enabled());
  EXPECT_TRUE(view.m_SpecialAnimator->GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(view.flag.HasFlag(BattlePlayerView::Flag::Used)) << "false keeps the mark and the colour";
  EXPECT_EQ(view.m_SpecialButton->colors.normalColor, disabled);
}

TEST(BattlePlayerPanelTest, TheSpeedButtonFlipsTheLocalSettingTheLabelAndTheTimeScale) {
  PanelWorld w;
  auto& config = *w.vm->playerLocalData->m_SystemConfig;
  w.view().OnPressSpeed();
  EXPECT_TRUE(config.combatSpeed);
  EXPECT_EQ(w.view().m_TextSpeed->text(), "x2");
  // The label says x2, but the time scale goes to 1.5. The two are set separately, so both are
  // checked.
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
  w.view().OnPressSpeed();
  EXPECT_FALSE(config.combatSpeed);
  EXPECT_EQ(w.view().m_TextSpeed->text(), "x1");
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST(BattlePlayerPanelTest, OneWaitingForCounterEffectAtATimeAndTheLostManaEffectAtTheGauge) {
  PanelWorld w;
  BattlePlayerPresenter& rival = w.opponentPanel();
  rival.PlayWaitCounterEffect();
  // Held as a reference so that it can be looked at after the second call. It may be empty by then
  // or still point to a killed node, and both count as ended.
  NodeRef<FieldEffectPlayer> first = rival.waitCounterEffect;
  rival.PlayWaitCounterEffect();
  ASSERT_TRUE(rival.waitCounterEffect);
  EXPECT_NE(rival.waitCounterEffect.get(), first.get());
  EXPECT_TRUE(!first || first->IsKilled()) << "the earlier one ends";
  rival.StopWaitCounterEffect();
  EXPECT_FALSE(rival.waitCounterEffect);

  w.panel().PlayManaDownEffect();
  EXPECT_TRUE(w.host.log().Contains("PlayManaDownEffect in presenter"));
  // The counter effects were played on the rival's panel, so the effect found below the own panel
  // is the lost mana one.
  auto* lostMana = PanelChildNode<FieldEffectPlayer>(w.panel());
  ASSERT_NE(lostMana, nullptr);
  EXPECT_EQ(lostMana->refTransform(), &w.view().manaGauge->transform());
  // A zero offset in local space puts the effect right on the gauge it refers to.
  EXPECT_TRUE(lostMana->param.isLocalPosition);
  EXPECT_EQ(lostMana->param.initPosition, (eng::Vector3{0, 0, 0}));
}

}  // namespace
