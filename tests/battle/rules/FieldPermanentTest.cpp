/*
 * Checks units with their loaded figures: entrance, fades, voice, death, movement, card face,
 * attack drags and relics. FieldPermanentTest swaps the controller's rule keeper for one that
 * records attacks and answers as told, and the drag and relic fixtures build on it. The figure
 * arrives some time after the summon, so a test waits with LoadView or Appear before touching
 * view(). Drags are made by firing the gesture's events by hand around a real pointer press, since
 * the unit finds the tile from the finger's position while frames run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/rules/AttackCursor.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/BattleFieldStatus.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/rules/FieldObjectColorChanger.h"
#include "battle/rules/FieldPermanentFacade.h"
#include "battle/rules/FieldPermanentVoice.h"
#include "battle/rules/FieldReric.h"
#include "battle/rules/TargetCursor.h"
#include "battle/rules/UnitWorld.h"
#include "battle/screen/RericTile.h"
#include "battle/screen/dialogs/BattleCardDetailModel.h"
#include "cards/ICardExtension.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/gesture/Gesture.h"
#include "platform/testing/LogCapture.h"

namespace Vantor::Tests {
namespace {

using eng::Vector2;
using eng::Vector3;

// The rule keeper's answers as a test sets them; the attacks it was asked for.
class RecordingFieldManager : public BattleFieldManager {
 public:
  using BattleFieldManager::BattleFieldManager;

  // Gives the preset answer without looking at the units. notified stays true once any question
  // came with withNotification, so a test can check it after several drags.
  bool CanNormalAttack(const IFieldObject& /*unit*/, const IFieldObject& /*target*/, bool withNotification) override {
    notified = notified || withNotification;
    return allowAttack;
  }
  void OnMinionPlayExec(IFieldObject& src, IFieldObject& target, Vector3 dropPosition) override {
    attacks.push_back({&src, &target, dropPosition});
  }

  // Holds plain pointers to the units, so it may be read only while they exist.
  struct Attack {
    IFieldObject* src;
    IFieldObject* target;
    Vector3 drop;
  };
  // Refuses by default: a test that expects an attack must allow it first.
  bool allowAttack = false;
  bool notified = false;
  std::vector<Attack> attacks;
};

class FieldPermanentTest : public UnitWorldTest {
 protected:
  void SetUp() override {
    // The base comes first because the world, its anchor and the controller used below are set up
    // there.
    UnitWorldTest::SetUp();
    rules = MakeNode<RecordingFieldManager>(*world.root, &world.anchor->transform());
    controller.battleFieldManager = rules.get();
  }

  // Runs the host until the figure is there or the limit of 30 is reached. Callers assert the
  // result, since view() is null until then.
  bool LoadView(FieldPermanent* unit) {
    return world.w.host.RunUntil([&] { return unit->view() != nullptr; }, 30);
  }
  Vector2 Screen(Vector3 at) const { return Vector2(world.field->GetCamera()->WorldToScreenPoint(at)); }
  Vector3 TileAt(int32_t x, int32_t y) const { return world.field->GetTile(x, y)->transform().position(); }
  // The figure's drag gesture (the field's touches reach gestures through the tests only: its ray caster
  // stays out of the registered ones).
  static kit::gesture::TransformGesture& Drag(FieldPermanent& unit) {
    return *unit.view()->GetComponentInChildren<kit::gesture::TransformGesture>();
  }
  // Fires only the start event; no pointer goes down until PointAt.
  void BeginDrag(FieldPermanent& unit) {
    kit::gesture::TransformGesture& g = Drag(unit);
    g.transformStarted.Invoke(g, {});
  }
  // The finger on a point of the board for a few frames.
  void PointAt(Vector3 to) {
    world.w.host.PointerDown(Screen(to));
    // Frames have to run while the finger is down, or the unit would never look for the tile under
    // it.
    world.w.host.Frames(2);
    // Remembered so that EndDrag lifts the finger where it was pressed.
    pressedAt = Screen(to);
  }
  // The gesture completes before the finger is lifted, so the drop still has the tile found under
  // it. Needs a PointAt before it for a valid release point.
  void EndDrag(FieldPermanent& unit) {
    kit::gesture::TransformGesture& g = Drag(unit);
    g.transformCompleted.Invoke(g, {});
    world.w.host.PointerUp(pressedAt);
  }
  void DragTo(FieldPermanent& unit, Vector3 to) {
    BeginDrag(unit);
    PointAt(to);
    EndDrag(unit);
  }
  static bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 0.01f; }
  // State fades work on color1. The dimming for target choices uses color2 and doesn't show up
  // here.
  static float Alpha(FieldPermanent& unit) { return unit.view()->actorColor()->color1.a; }

  NodeRef<RecordingFieldManager> rules;
  Vector2 pressedAt;
};

