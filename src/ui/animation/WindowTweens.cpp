/*
 * Builds tweens that drive one coordinate of a position and leave the other values as they are.
 * The getter lambdas answer 0 once the target is gone, and the setters then do nothing. Each write
 * reads the current position again before changing its own axis, so an AnchorX and an AnchorY
 * tween on one target can run together without undoing each other.
 */
#include "ui/animation/WindowTweens.h"

#include <utility>

namespace Vantor::WindowTweens {

tw::Tween AnchorX(eng::Ref<eng::RectTransform> target, float to, float duration, tw::Ease ease) {
  tw::Tween tween = tw::To<float>(
      [target] { return target ? target->anchoredPosition().x : 0.0f; },
      [target](float x) { SetAnchorX(target.get(), x); }, to, duration);
  tween.SetEase(ease);
  return tween;
}

tw::Tween AnchorY(eng::Ref<eng::RectTransform> target, float to, float duration, tw::Ease ease) {
  tw::Tween tween = tw::To<float>(
      [target] { return target ? target->anchoredPosition().y : 0.0f; },
      [target](float y) { SetAnchorY(target.get(), y); }, to, duration);
  tween.SetEase(ease);
  return tween;
}

tw::Tween LocalY(eng::Ref<eng::Transform> target, float to, float duration, tw::Ease ease) {
  tw::Tween tween = tw::To<float>(
      [target] { return target ? target->localPosition().y : 0.0f; },
      [target](float y) {
        if (!target) return;
        eng::Vector3 p = target->localPosition();
        p.y = y;
        target->SetLocalPosition(p);
      },
      to, duration);
  tween.SetEase(ease);
  return tween;
}

void SetAnchorX(eng::RectTransform* target, float x) {
  if (!target) return;
  eng::Vector2 p = target->anchoredPosition();
  p.x = x;
  target->SetAnchoredPosition(p);
}

void SetAnchorY(eng::RectTransform* target, float y) {
  if (!target) return;
  eng::Vector2 p = target->anchoredPosition();
  p.y = y;
  target->SetAnchoredPosition(p);
}

eng::Vector2 SizeOf(const eng::RectTransform* target) {
  if (!target) return {};
  eng::Rect r = target->rect();
  return {r.width, r.height};
}

void CompleteWith(tw::Sequence& sequence, std::function<void()> onComplete) {
  if (!onComplete) return;
  // The lambda takes the function over, so the caller's own object need not outlive the sequence.
  // An empty function has already returned above and leaves the sequence's completion handler as
  // it was.
  sequence.OnComplete([callback = std::move(onComplete)] {
    if (callback) callback();
  });
}

}  // namespace Vantor::WindowTweens
