/*
 * Eases a scroll rect to a page position whenever it is not being dragged. Starting and ending a
 * drag both choose targetPosition, and the frame update moves towards it until the two are equal.
 */
#include "ui/widgets/ScrollRectSnap.h"

#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

namespace {
// Page i begins halfway between its own position and the one before. With 3 pages the bounds are
// 0.25 and 0.75, so 0.3 gives page 1 and returns 0.5. Fewer than 2 pages return early, which also
// avoids dividing by zero.
float NearestPage(bool scrolls, int32_t pages, float position) {
  if (!scrolls) return position;
  if (pages < 2) return 0;
  const float last = static_cast<float>(pages - 1);
  int32_t page = 0;
  for (int32_t i = 1; i < pages; ++i)
    if (position >= (2.0f * static_cast<float>(i) - 1.0f) / (2.0f * last)) page = i;
  return static_cast<float>(page) / last;
}
}  // namespace

eng::Vector2 ScrollRectSnap::FindSnapPosition() const {
  const eng::Vector2 position = normalizedPosition();
  return {NearestPage(horizontal, horizontalPages, position.x), NearestPage(vertical, verticalPages, position.y)};
}

void ScrollRectSnap::OnStart() {
  ScrollRect::OnStart();
  if (content) SetNormalizedPosition(content->pivot());
  targetPosition = FindSnapPosition();
}

void ScrollRectSnap::OnBeginDrag(eng::ui::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  isDrag = isTouch = true;
}

void ScrollRectSnap::OnEndDrag(eng::ui::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  SetPosition();
}

void ScrollRectSnap::SetPosition() {
  targetPosition = FindSnapPosition();
  isDrag = isTouch = false;
}

void ScrollRectSnap::OnFrameUpdate() {
  ScrollRect::OnFrameUpdate();
  if (isDrag) return;
  const eng::Vector2 position = normalizedPosition();
  if (position == targetPosition) return;
  // The cap at 1 keeps a long frame from overshooting the target.
  SetNormalizedPosition(eng::Vector2::Lerp(position, targetPosition, eng::Mathf::Min(1.0f, smooth * eng::Time::deltaTime())));
}

}  // namespace Vantor
