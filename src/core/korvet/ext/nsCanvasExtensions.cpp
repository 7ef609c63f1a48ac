/*
 * Maps world points to canvas coordinates and fades canvas groups through tweens. Each fade is
 * configured first, with its easing and completion callback, and only then started with Play;
 * _onAction runs from that completion callback and may be empty.
 */
#include "core/korvet/ext/nsCanvasExtensions.h"

#include <utility>

#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiTweens.h"

namespace Korvet {

eng::Vector2 nsCanvasExtensions::WorldToCanvas(const eng::ui::Canvas& self, eng::Vector3 world_position,
                                               const eng::Camera* camera) {
  if (!camera) camera = eng::Camera::main();
  if (!camera) return {0, 0};
  const eng::Vector3 viewport = camera->WorldToViewportPoint(world_position);
  const eng::RectTransform* rect = self.rectTransform();
  // Without a rect transform the size is zero and the result is (0, 0), the same as without a
  // camera.
  const eng::Vector2 size = rect ? rect->sizeDelta() : eng::Vector2(0, 0);
  // Subtracting half the size moves the origin to the middle of the canvas: at width 800, a
  // viewport x of 0.75 gives 600 - 400 = 200, and 0.5 gives 0.
  return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

namespace {

void Fade(eng::Ref<eng::ui::CanvasGroup> self, float to, float duration, std::function<void()> onAction,
          tw::Ease easing) {
  tw::Tween t = tw::Fade(std::move(self), to, duration);
  t.SetEase(easing);
  t.OnComplete([onAction = std::move(onAction)] {
    if (onAction) onAction();
  });
  t.Play();
}

}  // namespace

void nsCanvasGrouopExtensions::FadeIn(eng::Ref<eng::ui::CanvasGroup> self, float _duration,
                                      std::function<void()> _onAction, tw::Ease easing) {
  Fade(std::move(self), 1.0f, _duration, std::move(_onAction), easing);
}

void nsCanvasGrouopExtensions::FadeOut(eng::Ref<eng::ui::CanvasGroup> self, float _duration,
                                       std::function<void()> _onAction, tw::Ease easing) {
  Fade(std::move(self), 0.0f, _duration, std::move(_onAction), easing);
}

void nsCanvasGrouopExtensions::FadeInOut(eng::Ref<eng::ui::CanvasGroup> self, float _inDuration, float _outDuration,
                                         float _waitInterval, std::function<void()> _onAction, tw::Ease easing) {
  // self is copied here, not moved, because the second tween needs it too.
  tw::Tween in = tw::Fade(self, 1.0f, _inDuration);
  in.SetEase(easing);
  tw::Tween out = tw::Fade(self, 0.0f, _outDuration);
  out.SetEase(easing);
  tw::Sequence seq = tw::NewSequence();
  // The steps run one after another: with durations 0.5 and 0.25 and a wait of 2, the fade out
  // starts at 2.5 and ends at 2.75. The callback belongs to the sequence, so it follows the fade
  // out, not the fade in.
  seq.Append(in).AppendInterval(_waitInterval).Append(out);
  seq.OnComplete([onAction = std::move(_onAction)] {
    if (onAction) onAction();
  });
  seq.Play();
}

}  // namespace Korvet
