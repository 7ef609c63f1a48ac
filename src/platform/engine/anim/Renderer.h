#pragma once
// State of the world drawables for the renderer: sorting (layer by name, order), material, and the data of
// sprite, mesh and line renderers. The sorting-layer table is the one canvases use.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Assets.h"

namespace eng::anim {

// The project's sorting layers, back to front; "Default" is value 0 and names not in the table read as 0.
struct SortingLayer {
  static void SetLayers(std::vector<std::string> names);
  static const std::vector<std::string>& layers();
  static int GetLayerValueFromName(const std::string& name);
  static bool IsValid(const std::string& name);
};

class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Shared with other renderers; material() makes this renderer's own copy on first use.
  std::shared_ptr<Material> sharedMaterial;

  Material& material();
  int sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }

 private:
  Transient<bool> ownMaterial_;
};

class SpriteRenderer : public ComponentT<SpriteRenderer, Renderer> {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;
};

class MeshRenderer : public ComponentT<MeshRenderer, Renderer> {};

class LineRenderer : public ComponentT<LineRenderer, Renderer> {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (and read as zero).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  // Replaces the points and the count.
  void SetPositions(std::vector<Vector3> positions);
  const std::vector<Vector3>& GetPositions() const { return positions_; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace eng::anim
