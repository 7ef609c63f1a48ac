#pragma once
// The trail renderer: the world places an object has passed, kept for a time and drawn as a line.

#include <vector>

#include "platform/engine/anim/Renderer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"

namespace eng::anim {

// A trail: the world points its object has passed (a new one once the object has moved minVertexDistance
// from the last), each kept for `time` seconds; drawn as a line from the oldest point to the newest.
// Clear forgets them all (the object may then jump without leaving a stroke behind).
class TrailRenderer : public ComponentT<TrailRenderer, Renderer> {
 public:
  float time = 5.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;

  void Clear();
  int positionCount() const { return static_cast<int>(points_->size()); }
  // Oldest first; out-of-range indices read as zero.
  Vector3 GetPosition(int index) const;
  std::vector<Vector3> GetPositions() const;

 protected:
  // After the frame's moves: old points go, the object's place comes when it has moved far enough.
  void OnLatePass() override;

 private:
  struct Point {
    Vector3 position;
    double born = 0;
  };
  // A copy starts without a trail.
  Transient<std::vector<Point>> points_;
};

}  // namespace eng::anim
