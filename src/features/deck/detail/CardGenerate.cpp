#include "features/deck/detail/CardGenerate.h"

#include <exception>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/ServerConst.h"
#include "net/HKWWW.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// ---- call ---------------------------------------------------------------------------------------------------

CardCreateState::CardCreateState(IBehaviour* parent, int32_t _cardId)
    : CardRecordCallState(parent, _cardId, {"Card_Generate_Title", "Card_Generate_Success", "Card_Generate_Failed"}) {}

// ---- button part --------------------------------------------------------------------------------------------

void CardGenerateView::Setup(const CardDetailViewModel& model) {
  SetupButton(model.card->IsBuy(), "Card_ButtonGenerate", "Common_UseSoulNum", model.card->GetBuyPoint(),
              "Card_CanNotGenerate", model.CanGenerateCard());
}

void CardGeneratePresenter::SetupView(CardPointButtonView& v) {
  if (auto* craft = dynamic_cast<CardGenerateView*>(&v)) craft->Setup(*model);
}

IUIPresenter* CardGeneratePresenter::OpenConfirm() {
  auto* confirm = dynamic_cast<CardGenerateConfirmPresenter*>(CreateConfirm(UIType::Card_GenerateConfirm));
  if (!confirm) return nullptr;
  CardGenerateConfirmViewModel counts;
  counts.cardId = model->card->GetId();
  counts.buyPoint = model->card->GetBuyPoint();
  SetCardCounts(counts, model->dust, model->num, counts.buyPoint, CardCountDirection::Craft);
  confirm->Setup(counts);
  return confirm;
}

void CardGeneratePresenter::OnConfirmClosed(const UIAnswerPtr& answer) {
  if (auto* made = dynamic_cast<UIAnswer::CardGenerateCount*>(answer.get()))
    onGenerateCard.Invoke(model && model->card ? model->card->GetId() : 0, made->count);
}

// ---- count modal --------------------------------------------------------------------------------------------

void CardGenerateConfirmView::Setup(const CardGenerateConfirmViewModel& model) {
  Counts counts = CountsOf(model);
  const bool same = model.beforeCardNum == model.afterCardNum;
  counts.afterCardColor = same ? TextColor::Type::Primary : TextColor::Type::Attention;
  counts.afterDustColor = model.afterDustNum < 0 ? TextColor::Type::Warning : counts.afterCardColor;
  counts.decideInteractable = model.beforeCardNum < ServerConst::MAX_CARD_POSSESSED() && model.afterDustNum >= 0;
  SetupCounts(UI::T::_("Card_GenerateConfirm_Main", {model.buyPoint}), counts);
}

void CardGenerateConfirmPresenter::Setup(const CardGenerateConfirmViewModel& _model) {
  model = _model;
  LoadViewAsync(PathUtility::GetUIPrefabPartsPath(kViewAsset));
  Open(false);
}

void CardGenerateConfirmPresenter::SetupView(CardCountConfirmView& v) {
  if (auto* modal = dynamic_cast<CardGenerateConfirmView*>(&v)) modal->Setup(model);
}

void CardGenerateConfirmPresenter::OnPressDecide() {
  if (model.beforeCardNum >= ServerConst::MAX_CARD_POSSESSED())
    Refuse("Card_Generate_Title", "Card_Generate_ErrorCardPossessionLimit");
  else if (model.afterDustNum < 0)
    Refuse("Card_Generate_Title", "Card_Generate_ErrorSoulNotEnough");
  else
    flag.AddFlag(CardGenerateConfirmFlag::Generate);
}

UIAnswerPtr CardGenerateConfirmPresenter::CountAnswer() const {
  auto answer = std::make_shared<UIAnswer::CardGenerateCount>();
  answer->count = count;
  return answer;
}

NodeRef<ConnectionStateBase> CardGenerateConfirmPresenter::MakeCreateState() {
  return NodeRef<ConnectionStateBase>(MakeNode<CardCreateState>(*this, model.cardId).get());
}

void CardGenerateConfirmPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flag.OneTimeFlag(CardGenerateConfirmFlag::Generate)) state.SetState(static_cast<int>(State::Generate), true);
      break;
    case State::Generate:
      if (state.IsOnEnter()) StartCall(MakeCreateState());
      if (CallEnded(model, model.buyPoint, CardCountDirection::Craft, DataEventType::player_compose_card))
        state.SetState(static_cast<int>(State::WaitSelect));
      break;
  }
}

void RegisterCardGenerateLayouts(eng::PrefabRegistry& registry) {
  detail_layouts::RegisterPointButtonLayout(
      registry, CardGeneratePresenter::kViewAsset,
      [](eng::PrefabNode& root) -> CardPointButtonView& { return root.Add<CardGenerateView>(); });
  detail_layouts::RegisterCountConfirmLayout(
      registry, CardGenerateConfirmPresenter::kViewAsset,
      [](eng::PrefabNode& root) -> CardCountConfirmView& { return root.Add<CardGenerateConfirmView>(); });
}

}  // namespace Vantor
