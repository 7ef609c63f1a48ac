/*
 * Runs the steps between the last tutorial battle and the tutorial draw as a state machine, one
 * State at a time from Init to Done. Each Update method starts its work when its state is entered,
 * polls it on later updates and then calls GoTo for the next state. A manager that is missing is
 * skipped, so the chain goes on without it. The binder filled in BindAssetBundle is handed to the
 * AssetBundleManager before LoadPersistent sets up the resident assets.
 */
#include "features/tutorial/TutorialDownloadSequence.h"

#include "assets/AssetBundleManager.h"
#include "assets/PersistentManager.h"
#include "assets/SoundManager.h"
#include "assets/download/BindAssets.h"
#include "assets/download/LocalDownloadRepository.h"
#include "cards/CardPoolManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "features/shop/StoreScreenStep.h"
#include "features/tutorial/TutorialManager.h"
#include "features/tutorial/TutorialManualPresenter.h"
#include "ui/screens/UIController.h"

namespace Vantor {

TutorialDownloadSequence::TutorialDownloadSequence(IBehaviour* parent, eng::Transform* transform)
    : SequenceBase(parent, transform) {
  // One value built from HeaderFlag serves the footer too, so Disable and Immediate must have the
  // same bits in FooterFlag.
  constexpr uint32_t hidden = static_cast<uint32_t>(HeaderFlag::Disable) | static_cast<uint32_t>(HeaderFlag::Immediate);
  UpdateFooter(static_cast<FooterFlag>(hidden));
  UpdateHeader(static_cast<HeaderFlag>(hidden));
  UpdateHeaderItem(static_cast<HeaderFlag>(hidden));
}

void TutorialDownloadSequence::OnUpdateSequence(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Init: UpdateInit(state); break;
    case State::BindAssetBundle: UpdateBindAssetBundle(state); break;
    // Nothing is fetched: this state passes straight on to LoadPersistent.
    case State::FetchAssetBundle: GoTo(state, State::LoadPersistent); break;
    case State::LoadPersistent: UpdateLoadPersistent(state); break;
    case State::CreateCardPool: {
      VM* owner = vm();
      if (CardPoolManager* pool = owner ? owner->cardPoolManager.get() : nullptr) pool->Flush();
      GoTo(state, State::LoadSound);
      break;
    }
    case State::LoadSound: UpdateLoadSound(state); break;
    case State::Done: UpdateDone(state); break;
  }
}

void TutorialDownloadSequence::AbortBackGroundDownload() {
  VM* owner = vm();
  if (TutorialManager* tutorial = owner ? owner->tutorialManager.get() : nullptr) tutorial->AbortBackGroundDownload();
}

void TutorialDownloadSequence::UpdateInit(SubState& state) {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  // If Create returns null or another presenter type, the cast gives null and the sequence goes on
  // without the manual.
  if (auto* manual = dynamic_cast<TutorialManualPresenter*>(controller ? controller->Create(UIType::TutorialManual, false)
                                                                       : nullptr))
    manual->Setup();
  // The skip button and any background download go: the manual stays up until the draw.
  AbortBackGroundDownload();
  GoTo(state, State::BindAssetBundle);
}

void TutorialDownloadSequence::UpdateBindAssetBundle(SubState& state) {
  Debug::Log("Tutorial Download BindAssetBundle");
  // The binder is made before the binding node below, which takes it in its constructor. The node
  // is made on the child step's entry, the binder on the state's own.
  if (state.IsOnEnter()) binder = std::make_shared<AssetBundleBinder>();
  SubState& step = state.GetChild();
  if (step.IsOnEnter())
    downloadAssets = MakeNode<BindStreamingAssets>(*this, std::make_shared<LocalDownloadRepository>(), binder);
  IDownloadAssets* binding = downloadAssets.get();
  // Waits only while the binding is still under way. Canceled, failed and complete all fall
  // through, and so does a null binding.
  if (binding && !binding->IsCanceled() && !binding->IsFailed() && !binding->IsComplete()) return;
  // Whatever the outcome: what could be bound is what the tutorial plays from.
  VM* owner = vm();
  if (AssetBundleManager* bundles = owner ? owner->assetBundles.get() : nullptr) bundles->SetBinder(*binder);
  // The node is killed before the reference is dropped, because Reset leaves nothing to call Kill
  // on.
  if (binding) binding->Kill();
  downloadAssets.Reset();
  GoTo(state, State::FetchAssetBundle);
}

void TutorialDownloadSequence::UpdateLoadPersistent(SubState& state) {
  VM* owner = vm();
  PersistentManager* persistent = owner ? owner->persistent.get() : nullptr;
  // Setup runs once on entry, while the test below runs on each update, so a load that is already
  // done moves on in the same update.
  if (state.IsOnEnter() && persistent) persistent->Setup();
  if (!persistent || persistent->IsLoadingDone()) GoTo(state, State::CreateCardPool);
}

void TutorialDownloadSequence::UpdateLoadSound(SubState& state) {
  VM* owner = vm();
  SoundManager* sound = owner ? owner->soundManager.get() : nullptr;
  SubState& step = state.GetChild();
  // Child step 0 fades the music out over 0.5 seconds, and only step 1 calls Overlay, so the music
  // is not replaced in the middle of the fade. Without a SoundManager the wait still runs, then
  // the state goes on to Done.
  if (step.IsState(0)) {
    if (step.IsOnEnter() && sound) sound->FadeOutBgm(kBgmFadeSeconds);
    if (step.WaitTime(kBgmFadeSeconds)) step.SetState(1, true);
    return;
  }
  if (step.IsOnEnter() && sound) sound->Overlay();
  if (!sound || sound->IsLoadingDoneAll()) GoTo(state, State::Done);
}

void TutorialDownloadSequence::UpdateDone(SubState& state) {
  // The abort is repeated here, as in UpdateInit, before the draw's sequence is asked for. Term
  // comes last and ends this state machine.
  AbortBackGroundDownload();
  StoreScreenStep::ChangeTo(*this, SequenceType::TutorialGacha);
  state.Term();
}

}  // namespace Vantor
