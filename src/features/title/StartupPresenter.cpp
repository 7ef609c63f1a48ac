/*
 * Loads the start-up notice, sets its view up for the current language, and leaves the timed close
 * to UpdateCloseAfter.
 */
#include "features/title/StartupPresenter.h"

#include "assets/LocalizeManager.h"
#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "ui/presenter/CloseAfter.h"

namespace Vantor {

void StartupPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void StartupPresenter::OnLoaded(StartupView& view) {
  VM* owner = vm();
  // Without an owner or a localize manager the view is set up as for a language other than
  // Japanese.
  LocalizeManager* localize = owner ? owner->localizeManager.get() : nullptr;
  view.Setup(localize && localize->currentLanguage == Korvet::nsLanguageType::JAPANESE);
}

void StartupPresenter::OnUpdateSelect(SubState& state) { UpdateCloseAfter(*this, state, kShowSeconds); }

}  // namespace Vantor
