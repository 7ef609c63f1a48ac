/*
 * Fills the enlarged card screen with a card face and, for a minion, a standing picture, each
 * loaded under its own anchor. Setup starts the loads whichever mode is asked for, and the mode
 * then decides only which anchor is active.
 */
#include "features/deck/detail/CardScalingView.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/CardView.h"
#include "cards/ICardExtension.h"

namespace Vantor {

namespace {

// A part the layout leaves unbound is skipped.
void ShowScalingPart(eng::Component* part, bool on) {
  if (part) part->sceneObject().SetActive(on);
}

}  // namespace

CardScalingView::CardScalingView(const CardScalingView&) = default;

ManagedCard& CardScalingView::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

ManagedPrefab<>& CardScalingView::standPrefab() {
  if (!m_StandPrefab) m_StandPrefab = std::make_unique<ManagedPrefab<>>(this, false, m_StandAnchor.get());
  return *m_StandPrefab;
}

void CardScalingView::Setup(Type mode, const CardViewModel& model) {
  model_ = model;
  const ICard* card = model_.card.get();
  if (card && ICardExtension::IsMinion(*card))
    standPrefab().LoadAsync(*this, PathUtility::GetCharaStoryPrefabPath(card->GetImageId()), nullptr);
  if (card) {
    eng::Ref<CardScalingView> self(this);
    // The face arrives later, so the callback looks the view up again and reads its current
    // model_. If Setup ran again meanwhile, the newer model is drawn.
    cardPrefab().LoadAsync(*this, model_.card, [self] {
      CardScalingView* view = self.get();
      CardView* face = view && view->m_CardPrefab ? view->m_CardPrefab->entity() : nullptr;
      if (face) face->Setup(ConstDefines::CardDetailPlace::CARD_DETAIL_SCALING, view->model_);
    });
  }
  if (m_ChangeButton) {
    m_ChangeButton->Setup(UI::T::_("Card_ChangeIllust"));
    ShowScalingPart(m_ChangeButton.get(), false);
  }
  if (m_BackButton) {
    m_BackButton->Setup(UI::T::_("Common_Back"));
    ShowScalingPart(m_BackButton.get(), false);
  }
  // A value outside these two modes leaves both anchors as they were.
  if (mode == Type::Stand) {
    ShowScalingPart(m_CardAnchor.get(), false);
    ShowScalingPart(m_StandAnchor.get(), true);
  } else if (mode == Type::Card) {
    ShowScalingPart(m_CardAnchor.get(), true);
    ShowScalingPart(m_StandAnchor.get(), false);
  }
}

void CardScalingView::ChangeToggleFooter() {
  ShowScalingPart(m_ChangeButton.get(), false);
  // Setup leaves the back button hidden, so the first call shows it and the second hides it.
  if (m_BackButton) ShowScalingPart(m_BackButton.get(), !m_BackButton->sceneObject().activeSelf());
}

}  // namespace Vantor
