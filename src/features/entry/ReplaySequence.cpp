/*
 * Prepares the replay browser for its screen sequence, registering the replay screens on first use
 * and calling Setup on the browser's presenter.
 */
#include "features/entry/ReplaySequence.h"

#include "core/app/VM.h"
#include "sequence/SequenceManager.h"
#include "features/entry/ReplayPresenter.h"
#include "features/entry/ReplaySearchPresenters.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

ReplaySequence::ReplaySequence(IBehaviour* parent, eng::Transform* transform) : ScreenSequence(parent, transform) {
  // The Replay entry stands for the whole group, as RegisterReplayScreens registers all four
  // presenters together.
  if (!UIPresenterFactory::Has(UIType::Replay)) RegisterReplayScreens();
}

void ReplaySequence::SetupScreen(IUIPresenter& screen) {
  // Screens of other types pass through untouched.
  if (auto* browser = dynamic_cast<ReplayPresenter*>(&screen)) browser->Setup();
}

ScreenEffectType ReplaySequence::HomeEffect() {
  VM* owner = vm();
  // Without an owner or its sequence manager there is no effect.
  return owner && owner->sequence ? owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::Home)
                                  : ScreenEffectType::None;
}

}  // namespace Vantor
