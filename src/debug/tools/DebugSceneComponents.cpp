/*
 * Implements the debug scene components over lists and references that may hold missing objects.
 * The animation manager sends each command through one shared helper, which picks out the wanted
 * component and skips the rest. The touch component works per frame: it reads the pointer, casts a
 * ray from its camera and moves its target to the hit. Its camera and target are looked up again
 * on each call, so either may disappear between frames.
 */
#include "debug/tools/DebugSceneComponents.h"

#include <algorithm>

#include "core/korvet/ParticleBase.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/animation/AnimationBase.h"
#include "ui/common/CanvasBase.h"

namespace Vantor {

namespace debug_scene {

// Looks the component up anew on each call, so objects may gain or lose it between calls; T has to
// be named by the caller because it cannot be deduced from the arguments.
template <class T, class F>
void EachOf(const std::vector<eng::Ref<eng::SceneObject>>& objects, F&& action) {
  for (const eng::Ref<eng::SceneObject>& ref : objects)
    if (eng::SceneObject* object = ref.get())
      if (T* component = object->GetComponent<T>()) action(*component);
}

}  // namespace debug_scene

void DebugAnimationManager::OnWake() {
  debug_scene::EachOf<AnimationBase>(animationObjectList, [](AnimationBase& a) { a.Reset(); });
}

void DebugAnimationManager::Play() {
  debug_scene::EachOf<AnimationBase>(animationObjectList, [](AnimationBase& a) { a.Play(); });
  debug_scene::EachOf<ParticleBase>(particleObjectList, [](ParticleBase& p) { p.Play(); });
}

void DebugAnimationManager::In() {
  debug_scene::EachOf<AnimationBase>(animationObjectList, [](AnimationBase& a) { a.In(); });
}

void DebugAnimationManager::Out() {
  debug_scene::EachOf<AnimationBase>(animationObjectList, [](AnimationBase& a) { a.Out(); });
}

DebugCanvas& DebugCanvas::Create(eng::SceneObject& object) {
  // Reusing the existing component makes repeated calls return the same canvas instead of stacking
  // a second one.
  if (DebugCanvas* canvas = object.GetComponent<DebugCanvas>()) return *canvas;
  return object.AddComponent<DebugCanvas>();
}

void DebugCanvas::OnStart() { sceneObject().AddComponent<CanvasBase>(); }

void DebugBattleDropdownSortingLayer::OnWake() {
  if (eng::ui::Canvas* canvas = GetComponent<eng::ui::Canvas>()) canvas->sortingLayerName = "UI";
}

void DebugTouch::ScreenToWorldPoint() {
  eng::Camera* camera = WorldCamera.get();
  eng::SceneObject* target = MoveObj.get();
  if (!camera || !target) return;
  const eng::Vector3 pointer = eng::Input::mousePosition();
  target->transform().SetPosition(camera->ScreenToWorldPoint(eng::Vector3{pointer.x, pointer.y, 10.0f}));
}

void DebugTouch::Touch(eng::Vector2 pointer, bool pressed) {
  eng::Camera* camera = WorldCamera.get();
  if (!camera) return;
  // On a screen 1920 wide, an x of -15 becomes 0 and 2000 becomes 1920, so a pointer outside the
  // window still gives a ray through its edge.
  pointer.x = std::clamp(pointer.x, 0.0f, static_cast<float>(eng::Screen::width()));
  pointer.y = std::clamp(pointer.y, 0.0f, static_cast<float>(eng::Screen::height()));
  const eng::Ray ray = camera->ScreenPointToRay(eng::Vector3(pointer));
  eng::physics::RaycastHit hit;
  // The press is tested first, so a frame without one costs no physics query; a miss leaves the
  // target where it is.
  if (!pressed || !eng::physics::Raycast(ray, hit)) return;
  if (eng::SceneObject* target = MoveObj.get()) target->transform().SetPosition(hit.point);
}

void DebugTouch::OnFrameUpdate() {
  const eng::Vector3 pointer = eng::Input::mousePosition();
  Touch(eng::Vector2{pointer.x, pointer.y}, eng::Input::GetMouseButtonDown(0));
}

}  // namespace Vantor
