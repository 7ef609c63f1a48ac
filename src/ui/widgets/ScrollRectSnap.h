#pragma once
// A paged scroll rect: after a drag it eases to the nearest of a fixed number of pages per axis, closing
// smooth x frame time of the remaining gap each frame.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Vantor {

class ScrollRectSnap : public eng::ComponentT<ScrollRectSnap, eng::ui::ScrollRect> {
 public:
  void OnBeginDrag(eng::ui::PointerEventData& e) override;
  void OnEndDrag(eng::ui::PointerEventData& e) override;
  // Targets the nearest page and ends the drag state.
  void SetPosition();
  // The nearest page of the current position, per axis.
  eng::Vector2 FindSnapPosition() const;

  int32_t horizontalPages = 3;
  int32_t verticalPages = 3;
  float smooth = 10;
  eng::Vector2 targetPosition;
  bool isDrag = false;
  bool isTouch = false;

 protected:
  void OnStart() override;
  void OnFrameUpdate() override;
};

}  // namespace Vantor
