/*
 * Turns a sprite and its fill settings into vertices for the graphic's rebuild. Setters store a
 * value and mark the mesh dirty; OnPopulateMesh then picks a plain quad, a nine-part grid or a
 * partial fill. Pixel sizes become interface units through one shared ratio, used both for the
 * preferred size and for the sliced borders. Positions are in the rect transform's local space
 * with y pointing up.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Canvas.h"

namespace eng::ui {

void Image::SetSprite(Sprite* s) {
  // The sprite feeds both the mesh and the preferred size, so everything is marked, not just the
  // vertices.
  sprite_ = s;
  SetAllDirty();
}
void Image::SetType(Type t) {
  type_ = t;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
  fillMethod_ = m;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int o) {
  fillOrigin_ = o;
  SetVerticesDirty();
}
void Image::SetFillAmount(float f) {
  // Clamped before the comparison, so setting 1.5 on a full image changes nothing and causes no
  // rebuild.
  f = Mathf::Clamp01(f);
  if (f == fillAmount_) return;
  fillAmount_ = f;
  SetVerticesDirty();
}
void Image::SetFillClockwise(bool c) {
  fillClockwise_ = c;
  SetVerticesDirty();
}
void Image::SetPreserveAspect(bool p) {
  preserveAspect_ = p;
  SetVerticesDirty();
}

namespace {
// Interface units covered by one sprite pixel. With 100 reference pixels per unit and a sprite at
// 50, each pixel covers 2 units. Without a canvas the reference is 100.
float UnitsPerPixel(const Image& img, const Sprite& s) {
  Canvas* c = img.canvas();
  float ref = c ? c->referencePixelsPerUnit : 100.0f;
  return ref / s.pixelsPerUnit();
}
}  // namespace

float Image::preferredWidth() const {
  Sprite* s = sprite();
  return s ? s->rect().width * UnitsPerPixel(*this, *s) : 0.0f;
}
float Image::preferredHeight() const {
  Sprite* s = sprite();
  return s ? s->rect().height * UnitsPerPixel(*this, *s) : 0.0f;
}

void Image::SetNativeSize() {
  if (!sprite()) return;
  rectTransform().SetSizeDelta(Vector2(preferredWidth(), preferredHeight()));
  SetVerticesDirty();
}

// Fits the sprite's aspect ratio inside the rect and shares the leftover space by the pivot. A
// 200x100 sprite in a 100x100 rect gets height 50, and a pivot y of 0.5 moves it up by 25. A
// sprite or rect without height returns the full rect, which avoids dividing by zero.
Rect Image::DrawingRect() const {
  Rect r = rectTransform().rect();
  Sprite* s = sprite();
  if (!preserveAspect_ || !s || s->rect().height <= 0 || r.height <= 0) return r;
  float spriteRatio = s->rect().width / s->rect().height, rectRatio = r.width / r.height;
  Vector2 pivot = rectTransform().pivot();
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  Color32 c = color();
  Rect r = DrawingRect();
  Sprite* s = sprite();
  // Without a sprite the quad is still drawn in the plain colour, with the unit square as its
  // texture coordinates.
  Rect uv = s ? s->uvRect() : Rect(0, 0, 1, 1);
  switch (type_) {
    case Type::Sliced:
      if (s && s->border() != Vector4::zero) {
        // Slicing takes the full rect, so preserveAspect has no effect on it.
        Sliced(vh, rectTransform().rect(), c);
        return;
      }
      break;
    case Type::Filled:
      Filled(vh, r, c);
      return;
    default:
      break;
  }
  vh.AddRect(r, c, uv.min(), uv.max());
}

// Needs a sprite; OnPopulateMesh checks for one before calling. Four cut positions per axis give a
// grid of three by three cells.
void Image::Sliced(VertexHelper& vh, Rect r, Color32 c) const {
  const Sprite& s = *sprite();
  Vector4 b = s.border();  // left, bottom, right, top in pixels
  float k = UnitsPerPixel(*this, s);
  float left = b.x * k, bottom = b.y * k, right = b.z * k, top = b.w * k;
  // Borders wider than the rect shrink in proportion.
  if (left + right > r.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5. The middle column is then
    // empty and is skipped below.
    float f = r.width / (left + right);
    left *= f;
    right *= f;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    float f = r.height / (bottom + top);
    bottom *= f;
    top *= f;
  }
  Rect uv = s.uvRect();
  Rect px = s.rect();
  float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // Texture cuts use the unscaled pixel borders, so shrunken borders squeeze their part of the
  // sprite instead of cropping it.
  float us[4] = {uv.xMin(), uv.xMin() + (px.width > 0 ? uv.width * b.x / px.width : 0),
                 uv.xMax() - (px.width > 0 ? uv.width * b.z / px.width : 0), uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + (px.height > 0 ? uv.height * b.y / px.height : 0),
                 uv.yMax() - (px.height > 0 ? uv.height * b.w / px.height : 0), uv.yMax()};
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      if (!fillCenter && x == 1 && y == 1) continue;
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      vh.AddRect(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]), c, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
    }
}

void Image::Filled(VertexHelper& vh, Rect r, Color32 c) const {
  // A nearly empty fill draws nothing.
  if (fillAmount_ < 0.001f) return;
  Sprite* s = sprite();
  Rect uv = s ? s->uvRect() : Rect(0, 0, 1, 1);
  // Maps a point by its place in the whole rect, not in the filled part, so a growing fill
  // uncovers the sprite without stretching it.
  auto uvAt = [&](Vector2 p) {
    float tx = r.width != 0 ? (p.x - r.x) / r.width : 0, ty = r.height != 0 ? (p.y - r.y) / r.height : 0;
    return Vector2(uv.x + uv.width * tx, uv.y + uv.height * ty);
  };
  auto vert = [&](Vector2 p) { return UIVertex{Vector3(p.x, p.y, 0), c, uvAt(p)}; };
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect f = r;
    if (fillMethod_ == FillMethod::Horizontal) {
      f.width = r.width * fillAmount_;
      // Origin 1 holds the far edge still: at a width of 200 and an amount of 0.25 the strip
      // starts 150 from the left. Other origin values fill from the near edge.
      if (fillOrigin_ == 1) f.x = r.xMax() - f.width;
    } else {
      f.height = r.height * fillAmount_;
      if (fillOrigin_ == 1) f.y = r.yMax() - f.height;
    }
    vh.AddQuad(vert({f.xMin(), f.yMin()}), vert({f.xMin(), f.yMax()}), vert({f.xMax(), f.yMax()}), vert({f.xMax(), f.yMin()}));
    return;
  }
  // Radial fills: a fan from the centre (rect centre, origin edge's middle or origin corner).
  float full, startCw;
  Vector2 centre = r.center();
  // Wraps any origin into 0..3, negative ones too: -1 becomes 3.
  int o = ((fillOrigin_ % 4) + 4) % 4;
  if (fillMethod_ == FillMethod::Radial360) {
    full = 360;
    static const float starts[4] = {-90, 0, 90, 180};
    // Angles are in degrees, counterclockwise from the right. Each table holds the angle at which
    // a clockwise fill begins, so origin 0 here starts straight down.
    startCw = starts[o];
  } else if (fillMethod_ == FillMethod::Radial180) {
    full = 180;
    static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float starts[4] = {180, 90, 0, -90};
    centre = Vector2(r.x + r.width * centres[o].x, r.y + r.height * centres[o].y);
    startCw = starts[o];
  } else {
    full = 90;
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float starts[4] = {90, 0, -90, 180};
    centre = Vector2(r.x + r.width * corners[o].x, r.y + r.height * corners[o].y);
    startCw = starts[o];
  }
  float sweep = full * fillAmount_;
  // A counterclockwise fill starts at the other end of the same arc. For Radial180 from the
  // bottom, clockwise runs from 180 down to 0 and counterclockwise from 0 up to 180.
  float a0 = fillClockwise_ ? startCw : startCw - full;
  float dir = fillClockwise_ ? -1.0f : 1.0f;
  // Follows a ray from the centre to the first rect edge it meets. The small tolerance matters
  // when the centre lies on an edge: the cosine of 90 degrees can come out as a tiny negative
  // number, and dividing by it would give distance 0 and collapse the point onto the centre.
  auto boundary = [&](float deg) {
    Vector2 d(Mathf::Cos(deg * Mathf::Deg2Rad), Mathf::Sin(deg * Mathf::Deg2Rad));
    float t = Mathf::Infinity;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - centre.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - centre.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - centre.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - centre.y) / d.y);
    if (!std::isfinite(t)) t = 0;
    return centre + d * t;
  };
  // Offsets along the sweep at which the fan is split. Rect corners inside the sweep must be among
  // them, or a triangle would cut straight across the corner. In a square half filled clockwise
  // from the bottom, the offsets are 0, 45, 135 and 180, giving three triangles.
  std::vector<float> offsets{0.0f};
  Vector2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (Vector2 k : corners) {
    Vector2 d = k - centre;
    // A corner that is itself the fan's centre has no direction.
    if (d.sqrMagnitude() < 1e-8f) continue;
    float a = Mathf::Atan2(d.y, d.x) * Mathf::Rad2Deg;
    float off = Mathf::Repeat((a - a0) * dir, 360.0f);
    // Corners exactly at either end are left out, as those offsets are added anyway.
    if (off > 0 && off < sweep) offsets.push_back(off);
  }
  offsets.push_back(sweep);
  std::sort(offsets.begin(), offsets.end());
  for (size_t i = 0; i + 1 < offsets.size(); ++i) {
    if (offsets[i + 1] - offsets[i] <= 0) continue;
    Vector2 p0 = boundary(a0 + dir * offsets[i]), p1 = boundary(a0 + dir * offsets[i + 1]);
    vh.AddTriangle(vert(centre), vert(p0), vert(p1));
  }
}

}  // namespace eng::ui
