#pragma once
// An avatar's status panel (HP, mana, maximum mana, secret mark, title) and its mana gauge. The panel is
// transparent until shown; the avatar binds its player's numbers to the On...Changed handlers.

#include <cstdint>

#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "ui/widgets/CommonTitleViewItem.h"

namespace Vantor {

class BattleManaGauge : public eng::ComponentT<BattleManaGauge, eng::Behaviour> {
 public:
  void SetMana(int32_t mana) { nowMana = mana; }
  void SetMaxMana(int32_t /*maxMana*/) {}
  void UseManaPreview(int32_t /*mana*/) {}
  void CancelManaPreview() {}

  int32_t ManaMax = 0;
  int32_t nowMana = 0;
};

class BattleFieldStatusView : public eng::ComponentT<BattleFieldStatusView, UIBaseBehaviour> {
 public:
  static constexpr const char* kManaDownEffect = "g_eff_Lostmana";

  // Writes each text the asset has, the gauge's mana and the title plate.
  void Setup(int32_t power, int32_t hp, int32_t mana, int32_t maxMana, int32_t titleID);
  // Fully visible; the HP part hidden when isHiddenHp.
  void Show(bool isHiddenHp);
  void OnPowerChanged(int32_t value);
  void OnHPChanged(int32_t value);
  void OnManaChanged(int32_t value);
  void OnManaMaxChanged(int32_t value);
  void OnReserveManaChanged(int32_t /*value*/) {}
  // The secret mark is shown exactly when count > 0.
  void OnChangedSecret(int32_t count);
  void DispHP(bool shown);
  // The mana-down effect at the mana gauge.
  void PlayManaDownEffect();

  eng::ui::CanvasGroup* canvasGroup() const { return m_CanvasGroup.get(); }
  BattleManaGauge* gauge() const { return manaGauge.get(); }

  eng::Ref<eng::ui::CanvasGroup> m_CanvasGroup;
  eng::Ref<eng::ui::Text> powerText;
  eng::Ref<eng::ui::Text> hpText;
  eng::Ref<eng::ui::Text> manaText;
  eng::Ref<eng::ui::Text> manaMaxText;
  eng::Ref<eng::Transform> m_ManaDisplayAnchor;
  eng::Ref<eng::Transform> m_ToughnessAnchor;
  eng::Ref<eng::Transform> m_SecretAnchor;
  eng::Ref<BattleManaGauge> manaGauge;
  eng::Ref<CommonTitleViewItem> titleViewItem;

 protected:
  // Transparent, secret mark hidden.
  void OnWake() override;
  // A panel not attached to a node walks its own effect players.
  void OnFrameUpdate() override { RootFrameUpdate(); }
  void OnLatePass() override { RootLatePass(); }
};

}  // namespace Vantor