// Growth takes 0.3 s but the Appear state about a second, so for most of the entrance the unit is
// full size yet not ready.
TEST_F(FieldPermanentTest, AHandUnitGrowsFrom095To1In03SecondsAndIsIdleJustAfterASecond) {
  FieldPermanent* unit = Summon(1, 2, 4);
  ASSERT_TRUE(LoadView(unit));
  FieldPermanentFacade& view = *unit->view();
  EXPECT_EQ(view.transform().position(), TileAt(2, 4));
  EXPECT_EQ(view.actor().position, TileAt(2, 4));
  EXPECT_EQ(view.actor().dir, ActorDirection::Right);
  EXPECT_EQ(view.actor().scale, FieldPermanent::initScale);
  ASSERT_NE(unit->status(), nullptr);
  EXPECT_EQ(unit->status()->refTransform(), view.canvasTransform());
  ASSERT_NE(unit->targetCursor(), nullptr);
  EXPECT_EQ(unit->targetCursor()->refTransform(), view.canvasTransform());
  world.w.host.Frames(2);  // into Appear
  ASSERT_TRUE(unit->IsState(FieldPermanentState::Appear));
  world.w.host.Seconds(0.15);
  // Half way through, an even growth would give 0.975. The bounds leave room for easing but rule
  // out both ends.
  EXPECT_GT(view.actor().scale.x, 0.955f);
  EXPECT_LT(view.actor().scale.x, 0.995f);
  world.w.host.Seconds(0.2);
  EXPECT_FLOAT_EQ(view.actor().scale.x, 1.0f);
  EXPECT_FLOAT_EQ(view.actor().scale.y, 1.0f);
  // 0.15 + 0.2 + 0.6 = 0.95 s is still Appear; the next 0.1 s crosses the one-second mark.
  world.w.host.Seconds(0.6);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Appear));
  world.w.host.Seconds(0.1);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));
  EXPECT_TRUE(unit->permanentFlags().HasFlag(PermanentFlag::SetupDone));
}

// An ambush unit skips the growth and is revealed by colour instead: fully transparent black at
// first, white once Exposure is over.
TEST_F(FieldPermanentTest, AnAmbushUnitStartsFullSizeInvisibleWithoutShadowsAndAnOpponentFacesLeft) {
  FieldPermanent* ambush = Summon(1, 2, 4, SummonFrom::Ambush);
  FieldPermanent* opponent = registry->Create(Request(2, 2, 2, SummonFrom::Hand, 1, 3, 2, true));
  ASSERT_TRUE(LoadView(ambush));
  ASSERT_TRUE(LoadView(opponent));
  FieldPermanentFacade& view = *ambush->view();
  EXPECT_EQ(view.actor().scale, (Vector3{1, 1, 1}));
  EXPECT_EQ(view.actorColor()->color1, (eng::Color{0, 0, 0, 0}));
  EXPECT_FALSE(view.shadowObj()->activeSelf());
  EXPECT_EQ(opponent->view()->actor().dir, ActorDirection::Left);
  Appear();
  EXPECT_EQ(view.actor().scale, (Vector3{1, 1, 1}));  // no growth
  // Unlike a hand unit, it isn't idle after Appear: Exposure comes in between and is over within
  // 0.15 s.
  ASSERT_TRUE(ambush->IsState(FieldPermanentState::Exposure));
  world.w.host.Seconds(0.15);
  EXPECT_TRUE(ambush->IsState(FieldPermanentState::Idle));
  EXPECT_EQ(view.actorColor()->color1, eng::Color::white);
}

