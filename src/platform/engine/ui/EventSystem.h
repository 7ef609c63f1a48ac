#pragma once
// The engine's UI event system (one per engine, Engine::Service). Runs in FrameSlot::Input after the input
// state: for each reported pointer a ray cast through every enabled ray caster (sorted by RaycastComparer),
// then press (down, potential drag), move (exit and enter, begin drag at pixelDragThreshold or more from the
// press, drag) and release (up, click when released over the pressed object and no drag began, end drag).
// Handlers are looked up on the hit object, then its ancestors; a handler inside a non-interactable canvas
// group receives nothing (and the event is not passed further up).

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Raycaster.h"

namespace eng::ui {

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem& current();

  int pixelDragThreshold = 10;
  bool enabled = true;

  // Hits of every enabled ray caster at the event's position, front-most first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  // The pointer is over an object hit by a ray caster (any pointer when id < 0).
  bool IsPointerOverGameObject(int pointerId = -1) const;
  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(SceneObject* o) { selected_ = o; }
  // The live pointer data of a pointer, or null.
  PointerEventData* GetPointerData(int pointerId);

  // One processing step (the Input slot calls it once per frame).
  void Process();

  // The object on `o` or above with an active, enabled component implementing H, or null; null as well when
  // that object lies in a non-interactable group.
  template <class H>
  static SceneObject* GetEventHandler(SceneObject* o) {
    for (; o; o = o->parentObject())
      if (HasHandler<H>(*o)) return Deliverable(*o) ? o : nullptr;
    return nullptr;
  }
  // Calls f on each active, enabled H on the object; false when none (or not deliverable).
  template <class H, class F>
  static bool Execute(SceneObject* o, F&& f) {
    if (!o || !Deliverable(*o)) return false;
    bool any = false;
    for (H* h : Handlers<H>(*o)) {
      f(*h);
      any = true;
    }
    return any;
  }
  // Execute on the handler found by GetEventHandler; returns that object or null.
  template <class H, class F>
  static SceneObject* ExecuteHierarchy(SceneObject* o, F&& f) {
    SceneObject* target = GetEventHandler<H>(o);
    if (target) Execute<H>(target, f);
    return target;
  }

 private:
  template <class H>
  static std::vector<H*> Handlers(SceneObject& o) {
    std::vector<H*> out;
    if (!o.activeInHierarchy()) return out;
    for (int i = 0; i < o.componentCount(); ++i) {
      Component& c = o.GetComponentAt(i);
      auto* h = dynamic_cast<H*>(&c);
      if (h && c.isActiveAndEnabled()) out.push_back(h);
    }
    return out;
  }
  template <class H>
  static bool HasHandler(SceneObject& o) {
    return !Handlers<H>(o).empty();
  }
  static bool Deliverable(const SceneObject& o);

  void ProcessPress(PointerEventData& data, bool pressed, bool released);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, SceneObject* newEnter);

  Engine& engine_;
  int slot_ = 0;
  int64_t processedFrame_ = -1;
  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  Ref<SceneObject> selected_;
};

}  // namespace eng::ui
