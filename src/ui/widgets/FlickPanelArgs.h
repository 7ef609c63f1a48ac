#pragma once
// The sample and argument records of the flick panel. Positions are in the panel's local UI units, times in
// game seconds.

#include <string>

#include "platform/engine/core/Math.h"

namespace Vantor {

// One flick sample.
struct FlickEventData {
  eng::Vector2 levelingOriginSpeedVector;  // the speed vector of the oldest sample of the window
  eng::Vector2 movedDistance;
  eng::Vector2 pos;
  float levelingTime = 0;
  float deltaTime = 0;  // since the previous sample
  float time = 0;
  bool isFlick = false;

  void Clear() { *this = FlickEventData{}; }
  void CopyTo(FlickEventData& _out) const { _out = *this; }
  void CopyFrom(const FlickEventData& _in) { *this = _in; }
  // Zero over no time.
  eng::Vector2 CalcSpeedVec() const;
  eng::Vector2 CalcAccelVec() const;
  std::string ToString() const;
};

// Argument of the flick events.
struct FlickPanelArgs {
  eng::Vector2 lastPosition;
  eng::Vector2 direction;
  eng::Vector2 speedVec;

  void Setup(const FlickEventData& _start, const FlickEventData& _end);
  void Clear() { *this = FlickPanelArgs{}; }
  float GetSpeed() const { return speedVec.magnitude(); }
  float GetSpeedX() const;
  float GetSpeedY() const;
  // Up and down take the exact diagonals, right and left do not.
  bool IsUp() const;
  bool IsDown() const;
  bool IsRight() const;
  bool IsLeft() const;
  std::string ToString() const;
};

// One drag sample.
struct DragEventData {
  eng::Vector2 pos;
  eng::Vector2 delta;
  float time = 0;
  float deltaTime = 0;
  bool isDrag = false;

  void Clear() { *this = DragEventData{}; }
  std::string ToString() const;
};

// Argument of the drag event.
struct DragPanelArgs {
  eng::Vector2 lastPosition;
  eng::Vector2 delta;
  eng::Vector2 speedVec;

  // `_start` is not read: the newest sample carries its own delta and step.
  void Setup(const DragEventData& _start, const DragEventData& _end);
  void Clear() { *this = DragPanelArgs{}; }
  float GetSpeed() const { return speedVec.magnitude(); }
  float GetSpeedX() const;
  float GetSpeedY() const;
  std::string ToString() const;
};

}  // namespace Vantor
