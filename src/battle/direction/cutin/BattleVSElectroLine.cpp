/*
 * Draws a jittering line between two points through a line renderer. OnStart fixes the number of
 * points from the distance and lays them out evenly; OnFrameUpdate then moves the ends, picks
 * noisy targets at intervals and shows them at once or blended. m_Base holds the straight line,
 * m_Target the noisy one and m_Current the blended one, all with the same length, which the index
 * loops rely on.
 */
#include "battle/direction/cutin/BattleVSElectroLine.h"

#include <cmath>

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/physics/Physics.h"

namespace Vantor {

// The points, their count, the spawned effects and the noise time are not carried over; OnStart
// builds them for each copy.
BattleVSElectroLine::BattleVSElectroLine(const BattleVSElectroLine& other)
    : ComponentT(other),
      LineRender(other.LineRender),
      RayCast(other.RayCast),
      Length(other.Length),
      StartObject(other.StartObject),
      EndObject(other.EndObject),
      EndPosition(other.EndPosition),
      StartPosition(other.StartPosition),
      DistancePerSegment(other.DistancePerSegment),
      Noise(other.Noise),
      NoiseInterval(other.NoiseInterval),
      Blending(other.Blending),
      FixRotation(other.FixRotation),
      Normal(other.Normal),
      ParentFXstart(other.ParentFXstart),
      ParentFXend(other.ParentFXend),
      FXStart(other.FXStart),
      FXEnd(other.FXEnd),
      KeepConnect(other.KeepConnect) {}

void BattleVSElectroLine::OnStart() {
  m_VertexCount = 0;
  // A spacing of 0 or less would give no finite count: the line stays empty.
  if (DistancePerSegment > 0) {
    float distance = 0;
    // A ray that hits nothing leaves the distance at 0, and so the line without points.
    if (RayCast) {
      StartPosition = transform().position();
      eng::physics::RaycastHit hit;
      if (eng::physics::Raycast(StartPosition, transform().forward(), hit, Length)) {
        EndPosition = hit.point;
        distance = hit.distance;
      }
    } else {
      distance = eng::Vector3::Distance(StartPosition, EndPosition);
    }
    // Rounds down: a distance of 10 with a spacing of 3 gives 3 points, at 0, 3 and 6 along
    // forward.
    const float count = std::floor(distance / DistancePerSegment);
    if (std::isfinite(count) && count > 0) m_VertexCount = static_cast<int>(count);
  }

  if (!LineRender) LineRender = GetComponent<eng::anim::LineRenderer>();
  m_Base.assign(static_cast<size_t>(m_VertexCount), eng::Vector3{});
  if (m_VertexCount > 0) {
    LayBasePoints();
    // With an end object the last point jumps to the true end. Otherwise EndPosition is pulled
    // back to the last point, 6 in that example, so the end effect sits on the visible tip.
    if (EndObject) {
      m_Base.back() = EndPosition;
    } else {
      EndPosition = m_Base.back();
    }
  }
  m_Target = m_Base;
  m_Current = m_Base;
  Show(m_Base);

  if (FXStart) m_StartFx = SpawnEffect(*FXStart, StartPosition, ParentFXstart);
  // Without points there is no end to put an effect at.
  if (FXEnd && m_VertexCount > 0) m_EndFx = SpawnEffect(*FXEnd, EndPosition, ParentFXend);
  m_LastNoiseTime = eng::Time::time();
}

void BattleVSElectroLine::LayBasePoints() {
  const eng::Vector3 forward = transform().forward();
  for (int i = 0; i < m_VertexCount; ++i)
    m_Base[static_cast<size_t>(i)] = StartPosition + forward * (DistancePerSegment * static_cast<float>(i));
}

eng::SceneObject* BattleVSElectroLine::SpawnEffect(const eng::SceneObject& fx, eng::Vector3 at, bool parented) {
  eng::SceneObject& made = eng::Instantiate(fx, parented ? &transform() : nullptr, false);
  eng::Transform& t = made.transform();
  t.SetPosition(at);
  t.SetRotation(FixRotation ? transform().rotation() : fx.transform().rotation());
  // Normal overrides whichever rotation FixRotation chose.
  if (Normal) t.SetRotation(eng::Quaternion::LookRotation(transform().forward(), transform().up()));
  return &made;
}

void BattleVSElectroLine::Show(const std::vector<eng::Vector3>& points) {
  if (eng::anim::LineRenderer* line = LineRender.get()) line->SetPositions(points);
}

void BattleVSElectroLine::OnFrameUpdate() {
  // Also protects the front() and back() calls below, which are undefined on empty vectors.
  if (m_VertexCount <= 0) return;
  if (StartObject) StartPosition = StartObject->position();
  if (EndObject) EndPosition = EndObject->position();
  if (KeepConnect) {
    const eng::Vector3 toEnd = EndPosition - StartPosition;
    // Turning comes before laying the points, because they follow the forward axis. Coinciding
    // ends give no direction, so the old rotation is kept.
    if (toEnd.sqrMagnitude() > 0) transform().SetRotation(eng::Quaternion::LookRotation(toEnd.normalized()));
    LayBasePoints();
    // The count stays as set at start, so the last segment absorbs any change in length: with 3
    // points spaced 3 apart and the end at 12, they lie at 0, 3 and 12.
    m_Base.back() = EndPosition;
    if (eng::SceneObject* fx = m_StartFx.get()) fx->transform().SetPosition(StartPosition);
    if (eng::SceneObject* fx = m_EndFx.get()) fx->transform().SetPosition(EndPosition);
  }

  if (!LineRender) return;
  const float now = eng::Time::time();
  if (now - m_LastNoiseTime > NoiseInterval) {
    m_LastNoiseTime = now;
    if (Noise > 0) {
      const eng::Vector3 right = transform().right();
      const eng::Vector3 up = transform().up();
      auto draw = [this](eng::Vector3 axis) {
        eng::Vector3 offset;
        // Each component gets its own random factor, so the offset need not lie along the axis.
        // Noise 0.01 with a draw of 50 and an axis component of 1 moves the point by 0.5.
        offset.x = Noise * static_cast<float>(eng::Random::Range(-100, 100)) * axis.x;
        offset.y = Noise * static_cast<float>(eng::Random::Range(-100, 100)) * axis.y;
        offset.z = Noise * static_cast<float>(eng::Random::Range(-100, 100)) * axis.z;
        return offset;
      };
      for (size_t i = 0; i < m_Target.size(); ++i) {
        // The named local fixes the order of the random draws; C++ leaves the order of two calls
        // within one expression open.
        const eng::Vector3 alongRight = draw(right);
        m_Target[i] = m_Base[i] + alongRight + draw(up);
      }
    }
    if (!Blending) {
      m_Current = m_Target;
      Show(m_Current);
    }
  }
  if (Blending) {
    // Halves the gap to the target every frame, so a gap of 8 becomes 4, 2, 1; the speed therefore
    // depends on the frame rate.
    for (size_t i = 1; i + 1 < m_Current.size(); ++i)
      m_Current[i] = eng::Vector3::LerpUnclamped(m_Current[i], m_Target[i], 0.5f);
    // The ends stay on the line's ends.
    m_Current.front() = m_Base.front();
    m_Current.back() = m_Base.back();
    Show(m_Current);
  }
}

}  // namespace Vantor
