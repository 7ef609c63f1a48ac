/*
 * Lays out the arrow from a start and a drag point and runs the fade of its dots. Draw places
 * head, foot and dots; the dots are created by the first Draw and moved by later ones. Play fades
 * the dots that exist at that moment, so it needs an earlier Draw to have something to show. The
 * fades loop without end until Stop, which Play also calls before starting afresh.
 */
#include "battle/rules/FieldArrowAnimation.h"

#include <cmath>

#include "core/korvet/Debug.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

namespace {

constexpr float kRadToDeg = 57.29578f;

void TurnTo(eng::SceneObject* object, float angle) {
  if (object) object->transform().SetLocalEulerAngles({0, 0, angle});
}

}  // namespace

float FieldArrowAnimation::GetDegree(eng::Vector3 p1, eng::Vector3 p2) {
  return std::atan2(p2.y - p1.y, p2.x - p1.x) * kRadToDeg;
}

void FieldArrowAnimation::Draw(eng::Vector3 start, eng::Vector3 drag) {
  // PredictionLine moves each point on by fire times the fixed time step. With a step of 0.02 s
  // that is 5 * 0.02 = 0.1 of the drag per dot, so the tenth dot lands on the drag point.
  const eng::Vector3 fire = (drag - start) * kFireScale;
  PredictionLine(start, fire);
  // The quarter turn makes an upward drag the unrotated pose: straight up is 90 degrees and gives
  // 0, while a drag to the right gives -90.
  ArrowAngle = GetDegree(start, drag) - 90.0f;
  if (eng::SceneObject* head = arrowHead.get()) head->transform().SetLocalPosition(drag);
  if (eng::SceneObject* foot = arrowFoot.get()) foot->transform().SetLocalPosition(start);
  TurnTo(arrowHead.get(), ArrowAngle);
  TurnTo(arrowFoot.get(), ArrowAngle);
  for (const auto& dot : renderLineCanvasGroup)
    if (eng::ui::CanvasGroup* group = dot.get()) TurnTo(&group->sceneObject(), ArrowAngle);
}

void FieldArrowAnimation::PredictionLine(eng::Vector3 start, eng::Vector3 fire) {
  std::vector<eng::Vector3> points;
  eng::Vector3 p = start;
  const float step = eng::Time::fixedDeltaTime();
  for (int i = 0; i < kPointCount; ++i) {
    p = p + fire * step;
    points.push_back(p);
  }
  if (renderLinePoints.size() == static_cast<size_t>(kPointCount)) {
    renderLinePoints = points;
  } else {
    renderLinePoints.insert(renderLinePoints.end(), points.begin(), points.end());
  }
  // Once the ten dots exist they are only moved. A dot whose object has been destroyed is skipped
  // and not made again.
  if (renderLineCanvasGroup.size() == static_cast<size_t>(kPointCount)) {
    for (size_t i = 0; i < points.size(); ++i)
      if (eng::ui::CanvasGroup* group = renderLineCanvasGroup[i].get())
        group->transform().SetLocalPosition(points[i]);
    return;
  }
  auto prefab = eng::Resources::Load<eng::Prefab>(kDotPath);
  eng::SceneObject* head = arrowHead.get();
  // Dots go under the head's parent, so their local positions share the space in which Draw places
  // the head.
  eng::Transform* parent = head ? head->transform().parent() : &transform();
  for (size_t i = 0; i < points.size(); ++i) {
    // Without a usable prefab a bare object takes the dot's place, so the list still reaches ten
    // entries and the next Draw takes the reuse path.
    eng::SceneObject& dot = prefab && prefab->root() ? eng::Instantiate(*prefab, parent)
                                                     : eng::CreateObject("ArrowDist", parent);
    dot.SetName(std::string("ArrowDist") + std::to_string(i));
    dot.transform().SetLocalPosition(points[i]);
    dot.transform().SetLocalScale({1, 1, 1});
    eng::ui::CanvasGroup* group = dot.GetComponent<eng::ui::CanvasGroup>();
    if (!group) group = &dot.AddComponent<eng::ui::CanvasGroup>();
    renderLineCanvasGroup.emplace_back(group);
  }
}

void FieldArrowAnimation::Play() {
  Debug::Log("ArrowAnimation Play() ##################");
  // Clears the previous run first; otherwise two sets of tweens would drive the same alphas.
  Stop();
  if (sceneObject().activeInHierarchy()) loop = StartCoroutine(FadeDots());
}

eng::Task FieldArrowAnimation::FadeDots() {
  // Works on a copy, because the coroutine is suspended between dots and a Draw in that time may
  // grow the member list and invalidate the iteration.
  const std::vector<eng::Ref<eng::ui::CanvasGroup>> dots = renderLineCanvasGroup;
  for (const auto& dot : dots) {
    eng::Ref<eng::ui::CanvasGroup> group = dot;
    if (group) {
      group->alpha = 1.0f;
      tw::Tween fade = tw::To<float>(
          [group] { return group ? group->alpha : 0.0f; },
          [group](float v) {
            if (eng::ui::CanvasGroup* g = group.get()) g->alpha = v;
          },
          0.0f, kFadeSeconds);
      // An endless yoyo never finishes by itself, so the tween is kept in renderLineTweeners for
      // Stop to kill.
      fade.SetLoops(-1, tw::LoopType::Yoyo);
      fade.Play();
      renderLineTweeners.push_back(fade);
    }
    // The wait also follows a dot that has vanished, which keeps the rhythm: dot 0 starts at 0 s
    // and dot 9 at 1.8 s.
    co_await eng::Seconds{kDotDelay};
  }
}

void FieldArrowAnimation::Stop() {
  // The coroutine goes first, so that it cannot add another tween after the list has been cleared.
  // Alphas stay at whatever value the fades had reached.
  loop.Stop();
  loop = {};
  for (tw::Tween& tween : renderLineTweeners)
    if (tween.IsActive()) tween.Kill();
  renderLineTweeners.clear();
}

// Does not stop the fades or destroy the dots; a following Draw reuses them.
void FieldArrowAnimation::ResetArrow() {
  if (eng::SceneObject* head = arrowHead.get()) {
    head->transform().SetLocalPosition({0, 0, 0});
    head->transform().SetLocalEulerAngles({0, 0, 0});
  }
  TurnTo(arrowFoot.get(), 0);
  for (const auto& dot : renderLineCanvasGroup)
    if (eng::ui::CanvasGroup* group = dot.get()) {
      group->transform().SetLocalPosition({0, 0, 0});
      group->transform().SetLocalEulerAngles({0, 0, 0});
    }
}

}  // namespace Vantor
