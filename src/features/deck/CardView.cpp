/*
 * Keeps a card face's place and model, and turns a press into a detail event; without a card,
 * presses do nothing.
 */
#include "features/deck/CardView.h"

#include <utility>

namespace Vantor {

void CardView::Setup(ConstDefines::CardDetailPlace place, CardViewModel model) {
  place_ = place;
  model_ = std::move(model);
}

void CardView::OnPress() {
  if (!model_.card) return;
  CardDetailViewModel detail = CardDetailViewModel::Build(model_.card->GetId(), model_.size, false);
  m_OnPressCard.Invoke(detail);
}

}  // namespace Vantor
