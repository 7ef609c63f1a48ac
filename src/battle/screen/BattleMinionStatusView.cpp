/*
 * Hands a unit's values to its two counters; power has no separate maximum, so its current value
 * goes in twice.
 */
#include "battle/screen/BattleMinionStatusView.h"

namespace Vantor {

void BattleMinionStatusView::Setup(const FieldPermanentStatus& status) {
  if (BattleFieldStatusCount* p = m_Power.get()) p->Setup(status.m_Power, status.m_Power, status.defaultPower);
  if (BattleFieldStatusCount* t = m_Toughness.get()) t->Setup(status.m_Hp, status.m_MaxHp, status.defaultHp);
}

}  // namespace Vantor
