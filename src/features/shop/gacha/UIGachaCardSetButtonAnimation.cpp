/*
 * Runs one card slot through a pack opening, and at the end holds a small forwarder that plays
 * another object's animation. Reset gives the waiting look, SetupCardSetting starts the bob, and
 * SetCardOpen picks effects by rank and queues the turn. That sequence calls back into OnTurnPeak
 * for the bursts and OnTurnEnd for the lasting look. The tweens are kept in members, so a later
 * call can stop them before starting new ones.
 */
#include "features/shop/gacha/UIGachaCardSetButtonAnimation.h"

#include <utility>

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

namespace {

using Korvet::nsSceneObjectExtensions;

using eng::Vector3;
using tw::Ease;

void GachaCardParticles(const eng::Ref<eng::SceneObject>& object) {
  if (!object) return;
  if (auto* particles = object->GetComponent<eng::anim::ParticleSystem>()) particles->Play();
}

// Does nothing when no sequence is held, so callers can use it before the first one is built.
void GachaCardKill(std::optional<tw::Sequence>& sequence) {
  if (sequence) sequence->Kill(false);
  sequence.reset();
}

// The pop of a turn by rank: peak and rebound multipliers of the resting scale and the timing base.
struct GachaTurnRank {
  float peak = 1.1f;
  float rebound = 1.05f;
  // In seconds: the rise takes half of it and the rebound one and a half times, so with the fixed
  // 0.2 s settle a turn lasts twice this plus 0.2 s.
  float timing = 0.3f;
};

// Any rank but 3 and 4, the unset 0 included, gets the struct's defaults.
GachaTurnRank GachaRankOf(int32_t rare) {
  switch (rare) {
    case 3: return {1.3f, 1.2f, 0.4f};
    case 4: return {1.5f, 1.4f, 0.5f};
    default: return {};
  }
}

}  // namespace

void UIGachaCardSetButtonAnimation::Initialize() {
  Reset();
  // Only x is read and the pops write it to all three axes, so the card is expected to have a
  // uniform scale. Later pops are multiples of this resting value, not of each other.
  if (m_ObjSet) scaleNum = m_ObjSet->transform().localScale().x;
}

void UIGachaCardSetButtonAnimation::Reset() {
  // The flip is stopped before the angle is written, or it would go on turning the card away from
  // the 180 degree pose.
  if (tweener) tweener->Kill(false);
  tweener.reset();
  if (m_ObjSet) m_ObjSet->transform().SetEulerAngles({0, 180, 0});
  GachaCardKill(loopSequence);
  GachaCardKill(effectLoopSequence);
  borderColor = {1, 1, 1, 0.5f};
  nsSceneObjectExtensions::SetActiveChanged(m_CardBorder.get(), false);
  nsSceneObjectExtensions::SetActiveChanged(m_NewIcon.get(), false);
  nsSceneObjectExtensions::SetActiveChanged(m_EndEffectSet.get(), false);
  transform().SetLocalPosition({0, 0, 0});
  nsSceneObjectExtensions::SetActiveChanged(newGetEffect.get(), false);
  nsSceneObjectExtensions::SetActiveChanged(rareRankEffect.get(), false);
}

void UIGachaCardSetButtonAnimation::SetupPlayAnimation(Callback) { SetCardOpen(); }

// The bob runs from the current height to -2 * rdmY and back without end: 5 gives -10. The random
// duration keeps slots that start together from moving in step.
void UIGachaCardSetButtonAnimation::SetupCardSetting(float rdmY) {
  GachaCardKill(loopSequence);
  const float duration = eng::Random::Range(1.0f, 1.4f);
  loopSequence = tw::NewSequence();
  loopSequence->Append(tw::MoveY(&transform(), -2 * rdmY, duration, true).SetEase(Ease::Linear))
      .SetLoops(-1, tw::LoopType::Yoyo)
      .Play();
  if (m_IsAuto) Play(true);
}

