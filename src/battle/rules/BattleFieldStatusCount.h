#pragma once
// One number over a unit, in one of four looks: default, damaged (below its maximum), raised (above the
// printed value) or lowered (below it).

#include <cstdint>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class BattleFieldStatusCount : public eng::ComponentT<BattleFieldStatusCount, eng::Behaviour> {
 public:
  enum class Type : int32_t { Default = 0, Damage = 1, Buff = 2, Debuff = 3 };

  // Damage when current < max, else Buff when current > default, else Debuff when current < default, else
  // Default.
  static Type LookOf(int32_t current, int32_t max, int32_t defaultValue);

  // Shows current in the look that fits; a change of look hides all four texts first.
  void Setup(int32_t current, int32_t max, int32_t defaultValue);
  eng::ui::Text* GetText(Type type) const;
  Type dispType() const { return m_DispType; }

  eng::Ref<eng::ui::Text> m_Default;
  eng::Ref<eng::ui::Text> m_Damage;
  eng::Ref<eng::ui::Text> m_Buff;
  eng::Ref<eng::ui::Text> m_Debuff;

 protected:
  // All four hidden, the default look shown. Done when the component is made rather than at its start, so
  // that a Setup in the frame of its creation keeps its look.
  void OnWake() override;

 private:
  void HideAll();

  Type m_DispType = Type::Default;
};

}  // namespace Vantor
