/*
 * Records where the object has been: each late pass first drops points older than `time`, then,
 * while emitting, appends the current position if it lies at least minVertexDistance from the
 * newest point.
 */
#include "platform/engine/anim/TrailRenderer.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"

namespace eng::anim {

void TrailRenderer::Clear() { points_->clear(); }

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index >= 0 && index < positionCount()) return (*points_)[static_cast<size_t>(index)].position;
  return {};
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
  std::vector<Vector3> out;
  out.reserve(points_->size());
  for (const Point& p : *points_) out.push_back(p.position);
  return out;
}

void TrailRenderer::OnLatePass() {
  const double now = Time::timeAsDouble();
  auto& points = *points_;
  points.erase(std::remove_if(points.begin(), points.end(), [&](const Point& p) { return now - p.born > time; }),
               points.end());
  // Expiry has already run, so a trail that no longer emits still loses its points until none are
  // left.
  if (!emitting) return;
  const Vector3 here = transform().position();
  if (points.empty() || Vector3::Distance(points.back().position, here) >= minVertexDistance)
    points.push_back({here, now});
}

}  // namespace eng::anim
