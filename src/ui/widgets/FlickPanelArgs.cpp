/*
 * Turns flick and drag samples into the arguments of their events and gives each record a text
 * form. A speed is a distance over a time, or zero when that time counts as zero. A flick's
 * direction spans both samples while its speed comes from the end sample alone, so the two may
 * point different ways.
 */
#include "ui/widgets/FlickPanelArgs.h"

#include <cmath>

#include "core/korvet/Format.h"
#include "core/korvet/ext/nsNumExtension.h"

namespace Vantor {

namespace {

// The engine's text form of a 2D vector.
std::string VectorText(eng::Vector2 v) { return Korvet::Format("({0:F2}, {1:F2})", v.x, v.y); }

}  // namespace

eng::Vector2 FlickEventData::CalcSpeedVec() const {
  if (Korvet::nsNumExtension::IsZero(levelingTime)) return eng::Vector2::zero;
  return movedDistance / levelingTime;
}

// Compares the window's average speed with the speed at its start: 50 units in 0.25 s is 200, and
// from an original 100 that gives (200 - 100) / 0.25 = 400.
eng::Vector2 FlickEventData::CalcAccelVec() const {
  if (Korvet::nsNumExtension::IsZero(levelingTime)) return eng::Vector2::zero;
  return (CalcSpeedVec() - levelingOriginSpeedVector) / levelingTime;
}

std::string FlickEventData::ToString() const {
  return Korvet::Format(
      "[FlickEventData: levelingOriginSpeedVector={0}, movedDistance={1}, pos={2}, levelingTime={3}, deltaTime={4}, "
      "time={5}, isFlick={6}]",
      VectorText(levelingOriginSpeedVector), VectorText(movedDistance), VectorText(pos), levelingTime, deltaTime, time,
      isFlick);
}

void FlickPanelArgs::Setup(const FlickEventData& _start, const FlickEventData& _end) {
  Clear();
  lastPosition = _end.pos;
  direction = _end.pos - _start.pos;
  speedVec = _end.CalcSpeedVec();
}

float FlickPanelArgs::GetSpeedX() const { return std::fabs(speedVec.x); }
float FlickPanelArgs::GetSpeedY() const { return std::fabs(speedVec.y); }
// A zero direction passes both this and IsDown, so the order of a caller's tests decides such a
// flick.
bool FlickPanelArgs::IsUp() const { return direction.y >= std::fabs(direction.x); }
bool FlickPanelArgs::IsDown() const { return direction.y <= -std::fabs(direction.x); }
// The strict comparison keeps a diagonal from counting twice: (5, 5) is up only, (5, -5) down
// only.
bool FlickPanelArgs::IsRight() const { return direction.x > std::fabs(direction.y); }
bool FlickPanelArgs::IsLeft() const { return direction.x < -std::fabs(direction.y); }

std::string FlickPanelArgs::ToString() const {
  return Korvet::Format("[FlickPanelArgs: lastPosition={0}, direction={1}, speedVec={2}]", VectorText(lastPosition),
                        VectorText(direction), VectorText(speedVec));
}

std::string DragEventData::ToString() const {
  return Korvet::Format("[DragEventData: pos={0}, delta={1}, time={2}, deltaTime={3}, isDrag={4}]", VectorText(pos),
                        VectorText(delta), time, deltaTime, isDrag);
}

// The speed is that of the newest step alone: a delta of (6, 8) over 0.5 s gives (12, 16), so
// GetSpeed returns 20.
void DragPanelArgs::Setup(const DragEventData& /*_start*/, const DragEventData& _end) {
  Clear();
  lastPosition = _end.pos;
  delta = _end.delta;
  speedVec = Korvet::nsNumExtension::IsZero(_end.deltaTime) ? eng::Vector2::zero : _end.delta / _end.deltaTime;
}

float DragPanelArgs::GetSpeedX() const { return std::fabs(speedVec.x); }
float DragPanelArgs::GetSpeedY() const { return std::fabs(speedVec.y); }

std::string DragPanelArgs::ToString() const {
  return Korvet::Format("[DragPanelArgs: lastPosition={0}, delta={1}, speedVec={2}]", VectorText(lastPosition),
                        VectorText(delta), VectorText(speedVec));
}

}  // namespace Vantor
