/*
 * Lends battle cards to a dialog in which the player picks which to keep, and hands them back
 * afterwards. TakeOver puts the dialog's gesture handler on a card, ApplyDrop turns the area it
 * was dropped in into the Keep flag, Answer collects the cards without that flag, and GiveBack
 * undoes the takeover. The helpers hold no state of their own: it lives in the cards' flags and
 * the controls' sequences.
 */
#include "battle/screen/dialogs/BattleCardChoice.h"

#include "assets/SoundManager.h"
#include "battle/screen/BattleCardFacade.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/dialogs/BattleCardDetailModel.h"
#include "core/app/VM.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/TransformTweens.h"

namespace Vantor {

BattleCardFacade* BattleCardChoice::Facade(const BattleCardControll& control) {
  BattleCard* card = control.card.get();
  return card ? card->view() : nullptr;
}

std::shared_ptr<BattleCard::OnCardGestureEvent> BattleCardChoice::TakeOver(BattleCardControll& control,
                                                                          GestureHandler handler) {
  BattleCard* card = control.card.get();
  if (!card) return nullptr;
  card->SetupCollision(true);
  // Lets the card's group stand apart from the groups above it until GiveBack clears the setting.
  if (BattleCardFacade* facade = card->view())
    if (eng::ui::CanvasGroup* group = facade->canvasGroup()) group->ignoreParentGroups = true;
  std::shared_ptr<BattleCard::OnCardGestureEvent> event = card->OverwriteGestureEvent();
  event->AddListener(std::move(handler));
  return event;
}

// Takes back only the gestures; collision and canvas group stay as TakeOver set them until
// GiveBack.
void BattleCardChoice::ResetGestures(const std::vector<BattleCardControllPtr>& cards) {
  for (const BattleCardControllPtr& control : cards)
    if (BattleCard* card = control ? control->card.get() : nullptr) card->ResetGestureEvent();
}

void BattleCardChoice::GiveBack(const std::vector<BattleCardControllPtr>& cards, eng::Transform* anchor) {
  for (const BattleCardControllPtr& control : cards) {
    BattleCardFacade* facade = control ? Facade(*control) : nullptr;
    if (!facade) continue;
    // A move still under way would put the card back under this dialog's view after it has gone.
    control->sequence.Kill();
    // Facade returned a view, so the control is known to have a card.
    BattleCard& card = *control->card;
    card.SetupCollision(false);
    card.ResetGestureEvent();
    if (eng::ui::CanvasGroup* group = facade->canvasGroup()) group->ignoreParentGroups = false;
    if (anchor) facade->transform().SetParent(anchor, true);
  }
}

// A control without a card reads as not kept, which is why Answer tests for the card separately.
bool BattleCardChoice::IsKept(const BattleCardControll& control) {
  const BattleCard* card = control.card.get();
  return card && card->flags.HasFlag(BattleCard::Flag::Keep);
}

// With three cards of which the second is kept, the answer lists the first and third; if all are
// kept, the list is empty but the answer still exists.
std::shared_ptr<UIAnswer::SelectMulliganCards> BattleCardChoice::Answer(const std::vector<BattleCardControllPtr>& cards) {
  auto answer = std::make_shared<UIAnswer::SelectMulliganCards>();
  for (const BattleCardControllPtr& control : cards)
    if (control && control->card && !IsKept(*control)) answer->selected.push_back(control);
  return answer;
}

void BattleCardChoice::ApplyDrop(BattleCard& card) {
  using F = BattleCard::Flag;
  // The keep area wins if both area flags are set; a drop outside both leaves the earlier choice
  // as it was.
  if (card.flags.HasFlag(F::InsideKeepArea))
    card.flags.AddFlag(F::Keep);
  else if (card.flags.HasFlag(F::InsideChangeArea))
    card.flags.DelFlag(F::Keep);
}

void BattleCardChoice::PlaySe(const IBehaviour& node, const std::string& cue, bool battle) {
  VM* owner = node.vm();
  SoundManager* sound = owner ? owner->soundManager.get() : nullptr;
  if (!sound) return;
  if (battle)
    sound->PlayBattleSE(cue);
  else
    sound->PlaySe(cue);
}

void BattleCardChoice::OpenDetail(BattleUIPresenter* hud, const BattleCardControll& control) {
  const BattleCard* card = control.card.get();
  if (!hud || !card || !card->GetBattleCardData()) return;
  auto model = BattleCardDetailModel::Build(BattleCardDetailType::FieldYour, 0, *card->GetBattleCardData());
  hud->OpenCardDetail(BattleCardDetailViewModel::Build(model, false), false);
}

void BattleCardChoice::CloseDetail(BattleUIPresenter* hud) {
  if (hud) hud->CloseCardDetail();
}

tw::Sequence BattleCardChoice::Fly(BattleCardControll& control, eng::Vector3 to, float seconds) {
  // The old move is stopped first so that two sequences never pull the same card. Without a view
  // the new sequence stays empty but is still stored and returned.
  control.sequence.Kill();
  control.isSequenceDone = false;
  tw::Sequence sequence = tw::NewSequence();
  if (BattleCardFacade* facade = Facade(control))
    sequence.Append(tw::Move(eng::Ref<eng::Transform>(&facade->transform()), to, seconds));
  control.sequence = sequence;
  return sequence;
}

void BattleCardChoice::Reparent(const BattleCardControll& control, eng::Transform* parent) {
  BattleCardFacade* facade = Facade(control);
  // A null parent leaves the card where it is instead of detaching it.
  if (facade && parent) facade->transform().SetParent(parent, true);
}

}  // namespace Vantor
