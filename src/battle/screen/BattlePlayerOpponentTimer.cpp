/*
 * Measures how long the gauge has been allowed to show without a break and, once the wait is over,
 * sets the slider each frame to the turn's remaining share. A disallowed frame or a hide starts
 * the wait again from zero.
 */
#include "battle/screen/BattlePlayerOpponentTimer.h"

#include <algorithm>

#include "battle/flow/BattleController.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

void BattlePlayerOpponentTimer::SetShow(bool isShow) {
  state = isShow ? State::Show : State::Hide;
  if (isShow) return;
  timeCount = 0.0f;
  ShowSlider(false);
}

double BattlePlayerOpponentTimer::GetValue(int64_t end) const {
  if (end < 1 || timerSec < 1) return 0.0;
  // With 15 seconds left of a 60 second turn the share is 0.25; the clamp holds it at 1 if more
  // time is left than the turn's length.
  const double share = static_cast<double>(BattleTimerPresenter::GetTimer(end)) / static_cast<double>(timerSec);
  return std::clamp(share, 0.0, 1.0);
}

void BattlePlayerOpponentTimer::OnUpdateState() {
  // A null controller counts as not allowed.
  Update(eng::Time::deltaTime(), controller && controller->CanDisplayOpponentTimer());
}

void BattlePlayerOpponentTimer::Update(float dt, bool allowed) {
  if (state != State::Show) return;
  if (!allowed) {
    ShowSlider(false);
    timeCount = 0.0f;
    return;
  }
  timeCount += dt;
  if (timeCount < displayWaitTime) return;
  ShowSlider(true);
  if (eng::ui::Slider* s = slider.get()) s->SetValue(static_cast<float>(GetValue(endTime)));
}

bool BattlePlayerOpponentTimer::visible() const {
  const eng::ui::Slider* s = slider.get();
  return s && s->sceneObject().activeSelf();
}

void BattlePlayerOpponentTimer::ShowSlider(bool on) {
  eng::ui::Slider* s = slider.get();
  if (s && s->sceneObject().activeSelf() != on) s->sceneObject().SetActive(on);
}

}  // namespace Vantor
