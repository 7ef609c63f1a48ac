/*
 * Keeps one current position and works off at most one move towards an entry. ScrollTo stores the
 * move and OnFrameUpdate carries it on each frame; JumpTo and a ScrollTo without duration set the
 * position directly. Every change goes through SetPosition, which calls the listeners.
 */
#include "platform/kits/scroll/Scroller.h"

#include <algorithm>
#include <utility>

#include "platform/engine/core/Time.h"

namespace kit::scroll {

void Scroller::OnValueChanged(std::function<void(float)> listener) {
  if (listener) listeners_->push_back(std::move(listener));
}

bool Scroller::Clamp(int& index) const {
  if (totalCount_ <= 0) return false;
  index = std::clamp(index, 0, totalCount_ - 1);
  return true;
}

void Scroller::SetPosition(float position) {
  position_ = position;
  // A copy: a listener may add listeners.
  auto listeners = *listeners_;
  for (auto& l : listeners) l(position_);
}

void Scroller::ScrollTo(int index, float duration, tw::Ease ease, std::function<void()> onComplete) {
  if (!Clamp(index)) return;
  *scroll_ = Move{};
  // Written as a negation so that NaN also moves at once; a stored move therefore has a duration
  // OnFrameUpdate can divide by.
  if (!(duration > 0)) {
    SetPosition(static_cast<float>(index));
    if (onComplete) onComplete();
    return;
  }
  scroll_->active = true;
  scroll_->from = position_;
  scroll_->to = static_cast<float>(index);
  scroll_->duration = duration;
  scroll_->ease = ease;
  scroll_->onComplete = std::move(onComplete);
}

void Scroller::JumpTo(int index) {
  if (!Clamp(index)) return;
  *scroll_ = Move{};
  SetPosition(static_cast<float>(index));
}

void Scroller::OnFrameUpdate() {
  if (!scroll_->active) return;
  Move& m = *scroll_;
  m.elapsed += eng::Time::unscaledDeltaTime();
  float t = std::min(1.0f, m.elapsed / m.duration);
  float to = m.to;
  float position = t >= 1 ? to : m.from + (to - m.from) * tw::Evaluate(m.ease, t);
  bool done = t >= 1;
  std::function<void()> complete;
  if (done) {
    // The move is cleared before the listeners run, so a ScrollTo made by one of them is kept.
    complete = std::move(m.onComplete);
    *scroll_ = Move{};
  }
  SetPosition(position);
  // A listener may have started a new move; the finished one still completes.
  if (complete) complete();
}

}  // namespace kit::scroll
