/*
 * Plays a hit on the avatar panel as one dip sequence that drives two child animations. Init
 * builds the dip, and its callbacks hand over to the toughness icon at 0.1 s and to the damage
 * number at 0.2 s, each of which queues tweens of its own. Initialize has to find the children
 * first; a missing icon or number is skipped when its callback runs. The panel keeps its current
 * sequence so that it can be paused, or killed before a new dip or on destruction.
 */
#include "battle/direction/animation/BattleAvaterAnimation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/direction/animation/BattleUIParts.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/animation/WindowTweens.h"

namespace Vantor {

// ---- BattleDamageCountAnimation

void BattleDamageCountAnimation::Initialize() {
  // Invisible from the start; SetupPlayAnimation raises the alpha to 1 when the number is due.
  BattleUIParts::Group(sceneObject()).alpha = 0;
  countObject = BattleUIParts::Child(*this, "Scale/Count");
  countText = countObject ? countObject->GetComponent<eng::ui::Text>() : nullptr;
  defaultPosition = transform().localPosition();
}

void BattleDamageCountAnimation::SetDamage(int damage) {
  if (countText) countText->SetText(std::to_string(damage));
}

// Timeline: the scale swells from 0.01 to 0.05 by 0.2 s and is back at 0.01 by 0.7 s, then the
// count rises 40 while the group fades out by 0.9 s.
void BattleDamageCountAnimation::SetupPlayAnimation(Callback onComplete) {
  eng::ui::CanvasGroup& group = BattleUIParts::Group(sceneObject());
  eng::Ref<eng::Transform> self(&transform());
  eng::Transform* count = BattleUIParts::TransformOf(countObject.get());
  self->SetLocalScale(eng::Vector3(0.01f, 0.01f, 0.01f));
  // The later rise is relative, so the count has to go back to zero here; otherwise each replay
  // would begin 40 higher than the last.
  if (count) count->SetLocalPosition(eng::Vector3(0, 0, 0));
  group.alpha = 1;
  tw::Sequence sequence = tw::NewSequence();
  sequence.Insert(0.0f, tw::Scale(self, eng::Vector3(0.05f, 0.05f, 0.05f), 0.2f).SetEase(tw::Ease::OutExpo));
  sequence.Insert(0.2f, tw::Scale(self, eng::Vector3(0.01f, 0.01f, 0.01f), 0.5f).SetEase(tw::Ease::InExpo));
  sequence.Insert(0.7f, BattleUIParts::LocalY(count, 40, 0.2f).SetRelative().SetEase(tw::Ease::Linear));
  sequence.Insert(0.7f, tw::Fade(eng::Ref<eng::ui::CanvasGroup>(&group), 0, 0.2f));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// ---- CommonIconBaseToughnessAnimation

void CommonIconBaseToughnessAnimation::Initialize() {
  eng::SceneObject* count = BattleUIParts::Child(*this, "CommonTextToughnessCount");
  if (!count) return;
  toughnessText = count->GetComponent<eng::ui::Text>();
  toughnessGradient = count->GetComponent<kit::textfx::TextGradient>();
  toughnessOutline = count->GetComponent<kit::textfx::TextOutline>();
}

void CommonIconBaseToughnessAnimation::Damage(int fromCount, int damageNum) {
  // Clamped at zero: 10 less 8 leaves 2, while 3 less 5 shows 0 and not -2.
  const int after = std::max(0, fromCount - damageNum);
  // The callback below captures these references by value instead of the component, and tests the
  // text parts again when it runs.
  eng::Ref<eng::Transform> self(&transform());
  eng::Ref<eng::ui::Text> text = toughnessText;
  eng::Ref<kit::textfx::TextGradient> gradient = toughnessGradient;
  eng::Ref<kit::textfx::TextOutline> outline = toughnessOutline;
  tw::Sequence sequence = tw::NewSequence();
  // The new count and the red gradient are set when the pop starts, not when Damage is called, so
  // the old number stays up while the sequence waits in the queue.
  sequence.Insert(0.0f, tw::Scale(self, eng::Vector3(0.5f, 0.5f, 0.5f), 0.3f)
                            .SetEase(tw::Ease::OutExpo)
                            .OnStart([text, gradient, outline, after] {
                              if (gradient) {
                                gradient->SetColor1(eng::Color(1, 0, 0, 1));
                                gradient->SetColor2(eng::Color(133 / 255.0f, 16 / 255.0f, 16 / 255.0f, 1));
                              }
                              if (outline) outline->SetColor(eng::Color::white);
                              if (text) text->SetText(std::to_string(after));
                            }));
  // Settles at 0.3 whatever the scale was before, so a further pop starts from 0.3.
  sequence.Insert(0.3f, tw::Scale(self, eng::Vector3(0.3f, 0.3f, 0.3f), 0.3f).SetEase(tw::Ease::InExpo));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void CommonIconBaseToughnessAnimation::SetupPlayAnimation(Callback /*onComplete*/) {
  // The icon has nothing of its own to show on Play; its visible animation comes from Damage.
  Enqueue(tw::NewSequence(), WaitMode::WAIT);
}

// ---- BattleAvaterAnimation

void BattleAvaterAnimation::Initialize() {
  parent = BattleUIParts::TransformOf(BattleUIParts::Child(*this, "Parent"));
  commonIconBaseToughness =
      BattleUIParts::ChildComponent<CommonIconBaseToughnessAnimation>(*this, "Parent/CommonIconBaseToughness");
  battleDamageCount = BattleUIParts::ChildComponent<BattleDamageCountAnimation>(*this, "BattleDamageCount");
  // The resting place, read once before any dip has moved the panel; Init returns to it.
  if (parent) parentPosition_ = parent->localPosition();
}

void BattleAvaterAnimation::Init() {
  // Both moves of the dip are relative. A dip cut off halfway would leave the panel displaced, and
  // the next one would start from there, so the resting place is restored first.
  if (parent) parent->SetLocalPosition(parentPosition_);
  kill();
  // The player's panel dips down and the other one up. With a resting y of 100, the player's panel
  // reaches 60 at 0.2 s, waits until 0.4 s and is back at 100 at 0.7 s.
  const float dip = isPlayer ? -40.0f : 40.0f;
  eng::Transform* panel = parent.get();
  eng::Ref<CommonIconBaseToughnessAnimation> icon = commonIconBaseToughness;
  eng::Ref<BattleDamageCountAnimation> count = battleDamageCount;
  tw::Sequence dipSequence = tw::NewSequence();
  dipSequence.Insert(0.0f, BattleUIParts::LocalY(panel, dip, 0.2f).SetRelative().SetEase(tw::Ease::InExpo));
  // The dip always shows the same hit; the icon's values come from nowhere else.
  dipSequence.InsertCallback(0.1f, [icon] {
    if (icon) icon->Damage(10, 8);
  });
  // The number starts as the panel reaches the far end of its dip.
  dipSequence.InsertCallback(0.2f, [count] {
    if (count) count->Play();
  });
  dipSequence.Insert(0.4f, BattleUIParts::LocalY(panel, -dip, 0.3f).SetRelative().SetEase(tw::Ease::OutBack));
  if (isLoop) dipSequence.SetLoops(-1);
  sequence = dipSequence;
}

void BattleAvaterAnimation::SetupPlayAnimation(Callback /*onComplete*/) {
  Init();
  // Init has just filled the sequence, so the dereference holds even after an earlier kill.
  Enqueue(*sequence, WaitMode::WAIT);
}

void BattleAvaterAnimation::Pause() {
  if (sequence) sequence->Pause();
}

void BattleAvaterAnimation::kill() {
  if (sequence) sequence->Kill();
  // Emptied after the kill, so a later Pause or second kill finds nothing to act on.
  sequence.reset();
}

void BattleAvaterAnimation::OnDestroyed() {
  // Comes before the base teardown, since a looping dip would not end by itself.
  kill();
  AnimationBase::OnDestroyed();
}

}  // namespace Vantor
