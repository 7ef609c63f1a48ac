#include "features/title/StartupPresenter.h"

#include "assets/LocalizeManager.h"
#include "assets/PathUtility.h"
#include "core/app/VM.h"

namespace Vantor {

void StartupPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void StartupPresenter::OnLoaded(StartupView& view) {
  VM* owner = vm();
  LocalizeManager* localize = owner ? owner->localizeManager.get() : nullptr;
  view.Setup(localize && localize->currentLanguage == Korvet::nsLanguageType::JAPANESE);
}

void StartupPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0:
      if (state.WaitTime(kShowSeconds)) state.SetState(1, true);
      break;
    case 1:
      if (state.IsOnEnter()) Close(nullptr, false);
      break;
    default:
      break;
  }
}

}  // namespace Vantor
