#pragma once
// Placing a UI element over a point of the scene, and fading canvas groups.

#include <functional>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Ease.h"

namespace eng {
class Camera;
}
namespace eng::ui {
class Canvas;
class CanvasGroup;
}  // namespace eng::ui

namespace Korvet {

class nsCanvasExtensions {
 public:
  // The point's place on the canvas from its centre, in canvas units, through the camera (the scene's main
  // camera when none is given). With no camera at all the result is (0, 0).
  static eng::Vector2 WorldToCanvas(const eng::ui::Canvas& self, eng::Vector3 world_position,
                                    const eng::Camera* camera = nullptr);
};

// Fades start at once (the tween library does not start tweens by itself); _onAction runs when they complete.
class nsCanvasGrouopExtensions {
 public:
  static void FadeIn(eng::Ref<eng::ui::CanvasGroup> self, float _duration, std::function<void()> _onAction,
                     tw::Ease easing = tw::Ease::Linear);
  static void FadeOut(eng::Ref<eng::ui::CanvasGroup> self, float _duration, std::function<void()> _onAction,
                      tw::Ease easing = tw::Ease::Linear);
  // Alpha to 1, a pause, alpha to 0, as one sequence.
  static void FadeInOut(eng::Ref<eng::ui::CanvasGroup> self, float _inDuration, float _outDuration,
                        float _waitInterval, std::function<void()> _onAction, tw::Ease easing = tw::Ease::Linear);
};

}  // namespace Korvet