// Alpha fades and darkening both write color1, so a new fade has to replace the running one, and
// leaving Hide has to bring back full white and the shadow.
TEST_F(FieldPermanentTest, FadesKeepTheirGreyAndAChangeOfStateBringsAFadedFigureBack) {
  auto request = Request(1, 2, 4, SummonFrom::Hand);
  request.isApproximate = true;  // the simple shadow
  FieldPermanent* unit = registry->Create(request);
  Appear();
  EXPECT_TRUE(unit->view()->shadowObj()->activeSelf());
  ASSERT_TRUE(unit->IsState(FieldPermanentState::Idle));
  unit->ToAlpha(0, 1, 1).Play();
  world.w.host.Seconds(0.5);
  const eng::Color half = unit->view()->actorColor()->color1;
  EXPECT_GT(half.a, 0.2f);
  EXPECT_LT(half.a, 0.9f);
  // The grey follows the alpha, from 0.1 at alpha 0 to 1 at alpha 1. At alpha 0.5 red is 0.55.
  EXPECT_NEAR(half.r, 0.9f * half.a + 0.1f, 1e-4f);
  unit->ToBlack(1, 0, 0.2f).Play();  // replaces the fade
  world.w.host.Seconds(0.3);
  // The alpha fade would still be running at 0.8 s of its 1 s. Alpha exactly 1 with grey 0.1 shows
  // that it no longer writes the colour.
  EXPECT_EQ(unit->view()->actorColor()->color1, (eng::Color{0.1f, 0.1f, 0.1f, 1}));

  unit->ChangeState(FieldPermanentState::Hide);
  world.w.host.Seconds(0.3);
  EXPECT_FALSE(unit->view()->shadowObj()->activeSelf());
  EXPECT_LT(Alpha(*unit), 0.9f);
  world.w.host.Seconds(0.3);
  ASSERT_TRUE(unit->IsState(FieldPermanentState::Idle));  // Hide completes; the change of state fades back
  world.w.host.Seconds(0.35);
  EXPECT_FLOAT_EQ(Alpha(*unit), 1.0f);
  EXPECT_EQ(unit->view()->actorColor()->color1, eng::Color::white);
  EXPECT_TRUE(unit->view()->shadowObj()->activeSelf());
}

// The figure has vanished after 1 s, but the Dead state waits in step 1 for the 2 s cue. It ends
// by 1.0 + 1.2 = 2.2 s, so the voice isn't cut off with its unit.
TEST_F(FieldPermanentTest, ADestroyVoiceHoldsDeadStepOneUntilItEnds) {
  // The bank must be on disk before Create, and its number has to match the voice_id set below.
  world.w.Write(world.w.localDir() / "Voice7.acb", sound_test::Cues({"Summon", "Retreat"}, 2.0));
  auto request = Request(1, 2, 4, SummonFrom::Field);
  request.fieldRequest->card->voice_id = 7;
  FieldPermanent* unit = registry->Create(request);
  Appear();
  ASSERT_TRUE(unit->IsState(FieldPermanentState::Idle));
  // A reference to the voice node that can still be asked whether it was killed after the unit is
  // gone.
  NodeRef<FieldPermanentVoice> voice(unit->voice());
  ASSERT_TRUE(voice);
  unit->PlayVoice(ActorVoiceType::Retreat);
  world.w.host.Frame();
  ASSERT_TRUE(voice->IsPlaying());
  unit->KillInGame();
  world.w.host.Seconds(1.0);
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Dead));
  EXPECT_TRUE(unit->state().GetChild().IsState(1));
  EXPECT_FLOAT_EQ(Alpha(*unit), 0.0f);
  world.w.host.Seconds(1.2);
  EXPECT_TRUE(unit->state().IsTerm());
  EXPECT_TRUE(unit->IsDead());
  unit->Kill();  // the field manager's removal of the node
  EXPECT_TRUE(world.w.host.RunUntil([&] { return voice.killed(); }, 10));
}

