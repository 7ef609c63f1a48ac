#pragma once
// Small components of the battle debug scenes: an animation driver, the debug canvas, a sorting-layer fix
// for the pickers' canvas and a pointer ray that moves an object to where it hits.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Camera.h"

namespace Vantor {

// Drives the animations and particles of its lists; missing objects and objects without the component
// are skipped.
class DebugAnimationManager : public eng::ComponentT<DebugAnimationManager, eng::Behaviour> {
 public:
  std::vector<eng::Ref<eng::SceneObject>> animationObjectList;
  std::vector<eng::Ref<eng::SceneObject>> particleObjectList;

  void Play();
  void In();
  void Out();
  void Pause() {}

 protected:
  // Resets every animation of the first list.
  void OnWake() override;
};

class DebugCanvas : public eng::ComponentT<DebugCanvas, eng::Behaviour> {
 public:
  // The object's DebugCanvas, added when missing.
  static DebugCanvas& Create(eng::SceneObject& object);
  void Setup() {}

 protected:
  // Adds a canvas base component.
  void OnStart() override;
};

// Puts its canvas on the sorting layer "UI".
class DebugBattleDropdownSortingLayer : public eng::ComponentT<DebugBattleDropdownSortingLayer, eng::Behaviour> {
 protected:
  void OnWake() override;
};

// Each frame: the pointer clamped to the screen, a ray from WorldCamera through it and, on a press of the
// first button that hits, MoveObj moved to the hit point.
class DebugTouch : public eng::ComponentT<DebugTouch, eng::Behaviour> {
 public:
  eng::Ref<eng::Camera> WorldCamera;
  eng::Ref<eng::SceneObject> MoveObj;

  // Moves MoveObj to the pointer at depth 10.
  void ScreenToWorldPoint();
  // One frame's test at a pointer position (what the frame update does with the engine's pointer).
  void Touch(eng::Vector2 pointer, bool pressed);

 protected:
  void OnFrameUpdate() override;
};

}  // namespace Vantor
