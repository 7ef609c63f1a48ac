#pragma once
// Templates of the small pieces: the tap effect, the status bar's view and the localisation loading canvas,
// and the parts the select menus (battle modes, shop) are built from.

#include <memory>
#include <string>

#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Text.h"

namespace Korvet {
class nsGuageSlider;
}

namespace Vantor {
class CommonActionLimitViewItem;
class CommonBadgeIcon;
class CommonStatusBarView;
}

namespace Vantor::layouts {

// A label text on `node`, centred in 24 px type with a dark outline, so that it reads on any button art, light
// or dark, and on the renderer's stand-in for art that is missing.
eng::ui::Text& OutlinedLabel(eng::PrefabNode node);
// A gauge on `node`: its slider with a stretched "Fill" child of `fill` colour, and the gauge over it.
Korvet::nsGuageSlider& GaugeOn(eng::PrefabNode node, eng::Color fill,
                               eng::ui::Slider::Direction direction = eng::ui::Slider::Direction::LeftToRight);
// The select animator of the three-button menus: the open and close triggers of each button, "FastOpen",
// the bool "Fast" and the integer "CurrentSelectState".
std::shared_ptr<eng::anim::AnimatorController> SelectMenuController();
// A stretched child "Menu" of `root` carrying that animator.
eng::anim::Animator& SelectMenuAnimator(eng::PrefabNode root);
// A gated button under `parent`: image, button, label, grey-scale group and a hidden limit text; the caller
// binds its press.
CommonActionLimitViewItem& ActionLimitButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                                             eng::Vector2 size, const std::string& label);
// A hidden badge "Badge" in the top right corner of `parent`, with its text.
CommonBadgeIcon& BadgeIcon(eng::PrefabNode parent);
// The badge parts on `node`, a disc `diameter` units across placed by the caller (a name ending in "Badge"
// takes the disc's art): the image and its "Text", the count or "!" centred on the disc in type large enough
// to read, outlined so that it stands out on the red.
CommonBadgeIcon& BadgeDisc(eng::PrefabNode node, float diameter);
// "Effect/Prefab/TapEffect": a stretched area with the burst's particle system.
void BuildTapEffect(eng::PrefabBuilder& b);
// The bar's view on `node` (a rect across the top): battery image and percentage, and the clock.
CommonStatusBarView& BuildStatusBarView(eng::PrefabNode node);
// The local UI asset "UILocalizeLoadingCanvas": a canvas with the progress text and slider.
void BuildLocalizeLoadingCanvas(eng::PrefabBuilder& b);

}  // namespace Vantor::layouts
