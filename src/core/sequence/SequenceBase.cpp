/*
 * Drives a sequence's base states on each state update: normally the sequence's own steps run, but
 * an asset bundle error diverts it to a recovery that ends in a forced change to the title.
 * Separately, AbortRequest closes the screens and keeps references to them, which IsEnableAbort
 * then polls until they have gone far enough.
 */
#include "core/sequence/SequenceBase.h"

#include <algorithm>

#include "assets/AssetBundleManager.h"
#include "core/app/VM.h"
#include "core/sequence/SequenceManager.h"

namespace Vantor {

SequenceBase::SequenceBase(IBehaviour* parent, eng::Transform* transform) : NUIBehaviour(parent, transform) {}

void SequenceBase::AbortRequest() {
  AddSequenceFlag(SequenceFlag::AbortRequest);
  VM* owner = vm();
  UIController* ui = owner ? owner->uiController.get() : nullptr;
  // Replaces the list of an earlier request; without a UI controller it is empty, and
  // IsEnableAbort then depends on EnableAbort alone.
  m_WaitUIs = ui ? ui->CloseAll() : std::vector<UIPresenterRef>{};
}

bool SequenceBase::IsEnableAbort() {
  if (!HasSequenceFlag(SequenceFlag::EnableAbort)) return false;
  if (m_WaitUIs.empty()) return true;
  // A killed screen counts as closed here, even if its destruction is still to come.
  if (HasSequenceFlag(SequenceFlag::WaitUIClosed))
    return std::all_of(m_WaitUIs.begin(), m_WaitUIs.end(), [](const UIPresenterRef& ui) { return ui.killed(); });
  // A screen already destroyed has certainly closed.
  return std::all_of(m_WaitUIs.begin(), m_WaitUIs.end(), [](const UIPresenterRef& ui) {
    IUIPresenter* presenter = ui.get();
    return !presenter || presenter->IsClosing();
  });
}

void SequenceBase::SetUndefinedCallback(Parameter& parameter) { SetUniqueConnectionCallBack(parameter); }

void SequenceBase::OpenFailedAssetLoadToast(const std::string&, const std::string&, std::function<void()> answered) {
  if (answered) answered();
}

void SequenceBase::OnUpdateState() {
  SubState& s = state();
  // Once in FailedAssetsLoad the check is skipped; otherwise the error, which stays until
  // WaitLoading deletes it, would restart the recovery on each update.
  if (!s.IsState(static_cast<int>(State::FailedAssetsLoad)) && !HasSequenceFlag(SequenceFlag::IgnoreFileError)) {
    VM* owner = vm();
    AssetBundleManager* bundles = owner ? owner->assetBundles.get() : nullptr;
    if (bundles && bundles->HasError()) {
      s.SetState(static_cast<int>(State::FailedAssetsLoad), true);
      return;
    }
  }
  if (s.IsState(static_cast<int>(State::Update)))
    OnUpdateSequence(s.GetChild());
  else if (s.IsState(static_cast<int>(State::FailedAssetsLoad)))
    UpdateFailedAssetsLoad(s.GetChild());
}

void SequenceBase::UpdateFailedAssetsLoad(SubState& child) {
  enum : int { OpenToast = 0, WaitAnswer = 1, WaitLoading = 2, Changing = 3 };
  VM* owner = vm();
  AssetBundleManager* bundles = owner ? owner->assetBundles.get() : nullptr;
  switch (child.GetState()) {
    case OpenToast: {
      // Cleared before the toast opens, because the base version answers inside the call and a
      // later reset would lose that answer.
      m_AssetErrorAnswered = false;
      child.SetState(WaitAnswer);
      // The answer may arrive after this sequence is destroyed; the reference then reads null and
      // the callback does nothing.
      NodeRef<SequenceBase> self(this);
      OpenFailedAssetLoadToast("Home_FailedAssetLoad_Title", "Home_FailedAssetLoad_Main", [self] {
        if (SequenceBase* seq = self.get()) seq->m_AssetErrorAnswered = true;
      });
      break;
    }
    case WaitAnswer:
      if (m_AssetErrorAnswered) child.SetState(WaitLoading, true);
      break;
    case WaitLoading:
      if (bundles && !bundles->IsLoadingDone()) break;
      // Comes after loading has finished and before the title is requested, so the failed assets
      // are dropped before the change.
      if (bundles) bundles->DeleteErrorAssets();
      if (SequenceManager* manager = owner ? owner->sequence.get() : nullptr)
        manager->ChangeSequence(SequenceType::Title, manager->GetSequenceChangeScreenEffectType(SequenceType::Title),
                                true);
      // Changing has no case of its own, so later updates do nothing and the request is made once.
      child.SetState(Changing);
      break;
    default:
      break;
  }
}

}  // namespace Vantor
