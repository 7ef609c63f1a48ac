#pragma once
// The card face.

#include "core/app/ConstDefines.h"
#include "features/deck/CardDetailViewModel.h"
#include "features/deck/CardViewModel.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "ui/events/UIEvent.h"

namespace Vantor {

class CardView : public eng::ComponentT<CardView, eng::Behaviour> {
 public:
  CardView() = default;
  CardView(const CardView& other) : ComponentT(other), place_(other.place_), model_(other.model_) {}

  void Setup(ConstDefines::CardDetailPlace place, CardViewModel model);
  // The face was pressed: raises m_OnPressCard with the detail model of its card.
  void OnPress();

  ConstDefines::CardDetailPlace place() const { return place_; }
  const CardViewModel& model() const { return model_; }
  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }

  UIEvent::OnPressCard m_OnPressCard;

 private:
  ConstDefines::CardDetailPlace place_{};
  CardViewModel model_;
};

}  // namespace Vantor
