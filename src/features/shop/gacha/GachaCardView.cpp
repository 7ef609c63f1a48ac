/*
 * Shows one card of a gacha result: the face and the sleeve load asynchronously into their
 * anchors, and a small state machine follows the pointer and turn flags. SetupCard fills the view
 * both for the first Setup and for Reset, which rewinds state, flags and animation so that the
 * view can take another card. OnUpdateState moves between Wait and Open with the pointer and stops
 * at End once the card is turned.
 */
#include "features/shop/gacha/GachaCardView.h"

#include "assets/PathUtility.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// Copies only the anchors, the animation and the events. The card, the flags, the loaded prefabs
// and the press listener start empty, so a clone loads its own on its first SetupCard. A new field
// set up on the template must be added to this list, or clones lose it.
GachaCardView::GachaCardView(const GachaCardView& other)
    : eng::ComponentT<GachaCardView, UIBaseBehaviour>(other),
      eng::ui::PointerEnterHandler(other),
      eng::ui::PointerExitHandler(other),
      m_CardFrontAnchor(other.m_CardFrontAnchor),
      m_CardBackAnchor(other.m_CardBackAnchor),
      m_GachaCardAnimation(other.m_GachaCardAnimation),
      m_OnPointerEnterCard(other.m_OnPointerEnterCard),
      m_OnTurnCommonCard(other.m_OnTurnCommonCard),
      m_OnTurnUncommonCard(other.m_OnTurnUncommonCard),
      m_OnTurnRareCard(other.m_OnTurnRareCard),
      m_OnTurnLegendCard(other.m_OnTurnLegendCard),
      m_OnPressCard(other.m_OnPressCard) {}

void GachaCardView::Setup(IBehaviour* parent, const GachaCard& card) {
  Attach(parent);
  SetupCard(card);
}

void GachaCardView::SetupCard(const GachaCard& card) {
  // Stored before the load starts, because OnCardLoaded reads the card from here when the face
  // arrives.
  gachaCard = card;
  if (m_CardFrontAnchor && gachaCard.m_Card) {
    if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardFrontAnchor.get());
    eng::Ref<GachaCardView> self(this);
    m_CardPrefab->LoadAsync(*this, gachaCard.m_Card, eng::WeakListener(self, &GachaCardView::OnCardLoaded));
  }
  // Without a sleeve (no gacha record) the back stays empty.
  if (m_CardBackAnchor && gachaCard.m_CardBackId > 0) {
    if (!m_CardBackPrefab) m_CardBackPrefab = std::make_unique<ManagedPrefab<>>(this, false, m_CardBackAnchor.get());
    m_CardBackPrefab->LoadAsync(*this, PathUtility::GetUIPrefabSleevePath(gachaCard.m_CardBackId), nullptr);
  } else if (m_CardBackPrefab) {
    // A reused view would otherwise keep the sleeve of its previous card.
    m_CardBackPrefab->Release();
  }
  if (UIGachaCardSetButtonAnimation* anim = m_GachaCardAnimation.get()) {
    anim->m_Rare = gachaCard.m_Rare;
    anim->m_IsNew = gachaCard.m_IsNew;
    anim->m_IsAuto = gachaCard.m_IsAuto;
    anim->m_IsOpen = false;
    // An automatic card counts as turned without a touch; its animation opens it.
    if (gachaCard.m_IsAuto) flag.AddFlag(Flag::OnTurn);
  }
}

void GachaCardView::OnCardLoaded() {
  CardView* face = m_CardPrefab ? m_CardPrefab->entity() : nullptr;
  if (!face) return;
  CardViewModel model;
  model.num = 1;
  model.card = gachaCard.m_Card;
  // The back is not the face's job: SetupCard loads the sleeve under its own anchor.
  model.ignoreCardBack = true;
  model.size = ConstDefines::CardDisplayType::Type_06;
  face->Setup(ConstDefines::CardDetailPlace::GACHA_RESULT, model);
  // A reused face keeps its listener; one forward per press.
  if (CardView* old = m_PressSource.get()) old->onPressCard().RemoveListener(m_FacePressToken);
  eng::Ref<GachaCardView> self(this);
  m_FacePressToken = face->onPressCard().AddListener(eng::WeakForward(self, &GachaCardView::OnPressCard));
  m_PressSource = face;
}

void GachaCardView::Reset(const GachaCard& card) {
  state().SetState(static_cast<int>(State::Wait));
  // Must come before SetupCard, which raises OnTurn for an automatic card; clearing the flags
  // afterwards would lose that turn.
  flag.ResetFlag();
  if (m_GachaCardAnimation) m_GachaCardAnimation->Reset();
  SetupCard(card);
}

void GachaCardView::PlayCardAnim() {
  if (m_GachaCardAnimation) m_GachaCardAnimation->Play(true);
}

void GachaCardView::OnUpdateState() {
  SubState& s = state();
  // A change of state takes effect in the same frame.
  for (int step = 0; step < 3; ++step) {
    const int before = s.GetState();
    switch (static_cast<State>(before)) {
      case State::Wait:
        // A turn is tested before the pointer, so a card already turned goes straight to End
        // without raising the pointer event.
        if (flag.HasFlag(Flag::OnTurn))
          s.SetState(static_cast<int>(State::End));
        else if (flag.HasFlag(Flag::OnPointerEnter))
          s.SetState(static_cast<int>(State::Open));
        break;
      case State::Open:
        // Raised once per entry and before the flags are tested, so a turn flagged by a listener
        // takes the card to End in this same pass.
        if (s.IsOnEnter()) m_OnPointerEnterCard.Invoke(this);
        if (flag.HasFlag(Flag::OnTurn))
          s.SetState(static_cast<int>(State::End));
        else if (!flag.HasFlag(Flag::OnPointerEnter))
          s.SetState(static_cast<int>(State::Wait));
        break;
      case State::End: break;
    }
    // Ends the loop once the state has settled. Three steps cover the longest way, Wait to Open to
    // End, and the bound keeps changing flags from looping on.
    if (s.GetState() == before) break;
  }
}

}  // namespace Vantor
