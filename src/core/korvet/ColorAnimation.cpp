/*
 * Tweens run from m_from to a target and write each step into m_now. Their callbacks hold the
 * shared values weakly, so a tween that outlasts its owner writes nothing.
 */
#include "core/korvet/ColorAnimation.h"

#include "platform/tween/Tw.h"

namespace Korvet {

ColorAnimation::ColorAnimation() : s_(std::make_shared<Values>()) {}

// Leaves m_now as it is: the current colour changes only with ResetColor or a tween's next step.
void ColorAnimation::Setup(eng::Color _initColor) {
  s_->m_from = _initColor;
  s_->m_isProcess = false;
}

void ColorAnimation::ResetColor() {
  s_->m_now = s_->m_from;
  s_->m_isProcess = false;
}

namespace {
template <class V>
tw::Tween ColorTween(const std::shared_ptr<V>& values, eng::Color to, float duration) {
  std::weak_ptr<V> w = values;
  return tw::To<eng::Color>(
             [w]() {
               auto v = w.lock();
               return v ? v->m_from : eng::Color::white;
             },
             [w](eng::Color c) {
               if (auto v = w.lock()) v->m_now = c;
             },
             to, duration)
      .SetEase(tw::Ease::Linear);
}
}  // namespace

void ColorAnimation::ToColor(eng::Color _toColor, float _duration, std::function<void()> _action) {
  if (s_->m_isProcess) return;
  s_->m_isProcess = true;
  std::weak_ptr<Values> w = s_;
  tw::Tween t = ColorTween(s_, _toColor, _duration);
  // The busy flag is cleared before the action runs, so the action can start the next tween. When
  // the owner is gone, the action is not called.
  t.OnComplete([w, action = std::move(_action)]() {
    auto v = w.lock();
    if (!v) return;
    v->m_isProcess = false;
    if (action) action();
  });
  // Start-up turns the tween library's automatic start off.
  t.Play();
}

void ColorAnimation::LoopColor(eng::Color _toColor, float _duration) {
  if (s_->m_isProcess) return;
  s_->m_isProcess = true;
  tw::Tween t = ColorTween(s_, _toColor, _duration);
  // Endless loops never complete, so the busy flag stays set until Setup or ResetColor clears it.
  t.SetLoops(-1, tw::LoopType::Yoyo);
  t.Play();
}

}  // namespace Korvet
