#pragma once
// One card slot of the pack opening: the face and the sleeve back of its card, the turn animation, and the
// touch that asks for the turn (a pointer entering the slot).

#include <cstdint>
#include <memory>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "core/korvet/nsFlag.h"
#include "core/tree/UIBaseBehaviour.h"
#include "features/shop/gacha/GachaViewModel.h"
#include "features/shop/gacha/UIGachaCardSetButtonAnimation.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/EventHandlers.h"
#include "ui/events/UIEvent.h"

namespace Vantor {

class GachaCardView : public eng::ComponentT<GachaCardView, UIBaseBehaviour>,
                      public eng::ui::PointerEnterHandler,
                      public eng::ui::PointerExitHandler {
 public:
  enum class Flag : int32_t { OnPointerEnter = 0, OnTurn = 1 };
  enum class State : int32_t { Wait = 0, Open = 1, End = 2 };

  GachaCardView() = default;
  GachaCardView(const GachaCardView& other);

  void Setup(IBehaviour* parent, const GachaCard& card);
  void SetupCard(const GachaCard& card);
  // Back to Wait with no flags, the animation in its waiting look, then the new card.
  void Reset(const GachaCard& card);
  void PlayCardAnim();
  void OnTurnCard() { flag.AddFlag(Flag::OnTurn); }
  void OnPointerEnter(eng::ui::PointerEventData&) override { flag.AddFlag(Flag::OnPointerEnter); }
  void OnPointerExit(eng::ui::PointerEventData&) override { flag.DelFlag(Flag::OnPointerEnter); }
  void OnPressCard(CardDetailViewModel& model) { m_OnPressCard.Invoke(model); }

  void OnUpdateState() override;
  State cardState() { return static_cast<State>(state().GetState()); }

  GachaCard gachaCard;
  Korvet::nsFlag<Flag> flag;
  eng::Ref<eng::Transform> m_CardFrontAnchor;
  eng::Ref<eng::Transform> m_CardBackAnchor;
  std::unique_ptr<ManagedCard> m_CardPrefab;
  std::unique_ptr<ManagedPrefab<>> m_CardBackPrefab;
  eng::Ref<UIGachaCardSetButtonAnimation> m_GachaCardAnimation;
  eng::ui::Event<GachaCardView*> m_OnPointerEnterCard;
  eng::ui::Event<GachaCardView*> m_OnTurnCommonCard;
  eng::ui::Event<GachaCardView*> m_OnTurnUncommonCard;
  eng::ui::Event<GachaCardView*> m_OnTurnRareCard;
  eng::ui::Event<GachaCardView*> m_OnTurnLegendCard;
  UIEvent::OnPressCard m_OnPressCard;

 private:
  void OnCardLoaded();
  int m_FacePressToken = 0;
  eng::Ref<CardView> m_PressSource;
};

}  // namespace Vantor
