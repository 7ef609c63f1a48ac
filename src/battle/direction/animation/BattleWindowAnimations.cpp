/*
 * Builds the timed sequences that bring the battle menu, pop-up windows and result screen in and
 * out, and passes them to the queue of the animation base. Initialize collects the parts and sets
 * the starting opacity; each Setup method then composes a fresh sequence from the current layout.
 * Entrances mostly use "from" tweens, which start displaced and end where the layout put the part,
 * so the layout stays the one source of resting positions. The menu and the pop-ups both find the
 * dark back by its scene name and keep the reference.
 */
#include "battle/direction/animation/BattleWindowAnimations.h"

#include <utility>

#include "battle/direction/animation/BattleUIParts.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "ui/animation/WindowTweens.h"

namespace Vantor {

namespace {
constexpr const char* kCommonBgBlack = "CommonBgBlack";

// A missing object counts as height 0, so offsets computed from it vanish.
float LayoutHeight(eng::SceneObject* object) {
  return object ? WindowTweens::SizeOf(object->rectTransform()).y : 0.0f;
}

// Keeps the first hit. While `kept` is empty each call searches again, so a back that enters the
// scene after Initialize is still picked up when a phase is set up.
eng::SceneObject* SceneBackground(eng::Ref<eng::SceneObject>& kept, const eng::Component& owner) {
  if (!kept) kept = BattleUIParts::SceneObject(kCommonBgBlack, owner);
  return kept.get();
}

// The object's local x (or y) from `from` back to where it is.
tw::Tween LocalXFrom(eng::SceneObject* object, float from, float duration) {
  return BattleUIParts::LocalX(BattleUIParts::TransformOf(object), from, duration).From().SetEase(tw::Ease::OutExpo);
}
tw::Tween LocalYFrom(eng::SceneObject* object, float from, float duration) {
  return BattleUIParts::LocalY(BattleUIParts::TransformOf(object), from, duration).From().SetEase(tw::Ease::OutExpo);
}
// Ends at the object's own opacity, not at a fixed 1.
tw::Tween AlphaFrom(eng::SceneObject* object, float from, float duration) {
  return BattleUIParts::Fade(object, from, duration).From();
}
}  // namespace

// ---- BattleMenuAnimation

void BattleMenuAnimation::Initialize() {
  enemyAvater = BattleUIParts::Child(*this, "EnemyAvater");
  playerAvater = BattleUIParts::Child(*this, "PlayerAvater");
  popUpMenu = BattleUIParts::Child(*this, "PopUpMenu");
  battleHeader = BattleUIParts::Child(*this, "BattleHeader");
  enemyDetail = BattleUIParts::Child(*this, "EnemyDetail");
  playerDetail = BattleUIParts::Child(*this, "PlayerDetail");
  popUpRetire = BattleUIParts::Child(*this, "PopUpRetire/CommonBasePopUp");
  // The group goes on the menu's own object, so the exit can fade all the parts with a single
  // tween.
  canvasGroup = &BattleUIParts::Group(sceneObject());
  Background();
}

eng::SceneObject* BattleMenuAnimation::Background() { return SceneBackground(commonBgBlack, *this); }

void BattleMenuAnimation::SetupInAnimation(Callback /*onComplete*/) {
  // SetupOutAnimation leaves this group at 0; without the reset the menu would stay invisible the
  // next time it comes in.
  if (canvasGroup) canvasGroup->alpha = 1;
  eng::SceneObject* back = Background();
  const float backHeight = LayoutHeight(back);
  eng::RectTransform* header = battleHeader ? battleHeader->rectTransform() : nullptr;
  const float headerY = header ? header->anchoredPosition().y : 0.0f;
  const float headerHeight = LayoutHeight(battleHeader.get());
  tw::Sequence sequence = tw::NewSequence();
  sequence.Insert(1.0f, LocalYFrom(back, -backHeight, 0.7f));
  sequence.Insert(1.0f, AlphaFrom(back, 0, 0.7f));
  // The header drops in from one header height above its place: with the sizes in BuildBattleMenu,
  // from 600 + 80 = 680.
  sequence.Insert(1.0f, LocalYFrom(battleHeader.get(), headerY + headerHeight, 0.7f));
  // Avatars and details of one side enter from opposite directions. In the layout of
  // BuildBattleMenu the player's detail rests at x -200 and starts at 200, so it crosses the
  // centre line.
  sequence.Insert(1.2f, LocalXFrom(playerAvater.get(), -300, 0.7f));
  sequence.Insert(1.2f, LocalXFrom(enemyAvater.get(), 300, 0.7f));
  sequence.Insert(1.2f, LocalXFrom(playerDetail.get(), 200, 0.7f));
  sequence.Insert(1.2f, LocalXFrom(enemyDetail.get(), -200, 0.7f));
  for (eng::SceneObject* part : {playerAvater.get(), enemyAvater.get(), playerDetail.get(), enemyDetail.get()})
    sequence.Insert(1.2f, AlphaFrom(part, 0, 0.7f));
  sequence.Insert(1.2f, LocalYFrom(popUpMenu.get(), -150, 0.5f));
  sequence.Insert(1.2f, AlphaFrom(popUpMenu.get(), 0, 0.5f));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void BattleMenuAnimation::SetupOutAnimation(Callback /*onComplete*/) {
  tw::Sequence sequence = tw::NewSequence();
  // The menu is gone at 1.2 s, and only then does the back fade, until 1.4 s.
  sequence.Insert(1.0f, tw::Fade(canvasGroup, 0, 0.2f));
  sequence.Insert(1.2f, BattleUIParts::Fade(Background(), 0, 0.2f));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// ---- CommonBasePopUpAnimation

void CommonBasePopUpAnimation::Initialize() {
  // Hidden from the start; the In phase fades toward 1 and relies on this 0.
  BattleUIParts::Group(sceneObject()).alpha = 0;
  Background();
}

eng::SceneObject* CommonBasePopUpAnimation::Background() { return SceneBackground(commonBgBlack, *this); }

void CommonBasePopUpAnimation::SetupInAnimation(Callback /*onComplete*/) {
  eng::Ref<eng::Transform> self(&transform());
  eng::Vector3 at = self->position();
  // Takes effect at setup, before the sequence runs. The relative move below adds yNum again, so
  // with 300 the window goes from y -300 to 0, whatever y it had before; x and z are kept.
  self->SetPosition(eng::Vector3(at.x, -yNum, at.z));
  eng::Ref<eng::SceneObject> back = Background();
  tw::Sequence sequence = tw::NewSequence();
  // The back appears in one step, 0.2 s ahead of the window. SetAlpha accepts null, so a missing
  // back is harmless here.
  sequence.InsertCallback(1.0f, [back] { BattleUIParts::SetAlpha(back.get(), 1); });
  // InExpo holds the opacity low at first while OutExpo covers most of the distance early, so the
  // window is nearly in place by the time it can be seen.
  sequence.Insert(1.2f, BattleUIParts::Fade(&sceneObject(), 1, 0.5f).SetEase(tw::Ease::InExpo));
  sequence.Insert(1.2f, tw::MoveY(self, yNum, 0.5f).SetRelative().SetEase(tw::Ease::OutExpo));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void CommonBasePopUpAnimation::SetupOutAnimation(Callback onComplete) {
  eng::Ref<eng::Transform> self(&transform());
  eng::Ref<eng::SceneObject> back = Background();
  tw::Sequence sequence = tw::NewSequence();
  sequence.Insert(1.0f, BattleUIParts::Fade(&sceneObject(), 0, 0.5f).SetEase(tw::Ease::OutExpo));
  // Relative again: from the resting y 0 it sinks to -yNum, the height at which the In phase
  // starts.
  sequence.Insert(1.0f, tw::MoveY(self, -yNum, 0.5f).SetRelative().SetEase(tw::Ease::OutExpo));
  sequence.InsertCallback(1.0f, [back] { BattleUIParts::SetAlpha(back.get(), 0); });
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// ---- UIBattleResultAnimation

void UIBattleResultAnimation::Initialize() {
  // Loops over pointers to the fields because the references themselves are tested; unassigned
  // ones are skipped.
  for (auto* group : {&resultCanvasGroup, &characterCanvasGroup, &contents, &godeckButton, &retryButton, &gohomeButton})
    if (*group) (*group)->alpha = 0;
}

void UIBattleResultAnimation::SetupInAnimation(Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  // The first argument is the starting local y. With the positions in BuildBattleResult the title
  // climbs from 70 to 400 and the character drops from 600 to 0.
  sequence.Insert(0.0f, tw::MoveY(resultTransform, 70, 0.8f, true).From().SetEase(tw::Ease::OutCirc));
  sequence.Insert(0.0f, tw::Fade(resultCanvasGroup, 1, 0.6f));
  sequence.Insert(0.0f, tw::MoveY(characterTransform, 600, 1.0f, true).From().SetEase(tw::Ease::OutCirc));
  sequence.Insert(0.0f, tw::Fade(characterCanvasGroup, 1, 0.6f));
  // Waits until the character has landed at 1.0 s; its end at 1.5 s sets the length of the phase.
  sequence.Insert(1.0f, tw::Fade(contents, 1, 0.5f));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  // Has to come before the move into the queue, which gives the handle away.
  sequence.Play();
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UIBattleResultAnimation::SetupPlayAnimation(Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  // The buttons get their opacity only here; the In phase leaves them at the 0 set by Initialize.
  for (auto* group : {&godeckButton, &retryButton, &gohomeButton}) sequence.Insert(0.0f, tw::Fade(*group, 1, 0.3f));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  sequence.Play();
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

}  // namespace Vantor
