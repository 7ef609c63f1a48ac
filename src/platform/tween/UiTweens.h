#pragma once
// Tweens over UI components, with the same quiet kill as the transform tweens when the target is gone.

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tween.h"

namespace eng::ui {
class CanvasGroup;
class Graphic;
}  // namespace eng::ui

namespace tw {

// The group's alpha.
Tween Fade(eng::Ref<eng::ui::CanvasGroup> target, float to, float duration);
// The alpha of the graphic's colour.
Tween Fade(eng::Ref<eng::ui::Graphic> target, float to, float duration);
Tween Color(eng::Ref<eng::ui::Graphic> target, eng::Color to, float duration);

}  // namespace tw
