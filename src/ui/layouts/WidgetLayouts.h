#pragma once
// Templates of the small pieces: the tap effect, the status bar's view and the localisation loading canvas.

#include "platform/engine/assets/Prefab.h"

namespace Vantor {
class CommonStatusBarView;
}

namespace Vantor::layouts {

// "Effect/Prefab/TapEffect": a stretched area with the burst's particle system.
void BuildTapEffect(eng::PrefabBuilder& b);
// The bar's view on `node` (a rect across the top): battery image and percentage, and the clock.
CommonStatusBarView& BuildStatusBarView(eng::PrefabNode node);
// The local UI asset "UILocalizeLoadingCanvas": a canvas with the progress text and slider.
void BuildLocalizeLoadingCanvas(eng::PrefabBuilder& b);

}  // namespace Vantor::layouts
