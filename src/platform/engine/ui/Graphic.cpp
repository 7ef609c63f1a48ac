/*
 * Keeps a graphic's mesh in step with its settings and answers hit, draw order and clipping
 * queries. Setters only raise a dirty flag; Rebuild later refills the mesh and clears it. Enabling
 * registers the graphic with the current CanvasUpdateRegistry and marks it dirty, and disabling
 * takes it out again. The queries store nothing: they walk the hierarchy on each call, so they
 * follow reparenting at the price of a walk.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace eng::ui {

Graphic::Graphic() = default;
// The tint and dirty flag are left at their defaults, so a copy starts untinted and due for a
// build of its own.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), raycastTarget(other.raycastTarget), material(other.material), onMeshRebuilt(other.onMeshRebuilt),
      color_(other.color_) {}

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

void Graphic::SetVerticesDirty() { dirty_ = true; }
void Graphic::SetMaterialDirty() {}
void Graphic::SetLayoutDirty() {}
void Graphic::SetAllDirty() {
  SetVerticesDirty();
  SetMaterialDirty();
  SetLayoutDirty();
}

RectTransform& Graphic::rectTransform() const { return sceneObject().ConvertToRectTransform(); }

Canvas* Graphic::canvas() const { return FindCanvas(sceneObject()); }

// Counts active, enabled graphics from the root canvas down until this one is met. Children are
// pushed in reverse so that the first child is popped first, which keeps parents before children
// and earlier siblings before later ones. An inactive object drops its whole subtree from the
// count.
int Graphic::depth() const {
  Canvas* c = canvas();
  if (!c || !isActiveAndEnabled()) return -1;
  int next = 0, found = -1;
  std::vector<const SceneObject*> stack{&c->rootCanvas().sceneObject()};
  while (!stack.empty() && found < 0) {
    const SceneObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    for (auto* g : o->GetComponents<Graphic>())
      if (g->isActiveAndEnabled()) {
        if (g == this) found = next;
        ++next;
      }
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
  }
  return found;
}

// The tint lives apart from color_, so changing it needs no mesh rebuild. Without useAlpha the
// current tint alpha is kept.
void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
  tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { tint_.a = alpha; }

void Graphic::OnPopulateMesh(VertexHelper& vh) { vh.AddRect(rectTransform().rect(), color_); }

void Graphic::Rebuild() {
  VertexHelper vh;
  OnPopulateMesh(vh);
  auto& v = vh.vertices();
  for (auto* m : GetComponents<MeshModifier>())
    if (m->isActiveAndEnabled()) m->ModifyMesh(v);
  *mesh_ = std::move(v);
  // Cleared before the listeners run, so one that marks the graphic dirty again gets another
  // rebuild.
  dirty_ = false;
  lastRect_ = rectTransform().rect();
  onMeshRebuilt.Invoke();
}

void Graphic::RewriteVertexColors(const std::function<void(int, Color32&)>& rewrite) {
  auto& vertices = *mesh_;
  for (size_t i = 0; i < vertices.size(); ++i) rewrite(static_cast<int>(i), vertices[i].color);
}

bool Graphic::Raycast(Vector2 sp, Camera* cam) {
  if (!isActiveAndEnabled()) return false;
  bool ignoreParentGroups = false;
  for (SceneObject* o = &sceneObject(); o; o = o->parentObject()) {
    bool stop = false;
    for (int i = 0; i < o->componentCount(); ++i) {
      Component& c = o->GetComponentAt(i);
      // An overriding canvas ends the walk only after the other components on its object have been
      // asked.
      if (auto* cv = dynamic_cast<Canvas*>(&c); cv && cv->overrideSorting) stop = true;
      if (auto* g = dynamic_cast<CanvasGroup*>(&c)) {
        if (!g->isActiveAndEnabled() || ignoreParentGroups) continue;
        if (!g->blocksRaycasts) return false;
        // From here on, further canvas groups are skipped, but hit filters above are still asked.
        if (g->ignoreParentGroups) ignoreParentGroups = true;
        continue;
      }
      if (auto* f = dynamic_cast<CanvasRaycastFilter*>(&c)) {
        if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->isActiveAndEnabled()) continue;
        if (!f->IsRaycastLocationValid(sp, cam)) return false;
      }
    }
    if (stop) break;
  }
  return true;
}

// Starts at the parent, so a mask does not clip the graphic on its own object. An object with both
// mask kinds is listed once.
std::vector<RectTransform*> Graphic::clippingRects() const {
  std::vector<RectTransform*> out;
  for (SceneObject* o = sceneObject().parentObject(); o; o = o->parentObject()) {
    auto* m = o->GetComponent<Mask>();
    auto* r = o->GetComponent<RectMask2D>();
    if ((m && m->isActiveAndEnabled()) || (r && r->isActiveAndEnabled())) out.push_back(&o->ConvertToRectTransform());
  }
  return out;
}

void Graphic::OnEnabled() {
  CanvasUpdateRegistry::current().RegisterGraphic(this);
  SetAllDirty();
}

void Graphic::OnDisabled() {
  // Without a current engine there is no registry to ask for, so the removal is skipped.
  if (Engine::HasCurrent()) CanvasUpdateRegistry::current().UnregisterGraphic(this);
}

void MeshModifier::SetGraphicDirty() {
  if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

bool Mask::IsRaycastLocationValid(Vector2 sp, Camera* cam) {
  // A disabled mask refuses nothing.
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(sceneObject().ConvertToRectTransform(), sp, cam);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 sp, Camera* cam) {
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(sceneObject().ConvertToRectTransform(), sp, cam);
}

}  // namespace eng::ui
