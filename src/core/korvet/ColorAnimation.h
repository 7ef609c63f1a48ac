#pragma once
// A colour value that can be tweened: ToColor runs once from m_from to a target, LoopColor runs back and
// forth for ever. While one runs (m_isProcess) further requests are ignored.

#include <functional>
#include <memory>

#include "platform/engine/core/Math.h"

namespace Korvet {

class ColorAnimation {
 public:
  ColorAnimation();

  void Setup(eng::Color _initColor);
  // Clears the busy flag; a tween under way goes on writing the current colour.
  void ResetColor();
  eng::Color GetCurrentColor() const { return s_->m_now; }
  bool IsInProcess() const { return s_->m_isProcess; }

  void ToColor(eng::Color _toColor, float _duration, std::function<void()> _action = {});
  void LoopColor(eng::Color _toColor, float _duration);

 private:
  // Shared with the running tween, which outlives nothing but must not write into a destroyed owner.
  struct Values {
    eng::Color m_from = eng::Color::white;
    eng::Color m_now = eng::Color::white;
    bool m_isProcess = false;
  };
  std::shared_ptr<Values> s_;
};

}  // namespace Korvet
