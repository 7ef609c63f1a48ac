/*
 * Takes cards apart from a count modal: a confirmed press passes through three checks, each of
 * which may put a warning in front, and then starts one server call. OnUpdateSelect is the modal's
 * state machine and Check is the shared body of its warning states. The alert's answer travels
 * back through m_Alert, which a close listener writes and a later update reads. When the modal
 * closes, the type of its answer tells the button part that a count came back. The end of the code
 * registers the layouts under the same paths that the presenters load.
 */
#include "features/deck/detail/CardDisassembly.h"

#include <exception>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "core/app/ConstDefines.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "net/HKWWW.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIController.h"

namespace Vantor {

// ---- calls --------------------------------------------------------------------------------------------------

CardDisassemblyState::CardDisassemblyState(IBehaviour* parent, int32_t _cardId)
    : CardRecordCallState(parent, _cardId,
                          {"Card_Disassembly_Title", "Card_Disassembly_Success", "Card_Disassembly_Failed"}) {}

CardConnectionBase::CardConnectionBase(IBehaviour* parent, std::shared_ptr<ConnectionBase> record)
    : ConnectionWithConfirmStateBase(parent, std::move(record), true) {}

// Works as a small two-state step that returns true when finished. State 0 opens the toast on its
// first update and then returns false while the toast is up; closing the toast sets state 1, which
// ends the step.
bool CardConnectionBase::ShowToast(SubState& child, const std::shared_ptr<ToastData>& toast) {
  if (child.IsState(1)) return true;
  if (!child.IsState(0) || !child.IsOnEnter()) return false;
  // The toast can close after this node is gone, so the listener holds a NodeRef and checks it
  // instead of capturing this.
  NodeRef<CardConnectionBase> self(this);
  VM* owner = vm();
  // Without a toast, or a VM to show it with, the step is finished at once; otherwise it would
  // wait for a close that never comes.
  if (!toast || !owner) return true;
  toast->CloseListener([self](UIAnswerPtr) {
    if (CardConnectionBase* node = self.get()) node->state().GetChild().SetState(1);
  });
  // A null presenter means there is no toast to wait for, so that also counts as finished.
  return !toast->Presenter(*owner);
}

bool CardConnectionBase::CompleteAction(SubState& child) { return ShowToast(child, GetSuccessToastData()); }

// The status is ignored, so each failure gets the same toast from GetErrorToastData.
bool CardConnectionBase::ErrorAction(SubState& child, ResponseStatus) { return ShowToast(child, GetErrorToastData()); }

// ---- button part --------------------------------------------------------------------------------------------

void CardDisassemblyPresenter::OnConfirmClosed(const UIAnswerPtr& answer) {
  // The cast yields null for an empty answer or one of another type, and then no event is raised.
  // Card id 0 stands for a missing model or card.
  if (auto* made = dynamic_cast<UIAnswer::CardDisassemblyCount*>(answer.get()))
    onDisassemblyCard.Invoke(model && model->card ? model->card->GetId() : 0, made->count);
}

// ---- count modal --------------------------------------------------------------------------------------------

UIAnswerPtr CardDisassemblyConfirmPresenter::CountAnswer() const {
  // The type matters as much as the number: OnConfirmClosed of the button part casts for
  // CardDisassemblyCount.
  auto answer = std::make_shared<UIAnswer::CardDisassemblyCount>();
  answer->count = count;
  return answer;
}

NodeRef<ConnectionStateBase> CardDisassemblyConfirmPresenter::MakeDisassemblyState() {
  // Virtual, so a subclass can supply its own call. The call takes only the card id, not the
  // count.
  return NodeRef<ConnectionStateBase>(MakeNode<CardDisassemblyState>(*this, model.cardId).get());
}

// Runs on each update of a check state. The `warn` value counts only on the entering update; after
// that the step just waits for m_Alert to leave Waiting.
void CardDisassemblyConfirmPresenter::Check(SubState& state, bool warn, const char* textKey, State next) {
  if (state.IsOnEnter()) {
    if (!warn) {
      state.SetState(static_cast<int>(next), true);
      return;
    }
    // The three checks share this field. Without the reset, a Decide given to the deck warning
    // would still be set on entering the dust check and would skip its warning.
    m_Alert = AlertAnswer::Waiting;
    VM* owner = vm();
    if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlaySe("Common");
    UIController* controller = owner ? owner->uiController.get() : nullptr;
    auto* alert = controller ? dynamic_cast<CardDisassemblyAlertPresenter*>(
                                   controller->CreateChild(*this, UIType::Card_DisassemblyAlert))
                             : nullptr;
    // If the alert can't be created, the modal goes back to waiting for a press, so a card that
    // needs a warning is not taken apart without one.
    if (!alert) {
      state.SetState(static_cast<int>(State::WaitSelect));
      return;
    }
    alertPresenter = alert;
    NodeRef<CardDisassemblyConfirmPresenter> self(this);
    // The listener only records the answer; the state change is left to the end of Check, where
    // the current SubState is at hand.
    alert->onClose().AddListener([self](const UIAnswerPtr& answer) {
      CardDisassemblyConfirmPresenter* presenter = self.get();
      if (!presenter) return;
      auto* dialog = dynamic_cast<UIAnswer::SystemDialog*>(answer.get());
      // Only Select01 goes on. Cancel, a null answer or another type of answer all count as a
      // cancel.
      const bool decide = dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01;
      presenter->m_Alert = decide ? AlertAnswer::Decide : AlertAnswer::Cancel;
    });
    CardDisassemblyAlertViewModel text;
    text.titleText = UI::T::_("Card_DisassemblyConfirm_Title");
    text.mainText = UI::T::_(textKey);
    text.decideText = UI::T::_("Card_DisassemblyConfirm_ButtonDecide");
    alert->Setup(text);
  }
  // While the answer is still Waiting neither branch runs and the state stays as it is. A cancel
  // at any of the checks drops the whole attempt, and the next press starts again from the first
  // check.
  if (m_Alert == AlertAnswer::Decide)
    state.SetState(static_cast<int>(next), true);
  else if (m_Alert == AlertAnswer::Cancel)
    state.SetState(static_cast<int>(State::WaitSelect));
}

void CardDisassemblyConfirmPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (TakeDecide()) state.SetState(static_cast<int>(State::CheckNotGenerated), true);
      break;
    case State::CheckNotGenerated: {
      const auto master = MasterDataManager::MasterDataSet();
      const auto card = master ? master->GetCard(model.cardId) : nullptr;
      // If the master data or the card is not found, `warn` is false and the step moves on without
      // an alert.
      Check(state, card && !card->IsBuy(), "Card_DisassemblyConfirm_NotGenerated", State::CheckInDeckCard);
      break;
    }
    case State::CheckInDeckCard: {
      const auto players = PlayerDataManager::PlayerDataSet();
      Check(state, players && players->IsUsedDeckCard(model.cardId), "Card_DisassemblyConfirm_InDeck",
            State::CheckSoulNum);
      break;
    }
    case State::CheckSoulNum:
      // Compares the dust the player would have afterwards: 999999999 goes straight on to the
      // call, 1000000000 brings up the warning first.
      Check(state, model.afterDustNum >= kSoulOver, "Card_DisassemblyConfirm_SoulOver", State::Disassembly);
      break;
    case State::Disassembly:
      if (state.IsOnEnter()) {
        VM* owner = vm();
        if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) sound->PlaySe("CardDust");
        // Started on entry only, since this state is updated repeatedly until the call ends and
        // would otherwise send a request each time.
        StartCall(MakeDisassemblyState());
      }
      // Goes back to waiting instead of closing, so the player can take apart another copy in the
      // same modal, with all checks run again.
      if (CallEnded()) state.SetState(static_cast<int>(State::WaitSelect));
      break;
  }
}

