/*
 * Builds a pile of card backs and animates it from the list that Initialize fills, so Initialize
 * has to come first. Cards leave from the highest index down to 0. Which card goes next is worked
 * out from cardPlayNum on each play, and nothing here advances that count, so the caller sets it
 * beforehand.
 */
#include "battle/direction/animation/BattleDeckCardSetAnimation.h"

#include <string>

#include "battle/direction/animation/BattleUIParts.h"
#include "core/korvet/Debug.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

namespace {
// The size entry of the deck's card backs.
constexpr size_t kDeckCardSizeEntry = 3;

// An empty reference or a card without a graphic gives null, which the hiding loop skips.
eng::ui::Graphic* DeckCardImage(const eng::Ref<eng::SceneObject>& card) {
  return card ? card->GetComponent<eng::ui::Graphic>() : nullptr;
}
}  // namespace

void BattleDeckCardSetAnimation::Initialize() {
  deckSet = BattleUIParts::TransformOf(BattleUIParts::Child(*this, "DeckSpace"));
  eng::Vector2 size;
  // The entry is used only if the list reaches that far. Otherwise a warning is logged and the
  // pile is still built, with the size left at its default.
  if (commonCardSizeDataAsset && commonCardSizeDataAsset->value().cardSizeData().size() > kDeckCardSizeEntry)
    size = commonCardSizeDataAsset->value().cardSizeData()[kDeckCardSizeEntry].rootSize;
  else
    Debug::LogWarning("The deck stack has no card size entry " + std::to_string(kDeckCardSizeEntry));
  cardList.clear();
  // Leaves the list empty when there is nothing to copy or nowhere to put it; a later play is then
  // refused by its range check.
  if (!cardBack || !deckSet) return;
  for (int i = 0; i < cardSetNum; ++i) {
    eng::SceneObject& card = eng::Instantiate(*cardBack, deckSet.get());
    card.SetActive(true);
    // Each copy sits 10 lower than the one before: card 0 at 30, card 1 at 20, card 29 at -260.
    card.transform().SetLocalPosition(eng::Vector3(0, 30.0f - 10.0f * static_cast<float>(i), 0));
    card.transform().SetLocalScale(eng::Vector3(1, 1, 1));
    if (eng::RectTransform* rect = card.rectTransform()) rect->SetSizeDelta(size);
    cardList.emplace_back(&card);
  }
}

void BattleDeckCardSetAnimation::SetupPlayAnimation(Callback /*onComplete*/) {
  // With 30 cards, none played gives index 29 and 29 played gives index 0; 30 played gives -1,
  // which is refused below.
  const int next = cardSetNum - cardPlayNum - 1;
  // The list size is checked as well as the count, because the list may be shorter than
  // cardSetNum.
  if (cardPlayNum < 0 || next < 0 || next >= static_cast<int>(cardList.size())) {
    Debug::LogError("The deck stack has no card to play: " + std::to_string(cardPlayNum) + " of " +
                    std::to_string(cardSetNum) + " played");
    return;
  }
  // Cards above the next one have already been played. With 2 played the next is 27, so 28 and 29
  // are made transparent; this is repeated on each play and so does not depend on earlier ones
  // having run.
  for (int i = next + 1; i < cardSetNum && i < static_cast<int>(cardList.size()); ++i)
    if (eng::ui::Graphic* image = DeckCardImage(cardList[static_cast<size_t>(i)])) image->SetColor(eng::Color(1, 1, 1, 0));
  const eng::Ref<eng::SceneObject>& card = cardList[static_cast<size_t>(next)];
  tw::Sequence sequence = tw::NewSequence();
  sequence.Insert(0.0f, BattleUIParts::LocalY(BattleUIParts::TransformOf(card.get()), 2300, 0.5f)
                            .SetEase(tw::Ease::OutExpo));
  sequence.Insert(0.0f,
                  tw::Fade(eng::Ref<eng::ui::Graphic>(DeckCardImage(card)), 0, 0.5f).SetEase(tw::Ease::OutExpo));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void BattleDeckCardSetAnimation::SetupInAnimation(Callback /*onComplete*/) {
  tw::Sequence sequence = tw::NewSequence();
  float start = 0;
  for (size_t i = 0; i < cardList.size(); ++i) {
    // Each card starts 0.002·i s after the one before it.
    start += 0.002f * static_cast<float>(i);
    eng::Transform* card = BattleUIParts::TransformOf(cardList[i].get());
    const float x = static_cast<float>(eng::Random::Range(-1000, 1000));
    // From() makes the given point the start and the card's present place the end, so the cards
    // must already lie in the pile when this is called.
    sequence.Insert(start, tw::Move(eng::Ref<eng::Transform>(card), eng::Vector3(x, -3000, 0), 1.0f, true)
                               .From()
                               .SetEase(tw::Ease::OutExpo));
  }
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

}  // namespace Vantor
