#pragma once
// The two numbers under a unit on the field: its power and its toughness, each in the look its values give.

#include "battle/rules/BattleFieldStatusCount.h"
#include "battle/rules/FieldPermanentStatus.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor {

class BattleMinionStatusView : public eng::ComponentT<BattleMinionStatusView, UIBaseBehaviour> {
 public:
  // Power as (power, power, printed power); toughness as (HP, maximum HP, printed HP).
  void Setup(const FieldPermanentStatus& status);

  eng::ui::CanvasGroup* canvasGroup() const { return m_CanvasGroup.get(); }
  BattleFieldStatusCount* power() const { return m_Power.get(); }
  BattleFieldStatusCount* toughness() const { return m_Toughness.get(); }

  eng::Ref<eng::ui::CanvasGroup> m_CanvasGroup;
  eng::Ref<BattleFieldStatusCount> m_Power;
  eng::Ref<BattleFieldStatusCount> m_Toughness;
};

}  // namespace Vantor
