#pragma once
// Templates of the small pieces: the tap effect, the status bar's view and the localisation loading canvas.

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"

namespace Korvet {
class nsGuageSlider;
}

namespace Vantor {
class CommonStatusBarView;
}

namespace Vantor::layouts {

// A label text on `node`, centred in 24 px type with a dark outline, so that it reads on any button art, light
// or dark, and on the renderer's stand-in for art that is missing.
eng::ui::Text& OutlinedLabel(eng::PrefabNode node);
// A gauge on `node`: its slider with a stretched "Fill" child of `fill` colour, and the gauge over it.
Korvet::nsGuageSlider& GaugeOn(eng::PrefabNode node, eng::Color fill,
                               eng::ui::Slider::Direction direction = eng::ui::Slider::Direction::LeftToRight);
// "Effect/Prefab/TapEffect": a stretched area with the burst's particle system.
void BuildTapEffect(eng::PrefabBuilder& b);
// The bar's view on `node` (a rect across the top): battery image and percentage, and the clock.
CommonStatusBarView& BuildStatusBarView(eng::PrefabNode node);
// The local UI asset "UILocalizeLoadingCanvas": a canvas with the progress text and slider.
void BuildLocalizeLoadingCanvas(eng::PrefabBuilder& b);

}  // namespace Vantor::layouts
