/*
 * Keeps one number, m_Position, and shows it as a still frame of the animator. While enabled, the
 * component listens to the toggle on its object; a value change starts a tween that feeds
 * SetPosition on the way to 0 or 1. The listener and the tween both capture `this`, so they must
 * be gone before the object is.
 */
#include "ui/animation/UIAnimationToggle.h"

#include "core/korvet/ext/nsNumExtension.h"
#include "platform/engine/anim/Animator.h"
#include "platform/tween/Tw.h"

namespace Vantor {

// The sequence and the listener token are left out: they are tied to the source object, and the
// copy gets its own when it is enabled.
UIAnimationToggle::UIAnimationToggle(const UIAnimationToggle& other)
    : ComponentT(other), m_Position(other.m_Position), m_Duration(other.m_Duration), m_Ease(other.m_Ease) {}

UIAnimationToggle::~UIAnimationToggle() {
  KillSequence();
  if (listened_ && token_) listened_->onValueChanged.RemoveListener(token_);
}

void UIAnimationToggle::SetPosition(float value) {
  if (value == m_Position) return;
  m_Position = value;
  eng::anim::Animator* animator = GetComponent<eng::anim::Animator>();
  if (!animator) return;
  // The last frame of a clip wraps to the first at 1.
  const float time = Korvet::nsNumExtension::IsEqual(value, 1.0f) ? 0.999f : value;
  for (int layer = 0; layer < animator->layerCount(); ++layer) animator->Play("toggle", layer, time);
  // Speed 0 holds the frame until the next SetPosition.
  animator->speed = 0;
}

void UIAnimationToggle::OnValueChanged(bool on) {
  // The old tween goes first, or two would write the position at once. The new one starts from
  // where it stopped: switched off at 0.6, it runs from 0.6 to 0.
  KillSequence();
  const float target = on ? 1.0f : 0.0f;
  tw::Sequence s = tw::NewSequence();
  s.Append(tw::To<float>([this] { return m_Position; }, [this](float v) { SetPosition(v); }, target, m_Duration)
               .SetEase(m_Ease));
  sequence = s;
  sequence->Play();
}

void UIAnimationToggle::OnEnabled() {
  if (eng::ui::Toggle* toggle = GetComponent<eng::ui::Toggle>()) {
    listened_ = toggle;
    token_ = toggle->onValueChanged.AddListener([this](bool on) { OnValueChanged(on); });
  }
  SetPosition(0);
}

void UIAnimationToggle::OnDisabled() {
  if (listened_ && token_) listened_->onValueChanged.RemoveListener(token_);
  // Cleared so that the destructor does not remove the same listener again.
  listened_ = {};
  token_ = 0;
}

void UIAnimationToggle::KillSequence() {
  if (sequence) sequence->Kill();
  sequence.reset();
}

}  // namespace Vantor
