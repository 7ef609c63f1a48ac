#pragma once
// The enlarged card: one card face filling the screen and, for a minion, the character's standing picture,
// switched between by the change button; the footer toggle shows and hides the back button.

#include <cstdint>
#include <memory>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "cards/CardViewModel.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class CardScalingView : public eng::ComponentT<CardScalingView, ViewBase> {
 public:
  enum class Type : int32_t { Card = 0, Stand = 1 };
  enum class CardScalingMenuEvent : int32_t { ChangeFooter = 0, Change = 1 };

  CardScalingView() = default;
  CardScalingView(const CardScalingView& other);

  void Setup(Type mode, const CardViewModel& model);
  // Hides the change button and flips the back button.
  void ChangeToggleFooter();

  // Bound in the layout.
  void OnPressFooter() { m_OnPressCardScalingMenu.Invoke(CardScalingMenuEvent::ChangeFooter); }
  void OnPressChange() { m_OnPressCardScalingMenu.Invoke(CardScalingMenuEvent::Change); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  // Created on first use under their anchors.
  ManagedCard& cardPrefab();
  ManagedPrefab<>& standPrefab();
  const CardViewModel& model() const { return model_; }

  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::Transform> m_StandAnchor;
  eng::Ref<CommonButtonViewItem> m_ChangeButton;
  eng::Ref<CommonButtonViewItem> m_BackButton;
  eng::Fresh<eng::ui::Event<CardScalingMenuEvent>> m_OnPressCardScalingMenu;
  eng::Fresh<eng::ui::Event<>> m_OnPressClose;

 private:
  eng::Fresh<CardViewModel> model_;
  eng::Fresh<std::unique_ptr<ManagedCard>> m_CardPrefab;
  eng::Fresh<std::unique_ptr<ManagedPrefab<>>> m_StandPrefab;
};

}  // namespace Vantor
