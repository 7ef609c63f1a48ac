#pragma once
// The opponent's remaining-time gauge on the opponent panel: the share of the opponent's turn still left,
// shown once the opponent has had `displayWaitTime` seconds with nothing playing on the field.

#include <cstdint>

#include "core/tree/NUIBehaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"

namespace Vantor {

class BattleController;

class BattlePlayerOpponentTimer : public NUIBehaviour {
 public:
  enum class State : int32_t { Hide = 0, Show = 1 };
  static constexpr float displayWaitTime = 7.0f;

  BattlePlayerOpponentTimer(IBehaviour* parent, eng::Transform* transform, BattleController* battleController)
      : NUIBehaviour(parent, transform), controller(battleController) {}

  void Setup(eng::ui::Slider* gaugeSlider) { slider = gaugeSlider; }
  // Every call re-enters the state: hiding hides the slider and resets the wait.
  virtual void SetShow(bool isShow);
  // The end of the opponent's turn as the server's timestamp.
  virtual void SetEndTime(int64_t timestamp) { endTime = timestamp; }
  // The length of the opponent's turn in seconds, the gauge's divisor.
  virtual void SetTime(int64_t seconds) { timerSec = seconds; }
  // Whole seconds left over the turn's length, within 0..1; 0 without an end time or a length.
  double GetValue(int64_t end) const;
  // One frame of dt seconds; `allowed` is whether the field lets the gauge show (the opponent thinking,
  // nothing playing).
  void Update(float dt, bool allowed);

  void OnUpdateState() override;

  bool visible() const;

  BattleController* controller = nullptr;
  State state = State::Hide;
  int64_t endTime = 0;
  int64_t timerSec = 0;
  eng::Ref<eng::ui::Slider> slider;
  float timeCount = 0.0f;

 private:
  void ShowSlider(bool on);
};

}  // namespace Vantor
