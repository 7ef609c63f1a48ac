/*
 * Drives the roulette from the drawn prize to its result. Setup resolves the prize and builds the
 * wheel only when the prize is on it; OnUpdateSelect then moves through the states, consuming the
 * tap and skip flags raised by the view's events and commanding the wheel through Start, Stop and
 * OnResult. The result opens as a separate screen or an error dialog, and the roulette closes once
 * that has closed. Setup has to run before the first update, because a missing wheel is taken to
 * mean that there is nothing to spin.
 */
#include "features/shop/roulette/ShopRoulettePresenter.h"

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIController.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

// Searches the whole master list, not just one gacha's prizes. The first row with the id wins;
// null comes back when the master data, the list or the row is absent.
std::shared_ptr<MasterData::MRouletteItem> MasterRouletteItem(int32_t id) {
  auto master = MasterDataManager::MasterDataSet();
  if (!master || !master->m_roulette_item_list) return nullptr;
  for (const auto& row : *master->m_roulette_item_list)
    if (row && row->id == id) return row;
  return nullptr;
}

}  // namespace

// ---- overlay

void ShopRouletteOperationView::Setup(int32_t type) {
  if (m_StartObject) m_StartObject->SetActive(type == 0);
  if (m_StopObject) m_StopObject->SetActive(type == 1);
}

void ShopRouletteOperationPresenter::Setup(OperationType type) {
  // Stored before the load is requested, because OnLoaded picks the sign from it.
  operationType = type;
  LoadViewAsync(kPrefabPath);
  Open(false);
  AddUIFlag(Flag::HaltInitialize);
  AddUIFlag(Flag::HaltEnter);
  AddUIFlag(Flag::AutoRun);
}

void ShopRouletteOperationPresenter::OnLoaded(ShopRouletteOperationView& v) { v.Setup(static_cast<int32_t>(operationType)); }

// ---- roulette screen

void ShopRoulettePresenter::Setup(int32_t groupId, int32_t id) {
  model = ShopRouletteViewModel::Build(groupId, id);
  LoadViewAsync(kPrefabPath);
  Open(false);
  if (model->item) {
    // The result screen and the wheel work from the same row, so the prize shown is the one the
    // wheel was given to stop on.
    resultItem = model->item;
    rouletteObject = MakeNode<ShopRouletteObjectController>(*this, refTransform(), model);
    return;
  }
  // The wheel could never stop on it: no spin, the result at once.
  Debug::LogError(Korvet::Format("Roulette prize {0} is not on the wheel of gacha {1}", id, groupId));
  // This can still be null, in which case OpenResult takes the dialog branch. rouletteObject stays
  // empty here, which sends Init straight to Result.
  resultItem = MasterRouletteItem(id);
}

void ShopRoulettePresenter::OnLoaded(ShopRouletteView& v) {
  // Hidden until Spin is entered: WaitTap does not read the skip flag, so a press there would stay
  // raised and cut the spin short as soon as it began.
  if (v.m_SkipButton) v.m_SkipButton->sceneObject().SetActive(false);
  NodeRef<ShopRoulettePresenter> self(this);
  // The listeners only raise flags; the state machine acts on them in its own update, so a press
  // never changes the state from inside an event.
  v.m_OnTap.AddListener(eng::WeakRelay(self, &ShopRoulettePresenter::flag, Flag::OnPressTap));
  v.m_OnPressSkip.AddListener(eng::WeakRelay(self, &ShopRoulettePresenter::flag, Flag::OnPressSkip));
}

void ShopRoulettePresenter::OpenOperation(ShopRouletteOperationPresenter::OperationType type) {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  // The sign is decoration: without a VM, a controller or a presenter of the expected type it is
  // left out and the state machine carries on.
  IUIPresenter* overlay = controller ? controller->CreateChild(static_cast<IUIPresenter&>(*this), UIType::RouletteOperation) : nullptr;
  if (auto* typed = dynamic_cast<ShopRouletteOperationPresenter*>(overlay)) typed->Setup(type);
}

void ShopRoulettePresenter::OpenResult() {
  if (ShopRouletteObjectController* wheel = rouletteObject.get()) wheel->OnResult();
  VM* owner = vm();
  if (!owner) return;
  IUIPresenter* screen = nullptr;
  if (resultItem) {
    screen = owner->uiController ? owner->uiController->Create(UIType::RouletteResult, false) : nullptr;
    if (auto* typed = dynamic_cast<ShopRouletteResultPresenter*>(screen))
      typed->Setup(resultItem->name ? *resultItem->name : std::string(), resultItem->asset_id);
  } else {
    // Reached when the drawn id is neither on the wheel nor in the master list, so there is no
    // name or asset to show.
    auto dialog = SystemDialogViewModel::Build(std::string(), UI::T::_("Common_Connection_Error_DefaultMessage"));
    dialog->isErrorDialog = true;
    screen = dialog->Presenter(*owner);
  }
  // The prize screen and the dialog are watched alike, so Result needs only one closing check for
  // both.
  m_Result.Watch(screen);
}

