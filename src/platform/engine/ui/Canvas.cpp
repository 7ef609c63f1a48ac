/*
 * Sizes root canvases to the screen or places them in front of a camera, and finds the graphics
 * under a pointer. Canvas settings are resolved by walking up the object tree, so a nested canvas
 * takes scale, render mode and camera from its root, and its sorting too unless it overrides it.
 * Canvases and graphics enter a per-engine registry, whose update runs in a fixed order: scale and
 * root rects, then layout, then mesh rebuilds. Ray casts read the same registry and number
 * graphics afresh from the hierarchy on each call, so they see the rects left by the last update.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Layout.h"

namespace eng::ui {

// The search starts at the object itself and does not look at whether the canvas found is enabled;
// callers that care test that themselves.
Canvas* FindCanvas(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parentObject())
    if (auto* c = p->GetComponent<Canvas>()) return c;
  return nullptr;
}

namespace {
// Starts one object higher than FindCanvas would, otherwise a canvas would find itself and the
// loops that climb through this would not end.
Canvas* ParentCanvas(const Canvas& c) {
  const SceneObject* parent = c.sceneObject().parentObject();
  return parent ? FindCanvas(*parent) : nullptr;
}
// Every canvas between the object and its root canvas is enabled.
bool CanvasChainEnabled(const SceneObject& o) {
  // Stays false when there is no canvas at all, so an object outside any canvas counts as not
  // enabled.
  bool any = false;
  for (Canvas* c = FindCanvas(o); c; c = ParentCanvas(*c)) {
    if (!c->isActiveAndEnabled()) return false;
    any = true;
  }
  return any;
}
}  // namespace

// ---- Canvas ------------------------------------------------------------------------------------------------

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas& Canvas::rootCanvas() {
  Canvas* c = this;
  while (Canvas* p = ParentCanvas(*c)) c = p;
  return *c;
}
// The cast only shares the walk above, which changes nothing on the canvas.
const Canvas& Canvas::rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }

// A value stored on a nested canvas has no effect here, since the setter writes this canvas but
// the getter reads the root.
float Canvas::scaleFactor() const { return rootCanvas().scaleFactor_; }
// Zero, negative and NaN factors become 1, because UpdateRootRect divides the screen size by this
// value.
void Canvas::SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1.0f; }

// Climbs until a canvas overrides or is the root; the root test also guarantees that the parent
// dereferenced below exists. With a root of order 2 and a nested canvas of order 7, the nested one
// yields 2, or 7 once it overrides.
int Canvas::effectiveSortingOrder() const {
  if (overrideSorting || isRootCanvas()) return sortingOrder;
  return ParentCanvas(*this)->effectiveSortingOrder();
}

const std::string& Canvas::effectiveSortingLayerName() const {
  if (overrideSorting || isRootCanvas()) return sortingLayerName;
  return ParentCanvas(*this)->effectiveSortingLayerName();
}

int Canvas::sortingLayerValue() const {
  return Engine::HasCurrent() ? SortingLayers::current().Value(effectiveSortingLayerName()) : 0;
}

// The render mode is read from the root, so one set on a nested canvas is ignored. Only world
// space falls back to the main camera; a camera canvas without a camera yields null.
Camera* Canvas::eventCamera() const {
  const Canvas& root = rootCanvas();
  if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (root.renderMode == RenderMode::ScreenSpaceCamera) return root.worldCamera.get();
  return root.worldCamera ? root.worldCamera.get() : Camera::main();
}

void Canvas::OnWake() { sceneObject().ConvertToRectTransform(); }

void Canvas::OnEnabled() {
  CanvasUpdateRegistry::current().RegisterCanvas(this);
  UpdateRootRect();
}

void Canvas::OnDisabled() {
  // The engine may already be gone during teardown, and current() needs one.
  if (Engine::HasCurrent()) CanvasUpdateRegistry::current().UnregisterCanvas(this);
}

void Canvas::UpdateRootRect() {
  if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  RectTransform* rt = rectTransform();
  if (!rt || !Engine::HasCurrent()) return;
  const ScreenState& screen = Engine::Current().screen();
  float s = scaleFactor_;
  // The rect is in canvas units and the local scale brings it back to pixels: a 1080 x 1920 screen
  // at scale 1.5 gives 720 x 1280.
  Vector2 size(static_cast<float>(screen.width) / s, static_cast<float>(screen.height) / s);
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  // A camera canvas whose camera is unset or destroyed is laid out like an overlay.
  if (!cam) {
    if (rt->localRotation() != Quaternion::identity) rt->SetLocalRotation(Quaternion::identity);
    if (rt->localScale() != Vector3(s, s, 1)) rt->SetLocalScale(Vector3(s, s, 1));
    rt->SetRootSize(size);
    return;
  }
  const Transform& ct = cam->transform();
  // Height of the camera's view at the canvas plane. In perspective with a 60 degree field of view
  // and distance 100 it is 2 * 100 * tan(30), about 115.5; a canvas 1280 units high then gets k of
  // about 0.09.
  float worldHeight = cam->orthographic ? 2.0f * cam->orthographicSize
                                        : 2.0f * planeDistance * Mathf::Tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
  float k = size.y > 0 ? worldHeight / size.y : 1.0f;
  rt->SetRootSize(size);
  rt->SetLocalScale(Vector3(k, k, k));
  rt->SetRotation(ct.rotation());
  Vector3 centre = ct.position() + ct.forward() * planeDistance;
  Vector3 lowerLeft = centre - ct.right() * (size.x * 0.5f * k) - ct.up() * (size.y * 0.5f * k);
  // Vector from the pivot to the rect's lower left corner in world space. Size, scale and rotation
  // must be set before this, as all three shape it; subtracting it puts the corner, not the pivot,
  // on lowerLeft.
  Vector3 offset = rt->TransformPoint(Vector3(rt->rect().x, rt->rect().y, 0)) - rt->position();
  rt->SetPosition(lowerLeft - offset);
}

void Canvas::ForceUpdateCanvases() {
  if (Engine::HasCurrent()) CanvasUpdateRegistry::current().PerformUpdate();
}

// ---- CanvasScaler ------------------------------------------------------------------------------------------

float CanvasScaler::ComputeScale(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  // Keeps zero and negative sizes away from the divisions and logarithms below.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float w = screen.x / referenceResolution.x, h = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(w, h);
    case ScreenMatchMode::Shrink:
      return std::max(w, h);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Blending logarithms makes opposite ratios cancel: w = 2 and h = 0.5 at t = 0.5 give 2^0 =
      // 1, where a plain average would give 1.25. For the same ratios Expand gives 0.5 and Shrink
      // 2.
      float t = Mathf::Clamp01(matchWidthOrHeight);
      float logW = std::log2(w), logH = std::log2(h);
      return std::pow(2.0f, logW + (logH - logW) * t);
    }
  }
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode == RenderMode::WorldSpace || !Engine::HasCurrent()) return;
  const ScreenState& screen = Engine::Current().screen();
  // The scale has to be stored before UpdateRootRect, which derives the canvas size from it.
  canvas->SetScaleFactor(ComputeScale(Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height))));
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
  canvas->UpdateRootRect();
}

// ---- CanvasGroup -------------------------------------------------------------------------------------------

namespace {
// Calls f for enabled groups from the object upwards. The stop flag is tested after the inner
// loop, so other groups on the same object as an ignoring one still count.
template <class F>
void WalkGroups(const SceneObject& o, F&& f) {
  for (const SceneObject* p = &o; p; p = p->parentObject()) {
    bool stop = false;
    for (auto* g : p->GetComponents<CanvasGroup>()) {
      if (!g->isActiveAndEnabled()) continue;
      f(*g);
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& o) {
  // With no groups the result is 1. Two nested groups of 0.5 give 0.25.
  float a = 1.0f;
  WalkGroups(o, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::IsInteractable(const SceneObject& o) {
  bool on = true;
  WalkGroups(o, [&](const CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& o) {
  bool on = true;
  WalkGroups(o, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

// ---- GraphicRaycaster --------------------------------------------------------------------------------------

void GraphicRaycaster::OnEnabled() {
  BaseRaycaster::OnEnabled();
  EventSystem::current();
}

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

// Only raycasters under an overlay root report a real order; the rest report INT_MIN, the lowest
// value possible.
int GraphicRaycaster::sortOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay) return c->effectiveSortingOrder();
  return INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
  Canvas* c = canvas();
  if (c && c->rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay) return c->renderOrder();
  return INT_MIN;
}

namespace {
// The nearest enabled raycaster up the canvas chain owns the graphic, so a graphic is reported by
// one raycaster only. If a nested canvas's raycaster is disabled, its graphics pass to the next
// one above.
GraphicRaycaster* OwningRaycaster(const Graphic& g) {
  for (Canvas* c = g.canvas(); c; c = ParentCanvas(*c))
    if (auto* r = c->GetComponent<GraphicRaycaster>(); r && r->isActiveAndEnabled()) return r;
  return nullptr;
}

// Numbers graphics parent first, then children in sibling order, so a higher number means later in
// the hierarchy. An inactive object drops its whole subtree.
void NumberGraphics(const SceneObject& o, std::unordered_map<const Graphic*, int>& depth, int& next) {
  if (!o.activeInHierarchy()) return;
  for (auto* g : o.GetComponents<Graphic>())
    if (g->isActiveAndEnabled()) depth[g] = next++;
  for (const auto& child : o.children()) NumberGraphics(*child, depth, next);
}
}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled() || !Engine::HasCurrent()) return;
  Camera* cam = eventCamera();
  if (c->rootCanvas().renderMode != RenderMode::ScreenSpaceOverlay && !cam) return;
  Vector2 sp = data.position;

  std::unordered_map<const Graphic*, int> depth;
  int next = 0;
  // Numbering starts at the root, not at this canvas, so depths from several raycasters under one
  // root are comparable.
  NumberGraphics(c->rootCanvas().sceneObject(), depth, next);

  struct Hit {
    Graphic* g;
    int depth;
  };
  std::vector<Hit> hits;
  for (Graphic* g : CanvasUpdateRegistry::current().graphics()) {
    if (!g->isActiveAndEnabled() || !g->raycastTarget) continue;
    if (OwningRaycaster(*g) != this || !CanvasChainEnabled(g->sceneObject())) continue;
    auto d = depth.find(g);
    if (d == depth.end()) continue;
    RectTransform& rt = g->rectTransform();
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, sp, cam)) continue;
    if (cam && cam->WorldToScreenPoint(rt.position()).z > cam->farClipPlane) continue;
    if (!g->Raycast(sp, cam)) continue;
    hits.push_back({g, d->second});
  }
  // Highest depth first, so the results run from the last graphic in the hierarchy to the first.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

  int layer = c->sortingLayerValue(), order = c->effectiveSortingOrder();
  Vector3 cameraForward = cam ? cam->transform().forward() : Vector3(0, 0, 1);
  int index = 0;
  for (const Hit& h : hits) {
    RectTransform& rt = h.g->rectTransform();
    // A dot product of zero or less means the graphic faces away or is seen edge-on. Overlay
    // canvases have no camera and are compared with +z.
    if (ignoreReversedGraphics && Vector3::Dot(cameraForward, rt.forward()) <= 0) continue;
    float distance = 0;
    Vector3 worldPoint(sp.x, sp.y, 0);
    if (cam) {
      Ray ray = cam->ScreenPointToRay(Vector3(sp));
      Vector3 fwd = rt.forward();
      float denom = Vector3::Dot(fwd, ray.direction);
      if (denom == 0) continue;
      // Ray and plane intersection. For a perspective camera at the origin looking along z with
      // near plane 0.3, a graphic facing it at z = 10 gives 9.7 at the screen centre, because the
      // ray starts on the near plane.
      distance = Vector3::Dot(fwd, rt.position() - ray.origin) / denom;
      if (distance < 0) continue;
      worldPoint = ray.GetPoint(distance);
    }
    RaycastResult r;
    r.gameObject = Ref<SceneObject>(&h.g->sceneObject());
    r.module = this;
    r.distance = distance;
    // Counts only the hits that are reported, so skipped ones leave no gap.
    r.index = index++;
    r.depth = h.depth;
    r.sortingLayer = layer;
    r.sortingOrder = order;
    r.worldPosition = worldPoint;
    r.worldNormal = -rt.forward();
    r.screenPosition = sp;
    results.push_back(r);
  }
}

// ---- CanvasUpdateRegistry ----------------------------------------------------------------------------------

CanvasUpdateRegistry::CanvasUpdateRegistry(Engine& engine) : engine_(engine) {
  slot_ = engine.AddSlot(FrameSlot::Canvas, [this] { PerformUpdate(); });
}

// The slot's callback captures this, so it must not outlive the registry.
CanvasUpdateRegistry::~CanvasUpdateRegistry() { engine_.RemoveSlot(slot_); }

CanvasUpdateRegistry& CanvasUpdateRegistry::current() { return Engine::Current().Service<CanvasUpdateRegistry>(); }

void CanvasUpdateRegistry::RegisterGraphic(Graphic* g) {
  for (auto& r : graphics_)
    if (r.get() == g) return;
  graphics_.emplace_back(g);
}

void CanvasUpdateRegistry::UnregisterGraphic(Graphic* g) {
  graphics_.erase(std::remove_if(graphics_.begin(), graphics_.end(), [g](const Ref<Graphic>& r) { return !r || r.get() == g; }),
                  graphics_.end());
}

// Registering twice keeps the first number. A canvas that was disabled and enabled again gets a
// new, higher one and moves to the end.
void CanvasUpdateRegistry::RegisterCanvas(Canvas* c) {
  for (auto& r : canvases_)
    if (r.get() == c) return;
  *c->renderOrder_ = nextRenderOrder_++;
  canvases_.emplace_back(c);
}

void CanvasUpdateRegistry::UnregisterCanvas(Canvas* c) {
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(), [c](const Ref<Canvas>& r) { return !r || r.get() == c; }),
                  canvases_.end());
}

// Returns a copy, so graphics can register or unregister while a caller loops over it.
std::vector<Graphic*> CanvasUpdateRegistry::graphics() const {
  std::vector<Graphic*> out;
  for (auto& r : graphics_)
    if (Graphic* g = r.get()) out.push_back(g);
  return out;
}

std::vector<Canvas*> CanvasUpdateRegistry::canvases() const {
  std::vector<Canvas*> out;
  for (auto& r : canvases_)
    if (Canvas* c = r.get()) out.push_back(c);
  return out;
}

void CanvasUpdateRegistry::PerformUpdate() {
  // A rebuild or layout that calls ForceUpdateCanvases returns here instead of recursing; the
  // guard clears the flag on every way out.
  if (updating_) return;
  updating_ = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{updating_};

  std::vector<Canvas*> roots;
  for (Canvas* c : canvases()) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    roots.push_back(c);
    auto* scaler = c->GetComponent<CanvasScaler>();
    if (scaler && scaler->isActiveAndEnabled())
      scaler->Handle();
    else
      c->UpdateRootRect();
  }
  for (Canvas* c : roots) RunLayout(c->sceneObject());
  for (Graphic* g : graphics()) {
    if (!g->isActiveAndEnabled()) continue;
    // Runs after layout because layout may move rects: a graphic that is not dirty is still
    // rebuilt when its rect differs from the last one.
    if (g->dirty_ || g->rectTransform().rect() != g->lastRect_) g->Rebuild();
  }
}

}  // namespace eng::ui
