/*
 * Fills the point panel with a total and the size of its change, and builds the clip that fades
 * the panel in, bounces the figure and signals the next step early.
 */
#include "features/entry/PlayerPointView.h"

#include <cstdlib>

#include "platform/engine/core/WeakListener.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

void PlayerPointView::Setup(const std::string& title, int32_t point, int32_t delta) {
  if (m_Title) m_Title->SetText(title);
  if (m_Point) m_Point->SetText(std::to_string(point));
  // Widened to 64 bits first, because the absolute value of -2147483648 does not fit in an
  // int32_t.
  if (m_ChangePoint) m_ChangePoint->SetText(std::to_string(std::llabs(static_cast<int64_t>(delta))));
}

void PlayerPointUpAnimation::Initialize() {
  if (root) root->alpha = 0;
}

void PlayerPointUpAnimation::Play(tw::Sequence& sequence) {
  if (root) sequence.Insert(0, tw::Fade(root, 1, 0.5f));
  eng::Ref<eng::anim::ParticleSystem> effect = particle;
  sequence.InsertCallback(0, [effect] {
    if (effect) effect->Play();
  });
  // Out and back in two loops of 0.3 s, from 0.1 to 0.7 s. Without the figure, an empty callback
  // at 0.7 s keeps the clip the same length.
  if (changePoint)
    sequence.Insert(0.1f, tw::MoveY(changePoint, Motion(), 0.3f, true)
                              .SetRelative()
                              .SetEase(tw::Ease::OutQuad)
                              .SetLoops(2, tw::LoopType::Yoyo));
  else
    sequence.InsertCallback(0.7f, [] {});
  eng::Ref<PlayerPointUpAnimation> self(this);
  sequence.InsertCallback(0.2f, eng::WeakListener(self, &PlayerPointUpAnimation::Next));
}

}  // namespace Vantor