void ShopRoulettePresenter::OnUpdateSelect(SubState& state) {
  ShopRouletteObjectController* wheel = rouletteObject.get();
  ShopRouletteView* v = view();
  switch (static_cast<State>(state.GetState())) {
    case State::Init:
      // No wheel means that Setup found no prize to spin to. With a wheel, taps are not read until
      // its assets have brought it to its waiting state.
      if (!wheel)
        state.SetState(static_cast<int>(State::Result), true);
      else if (wheel->IsReady())
        state.SetState(static_cast<int>(State::WaitTap), true);
      break;
    case State::WaitTap:
      if (flag.OneTimeFlag(Flag::OnPressTap)) state.SetState(static_cast<int>(State::Spin), true);
      break;
    case State::Spin: {
      if (state.IsOnEnter()) {
        if (v && v->m_SkipButton) v->m_SkipButton->sceneObject().SetActive(true);
        if (v && v->m_TouchToStart) v->m_TouchToStart->SetActive(false);
        if (v) v->m_OnStart.Invoke();
        OpenOperation(ShopRouletteOperationPresenter::OperationType::Start);
        if (wheel) wheel->Start();
      }
      // A tap within the first seconds is taken and lost.
      const bool tapped = flag.OneTimeFlag(Flag::OnPressTap);
      // The tap flag was consumed before the time is tested, so a tap at 1.5 s does nothing later,
      // while one at 2.5 s stops the wheel. When the stop is taken, the skip flag is not read in
      // that update and stays raised for the Stop state.
      if (tapped && state.WaitTime(kStopAfter))
        state.SetState(static_cast<int>(State::Stop), true);
      else if (flag.OneTimeFlag(Flag::OnPressSkip))
        state.SetState(static_cast<int>(State::Result), true);
      break;
    }
    case State::Stop:
      if (state.IsOnEnter()) {
        OpenOperation(ShopRouletteOperationPresenter::OperationType::Stop);
        if (wheel) wheel->Stop();
        if (v) v->m_OnStop.Invoke();
      }
      // Completion is tested before the skip, so a skip in the same update is not consumed.
      // WaitResult does not read it either, which means the 1.3 s pause on the settled wheel
      // cannot be skipped.
      if (!wheel || wheel->IsComplete())
        state.SetState(static_cast<int>(State::WaitResult), true);
      else if (flag.OneTimeFlag(Flag::OnPressSkip))
        state.SetState(static_cast<int>(State::Result), true);
      break;
    case State::WaitResult:
      if (state.WaitTime(kResultAfter)) state.SetState(static_cast<int>(State::Result), true);
      break;
    case State::Result:
      // Opened on entry only; later updates in this state just wait for the watched screen to
      // close.
      if (state.IsOnEnter()) OpenResult();
      if (m_Result.TakeClosed()) Close(nullptr, false);
      break;
  }
}

// ---- result screen

void ShopRouletteResultView::Setup(int32_t itemId, const std::string& itemName) {
  if (m_ItemAnchor) {
    // The holder is created once and kept, so a repeated Setup loads through the same holder into
    // the same anchor.
    if (!*m_ItemPrefab) *m_ItemPrefab = std::make_unique<ManagedPrefab<>>(nullptr, false, m_ItemAnchor.get());
    (*m_ItemPrefab)->LoadAsync(*this, Korvet::Format(kItemPathFormat, itemId), nullptr);
  }
  if (m_ItemName) m_ItemName->SetText(itemName);
}

void ShopRouletteResultPresenter::Setup(const std::string& _name, int32_t _assetId) {
  // Both values are kept before the load is requested, because OnLoaded hands them to the view.
  name = _name;
  assetId = _assetId;
  LoadViewAsync(kPrefabPath);
  Open(false);
}

void ShopRouletteResultPresenter::OnLoaded(ShopRouletteResultView& v) {
  v.Setup(assetId, name);
  NodeRef<ShopRouletteResultPresenter> self(this);
  v.m_OnPressClose.AddListener(WeakClose(self));
}

}  // namespace Vantor
