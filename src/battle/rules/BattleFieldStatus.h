#pragma once
// The status panel of a unit on the field: loads the minion status asset under the unit's canvas, draws
// the unit's numbers into it and plays the up or down effect at a number that changed.

#include <memory>

#include "assets/ManagedPrefab.h"
#include "battle/rules/ActionRecords.h"
#include "battle/rules/FieldPermanentStatus.h"
#include "battle/screen/BattleMinionStatusView.h"
#include "core/tree/NUIBehaviour.h"

namespace Vantor {

class BattleFieldStatus : public NUIBehaviour {
 public:
  static constexpr const char* kPanelName = "minionstatus";
  static constexpr const char* kUpEffect = "g_eff_up";
  static constexpr const char* kDownEffect = "g_eff_down";

  // The panel goes under `canvas` (the unit's canvas).
  BattleFieldStatus(IBehaviour* parent, eng::Transform* canvas) : NUIBehaviour(parent, canvas) {}

  // Keeps the numbers and loads the panel; once loaded it is drawn, and hidden for a unit out of an ambush.
  void Setup(const FieldPermanentStatus& status, SummonFrom from);
  // Nothing before the panel has loaded. Redraws from `value`; withEffect plays the rise or fall of HP at
  // the toughness number, then of power at the power number.
  void UpdateDisplay(bool withEffect);
  // Shows or hides the panel (nothing before it has loaded).
  void SetPanelActive(bool shown);

  BattleMinionStatusView* view() const { return m_View ? m_View->entity() : nullptr; }
  ManagedPrefab<BattleMinionStatusView>& panel();

  FieldPermanentStatus value;

 private:
  void PlayChange(int32_t before, int32_t after, BattleFieldStatusCount* number);

  std::unique_ptr<ManagedPrefab<BattleMinionStatusView>> m_View;
};

}  // namespace Vantor
