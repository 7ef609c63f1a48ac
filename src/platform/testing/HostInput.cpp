/*
 * Plays the part of a user: pointer and key calls put an event in the engine's InputState queue
 * and run a frame to have it processed. Taps, drags and the back key are built from those single
 * steps, while typing acts on the input field directly. Path lookup gives tests the objects and
 * label texts to work with.
 */
#include <string>

#include "platform/engine/core/World.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"
#include "platform/testing/Host.h"

namespace eng::testing {

namespace {
void Queue(Engine& engine, InputEvent::Type type, Vector2 p, int id) {
  // The result is not needed: asking for the service makes sure an EventSystem exists before the
  // frame handles the event.
  engine.Service<ui::EventSystem>();
  InputEvent e;
  e.type = type;
  e.position = p;
  e.pointerId = id;
  engine.Service<InputState>().Enqueue(e);
}
}  // namespace

void Host::PointerDown(Vector2 p, int id) {
  Queue(engine(), InputEvent::Type::PointerDown, p, id);
  Frame();
}

void Host::PointerMove(Vector2 p, int id) {
  Queue(engine(), InputEvent::Type::PointerMove, p, id);
  Frame();
}

void Host::PointerUp(Vector2 p, int id) {
  Queue(engine(), InputEvent::Type::PointerUp, p, id);
  Frame();
}

void Host::Tap(Vector2 p) {
  PointerDown(p);
  PointerUp(p);
}

void Host::Tap(const SceneObject& o) {
  RectTransform* rt = o.rectTransform();
  if (!rt) return;
  auto corners = rt->GetWorldCorners();
  // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 260) give
  // (200, 230).
  Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  Vector2 screen(centre);
  // Without an event camera the world position is used as the screen position unchanged.
  if (ui::Canvas* canvas = ui::FindCanvas(o))
    if (Camera* cam = canvas->eventCamera()) screen = Vector2(cam->WorldToScreenPoint(centre));
  Tap(screen);
}

void Host::Drag(Vector2 from, Vector2 to, int frames) {
  if (frames < 1) frames = 1;
  PointerDown(from);
  // The last move lands exactly on the end point: from x = 0 to 90 in 3 frames gives 30, 60 and
  // 90.
  for (int i = 1; i <= frames; ++i) PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  PointerUp(to);
}

void Host::Flick(Vector2 from, Vector2 to) { Drag(from, to, 3); }

void Host::KeyValue(int keyCode, bool down) {
  InputEvent e;
  e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  e.key = static_cast<KeyCode>(keyCode);
  engine().Service<InputState>().Enqueue(e);
  Frame();
}

void Host::BackKey() {
  Key(KeyCode::Escape, true);
  Key(KeyCode::Escape, false);
}

void Host::Type(Object& inputField, std::string text) {
  auto* field = dynamic_cast<ui::InputField*>(&inputField);
  // An object of another type is ignored, and no frame runs.
  if (!field) return;
  field->ActivateInputField();
  field->AppendText(text);
  field->DeactivateInputField();
  Frame();
}

SceneObject* Host::Find(std::string_view path) {
  std::string_view first = path.substr(0, path.find('/'));
  // "Root/Child/Leaf" splits into "Root" and "Child/Leaf"; a path without a slash leaves the rest
  // empty and means the root itself.
  std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view{};
  for (Scene* scene : engine().world().loadedScenes())
    for (SceneObject* root : scene->GetRootGameObjects()) {
      if (root->name() != first) continue;
      if (rest.empty()) return root;
      // When the path is not found below this root, the search goes on, as another root may have
      // the same name.
      if (Transform* t = root->transform().Find(rest)) return &t->sceneObject();
    }
  return nullptr;
}

std::string Host::TextAt(std::string_view path) {
  SceneObject* o = Find(path);
  if (!o) return {};
  auto* text = o->GetComponentInChildren<ui::Text>();
  return text ? text->text() : std::string();
}

}  // namespace eng::testing