// Both leave the board in different ways: the bounced figure rises and ends in Idle with the Dead
// flag set, the killed one darkens at full alpha, then turns transparent and stays in its finished
// Dead state.
TEST_F(FieldPermanentTest, ABounceLiftsTheFigureAwayAndARemovedUnitDarkensAndVanishes) {
  FieldPermanent* bounced = Summon(1, 2, 4);
  FieldPermanent* removed = Summon(2, 2, 2);
  Appear();
  bounced->ChangeState(FieldPermanentState::Bounce);
  removed->KillInGame();  // its Dead sequence
  world.w.host.Seconds(0.3);
  EXPECT_FALSE(bounced->status()->view()->sceneObject().activeSelf());
  EXPECT_LT(removed->view()->actorColor()->color1.r, 1.0f);
  EXPECT_FLOAT_EQ(Alpha(*removed), 1.0f);  // darkening keeps the alpha
  world.w.host.Seconds(0.5);
  EXPECT_GT(bounced->view()->actor().position.y, 1.0f);
  EXPECT_FLOAT_EQ(Alpha(*removed), 0.0f);
  EXPECT_TRUE(removed->state().IsTerm());
  EXPECT_FALSE(removed->view()->shadowObj()->activeSelf());
  EXPECT_TRUE(bounced->permanentFlags().HasFlag(PermanentFlag::Dead));
  // 0.3 + 0.5 + 0.25 = 1.05 s in all, just past the 0.95 s the bounce takes.
  world.w.host.Seconds(0.25);
  EXPECT_TRUE(bounced->IsState(FieldPermanentState::Idle));  // after 0.4 + 0.35 + 0.2 s
}

// Missing assets cost the unit its picture and sound but not its part in the battle: it still
// reaches Idle, and damage still counts, 3 - 1 = 2.
TEST_F(FieldPermanentTest, AVoiceBankOrAViewThatCannotLoadLeavesTheUnitGoingOnSilently) {
  auto request = Request(1, 2, 4, SummonFrom::Hand);
  request.fieldRequest->card->voice_id = 99;  // no bank
  request.fieldRequest->card->image_id = 999;  // no figure
  eng::testing::LogCapture log;
  FieldPermanent* unit = registry->Create(request);
  world.w.host.Seconds(1.3);  // the failed load, then the appearance
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));
  EXPECT_TRUE(log.Contains("FieldPermanent: no view at battle/field/permanent/prefabs/999", eng::LogType::Error));
  EXPECT_EQ(unit->view(), nullptr);
  EXPECT_FALSE(unit->HasActor());
  ASSERT_NE(unit->status(), nullptr);  // the numbers are kept all the same
  unit->Damage(1);
  EXPECT_EQ(unit->GetToughness(), 2);
  ASSERT_NE(unit->voice(), nullptr);
  // The voice object exists and runs even without a bank, so callers can ask for a voice without
  // checking first.
  EXPECT_TRUE(unit->voice()->state().IsState(static_cast<int>(FieldPermanentVoice::State::Run)));
  unit->PlayVoice(ActorVoiceType::Attack);  // silent
  EXPECT_FALSE(unit->voice()->IsPlaying());
}

// An update can arrive while the figure is still loading. The panel made later must show 7 and 5,
// not the 3 and 2 of the summon.
TEST_F(FieldPermanentTest, ARecordBeforeThePanelIsMadeIsWhatThePanelShows) {
  FieldPermanent* unit = Summon(1, 2, 4);
  // A copy is edited and handed over as a new record; the one the unit holds stays untouched.
  auto record = std::make_shared<FieldObject>(*unit->GetFieldObject());
  record->Life = 7;
  record->Power = 5;
  unit->UpdateFieldObject(record, false);
  Appear();
  EXPECT_EQ(unit->GetToughness(), 7);
  EXPECT_EQ(unit->GetPower(), 5);
}

