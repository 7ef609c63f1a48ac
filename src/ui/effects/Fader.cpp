/*
 * Passes two fade durations to the cover's animation once its view has loaded.
 */
#include "ui/effects/Fader.h"

#include "assets/PathUtility.h"

namespace Vantor {

void Fader::Setup(float open, float close) {
  openDuration = open;
  closeDuration = close;
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewName));
  Open(false);
}

// The view loads asynchronously, so the durations wait in the fields until now.
void Fader::OnLoaded(FaderView& view) {
  if (UIAlphaFadeAnimation* fade = view.animation()) {
    fade->OpenDuration = openDuration;
    fade->CloseDuration = closeDuration;
  }
}

}  // namespace Vantor
