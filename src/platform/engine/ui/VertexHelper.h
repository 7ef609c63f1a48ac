#pragma once
// The vertex list a graphic builds: a triangle list, six vertices per quad (corners 0, 1, 2, 2, 3, 0).

#include <vector>

#include "platform/engine/core/Math.h"

namespace eng::ui {

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
  Vector2 uv1{};  // second texture-coordinate channel; effect shaders read their parameters from it
};

class VertexHelper {
 public:
  void Clear() { vertices_.clear(); }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  // Appends the two triangles (c0, c1, c2) and (c2, c3, c0).
  void AddQuad(const UIVertex& c0, const UIVertex& c1, const UIVertex& c2, const UIVertex& c3) {
    vertices_.insert(vertices_.end(), {c0, c1, c2, c2, c3, c0});
  }
  void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
    vertices_.insert(vertices_.end(), {a, b, c});
  }
  // A quad of a rect (bottom left, top left, top right, bottom right) with uvs over [uvMin, uvMax].
  void AddRect(Rect r, Color32 color, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) {
    AddQuad({{r.xMin(), r.yMin(), 0}, color, {uvMin.x, uvMin.y}}, {{r.xMin(), r.yMax(), 0}, color, {uvMin.x, uvMax.y}},
            {{r.xMax(), r.yMax(), 0}, color, {uvMax.x, uvMax.y}}, {{r.xMax(), r.yMin(), 0}, color, {uvMax.x, uvMin.y}});
  }
  void AddStream(const std::vector<UIVertex>& stream) { vertices_.insert(vertices_.end(), stream.begin(), stream.end()); }
  std::vector<UIVertex>& vertices() { return vertices_; }
  const std::vector<UIVertex>& vertices() const { return vertices_; }

 private:
  std::vector<UIVertex> vertices_;
};

}  // namespace eng::ui