TEST_F(FieldPermanentTest, ABuffedUnitThatTookDamageShowsTheDamageMarkOnItsFaceAndDetail) {
  // Printed toughness 2, buffed to a maximum of 5, down to 4 by damage: above the printed number, below its
  // own maximum.
  FieldPermanentCreateRequest request = Request(1, 2, 4, SummonFrom::Hand, 1, 4);
  auto record = std::make_shared<FieldObject>(*request.fieldRequest->fieldObject);
  record->MaxLife = 5;
  request.fieldRequest->fieldObject = record;
  // Built again from the edited record, since the status Request prepared doesn't know the maximum
  // of 5.
  request.status = FieldPermanentStatus(*record, request.fieldRequest->card.get());
  request.fieldRequest->card->toughness = 2;
  request.battleCardData = std::make_shared<BattleCardData>(request.fieldRequest->card, BattleCardData::MasterSkills{});
  FieldPermanent* unit = registry->Create(request);
  ASSERT_NE(unit, nullptr);
  Appear();
  ASSERT_EQ(unit->GetToughness(), 4);
  EXPECT_EQ(unit->AsCard().GetToughnessMax(), 5);
  // The mark compares with the unit's own maximum first: 4 is below 5, so it is damage even though
  // 4 is above the printed 2.
  EXPECT_EQ(ICardExtension::GetDiffTypeToughness(unit->AsCard()), StatusDiffType::DAMAGE);
  // The detail dialog builds its own card from the unit and must come to the same mark.
  const auto detail = BattleCardDetailModel::Build(BattleCardDetailType::FieldYour, *unit);
  ASSERT_TRUE(detail && detail->mcard);
  EXPECT_EQ(ICardExtension::GetDiffTypeToughness(*detail->mcard), StatusDiffType::DAMAGE);
  // Healed back to its maximum it shows the buff.
  auto healed = std::make_shared<FieldObject>(*record);
  // At 5 of 5 nothing is missing any more, so the comparison with the printed 2 decides and gives
  // the buff mark.
  healed->Life = 5;
  unit->UpdateFieldObject(healed, false);
  EXPECT_EQ(ICardExtension::GetDiffTypeToughness(unit->AsCard()), StatusDiffType::BUFF);
}

// Without card data the face answers with fixed defaults, such as the largest 32-bit integer as
// sort id and no value at all for the tribes.
TEST_F(FieldPermanentTest, TheCardFaceAnswersFromTheCardDataOrItsDefaults) {
  FieldPermanent* unit = Summon(1, 2, 4);
  Appear();
  const ICard& card = unit->AsCard();
  EXPECT_EQ(card.GetName(), std::optional<std::string>("UnknownCard"));
  EXPECT_EQ(card.GetSortId(), 2147483647);
  EXPECT_EQ(card.GetId(), 0);
  EXPECT_FALSE(card.GetTribes().has_value());
  EXPECT_FALSE(card.IsDisplay());
  EXPECT_EQ(card.GetPower(), 2);  // the unit's numbers
  unit->Damage(1);
  // The reference was taken before the damage, yet it gives 3 - 1 = 2: the face reads the unit's
  // current numbers and is no snapshot.
  EXPECT_EQ(card.GetToughness(), 2);
}

// A unit's place is held twice. The view's transform jumps to the new tile at once, while the
// drawn actor stays behind and is carried over by the state.
TEST_F(FieldPermanentTest, AMoveLeavesTheFigureWhereItWasAndTheStateTakesItThere) {
  FieldPermanent* unit = Summon(1, 2, 4);
  Appear();
  registry->MovePermanent(1, 1, 3, MoveType::Move);
  FieldPermanentFacade& view = *unit->view();
  EXPECT_EQ(view.transform().position(), TileAt(1, 3));
  EXPECT_TRUE(Near(view.actor().position, TileAt(2, 4)));
  world.w.host.Seconds(0.4);
  EXPECT_TRUE(Near(view.actor().position, TileAt(1, 3)));
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));
  registry->MovePermanent(1, 2, 4, MoveType::Fly);
  // About the middle of the flight, when the figure is high up. By 0.75 + 0.9 = 1.65 s it has
  // landed.
  world.w.host.Seconds(0.75);
  EXPECT_GT(view.actor().position.y, 3.0f);  // above the board between the tiles
  world.w.host.Seconds(0.9);
  EXPECT_TRUE(Near(view.actor().position, TileAt(2, 4)));
  EXPECT_TRUE(unit->IsState(FieldPermanentState::Idle));
}