// The bob goes on during the turn: it writes this object's position, while the turn writes the
// rotation and scale of m_ObjSet.
void UIGachaCardSetButtonAnimation::SetCardOpen() {
  const GachaTurnRank rank = GachaRankOf(m_Rare);
  // For rank 4 with a resting scale of 0.8, the peak is 1.5 * 0.8 = 1.2 and the rebound 1.4 * 0.8
  // = 1.12.
  ScaleToNum = rank.peak * scaleNum;
  ScaleToNumSecond = rank.rebound * scaleNum;
  if (m_IsNew) {
    switch (m_Rare) {
      case 1:
      case 2:
        newGetEffect = m_NewCardFrontEffectDefault;
        newGetEffectLoop = m_NewCardBackEffectDefault;
        borderColor = {1, 1, 1, 0.5f};
        break;
      case 3:
        newGetEffect = m_NewCardFrontEffectRare;
        newGetEffectLoop = m_NewCardBackEffectRare;
        borderColor = {1, 0.4f, 0, 0.5f};
        break;
      case 4:
        newGetEffect = m_NewCardFrontEffectLegend;
        newGetEffectLoop = m_NewCardBackEffectLegend;
        borderColor = {1, 0, 0.8f, 0.5f};
        break;
      default: break;
    }
    // Also puts the alpha back to 0.5, wherever an earlier pulse left it.
    if (m_Rare >= 1 && m_Rare <= 4 && m_CardBorder)
      if (auto* image = m_CardBorder->GetComponent<eng::ui::Image>()) image->SetColor(borderColor);
  }
  if (m_Rare == 3) rareRankEffect = m_RareCardFrontEffect;
  if (m_Rare == 4) rareRankEffect = m_LegendCardFrontEffect;
  nsSceneObjectExtensions::SetActiveChanged(rareRankEffect.get(), true);
  nsSceneObjectExtensions::SetActiveChanged(newGetEffect.get(), true);
  // Set to the peak size at once, not tweened, so the bursts match the card at the top of its pop.
  if (m_EffectSet) m_EffectSet->transform().SetLocalScale(Vector3::one * ScaleToNum);

  GachaCardKill(turnSequence);
  GachaCardKill(effectLoopSequence);
  turnSequence = tw::NewSequence();

  if (tweener) tweener->Kill(false);
  tweener.reset();
  if (m_ObjSet) {
    m_ObjSet->SetActive(true);
    eng::Transform* card = &m_ObjSet->transform();
    // The flip runs beside the sequence, not in it. Its 0.24 s end after the peak for the default
    // rank (0.15 s) and just before it for rank 4 (0.25 s).
    tweener = tw::Rotate(card, {0, 0, 0}, 0.24f, tw::RotateMode::Shortest, true);
    tweener->Play();
    eng::Ref<UIGachaCardSetButtonAnimation> self(this);
    turnSequence->Append(tw::Scale(card, Vector3::one * ScaleToNum, rank.timing * 0.5f).SetEase(Ease::InCirc))
        .AppendCallback([self] {
          if (self) self->OnTurnPeak();
        })
        .Append(tw::Scale(card, Vector3::one * ScaleToNumSecond, rank.timing * 1.5f).SetEase(Ease::OutCirc))
        .Append(tw::Scale(card, Vector3::one * scaleNum, 0.2f).SetEase(Ease::OutBack))
        .AppendCallback([self] {
          if (self) self->OnTurnEnd();
        });
  } else {
    // Without a card to turn the card still opens.
    eng::Ref<UIGachaCardSetButtonAnimation> self(this);
    // There is no pop here, so OnTurnPeak and its bursts are left out; only the closing step is
    // queued.
    turnSequence->AppendCallback([self] {
      if (self) self->OnTurnEnd();
    });
  }
  // Unlike the bob and the pulse, this sequence is not played here but handed to the queue, once
  // all its steps are in place.
  Enqueue(*turnSequence, WaitMode::WAIT);
}

void UIGachaCardSetButtonAnimation::OnTurnPeak() {
  if (m_IsNew) GachaCardParticles(newGetEffect);
  if (m_Rare >= 3) GachaCardParticles(rareRankEffect);
}

// m_IsOpen is set last, so whoever sees it true finds the border, icon and end effect already
// switched on.
void UIGachaCardSetButtonAnimation::OnTurnEnd() {
  nsSceneObjectExtensions::SetActiveChanged(m_EndEffectSet.get(), true);
  if (m_IsNew) {
    nsSceneObjectExtensions::SetActiveChanged(m_CardBorder.get(), true);
    nsSceneObjectExtensions::SetActiveChanged(m_NewIcon.get(), true);
    // Held in effectLoopSequence so that Reset stops the pulse.
    if (auto* image = m_CardBorder ? m_CardBorder->GetComponent<eng::ui::Image>() : nullptr) {
      GachaCardKill(effectLoopSequence);
      effectLoopSequence = tw::NewSequence();
      // Fades the border from the 0.5 alpha set in SetCardOpen up to 1 in one second, then back,
      // over and over.
      effectLoopSequence->Append(tw::Fade(image, 1.0f, 1.0f).SetEase(Ease::InOutExpo))
          .SetLoops(-1, tw::LoopType::Yoyo)
          .Play();
    }
    GachaCardParticles(newGetEffectLoop);
  }
  m_IsOpen = true;
}

void UIGachaProductionAnimationController::Initialize() {
  bind_animation = bind_animation_obj ? bind_animation_obj->GetComponent<AnimationBase>() : nullptr;
  if (bind_animation) bind_animation->Reset();
}

// With nothing bound it returns without calling onComplete, so a caller must not count on the
// callback then.
void UIGachaProductionAnimationController::PlayAnimation(AnimationType type, AnimationBase::Callback onComplete) {
  if (!bind_animation) return;
  switch (type) {
    case AnimationType::IN: bind_animation->In(std::move(onComplete)); break;
    case AnimationType::PLAY: bind_animation->Play(std::move(onComplete)); break;
    case AnimationType::OUT: bind_animation->Out(std::move(onComplete)); break;
  }
}

// Hides the bound object without resetting its animation; PlayAnimation itself does not show it
// again.
void UIGachaProductionAnimationController::Stop() {
  if (bind_animation) bind_animation->sceneObject().SetActive(false);
}

}  // namespace Vantor
