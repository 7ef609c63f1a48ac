/*
 * Setup stores the numbers and starts an asynchronous load. The load's callback draws whatever
 * `value` holds by then, so numbers stored while loading are not lost. Until the view exists,
 * redraws and visibility changes return without effect.
 */
#include "battle/rules/BattleFieldStatus.h"

#include "assets/PathUtility.h"
#include "battle/direction/effects/FieldEffectPlayer.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

// The holder is made on first use. view() never makes it and answers null until then.
ManagedPrefab<BattleMinionStatusView>& BattleFieldStatus::panel() {
  if (!m_View) m_View = std::make_unique<ManagedPrefab<BattleMinionStatusView>>(this, false, nullptr);
  return *m_View;
}

void BattleFieldStatus::Setup(const FieldPermanentStatus& status, SummonFrom from) {
  value = status;
  // The callback can run after this node is gone, so it keeps a NodeRef and checks it instead of
  // using `this`.
  NodeRef<BattleFieldStatus> self(this);
  panel().LoadAsync(*this, PathUtility::GetFieldPermanentUtility(kPanelName), [self, from] {
    BattleFieldStatus* me = self.get();
    BattleMinionStatusView* view = me ? me->view() : nullptr;
    if (!view) return;
    view->Setup(me->value);
    if (from == SummonFrom::Ambush) me->SetPanelActive(false);
  });
}

void BattleFieldStatus::SetPanelActive(bool shown) {
  if (BattleMinionStatusView* v = view()) v->sceneObject().SetActive(shown);
}

void BattleFieldStatus::UpdateDisplay(bool withEffect) {
  BattleMinionStatusView* v = view();
  if (!v) return;
  v->Setup(value);
  if (!withEffect) return;
  PlayChange(value.prevHp, value.m_Hp, v->toughness());
  PlayChange(value.prevPower, value.m_Power, v->power());
}

void BattleFieldStatus::PlayChange(int32_t before, int32_t after, BattleFieldStatusCount* number) {
  // Equal numbers play nothing; 3 to 5 plays kUpEffect and 5 to 3 plays kDownEffect.
  if (before == after || !number) return;
  NodeRef<FieldEffectPlayer> player = MakeNode<FieldEffectPlayer>(*this, &number->transform());
  FieldEffectPlayParameter param;
  param.isLocalPosition = true;
  player->Setup(PathUtility::GetEffectPath(after > before ? kUpEffect : kDownEffect), param);
}

}  // namespace Vantor
