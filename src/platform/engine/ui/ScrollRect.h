#pragma once
// A scroll view: drags move the content inside the viewport; after release it keeps moving with inertia
// (velocity × decelerationRate^t) and, when elastic, springs back inside the viewport (elasticity is the
// smoothing time). The pointer handlers and enable hooks are virtual and public so that derived views
// (nested or snapping lists) can replace them and hand strokes to other scroll rects.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/EventHandlers.h"

namespace eng::ui {

class ScrollRect : public ComponentT<ScrollRect, Behaviour>,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: the scroll rect's own rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Event<Vector2> onValueChanged;

  Vector2 velocity() const { return *velocity_; }
  void SetVelocity(Vector2 v) { *velocity_ = v; }
  void StopMovement() { *velocity_ = Vector2::zero; }
  bool dragging() const { return *dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
  }
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  virtual void SetNormalizedPosition(float value, int axis);

  RectTransform& viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLatePass() override;
  virtual void SetContentAnchoredPosition(Vector2 position);

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  Box ViewBounds() const;
  Box ContentBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  static float RubberDelta(float overStretching, float viewSize);

  Transient<Vector2> velocity_;
  Transient<bool> dragging_;
  Transient<Vector2> pointerStartLocalCursor_;
  Transient<Vector2> contentStartPosition_;
  Transient<Vector2> prevPosition_;
  Transient<Vector2> prevNormalized_;
  Transient<bool> havePrev_;
};

}  // namespace eng::ui
