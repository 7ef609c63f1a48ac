/*
 * Runs the components inside the map asset. PinAnimation turns calls into animator triggers and
 * feeds a delay clock each frame, MapView centres the camera and finds the pins of an area, and
 * the camera helpers connect sorting and labels to the map's camera. Components look up their
 * neighbours on the same object, below or above it, and do nothing when one is missing.
 */
#include "features/story/map/MapView.h"

#include <algorithm>

#include "core/korvet/ext/nsAnimatorExtensions.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace Vantor::Story {

// Hashed once here, so the per-frame SetDelay passes an integer instead of a string.
const int32_t PinAnimation::delayTrigger = eng::anim::Animator::StringToHash(PinAnimation::delay);
const int32_t PinAnimation::appearTrigger = eng::anim::Animator::StringToHash(PinAnimation::appear);
const int32_t PinAnimation::disappearTrigger = eng::anim::Animator::StringToHash(PinAnimation::disapear);
const int32_t PinAnimation::focusInTrigger = eng::anim::Animator::StringToHash(PinAnimation::focusIn);
const int32_t PinAnimation::focusOutTrigger = eng::anim::Animator::StringToHash(PinAnimation::focusOut);

// Clip events reach the object's components by name; the handler is not copied with a clone.
PinAnimation::PinAnimation() {
  RegisterMessage("OnWait", [this](const eng::MessageArg&) { OnWait(); });
}

PinAnimation::PinAnimation(const PinAnimation& other)
    : eng::ComponentT<PinAnimation, eng::Behaviour>(other),
      m_DelayTime(other.m_DelayTime),
      time(other.time),
      action(other.action),
      m_Animator(other.m_Animator) {
  // The handler captures `this`, so a copy needs its own; the original's would call OnWait on the
  // original.
  RegisterMessage("OnWait", [this](const eng::MessageArg&) { OnWait(); });
}

eng::anim::Animator* PinAnimation::animator() {
  if (!m_Animator) m_Animator = GetComponent<eng::anim::Animator>();
  return m_Animator.get();
}

void PinAnimation::SetDelay() {
  eng::anim::Animator* a = animator();
  if (!a) return;
  // The clock runs from 0 to about 1: with a delay of 2 s, 0.5 s gives 0.25. A delay near zero
  // writes 1 at once, which also avoids dividing by zero.
  a->SetFloat(delayTrigger, m_DelayTime < eng::Mathf::Epsilon ? 1.0f : time / m_DelayTime);
}

void PinAnimation::OnEnabled() {
  time = 0.0f;
  SetDelay();
}

void PinAnimation::OnFrameUpdate() {
  // The clock runs only from Appear until the delay is over.
  if (!action) return;
  time += eng::Time::deltaTime();
  SetDelay();
  if (time >= m_DelayTime) {
    action = false;
    // Reset after SetDelay has written the last value, so the animator keeps a delay of at least 1
    // while the clock is ready for the next Appear.
    time = 0.0f;
  }
}

void PinAnimation::Appear() {
  time = 0.0f;
  if (eng::anim::Animator* a = animator()) {
    // Leftover triggers are cleared before Appear is set; in the reverse order the new trigger
    // could be cleared too.
    Korvet::nsAnimatorExtensions::ClearTrigger(*a);
    a->SetTrigger(appearTrigger);
  }
  action = true;
}

void PinAnimation::Disappear() {
  if (eng::anim::Animator* a = animator()) a->SetTrigger(disappearTrigger);
}

void PinAnimation::FocusIn() {
  if (eng::anim::Animator* a = animator()) a->SetTrigger(focusInTrigger);
}

void PinAnimation::FocusOut() {
  if (eng::anim::Animator* a = animator()) a->SetTrigger(focusOutTrigger);
}

void PinAnimation::OnWait() {
  if (eng::anim::Animator* a = animator()) Korvet::nsAnimatorExtensions::ClearTrigger(*a);
}

PinAnimation* PinView::pinAnimation() {
  if (!m_PinAnimation) m_PinAnimation = GetComponentInChildren<PinAnimation>(true);
  return m_PinAnimation.get();
}

bool PinView::HasStage(int32_t stageIndex) const {
  return std::any_of(m_Stages.begin(), m_Stages.end(),
                     [stageIndex](const StageData& s) { return s.stageIndex() == stageIndex; });
}

void MapView::Init() {
  eng::Camera* cam = camera();
  CameraTarget* target = cameraTarget();
  if (!cam || !target) return;
  eng::Transform& t = cam->transform();
  const eng::Vector3 to = target->transform().position();
  // Keeps the camera's own z, since taking the target's would move it into the map plane.
  t.SetPosition({to.x, to.y, t.position().z});
  cam->orthographicSize = target->size();
}

std::vector<PinView*> MapView::FindPinViews(int32_t worldId, int32_t areaIndex) const {
  for (WorldView* world : GetComponentsInChildren<WorldView>()) {
    if (world->data().worldId() != worldId) continue;
    for (AreaView* area : world->GetComponentsInChildren<AreaView>()) {
      if (area->data().areaIndex() != areaIndex) continue;
      return area->GetComponentsInChildren<PinView>();
    }
    // The search ends with the first matching world, even when it lacks the area.
    return {};
  }
  return {};
}

void MapCamera::OnEnabled() {
  target = GetComponent<eng::Camera>();
  Apply();
}

// Without a target, Apply does nothing until the component is enabled again.
void MapCamera::OnDisabled() { target = nullptr; }

void MapCamera::Apply() {
  if (!target) return;
  *m_AppliedAxis = m_CustomAxis;
}

// If the canvas, the map or its camera is missing, the canvas keeps the camera setting it has.
void AttachMapViewCamera::OnWake() {
  auto* canvas = GetComponent<eng::ui::Canvas>();
  auto* map = sceneObject().GetComponentInParent<MapView>(true);
  if (canvas && map && map->camera()) canvas->SetWorldCamera(map->camera());
}

}  // namespace Vantor::Story
