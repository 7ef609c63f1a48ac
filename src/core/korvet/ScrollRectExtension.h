#pragma once
// Tweened scrolling of a scroll view to an item: the normalised position goes to index / itemMax (limited to
// 0 to 1; 0 when there are no items). The tween is started at once.

#include <cstdint>
#include <functional>

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Ease.h"

namespace Korvet {

class ScrollRectExtension {
 public:
  // Horizontal: 0 at the left end, 1 at the right.
  static void ScrollToIndex(eng::Ref<eng::ui::ScrollRect> _self, int32_t _index, int32_t _itemMax, float _duration,
                            tw::Ease _easing, std::function<void()> _onComplete = {});
  static void ScrollToIndexV(eng::Ref<eng::ui::ScrollRect> _self, int32_t _index, int32_t _itemMax, float _duration,
                             tw::Ease _easing, std::function<void()> _onComplete = {});
  // The rectangle's left edge in its parent's space.
  static float GetPosX(const eng::RectTransform& transform);

 private:
  static void ScrollToCore(eng::Ref<eng::ui::ScrollRect> _self, int32_t _index, int32_t _itemMax, float _duration,
                           tw::Ease _easing, std::function<void()> _onComplete);
  static void ScrollToCoreV(eng::Ref<eng::ui::ScrollRect> _self, int32_t _index, int32_t _itemMax, float _duration,
                            tw::Ease _easing, std::function<void()> _onComplete);
};

}  // namespace Korvet
