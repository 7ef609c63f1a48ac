/*
 * Turns the frame's touches into calls on pointer handlers. Process keeps one PointerEventData per
 * finger id in pointers_; each touch gets a ray cast, then ProcessPress, then ProcessMove and
 * ProcessDrag unless it is ending. That data carries the pressed, dragged and hovered objects from
 * frame to frame, so each stage relies on what earlier ones stored.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"

namespace eng::ui {

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
  engine.Service<InputState>();  // its slot runs first
  slot_ = engine.AddSlot(FrameSlot::Input, [this] { Process(); });
}

// The slot's lambda captures this, so the slot must not outlive the object.
EventSystem::~EventSystem() { engine_.RemoveSlot(slot_); }

EventSystem& EventSystem::current() { return Engine::Current().Service<EventSystem>(); }

bool EventSystem::Deliverable(const SceneObject& o) { return CanvasGroup::IsInteractable(o); }

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
  RaycastAllRegistered(data, results);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const auto& [id, data] : pointers_)
    if ((pointerId < 0 || id == pointerId) && data->pointerEnter) return true;
  return false;
}

// pointers_ owns the result, which dies when the touch ends or a new press replaces it, so callers
// must not keep it across frames.
PointerEventData* EventSystem::GetPointerData(int pointerId) {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::Process() {
  int64_t frame = engine_.time().frameCount;
  // A second call within one frame does nothing, so no press or drag is delivered twice; the
  // initial -1 lets frame 0 through.
  if (frame == processedFrame_) return;
  processedFrame_ = frame;
  InputState& input = engine_.Service<InputState>();
  input.Apply();
  if (!enabled) return;

  std::vector<int> seen;
  std::vector<RaycastResult> hits;
  for (const Touch& t : input.touches()) {
    seen.push_back(t.fingerId);
    auto& slot = pointers_[t.fingerId];
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // A press starts from fresh data, so nothing from an earlier touch with the same finger id
    // carries over.
    if (!slot || pressed) {
      slot = std::make_unique<PointerEventData>();
      slot->pointerId = t.fingerId;
    }
    PointerEventData& data = *slot;
    data.Reset();
    data.delta = pressed ? Vector2::zero : t.position - data.position;
    data.position = t.position;
    if (pressed) data.pressPosition = t.position;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    ProcessPress(data, pressed, released);
    // An ending touch skips move and drag, so movement seen only in its last frame cannot begin a
    // drag. The erase destroys what data refers to, so it has to come last.
    if (!released) {
      ProcessMove(data);
      ProcessDrag(data);
    } else {
      pointers_.erase(t.fingerId);
    }
  }
  // Pointers no longer reported (multi-touch switched off): leave quietly.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
      HandleEnterExit(*it->second, nullptr);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
  SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    if (data.pointerEnter.get() != over) HandleEnterExit(data, over);
    SceneObject* newPressed = ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler the click handler's object counts as pressed, so a component that
    // implements only click can still be clicked.
    if (!newPressed) newPressed = GetEventHandler<PointerClickHandler>(over);
    float now = engine_.time().unscaledTime;
    if (newPressed && newPressed == data.lastPress.get() && now - data.clickTime < 0.3f)
      ++data.clickCount;
    else
      data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.pointerDrag = GetEventHandler<DragHandler>(over);
    if (SceneObject* drag = data.pointerDrag.get())
      Execute<InitializePotentialDragHandler>(drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
  if (released) {
    if (SceneObject* press = data.pointerPress.get())
      Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler is looked up afresh under the release point and must be the very object
    // stored at press. If a child took the down and only its parent handles clicks, the two differ
    // and no click is sent.
    SceneObject* clickHandler = GetEventHandler<PointerClickHandler>(over);
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick) {
      Execute<PointerClickHandler>(clickHandler, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (data.pointerDrag && data.dragging) {
      ExecuteHierarchy<DropHandler>(over, [&](DropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (SceneObject* drag = data.pointerDrag.get(); drag && data.dragging)
      Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandleEnterExit(data, nullptr);
  }
}

void EventSystem::ProcessMove(PointerEventData& data) {
  SceneObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (data.pointerEnter.get() != over) HandleEnterExit(data, over);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  SceneObject* drag = data.pointerDrag.get();
  if (!drag) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths are compared, which saves a square root: with a threshold of 10, a move of
    // (6, 8) gives 100 >= 100 and starts the drag. When a handler cleared useDragThreshold, as
    // Slider does, the drag starts in the press frame itself.
    bool start = !data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (!start) return;
    Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // A stroke that became a drag never clicks.
    data.eligibleForClick = false;
  }
  if (data.dragging) {
    // When a different object takes the drag, the pressed one gets its up now, and clearing
    // pointerPress keeps the release from sending a second one.
    if (data.pointerPress && data.pointerPress.get() != drag) {
      Execute<PointerUpHandler>(data.pointerPress.get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have destroyed the object.
    if (data.pointerDrag) Execute<DragHandler>(data.pointerDrag.get(), [&](DragHandler& h) { h.OnDrag(data); });
  }
}

// Both lists run from the hit object to its root, hovered being stored outermost first. Going from
// root, A, X to root, A, Y exits X, leaves root and A alone and enters Y; a null newEnter only
// exits.
void EventSystem::HandleEnterExit(PointerEventData& data, SceneObject* newEnter) {
  std::vector<SceneObject*> chain;
  for (SceneObject* o = newEnter; o; o = o->parentObject()) chain.push_back(o);
  // Exit, deepest first, every hovered object not in the new chain.
  std::vector<Ref<SceneObject>> stay;
  for (auto it = data.hovered.rbegin(); it != data.hovered.rend(); ++it) {
    SceneObject* o = it->get();
    if (!o) continue;
    if (std::find(chain.begin(), chain.end(), o) == chain.end())
      Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  }
  for (auto& r : data.hovered)
    if (SceneObject* o = r.get(); o && std::find(chain.begin(), chain.end(), o) != chain.end()) stay.push_back(r);
  // Enter, outermost first, every object of the new chain not hovered before.
  std::vector<Ref<SceneObject>> hovered;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    SceneObject* o = *it;
    bool was = std::any_of(stay.begin(), stay.end(), [o](const Ref<SceneObject>& r) { return r.get() == o; });
    // Set before the call so enter handlers see the new object, while the exit handlers above
    // still saw the old one.
    data.pointerEnter = newEnter;
    if (!was) Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    hovered.emplace_back(o);
  }
  data.hovered = std::move(hovered);
  data.pointerEnter = newEnter;
}

}  // namespace eng::ui
