#pragma once
// Plays a tween sequence built in code at the time a timeline's control clip hands over: the first SetTime
// builds the sequence, every later one moves it there without playing it or firing its callbacks.

#include <optional>

#include "core/korvet/BaseBehaviour.h"
#include "platform/engine/anim/Timeline.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class BaseTimeControl : public eng::ComponentT<BaseTimeControl, Korvet::BaseBehaviour>,
                        public eng::anim::TimeControl {
 public:
  BaseTimeControl() = default;
  BaseTimeControl(const BaseTimeControl&) = default;

  void SetTime(double time) override;
  void OnControlTimeStart() override {}
  void OnControlTimeStop() override {}
  // Builds m_Sequence; subclasses call InitSequence() first and append their tweens.
  virtual void SetupAction() {}

  const std::optional<tw::Sequence>& sequence() const { return m_Sequence; }

 protected:
  // Rewinds the old sequence to 0 (its objects back at their start values), kills it and starts a new one.
  void InitSequence();
  void OnDestroyed() override;

  eng::Fresh<std::optional<tw::Sequence>> m_Sequence;
};

}  // namespace Vantor
