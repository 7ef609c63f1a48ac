#include "core/korvet/ScrollRectExtension.h"

#include <utility>

#include "platform/engine/core/Math.h"
#include "platform/tween/Tween.h"

namespace Korvet {

namespace {

float Target(int32_t index, int32_t itemMax) {
  // No items: the start of the list, rather than a division by zero.
  if (itemMax == 0) return 0.0f;
  return eng::Mathf::Clamp01(static_cast<float>(index) / static_cast<float>(itemMax));
}

void Scroll(eng::Ref<eng::ui::ScrollRect> view, int axis, float target, float duration, tw::Ease easing,
            std::function<void()> onComplete) {
  if (!view) return;
  tw::To<float>(
      [view, axis] {
        if (!view) return 0.0f;
        return axis == 0 ? view->horizontalNormalizedPosition() : view->verticalNormalizedPosition();
      },
      [view, axis](float v) {
        if (view) view->SetNormalizedPosition(v, axis);
      },
      target, duration)
      .SetEase(easing)
      .OnComplete([done = std::move(onComplete)] {
        if (done) done();
      })
      .Play();
}

}  // namespace

void ScrollRectExtension::ScrollToIndex(eng::Ref<eng::ui::ScrollRect> _self, int32_t _index, int32_t _itemMax,
                                        float _duration, tw::Ease _easing, std::function<void()> _onComplete) {
  ScrollToCore(std::move(_self), _index, _itemMax, _duration, _easing, std::move(_onComplete));
}

void ScrollRectExtension::ScrollToIndexV(eng::Ref<eng::ui::ScrollRect> _self, int32_t _index, int32_t _itemMax,
                                         float _duration, tw::Ease _easing, std::function<void()> _onComplete) {
  ScrollToCoreV(std::move(_self), _index, _itemMax, _duration, _easing, std::move(_onComplete));
}

void ScrollRectExtension::ScrollToCore(eng::Ref<eng::ui::ScrollRect> _self, int32_t _index, int32_t _itemMax,
                                       float _duration, tw::Ease _easing, std::function<void()> _onComplete) {
  Scroll(std::move(_self), 0, Target(_index, _itemMax), _duration, _easing, std::move(_onComplete));
}

void ScrollRectExtension::ScrollToCoreV(eng::Ref<eng::ui::ScrollRect> _self, int32_t _index, int32_t _itemMax,
                                        float _duration, tw::Ease _easing, std::function<void()> _onComplete) {
  Scroll(std::move(_self), 1, Target(_index, _itemMax), _duration, _easing, std::move(_onComplete));
}

float ScrollRectExtension::GetPosX(const eng::RectTransform& transform) {
  return transform.localPosition().x + transform.rect().x;
}

}  // namespace Korvet
