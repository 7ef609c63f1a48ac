/*
 * Drives the dialog that confirms the use of a special, from opening it through the HUD to the
 * request in the message queue. After a decide the path splits: a skill that needs no pick sends
 * an empty use at once, while a ranged one keeps a running choice in skillTarget() until the field
 * reports a pick through the hub. The tests arrange special, active side and turn count, open the
 * dialog, press through its view and then read the queue, the log and the close state. Turn events
 * and refused navigation are fed in at both stages. A last test covers the effect's end callbacks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/BattleRequests.h"
#include "battle/rules/BattleTile.h"
#include "battle/rules/HexGeometry.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/RericTile.h"
#include "battle/screen/SpecialWorld.h"
#include "battle/screen/dialogs/BattleSpecialActiveConfirmPresenter.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "ui/effects/UIGrayScale.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor::Tests {
namespace special_confirm_test {

using HudState = BattleUIPresenter::State;

// The constructor opens the HUD because every test with a dialog goes through hud(). It uses
// EXPECT since a fatal gtest assertion cannot be used in a constructor, so a HUD that fails to
// open is reported while the test carries on.
struct ConfirmWorld : SpecialWorld {
  ConfirmWorld() { EXPECT_NE(OpenHud(), nullptr); }

  // The HUD's dialog for that side once it is interactive.
  BattleSpecialActiveConfirmPresenter* Open(bool opponent = false) {
    hud().OnSpecialActive(opponent);
    // The lambda keeps its own reference and tests it first, so the wait simply goes on if the HUD
    // is not there. Either wait that fails makes Open return null, which is why callers assert the
    // result before using it.
    NodeRef<BattleUIPresenter> held = hudNode;
    if (!host.RunUntil([held] { return held && held->specialActiveConfirmPresenter; }, 30)) return nullptr;
    NodeRef<BattleSpecialActiveConfirmPresenter> dialog = hud().specialActiveConfirmPresenter;
    if (!UntilOpen(dialog)) return nullptr;
    return dialog.get();
  }
  // The own Flare, usable now: turn 3, the own turn, allowed by the server.
  void ReadyFlare() {
    // These are the conditions canUse() depends on. The icon test calls this with the dialog
    // already open and then runs SetupView itself so that the view takes up the new state.
    SetSpecial(false, kFlareSpecialId, true);
    SetActiveSide(true);
    data.SetTurnCount(3);
  }
  // Decide pressed and handled; the dialog is choosing on the field unless its use went at once.
  BattleSpecialActiveConfirmPresenter* Decide(BattleSpecialActiveConfirmPresenter* dialog) {
    // Calls the view's handler directly and so passes by the button's enabled state, which lets
    // tests press a disabled button. The frame that follows is needed before the outcome can be
    // checked.
    dialog->view()->OnPressDecide();
    host.Frame();
    return dialog;
  }
  // Reads only what is still in the queue, so call it before running further frames; once an entry
  // may have left, count with SendCount instead. Each entry's id is checked before its body is
  // decoded as a special use.
  std::vector<RequestSpecialUse> SentUses() const {
    std::vector<RequestSpecialUse> uses;
    for (size_t i = 0; i < messages->requestMessageQueue.size(); ++i) {
      EXPECT_EQ(SentIds()[i], MessageHandlerID::Special);
      uses.push_back(SentBody<RequestSpecialUse>(i));
    }
    return uses;
  }
  // Closed by itself: the close is asked for (the close animation starts with the next pass).
  static bool Closing(const UIPresenterBase& dialog) {
    // Two conditions are needed because a requested close first shows as a flag and only later as
    // a running animation; a test may look at either moment.
    return dialog.HasUIFlag(UIPresenterFlag::Close) || dialog.IsClosing();
  }
  // Uses sent so far, also those that already left the queue.
  size_t SendCount() { return host.log().Count("Message Send Start : Special"); }
  static bool Same(const RequestSpecialUse& a, const RequestSpecialUse& b) {
    return a.TargetObjUID == b.TargetObjUID && a.TargetPlayerID == b.TargetPlayerID && a.XPos == b.XPos &&
           a.YPos == b.YPos;
  }
  // The arguments fill the request in member order: object uid, player id, x, y. For example, unit
  // 5 at (3, 2) is Use(5, 0, 3, 2). All four are integers, so a changed member order would still
  // compile and swap the values.
  static RequestSpecialUse Use(int32_t o, int32_t p, int32_t x, int32_t y) { return RequestSpecialUse{o, p, x, y}; }
  // A hex tile offered by the running choice that holds no unit.
  static BattleTile* EmptyOfferedTile(const SkillTarget& target) {
    // Returns the first match in the order of the offer and skips null entries. It gives null when
    // units hold all offered tiles, so callers assert the result.
    for (const auto& tile : target.tiles)
      if (tile && !tile->HasFieldObject()) return tile.get();
    return nullptr;
  }
};

TEST(BattleSpecialActiveConfirmTest, TheButtonFollowsTheTurnTheActiveSideAndTheServersPermission) {
  struct Case {
    const char* name;
    bool opponentDialog;
    int32_t special;
    int32_t turn;
    bool ownTurn;
    bool canUse;
    bool usable;
    const char* label;
    const char* description;
  };
  // The second row meets all conditions, and the other rows each break one of them. Flare becomes
  // usable on turn 3, so on turn 1 the description ends with the turns left, 3 - 1 = 2. Once the
  // turn is reached the suffix disappears, even if something else still blocks the use.
  const Case cases[] = {
      {"turn 1 of 3: two turns to go", false, kFlareSpecialId, 1, true, true, false, "", "Burns a foe. [turn 2]"},
      {"turn 3, own turn", false, kFlareSpecialId, 3, true, true, true, "Use", "Burns a foe."},
      {"turn 3, the opponent's turn", false, kFlareSpecialId, 3, false, true, false, "", "Burns a foe."},
      {"turn 3, not allowed by the server", false, kFlareSpecialId, 3, true, false, false, "", "Burns a foe."},
      {"the opponent's special is never usable", true, kFlareSpecialId, 3, true, true, false, "", "Burns a foe."},
      {"no master record", false, kUnknownSpecialId, 3, true, true, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConfirmWorld w;
    // The state is set before the dialog opens, so the checks below see what it works out by
    // itself during set-up, without a later refresh.
    w.SetSpecial(c.opponentDialog, c.special, c.canUse);
    w.SetActiveSide(c.ownTurn);
    w.data.SetTurnCount(c.turn);
    BattleSpecialActiveConfirmPresenter* dialog = w.Open(c.opponentDialog);
    ASSERT_NE(dialog, nullptr);
    BattleSpecialActiveConfirmView& view = *dialog->view();
    EXPECT_EQ(dialog->canUse(), c.usable);
    EXPECT_EQ(view.buttonViewItem()->Button()->enabled(), c.usable);
    EXPECT_EQ(view.buttonViewItem()->ActiveObject()->activeSelf(), c.usable);
    EXPECT_EQ(view.buttonViewItem()->Label()->text(), c.label);
    EXPECT_EQ(view.specialDescription()->text(), c.description);
    EXPECT_EQ(view.specialName()->text(), c.special == kFlareSpecialId ? "Flare" : "");

    // A press that gets through a disabled button is dropped.
    if (!c.usable) {
      // Decide runs the handler although the button is disabled, so the dialog has to refuse by
      // its own check. The extra frames give a wrongly queued request time to reach the log that
      // SendCount reads.
      w.Decide(dialog);
      w.host.Frames(2);
      EXPECT_EQ(w.SendCount(), 0u);
      EXPECT_EQ(dialog->skillTarget(), nullptr);
      EXPECT_FALSE(ConfirmWorld::Closing(*dialog));
    }
  }
}

TEST(BattleSpecialActiveConfirmTest, ASkillWithoutRangeOrChoosingThePlayerSendsAnEmptyUseInTheFrameOfTheDecide) {
  // Neither skill needs a pick on the field, so both must take the immediate path and send a use
  // whose four fields are zero.
  for (int32_t special : {kBlastId, kRallyId}) {
    SCOPED_TRACE(special);
    ConfirmWorld w;
    ASSERT_TRUE(w.LoadField());
    w.SetSpecial(false, special, true);
    w.SetActiveSide(true);
    BattleSpecialActiveConfirmPresenter* dialog = w.Open();
    ASSERT_NE(dialog, nullptr);
    NodeRef<BattleSpecialActiveConfirmPresenter> held(dialog);
    // Counted with the dialog open but before the decide, so a listener that the pending request
    // leaves behind after the turn end shows up as a difference.
    const int turnEndListeners = w.hud().onTurnEnd().listenerCount();
    w.Decide(dialog);
    ASSERT_EQ(w.SentUses().size(), 1u);
    EXPECT_TRUE(ConfirmWorld::Same(w.SentUses()[0], ConfirmWorld::Use(0, 0, 0, 0)));
    EXPECT_TRUE(dialog->requestSpecial);
    EXPECT_TRUE(ConfirmWorld::Closing(*dialog));
    // The HUD keeps the request until the turn ends.
    EXPECT_FALSE(w.hud().specialActiveConfirmPresenter);
    EXPECT_TRUE(w.hud().specialFlags.HasFlag(BattleUIPresenter::SpecialFlag::Request));
    // The request flag outlives the dialog's place in the HUD; the turn end is what clears it, and
    // the listener count must fall back to its earlier value.
    w.hud().SetTurnEnd();
    EXPECT_FALSE(w.hud().specialFlags.HasFlag(BattleUIPresenter::SpecialFlag::Request));
    EXPECT_EQ(w.hud().onTurnEnd().listenerCount(), turnEndListeners);
    w.host.Frame();
    EXPECT_EQ(held->skillTarget(), nullptr) << "no choice left running once it leaves";
    // The node lives on until its close has run, so the wait uses the NodeRef, which turns false
    // when the dialog is gone, instead of the raw pointer.
    EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, 60));
  }
}

TEST(BattleSpecialActiveConfirmTest, ASkillTheMasterLacksSendsNothingAndCloses) {
  ConfirmWorld w;
  // This special counts as usable, as the canUse() check below confirms, so the decide gets past
  // the button check and fails only when the skill is looked up. The dialog must then close
  // without a request rather than stay open with nothing to choose.
  w.SetSpecial(false, kGhostId, true);
  w.SetActiveSide(true);
  BattleSpecialActiveConfirmPresenter* dialog = w.Open();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->canUse());
  w.Decide(dialog);
  EXPECT_TRUE(w.messages->requestMessageQueue.empty());
  EXPECT_FALSE(dialog->requestSpecial);
  EXPECT_TRUE(ConfirmWorld::Closing(*dialog));
}

TEST(BattleSpecialActiveConfirmTest, AnIconLoadedWhileUnusableIsGreyUntilTheFirstUsableRefreshAndNeverAgain) {
  ConfirmWorld w;
  // The turn and the active side are left unset on purpose: the special is allowed by the server
  // but not yet usable, so the icon has to load grey.
  w.SetSpecial(false, kFlareSpecialId, true);
  BattleSpecialActiveConfirmPresenter* dialog = w.Open();
  ASSERT_NE(dialog, nullptr);
  BattleSpecialActiveConfirmView& view = *dialog->view();
  // The icon arrives some frames after the dialog is open, so its image and grey component can be
  // examined only after this wait.
  ASSERT_TRUE(w.host.RunUntil([&] { return view.iconPrefab() && view.iconPrefab()->instance(); }, 30));
  EXPECT_EQ(view.iconPrefab()->path(), "interface/prefab/itemiconsp0012");
  eng::SceneObject* icon = view.iconPrefab()->instance();
  auto* image = icon->GetComponentInChildren<eng::ui::Image>(true);
  ASSERT_NE(image, nullptr);
  ASSERT_NE(view.grayScale(), nullptr);
  EXPECT_EQ(image->sceneObject().GetComponent<UIGrayScale>(), view.grayScale());
  EXPECT_EQ(image->material.get(), nullptr);

  dialog->SetupView(false);
  EXPECT_NE(view.grayScale(), nullptr) << "still unusable";
  // Now the special is usable, and the next refresh has to drop the grey component for the first
  // and only time.
  w.ReadyFlare();
  dialog->SetupView(true);
  EXPECT_EQ(view.grayScale(), nullptr);
  // The view forgets its grey component at once, but the component itself is looked for on the
  // image only after a frame has passed.
  w.host.Frame();
  EXPECT_EQ(image->sceneObject().GetComponent<UIGrayScale>(), nullptr);
  // A later refresh with false must not bring the grey back, nor may it build a second icon; the
  // instance is compared with the first one below.
  dialog->SetupView(false);
  w.host.Frame();
  EXPECT_EQ(view.grayScale(), nullptr);
  EXPECT_EQ(image->sceneObject().GetComponent<UIGrayScale>(), nullptr) << "colour for good";
  EXPECT_EQ(view.iconPrefab()->instance(), icon) << "the icon is made once";
}

TEST(BattleSpecialActiveConfirmTest, AnIconFirstShownUsableIsNeverGrey) {
  ConfirmWorld w;
  // Opposite order to the previous test: the special is usable before the icon loads, so no grey
  // component is made, and a later refresh with false must not add one.
  w.ReadyFlare();
  BattleSpecialActiveConfirmPresenter* usable = w.Open();
  ASSERT_NE(usable, nullptr);
  ASSERT_TRUE(w.host.RunUntil([&] { return usable->view()->iconPrefab()->instance(); }, 30));
  EXPECT_EQ(usable->view()->grayScale(), nullptr);
  usable->SetupView(false);
  w.host.Frame();
  EXPECT_EQ(usable->view()->grayScale(), nullptr);
}

TEST(BattleSpecialActiveConfirmTest, DecidingARangedSkillTurnsTheDialogIntoATargetChoiceAroundTheOwnAvatar) {
  ConfirmWorld w;
  ASSERT_TRUE(w.LoadField());
  w.ReadyFlare();
  BattleSpecialActiveConfirmPresenter* dialog = w.Open();
  ASSERT_NE(dialog, nullptr);
  BattleSpecialActiveConfirmView& view = *dialog->view();
  // The button's position is registered with the navigation while the dialog is open, before any
  // decide, so a guide can point at it.
  EXPECT_EQ(w.navigation.uiPositions.count(NavigationTargetUIId::SpecialExecButton), 1u);
  w.Decide(dialog);
  EXPECT_TRUE(w.messages->requestMessageQueue.empty());
  const SkillTarget* target = dialog->skillTarget();
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(target->isDisplayCursor);
  EXPECT_EQ(target->selectType, MasterData::SkillSelectType::Single);
  // The avatar is held as a field object and the target stores an invoker, so the cast is needed
  // to compare the same object through the same interface. GetFieldAvatar(false) is the own side,
  // true the opponent's.
  EXPECT_EQ(target->invoker.get(), dynamic_cast<ISkillInvoker*>(w.fieldManager->GetFieldAvatar(false)));
  std::vector<std::pair<int32_t, int32_t>> tiles;
  for (const auto& tile : target->tiles) tiles.emplace_back(tile->x(), tile->y());
  EXPECT_FALSE(tiles.empty());
  IFieldObject* own = w.fieldManager->GetFieldAvatar(false);
  ASSERT_NE(own, nullptr);
  // Flare reaches one hex: the avatar's own tile has distance 0 and its neighbours have distance
  // 1. The check after this loop makes sure the own tile is really part of the offer.
  for (auto [x, y] : tiles) EXPECT_LE(HexGeometry::GetDistance(own->GetTileX(), own->GetTileY(), x, y), 1) << x << "," << y;
  EXPECT_NE(std::find(tiles.begin(), tiles.end(), std::pair<int32_t, int32_t>{own->GetTileX(), own->GetTileY()}),
            tiles.end());
  // While choosing, the use button and the background give way to the cancel control. The
  // background button must be off as well, or it would still take presses meant for the field.
  EXPECT_TRUE(view.selectCancelAnchor()->activeSelf());
  EXPECT_FALSE(view.buttonViewItem()->sceneObject().activeSelf());
  EXPECT_FALSE(view.backGround()->activeSelf());
  EXPECT_FALSE(view.backGroundButton()->enabled());
  w.host.Frames(3);
  EXPECT_FALSE(ConfirmWorld::Closing(*dialog)) << "waits for a pick";
}

TEST(BattleSpecialActiveConfirmTest, APickOnTheFieldSendsItsTargetAndClosesTheDetailAndTheDialog) {
  enum class Pick { OpponentAvatar, Unit, EmptyTile, TileWithUnit, RelicTile };
  struct Case {
    const char* name;
    Pick pick;
  };
  const Case cases[] = {{"the opponent's avatar", Pick::OpponentAvatar}, {"a unit", Pick::Unit},
                        {"a marked empty tile", Pick::EmptyTile}, {"a marked tile with a unit", Pick::TileWithUnit},
                        {"a marked relic tile", Pick::RelicTile}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh world because a pick closes the dialog and uses up the choice.
    ConfirmWorld w;
    ASSERT_TRUE(w.LoadField());
    w.ReadyFlare();
    IFieldObject* own = w.fieldManager->GetFieldAvatar(false);
    ASSERT_NE(own, nullptr);
    const int32_t ux = own->GetTileX() + 1;
    const int32_t uy = own->GetTileY() - 1;
    // The 5 is the unit's uid and has to come back as TargetObjUID in the cases that hit the unit.
    FieldPermanent* unit = w.Summon(kGolemId, 5, ux, uy, true);
    ASSERT_NE(unit, nullptr);
    BattleSpecialActiveConfirmPresenter* dialog = w.Open();
    ASSERT_NE(dialog, nullptr);
    w.Decide(dialog);
    ASSERT_NE(dialog->skillTarget(), nullptr);
    BattleTile* empty = ConfirmWorld::EmptyOfferedTile(*dialog->skillTarget());
    ASSERT_NE(empty, nullptr);
    BattleTile* unitTile = w.battle.mapManager->GetTile(ux, uy);
    ASSERT_NE(unitTile, nullptr);
    // An open card detail is put in place first, so the test can show that a pick closes it along
    // with the dialog.
    w.hud().OpenCardDetail(BattleCardDetailViewModel::Build(
                               BattleCardDetailModel::Build(BattleCardDetailType::FieldEnemy, 5, DetailWorld::Card(kGolemId)),
                               false),
                           false);
    ASSERT_TRUE(w.hud().cardDetailPresenter);

    RequestSpecialUse expected;
    auto& relicObject = eng::CreateObject("Relic");
    RericTile& relic = relicObject.AddComponent<RericTile>();
    // The kind of pick decides which fields are filled. The avatar gives player id and tile with
    // uid 0, a unit gives its uid and tile, an empty tile gives only its coordinates, and a relic
    // tile gives the uid of what it holds with no coordinates.
    switch (c.pick) {
      case Pick::OpponentAvatar: {
        IFieldObject* avatar = w.fieldManager->GetFieldAvatar(true);
        w.hub.NotifySkillTarget(avatar);
        expected = ConfirmWorld::Use(0, ConfirmWorld::kOpponentId, avatar->GetTileX(), avatar->GetTileY());
        break;
      }
      case Pick::Unit:
        w.hub.NotifySkillTarget(unit);
        expected = ConfirmWorld::Use(5, 0, ux, uy);
        break;
      case Pick::EmptyTile:
        // A tile is accepted only while it carries this mark, so the test sets it itself and does
        // not depend on the highlight having reached the tile.
        empty->flags.AddFlag(BattleTile::Flag::SelectTarget);
        w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(empty));
        expected = ConfirmWorld::Use(0, 0, empty->x(), empty->y());
        break;
      case Pick::TileWithUnit:
        // The same kind of tile event as for the empty tile, but the unit standing there must be
        // added to the request, giving the same result as picking the unit directly.
        unitTile->flags.AddFlag(BattleTile::Flag::SelectTarget);
        w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(unitTile));
        expected = ConfirmWorld::Use(5, 0, ux, uy);
        break;
      case Pick::RelicTile:
        relic.SetFieldObject(unit);
        relic.flags.AddFlag(RericTile::Flag::SelectTarget);
        w.hub.NotifyOnSelectRericTile(eng::Ref<RericTile>(&relic));
        // The unit stands at (ux, uy) on the map, yet a pick through the relic tile leaves x and y
        // at 0.
        expected = ConfirmWorld::Use(5, 0, 0, 0);
        break;
    }
    ASSERT_EQ(w.SentUses().size(), 1u);
    const RequestSpecialUse sent = w.SentUses()[0];
    EXPECT_TRUE(ConfirmWorld::Same(sent, expected))
        << sent.TargetObjUID << " " << sent.TargetPlayerID << " " << sent.XPos << " " << sent.YPos;
    EXPECT_FALSE(w.hud().cardDetailPresenter);
    EXPECT_TRUE(ConfirmWorld::Closing(*dialog));
    // A second pick before the dialog is gone sends nothing.
    w.hub.NotifySkillTarget(unit);
    w.host.Frames(2);
    EXPECT_EQ(w.SendCount(), 1u);
    EXPECT_EQ(dialog->skillTarget(), nullptr) << "the choice ended with the close";
    EXPECT_FALSE(empty->IsSelectTarget());
    // The relic object was made beside the field, so its link to the unit is dropped before the
    // world and its units go away.
    relic.SetFieldObject(nullptr);
  }
}

TEST(BattleSpecialActiveConfirmTest, UnmarkedTilesARefusedTileAndPicksOutsideTheChoiceAreIgnored) {
  ConfirmWorld w;
  ASSERT_TRUE(w.LoadField());
  w.ReadyFlare();
  IFieldObject* own = w.fieldManager->GetFieldAvatar(false);
  ASSERT_NE(own, nullptr);
  FieldPermanent* unit = w.Summon(kGolemId, 5, own->GetTileX() + 1, own->GetTileY() - 1, true);
  BattleSpecialActiveConfirmPresenter* dialog = w.Open();
  ASSERT_NE(dialog, nullptr);
  // Before decide no choice runs: nothing is taken.
  w.hub.NotifySkillTarget(unit);
  BattleTile* unitTile = w.battle.mapManager->GetTile(own->GetTileX() + 1, own->GetTileY() - 1);
  ASSERT_NE(unitTile, nullptr);
  // Even a marked tile holding a unit must be ignored at this point, so the refusal comes from the
  // missing choice and not from the tile.
  unitTile->flags.AddFlag(BattleTile::Flag::SelectTarget);
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(unitTile));
  EXPECT_TRUE(w.messages->requestMessageQueue.empty());

  w.Decide(dialog);
  BattleTile* empty = ConfirmWorld::EmptyOfferedTile(*dialog->skillTarget());
  ASSERT_NE(empty, nullptr);
  // The tile is part of the offer, but without its mark it must not count as a pick.
  empty->flags.DelFlag(BattleTile::Flag::SelectTarget);
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(empty));
  EXPECT_TRUE(w.messages->requestMessageQueue.empty()) << "unmarked";

  empty->flags.AddFlag(BattleTile::Flag::SelectTarget);
  // With the mark back in place, only the navigation stands in the way. The refusal is logged with
  // the tile's coordinates and uid 0, and the choice stays open for another pick.
  w.navigation.allow = false;
  w.hub.NotifyOnSelectTile(eng::Ref<BattleTile>(empty));
  EXPECT_TRUE(w.messages->requestMessageQueue.empty());
  EXPECT_EQ(w.navigation.asked.back(), NavigationTarget::Build(NavigationTargetType::Tile, 0, empty->x(), empty->y()));
  EXPECT_TRUE(w.host.log().Contains(Korvet::Format("ナビゲーションが違います type=Tile, uid=0 x={0} y={1}", empty->x(),
                                                   empty->y())));
  EXPECT_FALSE(ConfirmWorld::Closing(*dialog));
}

TEST(BattleSpecialActiveConfirmTest, SelectCancelEndsTheHighlightAndClosesTheWholeDialog) {
  ConfirmWorld w;
  ASSERT_TRUE(w.LoadField());
  w.ReadyFlare();
  BattleSpecialActiveConfirmPresenter* dialog = w.Open();
  ASSERT_NE(dialog, nullptr);
  NodeRef<BattleSpecialActiveConfirmPresenter> held(dialog);
  w.Decide(dialog);
  BattleTile* empty = ConfirmWorld::EmptyOfferedTile(*dialog->skillTarget());
  ASSERT_NE(empty, nullptr);
  // Marked by hand so that the flag's disappearance proves that the end of the choice reached the
  // tiles.
  empty->flags.AddFlag(BattleTile::Flag::SelectTarget);
  dialog->view()->OnPressSelectCancel();
  w.host.Frame();
  EXPECT_EQ(dialog->skillTarget(), nullptr);
  EXPECT_FALSE(empty->IsSelectTarget()) << "the end notice went out";
  EXPECT_TRUE(ConfirmWorld::Closing(*dialog));
  EXPECT_TRUE(w.messages->requestMessageQueue.empty());
  EXPECT_FALSE(w.hud().specialActiveConfirmPresenter);
  EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, 60));
  // The HUD has to return to its waiting state, otherwise it would still act as if a dialog were
  // open.
  EXPECT_EQ(w.hud().state().GetChild().GetState(), static_cast<int32_t>(HudState::Wait));
}

TEST(BattleSpecialActiveConfirmTest, ATurnChangeClosesARunningChoiceAndOtherwiseOnlyDisablesTheButton) {
  ConfirmWorld w;
  ASSERT_TRUE(w.LoadField());
  w.ReadyFlare();
  BattleUIPresenter& hud = w.hud();
  // Both counts are taken before the dialog opens, since opening it adds a listener; the same
  // numbers must be back after the close.
  const int changeListeners = hud.onTurnChange().listenerCount();
  const int startListeners = hud.onTurnStart().listenerCount();
  BattleSpecialActiveConfirmPresenter* dialog = w.Open();
  ASSERT_NE(dialog, nullptr);
  NodeRef<BattleSpecialActiveConfirmPresenter> held(dialog);
  EXPECT_EQ(hud.onTurnChange().listenerCount(), changeListeners + 1);
  ASSERT_TRUE(dialog->canUse());

  // Not choosing: the dialog stays and its button goes off; the next turn start re-evaluates it.
  hud.SetTurnChange(100);
  EXPECT_EQ(hud.specialActiveConfirmPresenter.get(), dialog);
  EXPECT_FALSE(dialog->canUse());
  EXPECT_FALSE(dialog->view()->buttonViewItem()->Button()->enabled());
  // The own side starts turn 3 again, which meets Flare's conditions, so the dialog enables itself
  // without being reopened.
  hud.SetTurnStart(true, 3);
  EXPECT_TRUE(dialog->canUse());

  w.Decide(dialog);
  BattleTile* empty = ConfirmWorld::EmptyOfferedTile(*dialog->skillTarget());
  ASSERT_NE(empty, nullptr);
  empty->flags.AddFlag(BattleTile::Flag::SelectTarget);
  // The same event now arrives during a choice. The HUD's reference, its state and the listeners
  // are already cleaned up before the next frame; only the highlight's end needs that frame.
  hud.SetTurnChange(200);
  EXPECT_FALSE(hud.specialActiveConfirmPresenter);
  EXPECT_TRUE(ConfirmWorld::Closing(*dialog));
  EXPECT_EQ(hud.state().GetChild().GetState(), static_cast<int32_t>(HudState::Wait));
  EXPECT_EQ(hud.onTurnChange().listenerCount(), changeListeners);
  EXPECT_EQ(hud.onTurnStart().listenerCount(), startListeners);
  w.host.Frame();
  EXPECT_FALSE(empty->IsSelectTarget()) << "the highlight ended";
  EXPECT_EQ(w.SendCount(), 0u);
  EXPECT_TRUE(w.host.RunUntil([&] { return !held; }, 60));
}

TEST(BattleSpecialActiveConfirmTest, TheOpponentsDialogNeverSendsAUse) {
  ConfirmWorld w;
  ASSERT_TRUE(w.LoadField());
  // Blast would be sent at once from the own dialog, so a missing side check would show here as a
  // request without any pick.
  w.SetSpecial(true, kBlastId, true);
  w.SetActiveSide(false);
  BattleSpecialActiveConfirmPresenter* dialog = w.Open(true);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->view()->specialName()->text(), "Blast");
  EXPECT_FALSE(dialog->canUse());
  w.Decide(dialog);
  // With no choice running, the pick must be dropped as well, and the dialog stays open.
  w.hub.NotifySkillTarget(w.fieldManager->GetFieldAvatar(false));
  w.host.Frames(2);
  EXPECT_EQ(w.SendCount(), 0u);
  EXPECT_FALSE(ConfirmWorld::Closing(*dialog));
}

TEST(BattleSpecialActiveConfirmTest, RefusedNavigationKeepsTheDialogAndCancelClosesIt) {
  ConfirmWorld w;
  w.ReadyFlare();
  BattleSpecialActiveConfirmPresenter* dialog = w.Open();
  ASSERT_NE(dialog, nullptr);
  // Both presses ask the navigation first. Each refusal writes one log line, which makes the two
  // counted below, and neither press starts a choice or a close.
  w.navigation.allow = false;
  w.Decide(dialog);
  EXPECT_EQ(w.navigation.asked.back(),
            NavigationTarget::Build(NavigationTargetType::UI, static_cast<int32_t>(NavigationTargetUIId::SpecialExecButton), 0, 0));
  dialog->view()->OnPressCancel();
  EXPECT_EQ(w.navigation.asked.back(),
            NavigationTarget::Build(NavigationTargetType::UI, static_cast<int32_t>(NavigationTargetUIId::CancelButton), 0, 0));
  EXPECT_EQ(w.host.log().Count("ナビゲーションが違います"), 2u);
  w.host.Frames(2);
  EXPECT_EQ(dialog->skillTarget(), nullptr);
  EXPECT_FALSE(ConfirmWorld::Closing(*dialog));

  // The same cancel press goes through once the navigation allows it, so the refusal left nothing
  // behind that blocks the dialog.
  w.navigation.allow = true;
  dialog->view()->OnPressCancel();
  EXPECT_TRUE(ConfirmWorld::Closing(*dialog));
  EXPECT_FALSE(w.hud().specialActiveConfirmPresenter);
}

TEST(BattleSpecialEffectTest, PlayShowsTheEffectAndEveryPlaysCallbackHearsTheEnd) {
  ConfirmWorld w;
  auto& object = eng::CreateObject("Effect");
  // Starts inactive so that the check after the first Play shows that Play itself switches the
  // object on.
  object.SetActive(false);
  auto& effect = object.AddComponent<BattleSpecialEffect>();
  int first = 0, second = 0;
  effect.Play([&] { ++first; });
  EXPECT_TRUE(object.activeSelf());
  // A second Play before the end adds its callback to the first instead of replacing it, and a
  // null callback is accepted. The end is triggered by hand, and both counters must be exactly 1.
  effect.Play([&] { ++second; });
  effect.Play(nullptr);
  effect.OnAnimationEnd();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace special_confirm_test
}  // namespace Vantor::Tests
