#pragma once
// Ray casters, their hits and the pointer event data. Header-only so that ray casters of other layers (physics)
// can implement BaseRaycaster; an enabled ray caster registers itself with the engine's RaycasterRegistry,
// which the event system and the gesture manager read.

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Camera.h"

namespace eng::ui {

class BaseRaycaster;

struct RaycastResult {
  Ref<SceneObject> gameObject;
  BaseRaycaster* module = nullptr;
  float distance = 0;
  int index = 0;         // order within its ray caster's results
  int depth = 0;         // draw order within the canvas (later is greater)
  int sortingLayer = 0;  // the sorting layer's value
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  bool isValid() const { return module != nullptr && static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Ref<SceneObject> pointerEnter;     // the object the pointer is over (receiving enter and exit)
  Ref<SceneObject> pointerPress;     // the object that received the down (or will receive the click)
  Ref<SceneObject> rawPointerPress;  // the object hit at the press, handler or not
  Ref<SceneObject> lastPress;
  Ref<SceneObject> pointerDrag;      // the object receiving the drag callbacks
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<SceneObject>> hovered;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  bool used = false;

  void Use() { used = true; }
  void Reset() { used = false; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;
};

class BaseRaycaster;

// Enabled ray casters of one engine, in enable order.
class RaycasterRegistry {
 public:
  void Add(BaseRaycaster* r) {
    if (std::find(list_.begin(), list_.end(), r) == list_.end()) list_.push_back(r);
  }
  void Remove(BaseRaycaster* r) { list_.erase(std::remove(list_.begin(), list_.end(), r), list_.end()); }
  const std::vector<BaseRaycaster*>& raycasters() const { return list_; }

 private:
  std::vector<BaseRaycaster*> list_;
};

// A source of hits for the event system (the canvas's graphic ray caster, a camera's physics ray caster).
class BaseRaycaster : public Behaviour {
 public:
  // Appends the hits under the pointer (any order; the event system sorts them).
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  virtual Camera* eventCamera() const = 0;
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }

 protected:
  void OnEnabled() override {
    if (Engine::HasCurrent()) Engine::Current().Service<RaycasterRegistry>().Add(this);
  }
  void OnDisabled() override {
    if (Engine::HasCurrent()) Engine::Current().Service<RaycasterRegistry>().Remove(this);
  }
  void OnDestroyed() override {
    if (Engine::HasCurrent()) Engine::Current().Service<RaycasterRegistry>().Remove(this);
  }
};

inline Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}
inline Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

// Front-most first: between ray casters the greater event-camera depth (both with a camera and depths
// differing), else the greater sort-order priority, else the greater render-order priority; then the greater
// sorting layer, sorting order and depth; then the smaller distance, then the smaller index.
inline bool RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module) {
    Camera* ca = a.module ? a.module->eventCamera() : nullptr;
    Camera* cb = b.module ? b.module->eventCamera() : nullptr;
    if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
    int sa = a.module ? a.module->sortOrderPriority() : INT_MIN, sb = b.module ? b.module->sortOrderPriority() : INT_MIN;
    if (sa != sb) return sa > sb;
    int ra = a.module ? a.module->renderOrderPriority() : INT_MIN, rb = b.module ? b.module->renderOrderPriority() : INT_MIN;
    if (ra != rb) return ra > rb;
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// Every enabled ray caster's hits, sorted front-most first.
inline void RaycastAllRegistered(const PointerEventData& data, std::vector<RaycastResult>& results) {
  results.clear();
  if (!Engine::HasCurrent()) return;
  std::vector<BaseRaycaster*> casters = Engine::Current().Service<RaycasterRegistry>().raycasters();
  for (BaseRaycaster* r : casters)
    if (r->isActiveAndEnabled()) r->Raycast(data, results);
  std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

// Sorting layer values by name ("Default" is 0; names not set are 0).
class SortingLayers {
 public:
  // Layers in drawing order, back to front; "Default" keeps value 0 wherever it stands.
  void Set(std::vector<std::string> names) { names_ = std::move(names); }
  int Value(const std::string& name) const {
    int def = 0;
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == "Default") def = static_cast<int>(i);
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return static_cast<int>(i) - def;
    return 0;
  }
  static SortingLayers& current() { return Engine::Current().Service<SortingLayers>(); }

 private:
  std::vector<std::string> names_{"Default"};
};

}  // namespace eng::ui
