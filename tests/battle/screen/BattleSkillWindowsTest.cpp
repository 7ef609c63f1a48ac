/*
 * Drives the two battle windows in which a player picks a skill's target: the dialog opened by a
 * command (BattleSelectTargetPresenter) and the window opened on a unit to use its own skill
 * (BattleActiveSkillPresenter). A test builds a SkillWorld, puts units on the field, opens a
 * window, then raises picks through the hub or presses through the view. What went out is read
 * back with SentIds and SentBody: the dialog answers with a SkillTargetRequest, the unit's window
 * with a ReceptionSkill. Units and relics must be in place before the pick that looks them up, and
 * changes that the windows make over time are checked only after the host has run frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleRequests.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldBuffType.h"
#include "battle/screen/DialogChecks.h"
#include "battle/screen/RericTile.h"
#include "battle/screen/SkillWorld.h"
#include "battle/screen/dialogs/BattleActiveSkillPresenter.h"
#include "battle/screen/dialogs/BattleDialogParts.h"
#include "battle/rules/Field.h"
#include "battle/screen/dialogs/BattleSelectTargetPresenter.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/gesture/Gesture.h"

namespace skillwindows_test {
namespace {

using namespace Vantor;
using Tests::FakeFieldObject;
using Tests::SkillWorld;
using Ints = BattleIntArray;

// The target dialog's request for a Bolt around (2, 2) (its range: the tile (2, 4)).
std::string FieldTarget(int32_t skill = Tests::kBolt, int32_t trigger = Tests::kSeerId) {
  // The "u":7 inside "is" comes back as the uid of the dialog's invoker, and the list "u":[31] is
  // kFoeUid written out, so the two must change together.
  return R"({"s":1,"e":true,"x":2,"y":2,"tc":)" + std::to_string(trigger) + R"(,"is":{"u":7,"s":)" +
         std::to_string(skill) + R"(},"p":[20],"u":[31]})";
}

using OpenSkill = NodeRef<BattleActiveSkillPresenter>;
// Returns null when the window does not open, because gtest's ASSERT macros need a void function;
// callers assert on the result. The hud's reference is read only after OpenActiveSkill, and one
// frame runs after opening so that tests start from an updated window.
OpenSkill OpenWindow(SkillWorld& w, IFieldObject& unit) {
  w.hud().OpenActiveSkill(unit);
  OpenSkill window = w.hud().activeSkillPresenter;
  if (!w.UntilOpen(window)) return nullptr;
  w.host.Frame();
  return window;
}

// The Mage's window waiting for its target after the execute press.
OpenSkill AimingWindow(SkillWorld& w, FieldPermanent& mage) {
  // Fits only a skill that needs a target. For one without, such as kRally, the same press would
  // send the request at once. The change to aiming shows after a frame, not in the press itself,
  // hence the frames that follow.
  OpenSkill window = OpenWindow(w, mage);
  if (!window) return nullptr;
  window->view()->OnPressDecide();
  w.host.Frames(2);
  return window;
}

// What a pick on the field is, for both windows: the relic pick marks its slot first, as an active
// skill's choice may.
struct Pick {
  const char* name;
  // Raised twice in each block, so it must be repeatable. It gets the world as an argument and
  // captures nothing, which lets one pick run against both worlds.
  std::function<void(SkillWorld&, FakeFieldObject& relic)> raise;
  // The lists the target dialog should send; nullopt means the list is absent from the body, which
  // is not the same as an empty one.
  Ints ids, uids;
  // The place expected in both requests, whatever was picked: a unit gives its own tile, a relic
  // its own position.
  int32_t x, y;
  // The active skill request's "o" ("the invoker" stands for the invoking unit's uid) and "p".
  int32_t o;
  bool oIsInvoker;
  int32_t p;
};

// A relic slot of either side.
RericTile* AnySlot(SkillWorld& w) {
  // Can still be null when neither side has a slot, so callers check before use.
  RericTile* slot = w.battle.mapManager->GetRericTile(true, 0);
  return slot ? slot : w.battle.mapManager->GetRericTile(false, 0);
}

// Also fixes the card uid expected in the active skill request: 11 + 1000 = 1011.
constexpr int32_t kMageUid = 11;
constexpr int32_t kFoeUid = 31;

std::vector<Pick> Picks() {
  // Each row pairs one pick with both bodies. The avatar travels as a player id (Ids, and "p"),
  // the unit as a uid (Uids, and "o"), while tiles and relics travel by place alone with both
  // lists absent.
  return {
      {"the opponent's avatar", [](SkillWorld& w, FakeFieldObject&) { w.hub.NotifySkillTarget(w.Avatar(true)); },
       Ints{std::vector<int32_t>{Tests::DetailWorld::kOpponentId}}, std::nullopt, 2, 0, 0, false,
       Tests::DetailWorld::kOpponentId},
      {"a unit", [](SkillWorld& w, FakeFieldObject&) { w.hub.NotifySkillTarget(w.battle.battleFieldManager->FindFieldByUID(kFoeUid)); },
       std::nullopt, Ints{std::vector<int32_t>{kFoeUid}}, 1, 3, kFoeUid, false, 0},
      {"a marked tile", [](SkillWorld& w, FakeFieldObject&) { w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(w.Tile(2, 4))); },
       std::nullopt, std::nullopt, 2, 4, 0, true, 0},
      {"a marked relic tile with a relic",
       [](SkillWorld& w, FakeFieldObject& relic) {
         RericTile* slot = AnySlot(w);
         // A failure here leaves only the lambda. The test goes on and fails again at its check of
         // the sent ids.
         ASSERT_NE(slot, nullptr);
         slot->SetFieldObject(&relic);
         // The slot receives its relic only now, after the window has opened and marked its
         // targets, so the mark is set by hand.
         slot->flags.AddFlag(RericTile::Flag::SelectTarget);
         w.hub.NotifyOnSelectRericTile(eng::Ref<RericTile>(slot));
       },
       std::nullopt, std::nullopt, 4, 6, 0, true, 0},
  };
}

TEST(BattleSkillWindowsTest, OnePickAnswersBothWindowsWithTheirOwnBody) {
  for (const Pick& pick : Picks()) {
    SCOPED_TRACE(pick.name);
    {
      SCOPED_TRACE("the target dialog");
      SkillWorld w;
      // The unit pick finds this foe by uid, so it must stand on the field first; its tile (1, 3)
      // is the place that pick expects.
      ASSERT_NE(w.Skilled(kFoeUid, 1, 3, true), nullptr);
      FakeFieldObject relic(FieldType::Relic, true, 20, nullptr, 4, 6);
      // This uid should not turn up in the answer: a relic pick expects no uid list, only the
      // place (4, 6).
      relic.uid = 41;
      auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(SkillWorld::Command(FieldTarget()));
      ASSERT_TRUE(dialog);
      ASSERT_TRUE(w.Tile(2, 4)->IsSelectTarget());
      pick.raise(w, relic);
      // Comparing the whole list also shows that nothing else was sent beside the answer.
      ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::SkillTarget});
      const auto body = w.SentBody<SkillTargetRequest>(0);
      EXPECT_EQ(body.Ids, pick.ids);
      EXPECT_EQ(body.Uids, pick.uids);
      EXPECT_EQ(body.X, pick.x);
      EXPECT_EQ(body.Y, pick.y);
      EXPECT_FALSE(body.Cancel);
      EXPECT_TRUE(dialog->HasUIFlag(UIPresenterFlag::Close));
      // No frame has run since the first pick, so the dialog still exists and must refuse by
      // itself; the check does not pass merely because the dialog is gone.
      pick.raise(w, relic);
      EXPECT_EQ(w.SentIds().size(), 1u) << "an answered dialog takes no second pick";
    }
    {
      SCOPED_TRACE("the active skill window");
      SkillWorld w;
      FieldPermanent* mage = w.Skilled(kMageUid, 2, 2, false);
      ASSERT_NE(mage, nullptr);
      ASSERT_NE(w.Skilled(kFoeUid, 1, 3, true), nullptr);
      FakeFieldObject relic(FieldType::Relic, true, 20, nullptr, 4, 6);
      relic.uid = 41;
      // The window has to be aiming before the pick, since it ignores picks made earlier.
      OpenSkill window = AimingWindow(w, *mage);
      ASSERT_TRUE(window);
      ASSERT_TRUE(w.Tile(2, 4)->IsSelectTarget());
      pick.raise(w, relic);
      ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::CardSkill});
      const auto body = w.SentBody<ReceptionSkill>(0);
      EXPECT_EQ(body.ObjUid, kMageUid);
      EXPECT_EQ(body.SkillId, Tests::kBolt);
      ASSERT_TRUE(body.RequesetCardPlay);
      // The record carries the card's uid, 1011 here, while ObjUid above carries the unit's own
      // uid, 11.
      EXPECT_EQ(body.RequesetCardPlay->UID, kMageUid + 1000);
      // Traced by row: the avatar gives 0, the unit gives 31, and the tile and relic picks, which
      // name no unit, fall back to the invoker's 11.
      EXPECT_EQ(body.RequesetCardPlay->TargetObjUID, pick.oIsInvoker ? kMageUid : pick.o);
      EXPECT_EQ(body.RequesetCardPlay->TargetPlayerID, pick.p);
      EXPECT_EQ(body.RequesetCardPlay->XPos, pick.x);
      EXPECT_EQ(body.RequesetCardPlay->YPos, pick.y);
      pick.raise(w, relic);
      EXPECT_EQ(w.SentIds().size(), 1u);
      // Closing takes time. The node reference turns false once the window is gone, so the host
      // must run before the check.
      w.host.Seconds(0.5);
      EXPECT_FALSE(window) << "the window closed";
    }
  }
}

TEST(BattleSkillWindowsTest, CancelDeclinesAndSkillsWithoutATargetGoOutAtOnce) {
  {
    SCOPED_TRACE("the target dialog's cancel");
    SkillWorld w;
    auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(SkillWorld::Command(FieldTarget()));
    ASSERT_TRUE(dialog);
    // The navigation may refuse a press. A refused cancel must leave the dialog open and usable,
    // which the second press on the same dialog proves.
    w.navigation.allow = false;
    dialog->view()->OnPressCancel();
    EXPECT_TRUE(w.SentIds().empty());
    EXPECT_TRUE(w.host.log().Contains("和导航的指令不同"));
    EXPECT_FALSE(dialog->HasUIFlag(UIPresenterFlag::Close));
    w.navigation.allow = true;
    dialog->view()->OnPressCancel();
    ASSERT_EQ(w.SentIds().size(), 1u);
    const auto body = w.SentBody<SkillTargetRequest>(0);
    EXPECT_TRUE(body.Cancel);
    // A cancel carries no choice at all: both lists are absent and the skill id is 0, although the
    // command named a skill.
    EXPECT_EQ(body.Ids, std::nullopt);
    EXPECT_EQ(body.Uids, std::nullopt);
    EXPECT_EQ(body.SkillId, 0);
    // The navigation is asked about a cancel as UI target -2 and about an execute press as UI
    // target 0, as the loop below checks.
    EXPECT_EQ(w.navigation.asked.back(), NavigationTarget::Build(NavigationTargetType::UI, -2, 0, 0));
  }
  // Neither skill needs a target, so the execute press itself sends the request and marks the
  // window for closing; no frame runs between the press and the checks.
  for (int32_t skill : {Tests::kRally, Tests::kQuake}) {
    SCOPED_TRACE(skill);
    SkillWorld w;
    FieldPermanent* mage = w.Skilled(kMageUid, 2, 2, false, skill, 1);
    ASSERT_NE(mage, nullptr);
    OpenSkill window = OpenWindow(w, *mage);
    ASSERT_TRUE(window);
    window->view()->OnPressDecide();
    ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::CardSkill});
    const auto body = w.SentBody<ReceptionSkill>(0);
    EXPECT_EQ(body.ObjUid, kMageUid);
    EXPECT_EQ(body.SkillId, skill);
    EXPECT_FALSE(body.RequesetCardPlay) << "no target record";
    EXPECT_EQ(w.navigation.asked.back(), NavigationTarget::Build(NavigationTargetType::UI, 0, 0, 0));
    EXPECT_TRUE(window->HasUIFlag(UIPresenterFlag::Close));
  }
}

TEST(BattleSkillWindowsTest, AUnitThenTileChoiceAsksTwiceAndSendsTheFirstUnitWithTheTile) {
  SkillWorld w;
  ASSERT_NE(w.Skilled(kFoeUid, 1, 3, true), nullptr);
  // The command already carries the tiles in "t", but they belong to the second step. The first
  // step asks for a unit and must show none of them.
  const auto command = SkillWorld::Command(
      R"({"s":8,"e":true,"x":2,"y":2,"tc":66,"is":{"u":7,"s":301},"t":[{"x":2,"y":4},{"x":1,"y":1}]})");
  auto first = w.OpenChoice<BattleSelectTargetPresenter>(command);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->skillTarget().tiles.empty()) << "the first step has no tiles";
  // This pick is kept as a select command instead of being sent. The dialog closes all the same,
  // to make way for the next step.
  w.hub.NotifySkillTarget(w.battle.battleFieldManager->FindFieldByUID(kFoeUid));
  EXPECT_TRUE(w.SentIds().empty());
  EXPECT_TRUE(w.host.log().Contains("Add SelectCommand:"));
  EXPECT_TRUE(first->HasUIFlag(UIPresenterFlag::Close));

  // The select manager opens the second step once the first dialog is gone.
  NodeRef<BattleSelectTargetPresenter> second;
  ASSERT_TRUE(w.host.RunUntil([&] {
    // What is playing may still be the first dialog or something of another type, so the cast and
    // the pointer comparison both guard the match. Waiting for SELECT ensures the new dialog
    // already accepts picks.
    second = NodeRef<BattleSelectTargetPresenter>(dynamic_cast<BattleSelectTargetPresenter*>(w.select->playing.get()));
    return second && second.get() != first.get() && second->uiState() == UIPresenterState::SELECT;
  }, 90));
  w.host.Frame();
  ASSERT_EQ(second->skillTarget().tiles.size(), 2u) << "the server's tiles";
  EXPECT_TRUE(w.Tile(2, 4)->IsSelectTarget());
  // (2, 2) is the command's own "x" and "y" but is missing from its "t" list, so it gets no mark
  // and serves below as the tile to be ignored.
  EXPECT_FALSE(w.Tile(2, 2)->IsSelectTarget());
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(w.Tile(2, 2)));
  EXPECT_TRUE(w.SentIds().empty()) << "an unmarked tile is ignored";
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(w.Tile(2, 4)));
  ASSERT_EQ(w.SentIds().size(), 1u);
  const auto body = w.SentBody<SkillTargetRequest>(0);
  // One request joins both steps: the uid from the first dialog and the place from the second.
  EXPECT_EQ(body.Uids, Ints(std::vector<int32_t>{kFoeUid}));
  EXPECT_EQ(body.X, 2);
  EXPECT_EQ(body.Y, 4);
}

// A relic is chosen on its slot: the choice marks the slot holding a relic its rules take, and the slot's
// own tap area answers the dialog with the relic's place.
TEST(BattleSkillWindowsTest, ARelicSlotIsMarkedForARelicChoiceAndATapOnItChoosesTheRelic) {
  SkillWorld w;
  // A relic summoned onto the field, unlike the fake one above, so that the choice can find it by
  // uid 41 and mark its slot itself.
  FieldPermanent* relic = w.Summon(Tests::kIdolId, 41, 4, 6, true);
  ASSERT_NE(relic, nullptr);
  RericTile* slot = w.battle.mapManager->GetRericTile(true, 0);
  // Stays without a relic, as the counterpart that must not be marked.
  RericTile* empty = w.battle.mapManager->GetRericTile(true, 1);
  ASSERT_TRUE(slot && empty);
  // Must come before the choice opens, because the mark depends on the slot holding a relic the
  // skill accepts.
  slot->SetFieldObject(relic);
  w.host.Seconds(1.5);
  // The uid list names the relic, 41, and the player list is empty, so the relic is the only
  // target offered.
  auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(SkillWorld::Command(
      R"({"s":1,"e":true,"x":2,"y":2,"tc":66,"is":{"u":7,"s":)" + std::to_string(Tests::kSmash) + R"(},"p":[],"u":[41]})"));
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(FieldEventSystem::instance() && FieldEventSystem::instance()->Contains(slot)) << "the slot takes part in choices";
  EXPECT_TRUE(slot->IsSelectTarget());
  EXPECT_FALSE(empty->IsSelectTarget()) << "an empty slot offers nothing";
  // The slot's hit area is what a ray from the field camera through it meets first.
  eng::Camera* camera = w.battle.battleFieldManager->field()->GetCamera();
  // Projects the slot's centre onto the screen and casts a ray back through that point, as a real
  // touch there would. All layers are included, so any other collider in front of the slot makes
  // the test fail.
  const eng::Vector3 screen = camera->WorldToScreenPoint(slot->transform().position());
  const auto hits = eng::physics::RaycastAll(camera->ScreenPointToRay(screen), eng::Mathf::Infinity, eng::physics::LayerMask::kEverything);
  ASSERT_FALSE(hits.empty());
  // The hits are not taken to be sorted, so the nearest one is found by distance. The check for an
  // empty list has to come first, as there would be no element to read.
  const auto nearest = std::min_element(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
  ASSERT_TRUE(nearest->collider);
  // The collider may sit on a child of the slot, so the slot is looked up through its parents; the
  // tap gesture must be on the collider's own object.
  EXPECT_EQ(nearest->collider->GetComponentInParent<RericTile>(), slot);
  auto* tap = nearest->collider->GetComponent<kit::gesture::TapGesture>();
  ASSERT_NE(tap, nullptr) << "the slot takes taps";
  tap->RaiseTapped();
  ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::SkillTarget});
  const auto body = w.SentBody<SkillTargetRequest>(0);
  EXPECT_EQ(body.X, 4);
  EXPECT_EQ(body.Y, 6);
  EXPECT_FALSE(body.Cancel);
  // The mark is not expected to vanish with the answer itself; the dialog needs frames to end.
  w.host.Frames(3);
  EXPECT_FALSE(slot->IsSelectTarget()) << "the choice's end clears the mark";
}

// The relic's figure stands over its slot and takes the taps there: during a choice that marks the slot, a tap
// on the figure chooses the relic as the slot would (not its detail); outside a choice it is the detail's tap.
TEST(BattleSkillWindowsTest, ATapOnARelicStandingOnAMarkedSlotChoosesIt) {
  SkillWorld w;
  FieldPermanent* relic = w.Summon(Tests::kIdolId, 41, 4, 6, true);
  ASSERT_NE(relic, nullptr);
  RericTile* slot = w.battle.mapManager->GetRericTile(true, 0);
  ASSERT_NE(slot, nullptr);
  slot->SetFieldObject(relic);
  // A tap on the figure starts from the relic, so the relic also needs its own reference to the
  // slot. The test above taps the slot directly and does without it.
  relic->param().rericTile = slot;
  w.host.Seconds(1.5);
  // With no choice open, the tap must send nothing. The same call further down, during a choice,
  // must send the answer, so only the marked slot makes the difference.
  relic->OnTapped();
  EXPECT_TRUE(w.SentIds().empty()) << "no choice: the tap only asks for the detail";
  auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(SkillWorld::Command(
      R"({"s":1,"e":true,"x":2,"y":2,"tc":66,"is":{"u":7,"s":)" + std::to_string(Tests::kSmash) + R"(},"p":[],"u":[41]})"));
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(slot->IsSelectTarget());
  relic->OnTapped();
  ASSERT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::SkillTarget});
  const auto body = w.SentBody<SkillTargetRequest>(0);
  EXPECT_EQ(body.X, 4);
  EXPECT_EQ(body.Y, 6);
  EXPECT_FALSE(body.Cancel);
}

TEST(BattleSkillWindowsTest, RefusedOrUnmarkedTilesNeitherSendNorClose) {
  SkillWorld w;
  auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(
      SkillWorld::Command(R"({"s":3,"e":false,"x":0,"y":0,"tc":66,"is":{"u":7,"s":301},"t":[{"x":2,"y":4}]})"));
  ASSERT_TRUE(dialog);
  // Unmarked tile, missing tile, relic slot without a relic: silently ignored.
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(w.Tile(2, 2)));
  // A null tile reference must be tolerated like any other tile that cannot be chosen.
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>());
  RericTile* slot = AnySlot(w);
  ASSERT_NE(slot, nullptr);
  // The mark alone is not enough: the slot is flagged but holds no relic, so the pick has no
  // target.
  slot->flags.AddFlag(RericTile::Flag::SelectTarget);
  w.hub.NotifyOnSelectRericTile(eng::Ref<RericTile>(slot));
  // (2, 4) is in the command's list and would be accepted, so from here on only the navigation's
  // refusal can stop the pick.
  w.navigation.allow = false;
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(w.Tile(2, 4)));
  EXPECT_TRUE(w.host.log().Contains("ナビゲーションが違います type=Tile, uid=0 x=2 y=4"));
  EXPECT_EQ(w.navigation.asked.back(), NavigationTarget::Build(NavigationTargetType::Tile, 0, 2, 4));
  EXPECT_TRUE(w.SentIds().empty());
  // Running frames first shows that the dialog stays open for another pick, rather than closing a
  // little later.
  w.host.Frames(3);
  EXPECT_EQ(dialog->uiState(), UIPresenterState::SELECT);
}

TEST(BattleSkillWindowsTest, TheGhostsRangeIsNeverMirroredAUnitsIsForTheOpponent) {
  {
    SkillWorld w;
    // An opponent's card triggered it: the ghost still reads the range from the own side.
    auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(SkillWorld::Command(FieldTarget()));
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->invoker()->IsOpponent());
    EXPECT_EQ(dialog->invoker()->GetFieldType(), FieldType::Minion);
    EXPECT_EQ(dialog->invoker()->GetUID(), 7);
    ASSERT_EQ(dialog->skillTarget().tiles.size(), 1u);
    EXPECT_EQ(dialog->skillTarget().tiles[0].get(), w.Tile(2, 4));
  }
  for (bool opponent : {false, true}) {
    SCOPED_TRACE(opponent);
    SkillWorld w;
    FieldPermanent* mage = w.Skilled(kMageUid, 2, 2, opponent);
    ASSERT_NE(mage, nullptr);
    OpenSkill window = OpenWindow(w, *mage);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->skillTarget().tiles.size(), 1u);
    // The range lies two rows ahead of the unit. An own unit at (2, 2) reaches y = 2 + 2 = 4,
    // while the opponent's is mirrored to y = 2 - 2 = 0.
    EXPECT_EQ(window->skillTarget().tiles[0].get(), w.Tile(2, opponent ? 0 : 4));
  }
}

TEST(BattleSkillWindowsTest, TheTargetDialogShowsTheSkillAndKeepsTheFieldsMarksUpUntilItCloses) {
  SkillWorld w;
  auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(SkillWorld::Command(FieldTarget()));
  ASSERT_TRUE(dialog);
  BattleSelectTargetView* view = dialog->view();
  EXPECT_EQ(view->skillName()->text(), "Bolt");
  EXPECT_EQ(view->skillDescription()->text(), "Bolt text");
  EXPECT_TRUE(view->skillIcon().image()->sceneObject().activeSelf());
  // Both pieces may be missing right after opening, so the test waits until each has an instance
  // before it reads their parents.
  ASSERT_TRUE(w.host.RunUntil([&] { return view->character().instance() && view->skillMap().instance(); }, 30));
  EXPECT_EQ(view->skillMap().instance()->transform().parent(), view->skillMapAnchor());
  eng::SceneObject* stand = view->character().instance();
  EXPECT_EQ(stand->transform().parent(), view->characterAnchor());
  // The argument true includes inactive objects, so a hidden inner image that could later catch
  // taps is checked too.
  std::vector<eng::ui::Image*> images = stand->GetComponentsInChildren<eng::ui::Image>(true);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_TRUE(stand->GetComponent<eng::ui::Image>()->raycastTarget) << "the root's own image is kept";
  for (eng::ui::Image* image : images)
    if (&image->sceneObject() != stand) EXPECT_FALSE(image->raycastTarget) << "an inner image, hidden ones too";

  EXPECT_EQ(w.notices.begun, 1);
  // The marks are begun once and then refreshed each frame: three more frames raise the count by
  // three while the number of begins stays at 1. Closing must end them once.
  const int frames = w.notices.current;
  w.host.Frames(3);
  EXPECT_EQ(w.notices.current, frames + 3);
  EXPECT_EQ(w.notices.begun, 1);
  EXPECT_TRUE(w.notices.cursor);
  dialog->view()->OnPressCancel();
  w.host.Frames(2);
  EXPECT_EQ(w.notices.ended, 1);
}

TEST(BattleSkillWindowsTest, WithoutTheSkillsRecordTheDialogAsksASingleChoiceThatCanBeCancelled) {
  struct Case {
    // The flags say which parts should show: icon for the skill's picture, stand for the figure of
    // the card that triggered the choice.
    const char* name;
    int32_t skill, trigger;
    bool icon, stand;
  };
  // Skill and card are looked up apart, so a gap in one must not hide the other: unknown skill 399
  // still shows the Seer's figure, and unknown card 999 still shows the Bolt's icon.
  for (const Case& c : std::vector<Case>{{"unknown skill", 399, Tests::kSeerId, false, true},
                                         {"a spell's skill without icon", Tests::kQuake, Tests::kFlareId, false, false},
                                         {"unknown card", Tests::kBolt, 999, true, false}}) {
    SCOPED_TRACE(c.name);
    SkillWorld w;
    auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(SkillWorld::Command(FieldTarget(c.skill, c.trigger)));
    ASSERT_TRUE(dialog);
    BattleSelectTargetView* view = dialog->view();
    EXPECT_EQ(view->skillIcon().image()->sceneObject().activeSelf(), c.icon);
    // Gives the figure time to appear, so that finding none means there is none and not that it
    // was read too early.
    w.host.Frames(3);
    EXPECT_EQ(view->character().instance() != nullptr, c.stand);
    if (c.skill == 399) {
      EXPECT_EQ(view->skillName()->text(), "");
      // Without a record the dialog falls back to a single choice with no tiles to offer. It must
      // stay open and cancellable, or the command could not be answered.
      EXPECT_EQ(dialog->skillTarget().selectType, MasterData::SkillSelectType::Single);
      EXPECT_TRUE(dialog->skillTarget().tiles.empty());
      EXPECT_EQ(view->skillMap().instance(), nullptr);
    }
    view->OnPressCancel();
    ASSERT_EQ(w.SentIds().size(), 1u);
    EXPECT_TRUE(w.SentBody<SkillTargetRequest>(0).Cancel);
  }
}

TEST(BattleSkillWindowsTest, OnlyTheOwnReadyUnitWithTheManaMayUseItsSkill) {
  struct Case {
    const char* name;
    bool opponent, noAction;
    // The cost in the unit's own record, which decides whether the skill can be paid. The label
    // shows the cost from the skill's record instead, 2 in every case.
    int32_t cost;
    bool canUse;
    bool play;
  };
  // Each refused row breaks one condition. Costs 5 and 6 sit on either side of the available mana,
  // so 5 shows that spending all of it is allowed.
  for (const Case& c : std::vector<Case>{{"own, mana enough", false, false, 5, true, true},
                                         {"the opponent's", true, false, 2, true, false},
                                         {"under NoAction", false, true, 2, true, false},
                                         {"too little mana", false, false, 6, true, false},
                                         {"the record refuses skills", false, false, 2, false, false}}) {
    SCOPED_TRACE(c.name);
    SkillWorld w;
    FieldPermanent* mage = w.Summon(Tests::kMageId, kMageUid, 2, 2, c.opponent, {}, [&c](FieldObject& record) {
      record.CanUseSkill = c.canUse;
      record.Skills = std::vector<std::optional<FieldObjectSkill>>{FieldObjectSkill{Tests::kBolt, c.cost}};
    });
    ASSERT_NE(mage, nullptr);
    // Added before the window opens, so that the window already finds it when it decides whether
    // the skill may be played.
    if (c.noAction) mage->AddBuff(FieldBuffType::NoAction);
    OpenSkill window = OpenWindow(w, *mage);
    ASSERT_TRUE(window);
    BattleActiveSkillView* view = window->view();
    EXPECT_EQ(window->playSkill(), c.play);
    // A refused skill keeps its button visible but not interactable. The button is hidden only
    // while aiming or when the skill has no record.
    EXPECT_TRUE(view->skillExecButton()->sceneObject().activeSelf());
    EXPECT_EQ(view->skillExecButton()->interactable(), c.play);
    EXPECT_EQ(view->skillMana->text(), "2") << "the skill record's cost";
    w.host.Frame();
    // The "NoUse" look belongs to NoAction alone; the other refusals do not trigger it. The frame
    // above lets the animator reach its state.
    EXPECT_EQ(view->skillAnimator()->GetCurrentStateInfo(0).IsName("NoUse"), c.noAction);
    EXPECT_EQ(w.navigation.uiPositions.count(NavigationTargetUIId::ActiveSkillButton), 1u);
    // Calls the handler directly, past the disabled button, so the window itself has to refuse.
    // When play is allowed, the press starts aiming and the avatar pick then sends one request.
    view->OnPressDecide();
    w.host.Frames(2);
    w.hub.NotifySkillTarget(w.Avatar(true));
    EXPECT_EQ(w.SentIds().size(), c.play ? 1u : 0u);
  }
}

TEST(BattleSkillWindowsTest, ASingleSkillAimsInASecondStepAndCancelGoesBack) {
  SkillWorld w;
  FieldPermanent* mage = w.Skilled(kMageUid, 2, 2, false);
  ASSERT_NE(mage, nullptr);
  OpenSkill window = OpenWindow(w, *mage);
  ASSERT_TRUE(window);
  BattleActiveSkillView* view = window->view();
  using S = BattleActiveSkillPresenter::ActiveSkillSelectState;
  EXPECT_FALSE(w.notices.cursor);
  // Picks before aiming are the field's, not the window's.
  w.hub.NotifySkillTarget(w.Avatar(true));
  EXPECT_TRUE(w.SentIds().empty());

  // The press swaps the buttons at once, but the state machine moves to WaitTargetCursor only with
  // the next frame, so the two are checked on either side of it.
  view->OnPressDecide();
  EXPECT_TRUE(w.SentIds().empty());
  EXPECT_FALSE(view->skillExecButton()->sceneObject().activeSelf());
  EXPECT_TRUE(view->skillCancel()->activeSelf());
  w.host.Frame();
  EXPECT_TRUE(window->selectState()->IsState(static_cast<int32_t>(S::WaitTargetCursor)));
  EXPECT_TRUE(w.notices.cursor);

  // Unlike the target dialog's cancel, this one sends nothing and returns to the execute button.
  // The pick afterwards checks that aiming has really ended.
  view->OnPressCancel();
  w.host.Frame();
  EXPECT_TRUE(window->selectState()->IsState(static_cast<int32_t>(S::WaitInvokeButton)));
  EXPECT_FALSE(w.notices.cursor);
  EXPECT_TRUE(view->skillExecButton()->sceneObject().activeSelf());
  w.hub.NotifySkillTarget(w.Avatar(true));
  EXPECT_TRUE(w.SentIds().empty());
}

TEST(BattleSkillWindowsTest, NoExecuteDuringAnActionOrAfterTheUnitLeft) {
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "the unit left" : "an action plays");
    SkillWorld w;
    // A skill without a target would go out on the press itself, so an empty list proves that the
    // press was refused and not merely waiting for a pick.
    FieldPermanent* mage = w.Skilled(kMageUid, 2, 2, false, Tests::kRally, 1);
    ASSERT_NE(mage, nullptr);
    OpenSkill window = OpenWindow(w, *mage);
    ASSERT_TRUE(window);
    if (leave)
      mage->KillInGame();
    else
      w.flow().playingAction = true;
    w.host.Frame();
    // Once the unit has left, the window may already be gone. Either outcome is accepted as long
    // as nothing is sent.
    if (BattleActiveSkillView* view = window ? window->view() : nullptr) view->OnPressDecide();
    EXPECT_TRUE(w.SentIds().empty());
  }
}

TEST(BattleSkillWindowsTest, WithTheTargetDialogAlsoOpenOnePickSendsOneRequest) {
  SkillWorld w;
  FieldPermanent* mage = w.Skilled(kMageUid, 2, 2, false);
  ASSERT_NE(mage, nullptr);
  OpenSkill window = OpenWindow(w, *mage);
  ASSERT_TRUE(window);
  // The unit's window is open but not aiming, so the pick belongs to the dialog alone and no
  // CardSkill request may go out beside it.
  auto dialog = w.OpenChoice<BattleSelectTargetPresenter>(SkillWorld::Command(FieldTarget()));
  ASSERT_TRUE(dialog);
  w.hub.NotifySkillTarget(w.Avatar(true));
  EXPECT_EQ(w.SentIds(), std::vector<MessageHandlerID>{MessageHandlerID::SkillTarget});
}

TEST(BattleSkillWindowsTest, AUnitWithoutItsSkillsRecordShowsTheEmptyWindowAndSendsNothing) {
  SkillWorld w;
  FieldPermanent* mage = w.Skilled(kMageUid, 2, 2, false, 399, 0);
  ASSERT_NE(mage, nullptr);
  OpenSkill window = OpenWindow(w, *mage);
  ASSERT_TRUE(window);
  BattleActiveSkillView* view = window->view();
  EXPECT_FALSE(window->playSkill());
  // Without a record there is nothing to execute, so the button is hidden rather than disabled,
  // and cancel is the only way out.
  EXPECT_FALSE(view->skillExecButton()->sceneObject().activeSelf());
  EXPECT_TRUE(view->skillCancel()->activeSelf());
  EXPECT_EQ(view->skillName.get()->text(), "");
  // Both ways of sending are tried, the press and a pick, since the press must not have started
  // aiming either.
  view->OnPressDecide();
  w.hub.NotifySkillTarget(w.Avatar(true));
  w.host.Frames(2);
  EXPECT_TRUE(w.SentIds().empty());
}

// The window shares the screen with the unit's card detail: its panel and buttons stay inside the canvas,
// clear of the detail's face and boxes, each caption telling what the button does, the texts light on dark.
TEST(BattleSkillWindowsTest, TheWindowAndTheUnitsDetailReadSideBySideInsideTheCanvas) {
  namespace checks = Tests::dialog_checks;
  SkillWorld w;
  // The phrases are set before either window opens, so that captions can resolve to the words
  // expected below.
  checks::UsePhrases({{"Battle_ActiveSkillUse", "Use skill"}, {"Common_Cancel", "Cancel"}});
  FieldPermanent* mage = w.Skilled(kMageUid, 2, 2, false);
  ASSERT_NE(mage, nullptr);
  w.hud().OpenCardDetail(
      BattleCardDetailViewModel::Build(BattleCardDetailModel::Build(BattleCardDetailType::FieldYour, *mage), false),
      false);
  OpenSkill window = OpenWindow(w, *mage);
  ASSERT_TRUE(window);
  w.host.Seconds(0.5);
  BattleActiveSkillView& view = *window->view();
  const eng::SceneObject& root = view.sceneObject();
  const eng::Rect canvas = checks::RectOf(root);
  // Pins the canvas width first, since the positions compared below depend on it.
  ASSERT_FLOAT_EQ(canvas.width, 720);
  // The checks return the names of offending parts, or a problem text, so comparing with an empty
  // value makes a failure say what is wrong.
  EXPECT_EQ(checks::OutsideCanvas(root, canvas), std::vector<std::string>{});
  EXPECT_EQ(checks::UnresolvedCaptions(root), std::vector<std::string>{});
  const auto* use = view.skillExecButton()->sceneObject().GetComponent<CommonButtonViewItem>();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(checks::ButtonProblems(*use, "Use skill"), "");
  for (const eng::ui::Text* text : {view.skillName.get(), view.skillDescription.get(), view.skillMana.get()})
    EXPECT_EQ(legibility::Problems(*text, dialog_parts::kPanel), "");

  ASSERT_TRUE(w.hud().cardDetailPresenter && w.hud().cardDetailPresenter->view());
  BattleCardDetailView& detail = *w.hud().cardDetailPresenter->view();
  std::vector<const eng::SceneObject*> shown;
  // Collects what the detail actually placed under its two anchors. The list must not be empty, or
  // the overlap loop below would pass without comparing anything.
  for (eng::Transform* anchor : {detail.yourAnchor(), detail.skillAnchor()})
    for (int i = 0; i < anchor->childCount(); ++i) shown.push_back(&anchor->GetChild(i).sceneObject());
  ASSERT_FALSE(shown.empty()) << "the face";
  const eng::Transform* panel = root.transform().Find("SkillPanel");
  ASSERT_NE(panel, nullptr);
  for (const eng::SceneObject* part : shown) {
    EXPECT_FALSE(legibility::Overlap(checks::RectOf(*part), checks::RectOf(panel->sceneObject()))) << part->name();
    EXPECT_FALSE(legibility::Overlap(checks::RectOf(*part), checks::RectOf(use->sceneObject()))) << part->name();
  }
  // Aiming puts the cancel button in the execute button's place.
  view.OnPressDecide();
  // The cancel button is measured only now, because it is shown in the execute button's stead once
  // aiming has begun.
  w.host.Frames(2);
  const auto* cancel = view.skillCancel()->GetComponent<CommonButtonViewItem>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(checks::ButtonProblems(*cancel, "Cancel"), "");
  EXPECT_TRUE(legibility::Inside(checks::RectOf(cancel->sceneObject()), canvas));
}

}  // namespace
}  // namespace skillwindows_test
