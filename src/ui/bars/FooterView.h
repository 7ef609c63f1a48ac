#pragma once

#include <cstdint>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonBadgeIcon.h"
#include "ui/widgets/CommonToggleViewItem.h"

namespace Vantor {

// The footer bar's view; unlike the header views it clears all four triggers before setting one.
class FooterView : public eng::ComponentT<FooterView, ViewBase> {
 public:
  static const int32_t openAnimationKey;
  static const int32_t closeAnimationKey;
  static const int32_t openImmediateAnimationKey;
  static const int32_t closeImmediateAnimationKey;

  // Labels every toggle, shows or hides the invitation badge and switches the toggle of `select` on
  // without its change event; the other toggles are left to the layout's group.
  void Setup(UIEvent::FooterSelectType select, bool invite);

  using ViewBase::Hide;
  using ViewBase::Show;
  // Resets "Open", "OpenImmediate", "Close" and "CloseImmediate", in that order.
  void ResetTriggerAll();
  void Show(bool immediate);
  void Hide(bool immediate);

  // A toggle switched on raises m_OnSelectFooterMenu with its tab; switched off, nothing.
  void OnHomeValueChanged(bool isOn);
  void OnSingleValueChanged(bool isOn);
  void OnBattleValueChanged(bool isOn);
  void OnDeckValueChanged(bool isOn);
  void OnShopValueChanged(bool isOn);
  void OnOtherValueChanged(bool isOn);

  // The toggle of a tab (null for None, any other value, or a toggle the layout lacks).
  CommonToggleViewItem* ToggleOf(UIEvent::FooterSelectType select) const;

  eng::anim::Animator* animator() const { return m_Animator.get(); }
  CommonToggleViewItem* HomeToggle() const { return m_HomeToggle.get(); }
  CommonToggleViewItem* SingleToggle() const { return m_SingleToggle.get(); }
  CommonToggleViewItem* BattleToggle() const { return m_BattleToggle.get(); }
  CommonToggleViewItem* DeckToggle() const { return m_DeckToggle.get(); }
  CommonToggleViewItem* ShopToggle() const { return m_ShopToggle.get(); }
  CommonToggleViewItem* OtherToggle() const { return m_OtherToggle.get(); }
  CommonBadgeIcon* InviteBadge() const { return m_InviteBadge.get(); }

  eng::Ref<CommonToggleViewItem> m_HomeToggle;
  eng::Ref<CommonToggleViewItem> m_SingleToggle;
  eng::Ref<CommonToggleViewItem> m_BattleToggle;
  eng::Ref<CommonToggleViewItem> m_DeckToggle;
  eng::Ref<CommonToggleViewItem> m_ShopToggle;
  eng::Ref<CommonToggleViewItem> m_OtherToggle;
  eng::Ref<CommonBadgeIcon> m_InviteBadge;
  UIEvent::OnSelectFooterMenu m_OnSelectFooterMenu;
  eng::Ref<eng::anim::Animator> m_Animator;

 private:
  void Select(bool isOn, UIEvent::FooterSelectType select);
};

}  // namespace Vantor