// ---- alert --------------------------------------------------------------------------------------------------

void CardDisassemblyAlertView::Setup(const CardDisassemblyAlertViewModel& model) {
  CommonScreenModalViewItem* modal = m_ScreenModal.get();
  if (!modal) return;
  CommonScreenModalViewModel frame;
  frame.titleText = model.titleText;
  frame.mainText = model.mainText;
  frame.decideButtonText = model.decideText;
  frame.cancelButtonText = UI::T::_("Common_Cancel");
  modal->Setup(this, frame);
}

void CardDisassemblyAlertPresenter::Setup(const CardDisassemblyAlertViewModel& _model) {
  model = _model;
  // The model is stored first because OnLoaded reads it once the view has arrived.
  LoadViewAsync(PathUtility::GetUIPrefabPartsPath(kViewAsset));
  Open(false);
}

void CardDisassemblyAlertPresenter::OnLoaded(CardDisassemblyAlertView& v) {
  v.Setup(model);
  NodeRef<CardDisassemblyAlertPresenter> self(this);
  auto answerWith = [self](UIAnswer::SystemDialog::AnswerType type) {
    CardDisassemblyAlertPresenter* presenter = self.get();
    // Once the alert is closing, further presses are dropped, so the first button pressed gives
    // the answer.
    if (!presenter || presenter->IsClosing()) return;
    auto answer = std::make_shared<UIAnswer::SystemDialog>();
    answer->answerType = type;
    presenter->Close(answer, false);
  };
  v.m_OnPressDecide.AddListener([answerWith] { answerWith(UIAnswer::SystemDialog::AnswerType::Select01); });
  v.m_OnPressCancel.AddListener([answerWith] { answerWith(UIAnswer::SystemDialog::AnswerType::Cancel); });
}

