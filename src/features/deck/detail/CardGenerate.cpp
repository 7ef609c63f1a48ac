/*
 * Crafts cards from a count modal that sends one create call per confirmed press and stays open in
 * between. OnUpdateSelect switches between waiting for a press and waiting for the call, with no
 * warnings in the way. On closing, the modal's count answer reaches the button part, which passes
 * it on as an event with the card id.
 */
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

void CardGeneratePresenter::OnConfirmClosed(const UIAnswerPtr& answer) {
  // An answer of another type, or none, raises no event; a missing model or card gives id 0.
  if (auto* made = dynamic_cast<UIAnswer::CardGenerateCount*>(answer.get()))
    onGenerateCard.Invoke(model && model->card ? model->card->GetId() : 0, made->count);
}

// ---- count modal --------------------------------------------------------------------------------------------

UIAnswerPtr CardGenerateConfirmPresenter::CountAnswer() const {
  // OnConfirmClosed recognises the result by this answer type.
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
      if (TakeDecide()) state.SetState(static_cast<int>(State::Generate), true);
      break;
    case State::Generate:
      // The call is started on entry only; later updates just ask whether it has ended, then
      // return to WaitSelect for the next craft.
      if (state.IsOnEnter()) StartCall(MakeCreateState());
      if (CallEnded()) state.SetState(static_cast<int>(State::WaitSelect));
      break;
  }
}

void RegisterCardGenerateLayouts(eng::PrefabRegistry& registry) {
  // Both layouts use the shared builders and view classes; the lambdas only choose which view
  // component goes on the root.
  detail_layouts::RegisterPointButtonLayout(
      registry, CardGeneratePresenter::kViewAsset,
      [](eng::PrefabNode& root) -> CardPointButtonView& { return root.Add<CardPointButtonView>(); });
  detail_layouts::RegisterCountConfirmLayout(
      registry, CardGenerateConfirmPresenter::kViewAsset,
      [](eng::PrefabNode& root) -> CardCountConfirmView& { return root.Add<CardCountConfirmView>(); });
}

}  // namespace Vantor
