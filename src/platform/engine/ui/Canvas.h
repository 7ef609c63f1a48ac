#pragma once
// Canvases, the canvas scaler, canvas groups, the graphic ray caster and the per-engine canvas update
// (FrameSlot::Canvas: root rects, layout, then the mesh rebuild of dirty graphics).

#include <climits>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Raycaster.h"

namespace eng::ui {

class Graphic;
class Canvas;
class LayoutController;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public ComponentT<Canvas, Behaviour> {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only: use their own sorting instead of the root's
  float referencePixelsPerUnit = 100.0f;

  void SetWorldCamera(Camera* camera) { worldCamera = camera; }
  bool isRootCanvas() const;
  // The outermost canvas above (this one when it is a root).
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  // The root's scale (set by a canvas scaler, else by SetScaleFactor); 1 by default.
  float scaleFactor() const;
  void SetScaleFactor(float f);
  // The sorting that applies to this canvas: its own when a root or overriding, else its parent canvas's.
  int effectiveSortingOrder() const;
  const std::string& effectiveSortingLayerName() const;
  int sortingLayerValue() const;
  // Order of root canvases by when they were enabled (for hits between overlay canvases of equal order).
  int renderOrder() const { return *rootCanvas().renderOrder_; }
  // The camera through which the canvas is seen; null for overlay canvases (and camera canvases without one).
  Camera* eventCamera() const;
  // Where the screen meets the canvas: a screen point and its world point agree through eventCamera().
  RectTransform* rectTransform() const { return sceneObject().rectTransform(); }

  // Places the root rect for the current screen (done in every canvas update).
  void UpdateRootRect();
  // Runs the canvas update now: root rects, layout, mesh rebuilds.
  static void ForceUpdateCanvases();

 protected:
  void OnWake() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class CanvasUpdateRegistry;
  float scaleFactor_ = 1.0f;
  Transient<int> renderOrder_;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sizes the root canvas on its object: with ScaleWithScreenSize the scale is 2^lerp(log2(w / refW),
// log2(h / refH), matchWidthOrHeight) (0 matches the width), so 1080 x 1920 matching the width gives 1.5.
class CanvasScaler : public ComponentT<CanvasScaler, Behaviour> {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{720, 1280};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize
  float referencePixelsPerUnit = 100.0f;

  float ComputeScale(Vector2 screen) const;
  // Sets the canvas's scale and root rect now.
  void Handle();

 protected:
  void OnEnabled() override { Handle(); }
};

// Alpha multiplies down the hierarchy; blocksRaycasts off lets hits pass to what lies behind; interactable off
// makes the selectables below inert (they still catch the hit). ignoreParentGroups stops the walk upwards.
class CanvasGroup : public ComponentT<CanvasGroup, Behaviour> {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Effective values for any object (enabled groups on it and its ancestors).
  static float EffectiveAlpha(const SceneObject& o);
  static bool IsInteractable(const SceneObject& o);
  static bool BlocksRaycasts(const SceneObject& o);
};

// Hits the raycast-target graphics of its canvas (and of nested canvases without their own ray caster).
class GraphicRaycaster : public ComponentT<GraphicRaycaster, BaseRaycaster> {
 public:
  bool ignoreReversedGraphics = true;

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;
  Canvas* canvas() const { return GetComponent<Canvas>(); }

 protected:
  // Makes sure the engine's event system runs.
  void OnEnabled() override;
};

// Per engine: the registered graphics and layout controllers and the canvas update in FrameSlot::Canvas.
class CanvasUpdateRegistry {
 public:
  explicit CanvasUpdateRegistry(Engine& engine);
  ~CanvasUpdateRegistry();
  CanvasUpdateRegistry(const CanvasUpdateRegistry&) = delete;
  CanvasUpdateRegistry& operator=(const CanvasUpdateRegistry&) = delete;

  static CanvasUpdateRegistry& current();
  void RegisterGraphic(Graphic* g);
  void UnregisterGraphic(Graphic* g);
  void RegisterCanvas(Canvas* c);
  void UnregisterCanvas(Canvas* c);
  // Enabled graphics in registration order (live ones).
  std::vector<Graphic*> graphics() const;
  std::vector<Canvas*> canvases() const;
  void PerformUpdate();

 private:
  Engine& engine_;
  int slot_ = 0;
  bool updating_ = false;
  int nextRenderOrder_ = 0;
  std::vector<Ref<Graphic>> graphics_;
  std::vector<Ref<Canvas>> canvases_;
};

// The nearest canvas on the object or above it (active objects), or null.
Canvas* FindCanvas(const SceneObject& o);

}  // namespace eng::ui