// The figure's color2 and the panel's alpha fade together within 0.2 s, by a changer made for each
// new display type.
TEST_F(FieldPermanentTest, TargetChoicesFadeTheFigureAndPanelThroughTheColourChanger) {
  FieldPermanent* unit = Summon(1, 2, 4);
  Appear();
  unit->SetDisplayType(DisplayType::OutFocus, BattleTileAnimationType::None, false);
  FieldObjectColorChanger* fade = unit->colorSequence();
  ASSERT_NE(fade, nullptr);
  world.w.host.Seconds(0.2);
  EXPECT_TRUE(fade->done());
  EXPECT_EQ(unit->view()->actorColor()->color2, FieldObjectColorChanger::kOutFocusColor);
  EXPECT_FLOAT_EQ(unit->status()->view()->canvasGroup()->alpha, FieldObjectColorChanger::kOutFocusAlpha);
  unit->SetDisplayType(DisplayType::OutFocus, BattleTileAnimationType::None, false);
  // Asking again for the current type must not start another fade, or repeated calls would make
  // the figure flicker.
  EXPECT_EQ(unit->colorSequence(), fade);  // the same type keeps its fade
  unit->SetDisplayType(DisplayType::Default, BattleTileAnimationType::None, false);
  EXPECT_NE(unit->colorSequence(), fade);
  world.w.host.Seconds(0.2);
  EXPECT_EQ(unit->view()->actorColor()->color2, eng::Color::white);
}

// Sets an attacker at (2, 4) against two opposing units, one within its reach at (2, 2) and one
// beyond it at (1, 1).
class AttackDragTest : public FieldPermanentTest {
 protected:
  void SetUp() override {
    FieldPermanentTest::SetUp();
    attacker = Summon(1, 2, 4);
    defender = registry->Create(Request(2, 2, 2, SummonFrom::Hand, 1, 3, 2, true));
    far = registry->Create(Request(3, 1, 1, SummonFrom::Hand, 1, 3, 2, true));  // two steps away
    // Drags need the loaded figure, because the gesture is looked up among its children.
    Appear();
    ASSERT_TRUE(attacker->IsState(FieldPermanentState::Idle));
  }

  // The tile shows the attack highlight.
  bool Lit(int32_t x, int32_t y) const {
    auto* animator = world.field->GetTile(x, y)->sceneObject().GetComponent<eng::anim::Animator>();
    return animator && animator->GetBool("OnAttackTarget");
  }

  FieldPermanent* attacker = nullptr;
  FieldPermanent* defender = nullptr;
  FieldPermanent* far = nullptr;
};