// ---- templates ----------------------------------------------------------------------------------------------

namespace {

void BuildDisassemblyAlert(eng::PrefabBuilder& b) {
  using namespace detail_layouts;
  eng::PrefabNode root = layouts::WindowRoot(b, CardDisassemblyAlertPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<CardDisassemblyAlertView>();
  // Over the count modal: a dimmed ground and a dark panel, so the warning reads whatever lies under it.
  layouts::Ground(root, "Dim", layouts::kDimColor, true);
  eng::PrefabNode panel = Area(root, "ScreenModal", eng::Anchor::MiddleCenter, {0, 0}, {600, 420});
  panel.Add<eng::ui::Image>().SetColor(layouts::kWindowColor);
  auto& modal = panel.Add<CommonScreenModalViewItem>();
  // The modal item gets all its text slots bound, though the alert's Setup supplies only the
  // title, the main text and the two button captions.
  modal.m_titleText = &Label(panel, "TitleText", eng::Anchor::TopCenter, {0, -40}, {560, 40});
  modal.m_mainText = &Label(panel, "MainText", eng::Anchor::MiddleCenter, {0, 40}, {560, 120});
  modal.m_subText = &Label(panel, "SubText", eng::Anchor::MiddleCenter, {0, -40}, {560, 32});
  modal.m_warningText = &Label(panel, "WarningText", eng::Anchor::MiddleCenter, {0, -80}, {560, 32});
  modal.m_cancelButton = &Button(panel, "CancelButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, view,
                                 &CardDisassemblyAlertView::OnPressCancelButton);
  modal.m_decideButton = &Button(panel, "DecideButton", eng::Anchor::BottomRight, {-160, 60}, {240, 80}, view,
                                 &CardDisassemblyAlertView::OnPressDecideButton);
  layouts::StyleLabelledButton(*modal.m_cancelButton);
  layouts::StyleLabelledButton(*modal.m_decideButton);
  // CardDisassemblyAlertView::Setup returns without filling anything if this reference is not set.
  view.m_ScreenModal = &modal;
}

}  // namespace

void RegisterCardDisassemblyLayouts(eng::PrefabRegistry& registry) {
  detail_layouts::RegisterPointButtonLayout(
      registry, CardDisassemblyPresenter::kViewAsset,
      [](eng::PrefabNode& root) -> CardPointButtonView& { return root.Add<CardPointButtonView>(); });
  detail_layouts::RegisterCountConfirmLayout(
      registry, CardDisassemblyConfirmPresenter::kViewAsset,
      [](eng::PrefabNode& root) -> CardCountConfirmView& { return root.Add<CardCountConfirmView>(); });
  const std::string path = PathUtility::GetUIPrefabPartsPath(CardDisassemblyAlertPresenter::kViewAsset);
  // A path that is already registered is kept, so calling this again does not add the alert twice.
  if (!registry.Contains(path)) registry.Add(path, BuildDisassemblyAlert);
}

}  // namespace Vantor
