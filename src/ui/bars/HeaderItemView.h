#pragma once

#include <cstdint>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class HeaderItemViewModel {
 public:
  int32_t dust = 0;
  int32_t gold = 0;
  int32_t crystal = 0;
  int32_t staminaPoint = 0;
};

// The header item bar's view; the same trigger handling as the header view.
class HeaderItemView : public eng::ComponentT<HeaderItemView, ViewBase> {
 public:
  static const int32_t openAnimationKey;
  static const int32_t closeAnimationKey;
  static const int32_t openImmediateAnimationKey;
  static const int32_t closeImmediateAnimationKey;

  // The three counts through their text keys, the stamina in decimal; each text only when present.
  void Setup(const HeaderItemViewModel& model);

  using ViewBase::Hide;
  using ViewBase::Show;
  void Show(bool immediate);
  void Hide(bool immediate);
  // Raises m_OnPressBuyCrystal.
  void OnPressBuyCrystal();

  eng::anim::Animator* animator() const { return m_Animator.get(); }
  eng::ui::Text* DustAmount() const { return m_DustAmount.get(); }
  eng::ui::Text* GoldAmount() const { return m_GoldAmount.get(); }
  eng::ui::Text* CrystalAmount() const { return m_CrystalAmount.get(); }
  eng::ui::Text* StaminaPoint() const { return m_StaminaPoint.get(); }

  HeaderItemViewModel model;
  eng::Ref<eng::ui::Text> m_DustAmount;
  eng::Ref<eng::ui::Text> m_GoldAmount;
  eng::Ref<eng::ui::Text> m_CrystalAmount;
  eng::Ref<eng::ui::Text> m_StaminaPoint;
  UIEvent::OnPressBuyCrystal m_OnPressBuyCrystal;
  eng::Ref<eng::anim::Animator> m_Animator;
};

}  // namespace Vantor
