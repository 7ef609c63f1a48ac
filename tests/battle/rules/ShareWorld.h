/*
 * Adds an opponent's hand holding one face-up card, and a share controller, to a battle world that
 * already exists, then lets a test ask which highlights are lit. Build has to run first, because
 * the query methods go through the map and the card animator it stores. Those queries never ask
 * the controller what it meant to show: they read the bool "OnCursor" on the tiles and "Playable"
 * on the card, so a test sees the final result.
 */
#pragma once
// The share controller on a field manager's board: the opponent's hand holds card 77 with a loaded face,
// and the highlights are read from the tiles' and the card's animators.

#include <memory>
#include <vector>

#include "battle/rules/BattleActionShareController.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleMapManager.h"
#include "battle/rules/BattleTileAnimation.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/RericTile.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor::Tests {

constexpr int32_t kSharedCardUid = 77;

// Lives beside a FieldManagerWorld (or a world derived from it), whose parts it is given.
struct ShareWorld {
  void Build(NUIBehaviour& root, eng::Transform& anchor, BattleController& controller,
             BattlePlayerPresenter& opponentPanel) {
    opponentHand = MakeNode<BattleHandPresenter>(root, &anchor, UISetting{});
    opponentPanel.handPresenter = opponentHand;
    HandCardData record;
    record.UID = kSharedCardUid;
    record.PlayerId = 20;
    card = MakeNode<BattleCard>(root, &anchor);
    card->param.card = std::make_shared<BattleCardData>(record);
    card->param.isOpponent = true;
    eng::SceneObject& face = eng::CreateObject("CardFace", &anchor);
    // Both bools are declared by hand on a bare controller, and "Playable" is the one CardLit
    // reads back later.
    auto animatorController = std::make_shared<eng::anim::AnimatorController>();
    for (const char* name : {"Playable", "Selectable"})
      animatorController->AddParameter(name, eng::anim::AnimatorControllerParameterType::Bool);
    auto& animator = face.AddComponent<eng::anim::Animator>();
    animator.SetController(animatorController);
    auto& view = face.AddComponent<BattleCardFacade>();
    view.m_Animator = &animator;
    view.flags.AddFlag(BattleCardFacade::Flag::HasFront);
    card->SetView(view);
    cardAnimator = &animator;
    facade = &view;
    opponentHand->Add(*card);
    share = MakeNode<BattleActionShareController>(root, &anchor, &controller);
    // The battle controller gets a plain pointer, while the NodeRef stays in this struct.
    controller.actionShareController = share.get();
    map = controller.mapManager;
  }

  // A missing tile, animation or animator counts as unlit, so a false result does not prove that
  // the tile exists.
  static bool Lit(BattleTileAnimation* animation) {
    auto* animator = animation ? animation->sceneObject().GetComponent<eng::anim::Animator>() : nullptr;
    return animator && animator->GetBool("OnCursor");
  }
  bool TileLit(int32_t x, int32_t y) const { return Lit(map->GetTile(x, y) ? map->GetTile(x, y)->animation() : nullptr); }
  bool RelicLit(bool isOpponent, int32_t index) const {
    RericTile* tile = map->GetRericTile(isOpponent, index);
    return Lit(tile ? tile->animation() : nullptr);
  }
  // Every lit tile and relic tile as (x, y), relic tiles as (100 + index, own 0 / opponent 1).
  std::vector<std::pair<int32_t, int32_t>> LitTiles() const {
    // Board tiles come first in GetTileAll order, then the own relic tiles 0 to 3, then the
    // opponent's. A lit opponent relic tile at index 2 is listed as (102, 1).
    std::vector<std::pair<int32_t, int32_t>> lit;
    for (BattleTile* tile : map->GetTileAll())
      if (Lit(tile->animation())) lit.emplace_back(tile->x(), tile->y());
    for (bool opponent : {false, true})
      for (int32_t i = 0; i < 4; ++i)
        if (RelicLit(opponent, i)) lit.emplace_back(100 + i, opponent ? 1 : 0);
    return lit;
  }
  bool CardLit() const { return cardAnimator && cardAnimator->GetBool("Playable"); }

  NodeRef<BattleHandPresenter> opponentHand;
  NodeRef<BattleCard> card;
  eng::Ref<BattleCardFacade> facade;
  eng::Ref<eng::anim::Animator> cardAnimator;
  NodeRef<BattleActionShareController> share;
  // Null until Build copies it from the controller; the tile and relic queries dereference it
  // without a check.
  BattleMapManager* map = nullptr;
};

}  // namespace Vantor::Tests
