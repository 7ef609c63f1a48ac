#pragma once
// The unit registry on the standard field with a battle root whose own player is active: units summoned
// from records and stand-in figures, on the manual clock.

#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/FakeFieldObject.h"
#include "battle/rules/FieldLayouts.h"
#include "battle/rules/FieldObjectManager.h"
#include "battle/rules/FieldWorld.h"

namespace Vantor::Tests {

// The battle state as the units ask it, set by the test.
struct StubStateController : BattleStateController {
  bool IsMain() const override { return m_IsMain; }
  bool IsMainPlayingAction() const override { return m_IsMain && m_PlayingAction; }
  bool m_IsMain = false;
  bool m_PlayingAction = false;
};

class UnitWorldTest : public ::testing::Test {
 protected:
  static constexpr int32_t kOwnId = 10;
  static constexpr int32_t kOpponentId = 20;

  void SetUp() override {
    ASSERT_TRUE(world.Load());
    data.SetTPlayerId(kOwnId);
    PlayerBase active;
    active.Active = true;
    data.playerBattleData.UpdatePlayerBase(active);
    controller.battleDataManager = &data;
    controller.subscription = &world.hub;
    controller.stateController = &flow;
    registry = MakeNode<FieldObjectManager>(*world.root, &world.anchor->transform());
    registry->Setup(world.field.get(), nullptr);
  }

  // A minion (card type 1) or relic (3) with the stand-in figure of its kind.
  FieldPermanentCreateRequest Request(int32_t uid, int32_t x, int32_t y, SummonFrom from, int32_t cardType = 1,
                                      int32_t hp = 3, int32_t canAttack = 2, bool opponent = false) {
    auto record = std::make_shared<FieldObject>();
    record->UID = uid;
    record->XPos = x;
    record->YPos = y;
    record->Life = hp;
    record->MaxLife = hp;
    record->Power = 2;
    record->NormalAttackRange = 1;
    record->CanAttack = canAttack;
    record->PlayerID = opponent ? kOpponentId : kOwnId;
    auto card = MasterCard(100 + uid, "Knight");
    card->card_type = cardType;
    card->image_id = cardType == 3 ? kStandInRelicImage : kStandInMinionImage;
    FieldPermanentCreateRequest request;
    request.initX = x;
    request.initY = y;
    request.controller = &controller;
    request.isOpponent = opponent;
    request.camera = world.field->GetCamera();
    request.status = FieldPermanentStatus(*record, card.get());
    if (BattleTile* tile = world.field->GetTile(x, y)) request.initPosition = tile->transform().position();
    CreateFieldRequest field;
    field.card = card;
    field.fieldObject = record;
    field.battleTile = world.field->GetTile(x, y);
    field.from = from;
    request.fieldRequest = field;
    return request;
  }

  FieldPermanent* Summon(int32_t uid, int32_t x, int32_t y, SummonFrom from = SummonFrom::Hand) {
    return registry->Create(Request(uid, x, y, from));
  }

  // Runs the unit's appearance through on the manual clock.
  void Appear() { world.w.host.Seconds(1.1); }

  FieldWorld world;
  BattleDataManager data;
  StubStateController flow;
  BattleController controller;
  NodeRef<FieldObjectManager> registry;
  FieldNodesFirst nodesFirst{world};
};

}  // namespace Vantor::Tests
