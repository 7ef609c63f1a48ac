/*
 * Tests the supply gacha's slot machine on three levels: the angle arithmetic of a bare
 * SlotReelActor, a SlotReelObject settling in a running host, and the SlotController's way through
 * its states. SlotWorld::Start builds a machine over the pool and returns once the controller is
 * in PressLeft, so the tests press or skip from there. On a reel, m_Stop and m_StopIndex only say
 * that a stop was ordered and for which panel. The reel turns on to its goal angle, so a settled
 * position may be read only after UntilStopped and one more frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SupplyWorld.h"
#include "core/korvet/ext/nsUtility.h"
#include "features/shop/supply/SlotMachine.h"

namespace {

using namespace supply_test;
using Vantor::SlotController;
using Vantor::SlotReelActor;
using Vantor::SlotReelActorExtension;
using Vantor::SlotReelObject;
using State = SlotController::State;
using Flag = SlotController::Flag;

// The stand-in machine of a gacha tab: 6 faction panels, 6 kind panels, 8 item panels.
struct SlotWorld : SupplyWorld {
  // Each entry has a faction of its own, so the faction on the left reel already tells them apart,
  // while the two icons share a kind and only the right reel separates them.
  SlotWorld() {
    pool = {Entry(201, 2, 1, kIcon, 1), Entry(202, 2, 2, kSleeve, 2), Entry(203, 2, 3, kIcon, 3)};
  }
  // The reel is laid in the order of the ids asked for, not in pool order, and an id the pool
  // lacks is left out without a word. Entries must be in the pool before the call.
  SlotController& Start(int32_t drawn, std::vector<int32_t> reel = {201, 202, 203}) {
    Apply();
    Vantor::SlotModel model;
    model.type = MasterData::SupplyShopType::Gacha;
    for (int32_t id : reel)
      for (const auto& entry : pool)
        if (entry->id == id) model.slotItems.push_back(entry);
    for (const auto& entry : model.slotItems)
      if (entry->id == drawn) model.reward = entry;
    // A draw that is not on the reel is still taken from the pool, so a test can hand over an
    // empty reel together with a valid reward, as Start(209, {}) does.
    if (!model.reward)
      for (const auto& entry : pool)
        if (entry->id == drawn) model.reward = entry;
    auto made = Vantor::MakeNode<SlotController>(*manager, manager->refTransform());
    // Machine and InState reach the controller through this reference, so neither may be used
    // before Start.
    slot = made;
    made->Setup(model);
    // An EXPECT, because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    EXPECT_TRUE(host.RunUntil([&] { return made->state().IsState(static_cast<int>(State::PressLeft)); }));
    return *made;
  }
  Vantor::SlotObject& Machine() const { return *slot->slotObject(); }
  bool InState(State s) const { return slot->state().IsState(static_cast<int>(s)); }
  // The panel shown at the reel's centre once it has stopped.
  static int CentredPanel(const SlotReelObject& reel) {
    const auto panels = reel.Panels();
    // The first panel within half a unit of the centre line wins. The -1 for none equals no panel
    // index, so a comparison with a chosen m_StopIndex fails instead of matching by chance.
    for (size_t i = 0; i < panels.size(); ++i)
      if (std::fabs(panels[i]->localPosition().y) < 0.5f) return static_cast<int>(i);
    return -1;
  }
  // Waits on the actor and not on m_Stop, which is set while the reel is still turning. False
  // means that the reel had not settled within the bound.
  bool UntilStopped(SlotReelObject& reel) {
    return host.RunUntil([&] { return SlotReelActorExtension::IsStoped(reel.actor); }, 3000);
  }

  Vantor::NodeRef<SlotController> slot;
};

// The goal counts as passed when it lies strictly between the angles before and after the step,
// both seen within the current turn. From 80 a step of 20 reaches 100, so 90 is passed and the
// reel is set back onto it. Index 0 has to use 360, since an angle of 0 could not lie strictly
// after the start of a turn.
TEST(SlotReelActorExtension, TheTargetIsPassedOnlyStrictlyWithinTheTurnTheReelIsIn) {
  struct Case {
    const char* what;
    float previous;
    float target;
    float step;
    bool passed;
    float after;  // the driven angle after the step, with stop requested
  };
  // 3680 is ten turns plus 80, so the goal of 90 is met at 3600 + 90 = 3690. 7190 is nineteen
  // turns plus 350, and the stop leaves the angle on 7200 itself, not wrapped to 0.
  const std::vector<Case> cases = {
      {"inside the turn", 80, 90, 20, true, 90},
      {"past it already: not this turn", 100, 90, 20, false, 120},
      {"index 0 aims at the next turn's start", 350, 360, 20, true, 360},
      {"in a later turn", 3680, 90, 20, true, 3690},
      {"starting on the goal does not pass it", 90, 90, 20, false, 110},
      {"the wrap past twenty turns", 7190, 360, 20, true, 7200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlotReelActor actor;
    actor.radius = 1;
    actor.maxSpeed = 100;
    actor.inAngle = actor.outAngle = c.previous;
    // The rim speed that gives this step in one second.
    actor.speed = c.step / Korvet::nsUtility::CalcAngularDisplacement(1, 1, 1);
    EXPECT_EQ(SlotReelActorExtension::Update(actor, 1, c.target, true), c.passed);
    EXPECT_NEAR(actor.inAngle, c.after, 0.01f);
    // Compared exactly with 0, because passing the goal cuts the speed at once instead of braking
    // towards it.
    EXPECT_EQ(actor.speed == 0, c.passed);
  }
}

// The upper bound is strict too: a step that ends on 90 has not passed it. The next step then
// starts on the goal, which does not count either, so the reel has to come round once more.
TEST(SlotReelActorExtension, AStepEndingExactlyOnTheGoalRunsAnotherTurn) {
  SlotReelActor actor;
  actor.radius = 1;
  actor.maxSpeed = 100;
  actor.speed = 1;
  const float step = Korvet::nsUtility::CalcAngularDisplacement(1, 1, 1.0f / 60);
  // The rounded difference need not add up to exactly 90 again, so the start is moved by single
  // representable floats until the sum does. The ASSERT below guards this premise.
  float previous = 90.0f - step;
  while (previous + step < 90.0f) previous = std::nextafter(previous, 100.0f);
  while (previous + step > 90.0f) previous = std::nextafter(previous, 0.0f);
  ASSERT_EQ(previous + step, 90.0f);
  actor.inAngle = actor.outAngle = previous;
  EXPECT_FALSE(SlotReelActorExtension::Update(actor, 1.0f / 60, 90, true));
  EXPECT_EQ(actor.inAngle, 90.0f);
  EXPECT_EQ(actor.speed, 1);  // still running: the stop comes a turn later
}

TEST(SlotReelActorExtension, TheShownAngleTrailsByAtMostTenDegreesAndClosesFortyPercent) {
  struct Case {
    const char* what;
    float in, out;
    float expected;
  };
  // The cut comes before the closing: 50 is first pulled to 90, ten behind 100, and 40 % of that
  // gap then gives 94. Distances are taken around the 7200 degrees of twenty turns, so 7195 to 5
  // is a gap of +10 and gives 7199, while 5 to 7195 is -10 and gives 1.
  const std::vector<Case> cases = {
      {"a wide gap is cut to ten", 100, 50, 94},
      {"a small gap closes by 40 %", 100, 95, 97},
      {"across the twenty-turn wrap", 5, 7195, 7199},
      {"the other way across it", 7195, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlotReelActor actor;
    actor.radius = 1;
    actor.inAngle = c.in;
    actor.outAngle = c.out;
    SlotReelActorExtension::Update(actor, 1.0f / 60, 90, false);
    EXPECT_NEAR(actor.outAngle, c.expected, 0.01f);
  }
  SlotReelActor idle;
  idle.inAngle = 10;
  EXPECT_FALSE(SlotReelActorExtension::Update(idle, 0, 5, true));  // no time: nothing moves
  EXPECT_EQ(idle.outAngle, 0);
  // 1.4 and 1.6 lie on either side of the largest gap that still counts as stopped. The speed is 0
  // in both, and the moving actor below covers the other condition.
  for (auto [gap, stopped] : {std::pair{1.4f, true}, std::pair{1.6f, false}}) {
    SlotReelActor still;
    still.inAngle = 100;
    still.outAngle = 100 - gap;
    EXPECT_EQ(SlotReelActorExtension::IsStoped(still), stopped) << gap;
  }
  SlotReelActor moving;
  moving.speed = 0.1f;
  EXPECT_FALSE(SlotReelActorExtension::IsStoped(moving));
}

TEST(SlotController, TheReelsAreLaidFromTheTablesAndOnlyTheLeftButtonStartsEnabled) {
  SlotWorld w;
  SlotController& slot = w.Start(202);
  auto& machine = w.Machine();
  std::vector<int32_t> orgs, kinds, items;
  for (auto* p : machine.m_LeftReel->PanelsOf<Vantor::SlotReelPanelOrg>()) orgs.push_back(p->org);
  for (auto* p : machine.m_CenterReel->PanelsOf<Vantor::SlotReelPanelItemType>()) kinds.push_back(p->rewardType);
  for (auto* p : machine.m_RightReel->PanelsOf<Vantor::SlotReelPanelItem>()) items.push_back(p->reward->id);
  // A reel repeats its list from the start until its fixed number of panels is full. Eight item
  // panels over three entries therefore break off in the middle of the third round, after 202.
  EXPECT_EQ(orgs, (std::vector<int32_t>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(kinds, (std::vector<int32_t>{7, 4, 3, 7, 4, 3}));
  EXPECT_EQ(items, (std::vector<int32_t>{201, 202, 203, 201, 202, 203, 201, 202}));
  auto* first = machine.m_LeftReel->PanelsOf<Vantor::SlotReelPanelOrg>()[1];
  EXPECT_TRUE(first->m_Rezazuvav->activeSelf());
  EXPECT_FALSE(first->m_Zuzada->activeSelf());
  EXPECT_TRUE(machine.m_LeftButton->interactable());
  EXPECT_FALSE(machine.m_CenterButton->interactable());
  EXPECT_FALSE(machine.m_RightButton->interactable());
  EXPECT_EQ(w.ui->Count(Vantor::UIType::SlotSkip), 1);
  // The machine hangs under vm, not under the manager's transform that the controller was made
  // with.
  EXPECT_EQ(&machine.sceneObject().transform().parent()->sceneObject(), &w.vm->sceneObject());
  // The centre before the left is refused with a toast and changes nothing.
  machine.OnPressCenter();
  ASSERT_NE(w.Toast(), nullptr);
  EXPECT_EQ(w.Toast()->data->titleText, "まだです");
  EXPECT_EQ(w.Toast()->data->subText, "左から止めてください");
  EXPECT_FALSE(slot.flag().HasFlag(Flag::OnPressCenter));
  // Calling the handler directly goes round the disabled button, so it is the handler's own
  // refusal that is tested here.
  machine.OnPressRight();
  EXPECT_EQ(w.ui->Count(Vantor::UIType::Toast), 2);
  EXPECT_FALSE(slot.flag().HasFlag(Flag::OnPressRight));
}

// Entry 202 fits several panels of each reel, for example indices 1, 4 and 7 on the right one. The
// test therefore compares what the chosen panel shows and never a fixed index.
TEST(SlotController, SkipStopsLeftCentreAndRightOnMatchingPanelsWithoutThePausesThenWaits) {
  for (int run = 0; run < 4; ++run) {  // the picks are random among the matches
    SCOPED_TRACE(run);
    SlotWorld w;
    SlotController& slot = w.Start(202);
    auto& machine = w.Machine();
    w.host.Frames(10);  // the reels are turning
    slot.OnPressSkip();
    EXPECT_FALSE(machine.m_LeftButton->interactable());
    int frames = 0;
    // The counter is raised inside the condition and is nonzero from the first call on, so the
    // state alone decides when the wait ends.
    ASSERT_TRUE(w.host.RunUntil([&] { return ++frames && w.InState(State::Wait); }, 10));
    EXPECT_LT(frames, 5);  // well within one 0.5 s reveal
    for (SlotReelObject* reel : {machine.m_LeftReel.get(), machine.m_CenterReel.get(), machine.m_RightReel.get()})
      EXPECT_TRUE(reel->m_Stop);
    EXPECT_EQ(machine.m_LeftReel->PanelsOf<Vantor::SlotReelPanelOrg>()[machine.m_LeftReel->m_StopIndex]->org, 2);
    EXPECT_EQ(machine.m_CenterReel->PanelsOf<Vantor::SlotReelPanelItemType>()[machine.m_CenterReel->m_StopIndex]->rewardType,
              kSleeve);
    EXPECT_EQ(machine.m_RightReel->PanelsOf<Vantor::SlotReelPanelItem>()[machine.m_RightReel->m_StopIndex]->reward->id, 202);
    // Face up by now, the presses after a skip ignored.
    EXPECT_TRUE(machine.m_RightReel->PanelsOf<Vantor::SlotReelPanelItem>()[0]->m_Item->sceneObject().activeSelf());
    machine.OnPressLeft();
    EXPECT_FALSE(slot.flag().HasFlag(Flag::OnPressLeft));
    // Wait lasts about a second and a half: not complete after 1.4 s, complete after 1.6 s.
    w.host.Seconds(1.4);
    EXPECT_FALSE(slot.IsComplete());
    w.host.Seconds(0.2);
    EXPECT_TRUE(slot.IsComplete());
    // Each reel settles with the chosen panel at its centre.
    for (SlotReelObject* reel : {machine.m_LeftReel.get(), machine.m_CenterReel.get(), machine.m_RightReel.get()}) {
      ASSERT_TRUE(w.UntilStopped(*reel));
      w.host.Frames(1);
      EXPECT_EQ(SlotWorld::CentredPanel(*reel), reel->m_StopIndex);
    }
  }
}

// A centre press during the left reveal is kept and already enables the right button, but the
// centre reel turns on until the state reaches PressCenter, where it stops without a further
// press.
TEST(SlotController, TheRevealsWaitHalfASecondAndAnEarlyCentrePressStopsAtOnceInPressCenter) {
  SlotWorld w;
  SlotController& slot = w.Start(203);
  auto& machine = w.Machine();
  machine.OnPressLeft();
  EXPECT_TRUE(machine.m_CenterButton->interactable());
  machine.OnPressCenter();  // pressed before the left reveal is over
  EXPECT_TRUE(machine.m_RightButton->interactable());
  w.host.Frames(1);
  EXPECT_TRUE(machine.m_LeftReel->m_Stop);
  EXPECT_FALSE(machine.m_CenterReel->m_Stop);
  // The card backs of the drawn faction come with the end of the left reveal.
  w.host.Seconds(0.45);
  EXPECT_TRUE(w.InState(State::PressLeft));
  ASSERT_TRUE(w.host.RunUntil([&] { return w.InState(State::PressCenter); }, 10));
  EXPECT_TRUE(machine.m_CenterReel->m_Stop);
  // Panel 0 holds entry 201 of faction 1, yet its back is that of the faction of the drawn entry
  // 203.
  const auto& back = machine.m_RightReel->PanelsOf<Vantor::SlotReelPanelItem>()[0]->m_SleeveImage;
  ASSERT_TRUE(back.resource());
  EXPECT_EQ(back.resource()->name(), "interface/textures/sleeve_texture_6005");
  EXPECT_FALSE(machine.m_RightReel->m_Stop);
  w.host.Seconds(0.6);
  ASSERT_TRUE(w.InState(State::PressRight));
  // The state moves on to PressRight by itself after the centre reveal, but the right reel still
  // waits for its own press.
  EXPECT_FALSE(machine.m_RightReel->m_Stop);
  machine.OnPressRight();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.InState(State::Wait); }, 3));
  EXPECT_EQ(machine.m_RightReel->PanelsOf<Vantor::SlotReelPanelItem>()[machine.m_RightReel->m_StopIndex]->reward->id, 203);
  EXPECT_FALSE(slot.IsComplete());
}

// With no matching panel the left and centre reels fall back to index 0, so the run still reaches
// Wait. The empty reel is replaced by the drawn entry, which then fills all the right panels.
TEST(SlotController, AnEntryNoReelMatchesStopsOnTheFirstPanelsAndAnEmptyReelLaysTheDrawAlone) {
  SlotWorld w;
  w.pool.push_back(Entry(209, 2, 9, 1, kGold));  // faction 9, an item: no faction or kind panel
  SlotController& slot = w.Start(209, {});
  auto& machine = w.Machine();
  ASSERT_EQ(slot.reelItems().size(), 1u);
  for (auto* panel : machine.m_RightReel->PanelsOf<Vantor::SlotReelPanelItem>()) EXPECT_EQ(panel->reward->id, 209);
  slot.OnPressSkip();
  ASSERT_TRUE(w.host.RunUntil([&] { return w.InState(State::Wait); }, 10));
  EXPECT_EQ(machine.m_LeftReel->m_StopIndex, 0);
  EXPECT_EQ(machine.m_CenterReel->m_StopIndex, 0);
  EXPECT_TRUE(machine.m_RightReel->m_Stop);
}

TEST(SlotReelObject, StopIndexZeroSettlesAFullTurnOnAndThePanelsWrapAroundTheBand) {
  SlotWorld w;
  w.Start(201);
  SlotReelObject& reel = *w.Machine().m_LeftReel;
  const float length = 2 * eng::Mathf::PI * reel.m_Radius;
  // The angle is unrolled onto a band as long as the circumference, with 0 at its centre. A
  // quarter turn lies a quarter of the length below, and 270 and -90 are the same place a quarter
  // above.
  EXPECT_NEAR(SlotReelObject::CalcPosY(90, reel.m_Radius), -length / 4, 0.001f);
  EXPECT_NEAR(SlotReelObject::CalcPosY(270, reel.m_Radius), length / 4, 0.001f);
  EXPECT_NEAR(SlotReelObject::CalcPosY(-90, reel.m_Radius), length / 4, 0.001f);
  reel.Stop(0);
  ASSERT_TRUE(w.UntilStopped(reel));
  // The remainder is near 0 only because the angle is set onto the goal; just short of it, it
  // would read almost 360. The next check rules out a reel that never left its starting turn.
  EXPECT_NEAR(std::fmod(reel.actor.inAngle, 360.0f), 0, 0.01f);
  EXPECT_GE(reel.actor.inAngle, 360.0f);
  w.host.Frames(1);
  EXPECT_EQ(SlotWorld::CentredPanel(reel), 0);
  EXPECT_EQ(reel.m_Accelerator, 0);
}

}  // namespace