// A drop goes through three gates: a tile under the finger, a unit on that tile, and the rule
// keeper's consent. Only the last case passes all of them.
TEST_F(AttackDragTest, TheDragsPathsAndOnlyAnAllowedAttackIsSent) {
  struct Case {
    const char* name;
    Vector3 to;
    bool allow;
    const char* line;
    size_t attacks;
  };
  const Vector3 gap{0, 0, 0};  // between the tiles
  const std::vector<Case> cases = {
      {"no tile", gap, true, "選択中のタイルが見つかりません", 0},
      {"empty tile", TileAt(1, 3), true, "タイルの上にオブジェクトがいません", 0},
      {"refused", TileAt(2, 2), false, "  DropObject from=Player's Knight[x=2,y=4] to=Opponent's Knight[x=2,y=2]", 0},
      {"sent", TileAt(2, 2), true, "  DropObject from=Player's Knight[x=2,y=4] to=Opponent's Knight[x=2,y=2]", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last two cases drop on the same tile and log the same line. This answer alone makes the
    // difference, so the line is no proof of an attack.
    rules->allowAttack = c.allow;
    // Emptied for each case, so the expected number counts this drag alone.
    rules->attacks.clear();
    eng::testing::LogCapture log;
    DragTo(*attacker, c.to);
    world.w.host.Frame();
    EXPECT_TRUE(log.Contains(c.line)) << c.line;
    // However the drag ends, the search flag and the cursor must be gone, or the unit would stay
    // in aiming mode.
    EXPECT_FALSE(attacker->permanentFlags().HasFlag(PermanentFlag::SearchAttackTarget));
    EXPECT_EQ(attacker->attackCursor(), nullptr);
    ASSERT_EQ(rules->attacks.size(), c.attacks);
    if (c.attacks) {
      EXPECT_EQ(rules->attacks[0].src, attacker);
      EXPECT_EQ(rules->attacks[0].target, defender);
      // The drop is given in tile coordinates, column 2 and row 2, and not as a point in the
      // world.
      EXPECT_EQ(rules->attacks[0].drop, (Vector3{2, 2, 0}));
    }
  }
  EXPECT_TRUE(rules->notified);
}

// Aiming marks units and tiles separately: units get a display type, tiles a highlight. The drop
// has to undo both.
TEST_F(AttackDragTest, WhileDraggingTheTargetsInReachAreFocusedAndTheTileUnderTheFingerIsFound) {
  rules->allowAttack = true;
  eng::testing::LogCapture log;
  BeginDrag(*attacker);
  PointAt(TileAt(2, 2));
  ASSERT_TRUE(attacker->permanentFlags().HasFlag(PermanentFlag::SearchAttackTarget));
  EXPECT_NE(attacker->attackCursor(), nullptr);
  EXPECT_EQ(attacker->targetBattleTile(), world.field->GetTile(2, 2));
  EXPECT_TRUE(log.Contains("RayCast Hit name="));
  EXPECT_EQ(defender->displayType(), DisplayType::Focus);
  EXPECT_EQ(far->displayType(), DisplayType::OutFocus);
  EXPECT_EQ(attacker->displayType(), DisplayType::Default);  // the attacker lights its reach instead
  EXPECT_TRUE(Lit(2, 2));
  // The reach is lit whether or not somebody stands there: (1, 3) is empty.
  EXPECT_TRUE(Lit(1, 3));
  EXPECT_FALSE(Lit(1, 1));
  EndDrag(*attacker);
  world.w.host.Frame();
  EXPECT_EQ(defender->displayType(), DisplayType::Default);
  EXPECT_EQ(far->displayType(), DisplayType::Default);
  EXPECT_FALSE(Lit(2, 2));
  EXPECT_EQ(rules->attacks.size(), 1u);
}

TEST_F(AttackDragTest, NoDragOpensWhileTheBattlePlaysADirectionOrForAnOpponentsUnit) {
  flow.m_IsMain = true;
  flow.m_PlayingAction = true;
  rules->allowAttack = true;
  DragTo(*attacker, TileAt(2, 2));
  // Attacks are allowed here, so the empty list shows that the drag was stopped earlier, by the
  // action being played.
  EXPECT_TRUE(rules->attacks.empty());
  flow.m_PlayingAction = false;
  eng::testing::LogCapture log;
  // Calls the handlers directly without a pointer, so no tile is ever under the finger. That is
  // why the end of this drag logs that no tile was found.
  attacker->OnTransformStart(nullptr);
  defender->OnTransformStart(nullptr);
  EXPECT_TRUE(log.Contains("  Can't Play Opponent Minion"));
  EXPECT_FALSE(defender->permanentFlags().HasFlag(PermanentFlag::SearchAttackTarget));
  EXPECT_TRUE(attacker->permanentFlags().HasFlag(PermanentFlag::SearchAttackTarget));
  defender->OnTransformComplete(nullptr);  // an end without a drag changes nothing
  EXPECT_TRUE(attacker->permanentFlags().HasFlag(PermanentFlag::SearchAttackTarget));
  attacker->OnTransformComplete(nullptr);
  EXPECT_TRUE(log.Contains("選択中のタイルが見つかりません"));
}

class RelicTest : public FieldPermanentTest {
 protected:
  // Kind 3 makes the registry build a FieldReric, which the cast relies on. The slot decides where
  // the figure is drawn, while x and y name the board tile where its marker lies.
  FieldReric* Relic(int32_t uid, bool opponent, int32_t slot, int32_t x, int32_t y) {
    auto request = Request(uid, x, y, SummonFrom::Hand, 3, 3, 2, opponent);
    request.rericTile = world.field->GetRericTile(opponent, slot);
    request.initPosition = request.rericTile->transform().position();
    return static_cast<FieldReric*>(registry->Create(request));
  }
};

// The opponent's slots 0 and 2 are taken, so the search in order ends at slot 1. Only the figure
// warps there; the marker keeps lying on the tile where the relic was played.
TEST_F(RelicTest, AControlChangeWarpsToTheFirstFreeSlotInOrderAndTheMarkerStaysOnTheBoard) {
  FieldReric* mine = Relic(1, false, 0, 2, 4);
  Relic(2, true, 0, 1, 3);
  Relic(3, true, 2, 3, 3);
  Appear();
  ASSERT_NE(mine->marker(), nullptr);
  EXPECT_EQ(mine->marker()->transform().position(), TileAt(2, 4));
  mine->ChangeControll(kOwnId, kOpponentId);
  RericTile* slot1 = world.field->GetRericTile(true, 1);
  EXPECT_EQ(mine->param().rericTile, slot1);
  EXPECT_EQ(slot1->fieldObject(), mine);
  EXPECT_EQ(world.field->GetRericTile(false, 0)->fieldObject(), nullptr);
  EXPECT_TRUE(mine->IsState(FieldPermanentState::Warp));
  world.w.host.Seconds(0.6);
  EXPECT_TRUE(Near(mine->view()->actor().position, slot1->transform().position()));
  EXPECT_TRUE(mine->IsState(FieldPermanentState::Idle));
  EXPECT_EQ(mine->marker()->transform().position(), TileAt(2, 4));
  // Fetched before the kill, so the marker object itself can be checked. It is switched off and
  // not yet destroyed.
  eng::SceneObject* marker = mine->marker();
  mine->KillInGame();
  EXPECT_FALSE(marker->activeSelf());
  EXPECT_EQ(slot1->fieldObject(), nullptr);
}

TEST_F(RelicTest, WithoutAFreeSlotItsOwnSlotEmptiesAndItStaysDrawn) {
  FieldReric* mine = Relic(1, false, 0, 2, 4);
  // Fills the opponent's four slots with uids 10 to 13, each on a tile of its own: (3, 3), (1, 3),
  // (3, 5) and (1, 5).
  for (int32_t i = 0; i < 4; ++i) Relic(10 + i, true, i, i % 2 ? 1 : 3, i < 2 ? 3 : 5);
  Appear();
  // Copied before the change of owner, as the relic will have no slot left to compare its position
  // with.
  const Vector3 drawn = mine->view()->actor().position;
  mine->ChangeControll(kOwnId, kOpponentId);
  // The change of owner goes through even without a slot: the relic belongs to the other side,
  // holds no slot and frees its old one for another relic.
  EXPECT_TRUE(mine->IsOpponent());
  EXPECT_EQ(mine->param().rericTile, nullptr);
  EXPECT_EQ(world.field->GetRericTile(false, 0)->fieldObject(), nullptr);
  // As long as the warp in the test above was given. Nothing may have moved or faded the figure by
  // then.
  world.w.host.Seconds(0.6);
  EXPECT_TRUE(mine->IsState(FieldPermanentState::Idle));
  EXPECT_EQ(mine->view()->actor().position, drawn);
  EXPECT_FLOAT_EQ(Alpha(*mine), 1.0f);
  EXPECT_TRUE(mine->view()->sceneObject().activeSelf());
}

}  // namespace
}  // namespace Vantor::Tests
