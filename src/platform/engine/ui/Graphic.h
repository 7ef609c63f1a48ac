#pragma once
// Graphics: a rect-transform component that builds a triangle-list mesh in the canvas update when dirty.
// Rebuild order: OnPopulateMesh, then every active, enabled MeshModifier on the object in component order,
// then onMeshRebuilt.

#include <functional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Camera.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/VertexHelper.h"

namespace eng::ui {

class Canvas;

// A hit filter: a component implementing it can refuse hits at a screen point on its object and below.
struct CanvasRaycastFilter {
  virtual ~CanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) = 0;
};

class Graphic : public Behaviour {
 public:
  Graphic();
  Graphic(const Graphic& other);

  Color color() const { return color_; }
  void SetColor(Color c);
  bool raycastTarget = true;
  Ref<Material> material;  // null: the default UI material

  void SetVerticesDirty();
  void SetMaterialDirty();
  void SetLayoutDirty();
  void SetAllDirty();
  bool verticesDirty() const { return dirty_; }

  // The triangle list after the modifiers (six vertices per quad), in the rect transform's local space.
  const std::vector<UIVertex>& mesh() const { return *mesh_; }
  Event<> onMeshRebuilt;
  // Rewrites the colours of the built mesh in place (vertex index, colour); positions stay and nothing is
  // laid out or rebuilt, so a later rebuild starts from the graphic's own colours again.
  void RewriteVertexColors(const std::function<void(int, Color32&)>& rewrite);

  // Builds the mesh now (the canvas update calls it for dirty graphics).
  void Rebuild();
  // Whether a screen point hits it, asking the hit filters and canvas groups on it and above (up to a canvas
  // that overrides sorting). The rect test is the ray caster's.
  virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera);

  RectTransform& rectTransform() const;
  Canvas* canvas() const;
  // Draw order within its root canvas (pre-order of the hierarchy), -1 when not under an enabled canvas.
  int depth() const;
  // Tint set by selectables (colour transitions); the renderer multiplies it with the vertex colours.
  Color canvasRendererColor() const { return tint_; }
  void CrossFadeColor(Color target, float duration = 0, bool ignoreTimeScale = true, bool useAlpha = true);
  void CrossFadeAlpha(float alpha, float duration = 0, bool ignoreTimeScale = true);
  // The rects of the masks above that clip it (Mask and RectMask2D), nearest first.
  std::vector<RectTransform*> clippingRects() const;

  // Layout input (the layout groups ask); -1 means no opinion.
  virtual float preferredWidth() const { return -1; }
  virtual float preferredHeight() const { return -1; }

 protected:
  // The default graphic is a quad over its rect in its colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Color color_ = Color::white;
  Color tint_ = Color::white;
  bool dirty_ = true;
  Transient<std::vector<UIVertex>> mesh_;
  Rect lastRect_{};
  friend class CanvasUpdateRegistry;
};

// Changes the vertices of the graphic on its object at each rebuild.
class MeshModifier : public Behaviour {
 public:
  virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
  // Marks the graphic on the same object dirty (call after changing a setting).
  void SetGraphicDirty();

 protected:
  void OnEnabled() override { SetGraphicDirty(); }
  void OnDisabled() override { SetGraphicDirty(); }
};

// Clips the graphics below to its rect and refuses hits outside it; showMaskGraphic draws its own graphic.
class Mask : public ComponentT<Mask, Behaviour>, public CanvasRaycastFilter {
 public:
  bool showMaskGraphic = true;
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
};

class RectMask2D : public ComponentT<RectMask2D, Behaviour>, public CanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
};

}  // namespace eng::ui
