#include "platform/engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/anim/TrailRenderer.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/World.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "platform/services/webview/WebView.h"

namespace eng::render {

namespace {

using ui::Canvas;
using ui::Graphic;

// Below this opacity (of 255) a stand-in for missing art shows no frame or name: it is all but faded out.
constexpr std::uint8_t kNamedBoxMinAlpha = 16;

Color32 Tinted(Color32 c, const Color& tint) {
  if (tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f && tint.a == 1.0f) return c;
  return Color32(Color(c) * tint);
}

Color32 Opaque(Color c) {
  Color32 k(c);
  k.a = 255;
  return k;
}

// How world points reach pixels of a target: through a camera into its viewport, or (no camera) the world
// plane itself is the screen (overlay canvases).
struct View {
  Camera* cam = nullptr;
  Rect vp;  // viewport in target pixels
  Vector3 position;
  Quaternion inverse;
  Vector3 forward;
  float aspect = 1;
  float tanHalf = 1;

  static View Screen() { return {}; }
  static View Through(Camera& c, int targetW, int targetH) {
    View v;
    v.cam = &c;
    v.vp = Rect(c.rect.x * targetW, c.rect.y * targetH, c.rect.width * targetW, c.rect.height * targetH);
    v.position = c.transform().position();
    v.inverse = Quaternion::Inverse(c.transform().rotation());
    v.forward = c.transform().forward();
    v.aspect = v.vp.height > 0 ? v.vp.width / v.vp.height : 1.0f;
    v.tanHalf = Mathf::Tan(c.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return v;
  }
  bool Project(Vector3 w, Vector2& out) const {
    if (!cam) {
      out = Vector2(w.x, w.y);
      return true;
    }
    Vector3 local = inverse * (w - position);
    float nx, ny;
    if (cam->orthographic) {
      float size = cam->orthographicSize;
      if (size == 0) return false;
      nx = local.x / (size * aspect);
      ny = local.y / size;
    } else {
      if (local.z <= 1e-4f) return false;  // behind the camera: not drawn (no clipping against the near plane)
      nx = local.x / (local.z * tanHalf * aspect);
      ny = local.y / (local.z * tanHalf);
    }
    out = Vector2(vp.x + (nx * 0.5f + 0.5f) * vp.width, vp.y + (ny * 0.5f + 0.5f) * vp.height);
    return true;
  }
  float PixelsPerUnit(Vector3 w) const {
    if (!cam) return 1.0f;
    if (cam->orthographic) return cam->orthographicSize > 0 ? vp.height / (2 * cam->orthographicSize) : 0.0f;
    float z = Vector3::Dot(w - position, forward);
    return z > 1e-4f ? vp.height / (2 * z * tanHalf) : 0.0f;
  }
  float Distance(Vector3 w) const { return cam ? Vector3::Dot(w - position, forward) : 0.0f; }
  ClipRect Clip(const Framebuffer& fb) const {
    return cam ? ClipRect::FromRect(vp).Intersect(ClipRect::Of(fb)) : ClipRect::Of(fb);
  }
};

bool Culled(const Camera* cam, const SceneObject& o) {
  if (!cam) return false;
  if (o.layer < 0 || o.layer > 31) return true;
  return (static_cast<unsigned>(cam->cullingMask) & (1u << o.layer)) == 0;
}

// A graphic to draw with what its ancestors give it, found in the walk that collects it: its canvas groups'
// alpha and the masks clipping it.
struct Drawable {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;
  int masks = -1;     // the nearest mask's node in the walk's chain (-1: none)
  unsigned kind = 0;  // the graphic's kind bits (below)
};

// A batch of graphics drawn together: a root canvas, or a nested canvas that overrides sorting.
struct Batch {
  Canvas* root = nullptr;
  int layer = 0, order = 0, renderOrder = 0, seq = 0;
  std::vector<Drawable> graphics;
};

// What a component is, asked once per type.
enum : unsigned {
  kCanvas = 1,
  kGraphic = 2,
  kGroup = 4,
  kMask = 8,
  kRectMask = 16,
  kText = 32,
  kImage = 64,
  kSkeletonGraphic = 128
};
using KindCache = std::unordered_map<const std::type_info*, unsigned>;
unsigned KindOf(KindCache& kinds, const Component& c) {
  const std::type_info* type = &typeid(c);
  auto it = kinds.find(type);
  if (it != kinds.end()) return it->second;
  const unsigned k =
      (dynamic_cast<const Canvas*>(&c) ? kCanvas : 0u) | (dynamic_cast<const Graphic*>(&c) ? kGraphic : 0u) |
      (dynamic_cast<const ui::CanvasGroup*>(&c) ? kGroup : 0u) | (dynamic_cast<const ui::Mask*>(&c) ? kMask : 0u) |
      (dynamic_cast<const ui::RectMask2D*>(&c) ? kRectMask : 0u) | (dynamic_cast<const ui::Text*>(&c) ? kText : 0u) |
      (dynamic_cast<const ui::Image*>(&c) ? kImage : 0u) |
      (dynamic_cast<const kit::skel::SkeletonGraphic*>(&c) ? kSkeletonGraphic : 0u);
  return kinds.emplace(type, k).first->second;
}

// The ancestors' canvas groups and masks as chains of nodes, each pointing to the one above it: a graphic's alpha
// is its groups' alphas multiplied from its own object upwards (stopping after an object whose group ignores the
// ones above), its masks those of the objects above it, the nearest first.
struct Chains {
  struct Groups {
    int parent = -1;
    std::vector<float> alphas;  // the object's enabled groups, in component order
    bool stop = false;          // one of them ignores the groups above
  };
  struct Masks {
    int parent = -1;
    SceneObject* object = nullptr;  // its rect is asked for when a graphic below it is drawn
  };
  std::vector<Groups> groups;
  std::vector<Masks> masks;

  float Alpha(int node) const {
    float a = 1.0f;
    for (; node >= 0; node = groups[static_cast<size_t>(node)].parent) {
      for (float g : groups[static_cast<size_t>(node)].alphas) a *= g;
      if (groups[static_cast<size_t>(node)].stop) break;
    }
    return a;
  }
};

// One object's components sorted out by kind.
struct ObjectParts {
  Canvas* canvas = nullptr;  // the first canvas
  ui::Mask* mask = nullptr;  // the first mask
  ui::RectMask2D* rectMask = nullptr;
  std::vector<std::pair<Graphic*, unsigned>> graphics;
  std::vector<ui::CanvasGroup*> groups;

  void Of(const SceneObject& o, KindCache& kinds, bool withGraphics) {
    canvas = nullptr;
    mask = nullptr;
    rectMask = nullptr;
    graphics.clear();
    groups.clear();
    const int n = o.componentCount();
    for (int i = 0; i < n; ++i) {
      Component& c = o.GetComponentAt(i);
      const unsigned k = KindOf(kinds, c);
      if (!k) continue;
      if ((k & kCanvas) && !canvas) canvas = dynamic_cast<Canvas*>(&c);
      if ((k & kMask) && !mask) mask = dynamic_cast<ui::Mask*>(&c);
      if ((k & kRectMask) && !rectMask) rectMask = dynamic_cast<ui::RectMask2D*>(&c);
      if ((k & kGraphic) && withGraphics) graphics.emplace_back(dynamic_cast<Graphic*>(&c), k);
      if (k & kGroup) groups.push_back(dynamic_cast<ui::CanvasGroup*>(&c));
    }
  }
  // This object's nodes over the chains' `group` and `mask` nodes (the graphics of the object take `group` after
  // the call; its children both).
  void Push(SceneObject& o, Chains& chains, int& group, int& maskNode) const {
    Chains::Groups node;
    for (ui::CanvasGroup* g : groups) {
      if (!g->isActiveAndEnabled()) continue;
      node.alphas.push_back(g->alpha);
      if (g->ignoreParentGroups) node.stop = true;
    }
    if (!node.alphas.empty()) {
      node.parent = group;
      chains.groups.push_back(std::move(node));
      group = static_cast<int>(chains.groups.size()) - 1;
    }
    if ((mask && mask->isActiveAndEnabled()) || (rectMask && rectMask->isActiveAndEnabled())) {
      chains.masks.push_back({maskNode, &o});
      maskNode = static_cast<int>(chains.masks.size()) - 1;
    }
  }
};

void CollectBatches(Canvas& root, std::vector<Batch>& out, int& seq, Chains& chains, KindCache& kinds) {
  struct Walker {
    std::vector<Batch>& out;
    int& seq;
    Canvas& root;
    Chains& chains;
    KindCache& kinds;
    ObjectParts parts;
    void Visit(SceneObject& o, size_t batch, int group, int maskNode) {
      if (!o.activeInHierarchy()) return;
      parts.Of(o, kinds, true);
      if (auto* c = parts.canvas; c && c != &root) {
        if (!c->isActiveAndEnabled()) return;  // a disabled canvas hides everything below it
        if (c->overrideSorting) {
          Batch b;
          b.root = &root;
          b.layer = c->sortingLayerValue();
          b.order = c->effectiveSortingOrder();
          b.renderOrder = root.renderOrder();
          b.seq = seq++;
          out.push_back(std::move(b));
          batch = out.size() - 1;
        }
      }
      const int masksAbove = maskNode;
      parts.Push(o, chains, group, maskNode);
      const float alpha = parts.graphics.empty() ? 1.0f : chains.Alpha(group);
      // A mask that hides its own graphic is not drawn itself.
      const bool hidden = parts.mask && parts.mask->isActiveAndEnabled() && !parts.mask->showMaskGraphic;
      for (const auto& [g, kind] : parts.graphics)
        if (g->isActiveAndEnabled() && !hidden) out[batch].graphics.push_back({g, alpha, masksAbove, kind});
      for (const auto& child : o.children()) Visit(*child, batch, group, maskNode);
    }
  };
  Batch b;
  b.root = &root;
  b.layer = root.sortingLayerValue();
  b.order = root.sortingOrder;
  b.renderOrder = root.renderOrder();
  b.seq = seq++;
  out.push_back(std::move(b));
  // The groups and masks of the objects above the root canvas, top down.
  std::vector<SceneObject*> above;
  for (SceneObject* p = root.sceneObject().parentObject(); p; p = p->parentObject()) above.push_back(p);
  int group = -1, maskNode = -1;
  ObjectParts parts;
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    parts.Of(**it, kinds, false);
    parts.Push(**it, chains, group, maskNode);
  }
  Walker w{out, seq, root, chains, kinds, {}};
  w.Visit(root.sceneObject(), out.size() - 1, group, maskNode);
}

bool BatchLess(const Batch& a, const Batch& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.renderOrder != b.renderOrder) return a.renderOrder < b.renderOrder;
  return a.seq < b.seq;
}

enum class RootPlace { Overlay, Camera, World };
RootPlace PlaceOf(const Canvas& root) {
  if (root.renderMode == ui::RenderMode::ScreenSpaceCamera && root.worldCamera) return RootPlace::Camera;
  if (root.renderMode == ui::RenderMode::WorldSpace) return RootPlace::World;
  return RootPlace::Overlay;
}

}  // namespace

struct RenderSystem::Impl {
  RenderSystem& rs;
  Color light = Color::white;
  bool lit = false;

  explicit Impl(RenderSystem& r) : rs(r) {}

  std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : rs.engine_.Service<ui::CanvasUpdateRegistry>().canvases())
      if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    return roots;
  }

  // The world's drawables, lights and colliders in collection order, found in one walk per picture (each kind
  // of component is asked once what it is).
  struct Found {
    std::vector<Light*> lights;
    std::vector<anim::SpriteRenderer*> sprites;
    std::vector<kit::skel::SkeletonAnimation*> skeletons;
    std::vector<anim::ParticleSystem*> particles;
    std::vector<anim::LineRenderer*> lines;
    std::vector<anim::TrailRenderer*> trails;
    std::vector<physics::Collider*> colliders;
    std::vector<physics::Collider2D*> colliders2D;
  };
  Found found;
  std::unordered_map<const std::type_info*, unsigned> kinds;

  template <class T>
  static void Take(Component& c, unsigned kind, unsigned bit, std::vector<T*>& out) {
    if (kind & bit) out.push_back(dynamic_cast<T*>(&c));
  }
  void FindDrawables() {
    found = {};
    rs.engine_.world().ForEachComponent([&](Component& c) {
      const std::type_info* type = &typeid(c);
      auto it = kinds.find(type);
      if (it == kinds.end()) {
        unsigned k = (dynamic_cast<Light*>(&c) ? 1u : 0u) | (dynamic_cast<anim::SpriteRenderer*>(&c) ? 2u : 0u) |
                     (dynamic_cast<kit::skel::SkeletonAnimation*>(&c) ? 4u : 0u) |
                     (dynamic_cast<anim::ParticleSystem*>(&c) ? 8u : 0u) | (dynamic_cast<anim::LineRenderer*>(&c) ? 16u : 0u) |
                     (dynamic_cast<anim::TrailRenderer*>(&c) ? 32u : 0u) | (dynamic_cast<physics::Collider*>(&c) ? 64u : 0u) |
                     (dynamic_cast<physics::Collider2D*>(&c) ? 128u : 0u);
        it = kinds.emplace(type, k).first;
      }
      const unsigned k = it->second;
      if (!k) return;
      Take(c, k, 1, found.lights);
      Take(c, k, 2, found.sprites);
      Take(c, k, 4, found.skeletons);
      Take(c, k, 8, found.particles);
      Take(c, k, 16, found.lines);
      Take(c, k, 32, found.trails);
      Take(c, k, 64, found.colliders);
      Take(c, k, 128, found.colliders2D);
    });
  }

  void ComputeLighting() {
    FindDrawables();
    const auto& lights = found.lights;
    lit = false;
    const RenderSettingsState& settings = rs.engine_.renderSettings();
    Color sum = settings.ambientLight * settings.ambientIntensity;
    for (Light* l : lights) {
      if (!l->isActiveAndEnabled()) continue;
      lit = true;
      sum = sum + l->color * l->intensity;
    }
    light = lit ? Color(Mathf::Clamp01(sum.r), Mathf::Clamp01(sum.g), Mathf::Clamp01(sum.b), 1.0f) : Color::white;
  }
  Color Lit(Color c) const { return lit ? Color(c.r * light.r, c.g * light.g, c.b * light.b, c.a) : c; }

  // ---- primitives ------------------------------------------------------------------------------------------
  // While the screen is drawn, each primitive becomes a command: what it draws (its key, byte for byte), the
  // pixels it may write and how to write them inside a scissor. The frame's commands are compared with those
  // the screen shows; only the tiles where they differ are cleared and drawn again (by every command that
  // reaches them, in order), so each pixel ends as a whole redraw would leave it.

  struct Cmd {
    std::string key;
    ClipRect bounds;
    std::int64_t pixels = 0;  // covered by its triangles
    bool fresh = true;        // not matched with a shown command: its pixels are counted as it is drawn
    ClipRect cover;           // pixels it makes opaque whatever lies under them (empty: none)
    std::function<std::int64_t(Framebuffer&, ClipRect)> draw;
    std::shared_ptr<const void> hold;  // the texture or glyph it reads, kept while the command may be compared
  };
  using CmdList = std::vector<std::shared_ptr<Cmd>>;
  CmdList shown;      // what the screen shows, in order
  CmdList recording;  // the pass being drawn
  bool recordingOn = false;
  std::uint64_t pass = 0;
  bool shownValid = false;  // false: the screen holds something else (redrawn whole next time)
  size_t recordedFrom = 0;  // the pass's own commands start here
  std::uint64_t uniqueKey = 0;

  // Each graphic's commands of the last picture, with what they were made from (the projected vertices and
  // everything else they read): a graphic made from the same is not recorded again, its commands are reused.
  struct Drawn {
    std::string from;
    CmdList cmds;
    int triangles = 0, glyphs = 0, textGlyphs = 0;
    std::uint64_t pass = 0;  // the pass that last used it
  };
  std::unordered_map<const Graphic*, Drawn> drawn;
  std::string from;  // what the graphic being drawn is made from (kept to spare its allocation)

  // Forgets the graphics the last picture did not draw (their commands hold textures).
  void ForgetUndrawn() {
    for (auto it = drawn.begin(); it != drawn.end();) {
      if (it->second.pass != pass) it = drawn.erase(it);
      else ++it;
    }
  }

  bool Recording(const Framebuffer& fb) const { return recordingOn && &fb == &rs.screen_; }

  template <class T>
  static void Put(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  Cmd& NewCmd(const Framebuffer& fb, char kind, ClipRect bounds) {
    auto c = std::make_shared<Cmd>();
    c->key.push_back(kind);
    c->bounds = bounds.Intersect(ClipRect::Of(fb));
    recording.push_back(c);
    return *c;
  }
  static ClipRect BoundsOf(const RasterVertex* v, size_t n, ClipRect clip) {
    if (n == 0) return ClipRect{};
    float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
    for (size_t i = 1; i < n; ++i) {
      x0 = std::min(x0, v[i].x);
      y0 = std::min(y0, v[i].y);
      x1 = std::max(x1, v[i].x);
      y1 = std::max(y1, v[i].y);
    }
    if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return clip;
    auto lo = [](float f) { return static_cast<int>(std::max(-1e8, std::floor(static_cast<double>(f)) - 1)); };
    auto hi = [](float f) { return static_cast<int>(std::min(1e8, std::ceil(static_cast<double>(f)) + 1)); };
    return ClipRect{lo(x0), lo(y0), hi(x1), hi(y1)}.Intersect(clip);
  }
  // What a texture is this frame: its object, its pixels, its size and a sample of its texels. A render texture
  // is drawn into every frame and never matches.
  void PutTexture(std::string& key, const Texture2D* owner, const TextureView& tex) {
    Put(key, owner);
    Put(key, tex.rgba);
    Put(key, tex.alpha);
    Put(key, tex.width);
    Put(key, tex.height);
    if (DrawnInto(owner)) Put(key, ++uniqueKey);
    if (tex.rgba && tex.valid()) {
      const size_t n = static_cast<size_t>(tex.width) * static_cast<size_t>(tex.height);
      for (size_t i = 0; i < 61; ++i) Put(key, tex.rgba[i * (n - 1) / 60]);
    }
  }

  // Whether every texel of a texture is opaque, kept per pixel buffer with the texels the change detection
  // samples (a texture whose texels change in place after it was drawn is not seen, as there).
  struct Opacity {
    int width = 0, height = 0;
    std::array<Color32, 61> sample{};
    bool opaque = false;
  };
  std::unordered_map<const Color32*, Opacity> opacity;
  bool TextureOpaque(const TextureView& tex) {
    const size_t n = static_cast<size_t>(tex.width) * static_cast<size_t>(tex.height);
    std::array<Color32, 61> sample;
    for (size_t i = 0; i < sample.size(); ++i) sample[i] = tex.rgba[i * (n - 1) / 60];
    auto it = opacity.find(tex.rgba);
    if (it != opacity.end() && it->second.width == tex.width && it->second.height == tex.height &&
        it->second.sample == sample)
      return it->second.opaque;
    if (opacity.size() > 4096) opacity.clear();
    Opacity& o = opacity[tex.rgba];
    o.width = tex.width;
    o.height = tex.height;
    o.sample = sample;
    o.opaque = std::all_of(tex.rgba, tex.rgba + n, [](Color32 t) { return t.a == 255; });
    return o.opaque;
  }
  // The pixels a list of two triangles makes opaque whatever lies under them: those whose centres lie strictly
  // inside an upright rectangle the two triangles make (halves on either side of a diagonal), drawn in colours of
  // alpha 255, untextured or with an opaque texture. Empty for anything else.
  ClipRect OpaqueCover(const std::vector<RasterVertex>& v, const TextureView& tex, const Texture2D* owner) {
    if (v.size() != 6) return {};
    for (const RasterVertex& p : v)
      if (p.color.a != 255 || !std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    if (tex.valid() && (!tex.rgba || DrawnInto(owner))) return {};
    auto snap = [](float f) {
      return static_cast<std::int64_t>(std::llrint(std::clamp(static_cast<double>(f), -1048576.0, 1048576.0) * 256.0));
    };
    std::int64_t X[6], Y[6];
    for (int i = 0; i < 6; ++i) {
      X[i] = snap(v[static_cast<size_t>(i)].x);
      Y[i] = snap(v[static_cast<size_t>(i)].y);
    }
    const std::int64_t L = *std::min_element(X, X + 6), R = *std::max_element(X, X + 6);
    const std::int64_t B = *std::min_element(Y, Y + 6), T = *std::max_element(Y, Y + 6);
    if (L >= R || B >= T) return {};
    // Corners as bits (x at R: 1, y at T: 2); each triangle three different corners, the two left out opposite.
    int missing[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
      int seen = 0;
      for (int i = 3 * t; i < 3 * t + 3; ++i) {
        if ((X[i] != L && X[i] != R) || (Y[i] != B && Y[i] != T)) return {};
        seen |= 1 << ((X[i] == R ? 1 : 0) | (Y[i] == T ? 2 : 0));
      }
      if (__builtin_popcount(static_cast<unsigned>(seen)) != 3) return {};
      missing[t] = __builtin_ctz(static_cast<unsigned>(~seen & 15));
    }
    if ((missing[0] ^ missing[1]) != 3) return {};
    if (tex.valid() && !TextureOpaque(tex)) return {};
    auto floorDiv = [](std::int64_t a) { return a >= 0 ? a / 256 : -((-a + 255) / 256); };
    auto ceilDiv = [&](std::int64_t a) { return -floorDiv(-a); };
    auto clampInt = [](std::int64_t a) { return static_cast<int>(std::clamp<std::int64_t>(a, -(1 << 21), 1 << 21)); };
    // Pixel i's centre is 256 i + 128 in snapped units.
    return ClipRect{clampInt(floorDiv(L - 128) + 1), clampInt(floorDiv(B - 128) + 1), clampInt(ceilDiv(R - 128)),
                    clampInt(ceilDiv(T - 128))};
  }

  void Triangles(Framebuffer& fb, const std::vector<RasterVertex>& v, const TextureView& tex, ClipRect clip,
                 const std::shared_ptr<Texture2D>& owner = nullptr) {
    rs.stats_.triangles += static_cast<int>(v.size() / 3);
    if (!Recording(fb)) {
      rs.stats_.pixels += DrawTriangles(fb, v.data(), v.size(), tex, clip);
      return;
    }
    Cmd& c = NewCmd(fb, 'T', BoundsOf(v.data(), v.size(), clip));
    c.cover = OpaqueCover(v, tex, owner.get()).Intersect(clip).Intersect(c.bounds);
    Put(c.key, clip);
    PutTexture(c.key, owner.get(), tex);
    c.key.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(RasterVertex));
    c.hold = owner;
    c.draw = [v, tex, clip](Framebuffer& f, ClipRect scissor) {
      std::int64_t covered = 0;
      for (size_t i = 0; i + 2 < v.size(); i += 3) covered += DrawTriangle(f, v[i], v[i + 1], v[i + 2], tex, clip, scissor);
      return covered;
    };
  }

  // Two triangles of a glyph quad.
  void Glyph(Framebuffer& fb, const RasterVertex* quad, std::shared_ptr<const GlyphCell> cell, ClipRect clip) {
    TextureView tex;
    tex.alpha = cell->alpha.data();
    tex.width = cell->width;
    tex.height = cell->height;
    rs.stats_.triangles += 2;
    if (!Recording(fb)) {
      rs.stats_.pixels += DrawTriangle(fb, quad[0], quad[1], quad[2], tex, clip);
      rs.stats_.pixels += DrawTriangle(fb, quad[3], quad[4], quad[5], tex, clip);
      return;
    }
    Cmd& c = NewCmd(fb, 'G', BoundsOf(quad, 6, clip));
    Put(c.key, clip);
    PutTexture(c.key, nullptr, tex);
    c.key.append(reinterpret_cast<const char*>(quad), 6 * sizeof(RasterVertex));
    std::array<RasterVertex, 6> q;
    std::copy(quad, quad + 6, q.begin());
    c.hold = cell;
    c.draw = [q, tex, clip](Framebuffer& f, ClipRect scissor) {
      return DrawTriangle(f, q[0], q[1], q[2], tex, clip, scissor) + DrawTriangle(f, q[3], q[4], q[5], tex, clip, scissor);
    };
  }

  // A blended fill or an overwrite of a pixel rectangle.
  void RectOp(Framebuffer& fb, char kind, ClipRect r, Color32 color, void (*op)(Framebuffer&, ClipRect, Color32)) {
    if (!Recording(fb)) return op(fb, r, color);
    Cmd& c = NewCmd(fb, kind, r);
    if (kind == 'C') c.cover = c.bounds;  // an overwrite
    Put(c.key, r);
    Put(c.key, color);
    c.draw = [r, color, op](Framebuffer& f, ClipRect scissor) {
      op(f, r.Intersect(scissor), color);
      return std::int64_t{0};
    };
  }
  void FillRect(Framebuffer& fb, ClipRect r, Color32 color) { RectOp(fb, 'F', r, color, &render::FillRect); }
  void ClearRect(Framebuffer& fb, ClipRect r, Color32 color) { RectOp(fb, 'C', r, color, &render::ClearRect); }
  void OutlineRect(Framebuffer& fb, ClipRect r, Color32 color, ClipRect clip) {
    if (!Recording(fb)) return render::OutlineRect(fb, r, color, clip);
    if (r.empty()) return;
    Cmd& c = NewCmd(fb, 'O', r.Intersect(clip));
    Put(c.key, r);
    Put(c.key, color);
    Put(c.key, clip);
    c.draw = [r, color, clip](Framebuffer& f, ClipRect scissor) {
      render::OutlineRect(f, r, color, clip.Intersect(scissor));
      return std::int64_t{0};
    };
  }
  void DrawLine(Framebuffer& fb, Vector2 p0, Vector2 p1, float width, Color32 c0, Color32 c1, ClipRect clip) {
    if (!Recording(fb)) return render::DrawLine(fb, p0, p1, width, c0, c1, clip);
    // The quad render::DrawLine draws.
    float dx = p1.x - p0.x, dy = p1.y - p0.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0) || !(width > 0)) return;
    float nx = -dy / len * width * 0.5f, ny = dx / len * width * 0.5f;
    std::array<RasterVertex, 4> q{RasterVertex{p0.x + nx, p0.y + ny, c0}, RasterVertex{p1.x + nx, p1.y + ny, c1},
                                  RasterVertex{p1.x - nx, p1.y - ny, c1}, RasterVertex{p0.x - nx, p0.y - ny, c0}};
    Cmd& c = NewCmd(fb, 'L', BoundsOf(q.data(), 4, clip));
    Put(c.key, clip);
    c.key.append(reinterpret_cast<const char*>(q.data()), 4 * sizeof(RasterVertex));
    c.draw = [q, clip](Framebuffer& f, ClipRect scissor) {
      TextureView none;
      DrawTriangle(f, q[0], q[1], q[2], none, clip, scissor);
      DrawTriangle(f, q[2], q[3], q[0], none, clip, scissor);
      return std::int64_t{0};
    };
  }

  // A line of text from the top left corner (pixels, y up), at its own advances.
  // Line breaks start a new line lineStep pixels lower (default 1.2 em).
  void Label(Framebuffer& fb, std::string_view text, float left, float top, int px, Color32 color, ClipRect clip,
             int lineStep = 0) {
    clip = clip.Intersect(ClipRect::Of(fb));
    if (clip.empty() || px < 1) return;
    if (!Recording(fb)) {
      rs.stats_.glyphs += LabelPass(&fb, text, left, top, px, color, clip, lineStep);
      return;
    }
    rs.stats_.glyphs += LabelPass(nullptr, text, left, top, px, color, clip, lineStep);
    Cmd& c = NewCmd(fb, 'X', clip);
    Put(c.key, left);
    Put(c.key, top);
    Put(c.key, px);
    Put(c.key, color);
    Put(c.key, clip);
    Put(c.key, lineStep);
    Put(c.key, rs.fonts_->generation());
    c.key.append(text);
    c.draw = [this, t = std::string(text), left, top, px, color, clip, lineStep](Framebuffer& f, ClipRect scissor) {
      LabelPass(&f, t, left, top, px, color, clip.Intersect(scissor), lineStep);
      return std::int64_t{0};
    };
  }

  // Draws the label into `fb` (none: only counts); the glyphs drawn.
  int LabelPass(Framebuffer* fb, std::string_view text, float left, float top, int px, Color32 color, ClipRect clip,
                int lineStep) {
    if (clip.empty()) return 0;
    if (lineStep <= 0) lineStep = px + px / 5;
    int glyphs = 0;
    const int x0 = static_cast<int>(std::lround(left));
    int x = x0;
    int y1 = static_cast<int>(std::lround(top));  // exclusive top row
    for (char32_t c : ui::DecodeUtf8(text)) {
      if (c == U'\n') {
        x = x0;
        y1 -= lineStep;
        continue;
      }
      if (c == U'\r' || x >= clip.x1) continue;
      int adv = rs.fonts_->Advance(c, px);
      if (c != U' ') {
        const GlyphCell& cell = rs.fonts_->Cell(c, adv, px);
        for (int cy = 0; fb && cy < cell.height; ++cy) {
          int py = y1 - cell.height + cy;
          if (py < clip.y0 || py >= clip.y1) continue;
          Color32* row = fb->Row(py);
          for (int cx = 0; cx < cell.width; ++cx) {
            int pxx = x + cx;
            if (pxx < clip.x0 || pxx >= clip.x1) continue;
            std::uint8_t cov = cell.alpha[static_cast<size_t>(cy) * cell.width + cx];
            if (!cov) continue;
            Color32 s = color;
            s.a = Mul8(color.a, cov);
            BlendOver(row[pxx], s);
          }
        }
        ++glyphs;
      }
      x += adv;
    }
    return glyphs;
  }

  // ---- the screen's commands -------------------------------------------------------------------------------

  bool passKeepsUnder = false;

  void BeginPass(bool afterShown) {
    ++pass;
    passKeepsUnder = !afterShown;
    recording.clear();
    if (afterShown && shownValid) recording = shown;
    recordedFrom = recording.size();
    recordingOn = true;
  }

  static bool Same(const Cmd& a, const Cmd& b) { return &a == &b || a.key == b.key; }

  // The picture of the screen's first commands alone (those before the first one that changed when it was
  // taken), kept per tile where it was drawn: a tile to draw again starts from it and draws only the
  // commands after them, as when a full-screen fade over an unchanged picture changes every tile.
  static constexpr int kTile = 32;
  Framebuffer under;
  CmdList underCmds;                    // the commands it holds, in order
  std::vector<std::uint8_t> underTile;  // 1: the tile holds them
  int underTilesWide = 0;

  // How many of the pass's first commands the kept picture holds (0: none kept).
  size_t UnderFor(const Framebuffer& fb, const CmdList& now) {
    size_t same = 0;  // commands before the first one that is not the shown picture's
    while (same < now.size() && same < shown.size() && now[same] == shown[same]) ++same;
    bool holds = under.width == fb.width && under.height == fb.height && underCmds.size() <= same;
    for (size_t n = 0; holds && n < underCmds.size(); ++n) holds = now[n] == underCmds[n];
    if (holds && underCmds.size() == same) return same;
    // Taken anew after the first command that changed this time.
    underCmds.assign(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(same));
    if (under.width != fb.width || under.height != fb.height) under.Resize(fb.width, fb.height);
    underTilesWide = (fb.width + kTile - 1) / kTile;
    underTile.assign(static_cast<size_t>(underTilesWide) * static_cast<size_t>((fb.height + kTile - 1) / kTile), 0);
    return same;
  }
  // Whether the kept picture holds every tile of a rectangle (of whole tiles, as the redrawn rectangles are).
  bool UnderHolds(const ClipRect& r) const {
    for (int ty = r.y0 / kTile; ty <= (r.y1 - 1) / kTile; ++ty)
      for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx)
        if (!underTile[static_cast<size_t>(ty) * underTilesWide + tx]) return false;
    return true;
  }
  void MarkUnder(const ClipRect& r) {
    for (int ty = r.y0 / kTile; ty <= (r.y1 - 1) / kTile; ++ty)
      for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx) underTile[static_cast<size_t>(ty) * underTilesWide + tx] = 1;
  }
  static void CopyRect(const Framebuffer& from, Framebuffer& to, const ClipRect& r) {
    for (int y = r.y0; y < r.y1; ++y) {
      const size_t row = static_cast<size_t>(y) * static_cast<size_t>(from.width);
      std::copy(from.pixels.begin() + static_cast<std::ptrdiff_t>(row + r.x0),
                from.pixels.begin() + static_cast<std::ptrdiff_t>(row + r.x1),
                to.pixels.begin() + static_cast<std::ptrdiff_t>(row + r.x0));
    }
  }

  // Draws the pass into the screen where it differs from what the screen shows.
  void EndPass(Framebuffer& fb) {
    recordingOn = false;
    const int tw = (fb.width + kTile - 1) / kTile, th = (fb.height + kTile - 1) / kTile;
    std::vector<std::uint8_t> dirty(static_cast<size_t>(tw) * static_cast<size_t>(th), 0);
    bool any = false;
    auto mark = [&](const ClipRect& b) {
      if (b.empty()) return;
      any = true;
      for (int ty = b.y0 / kTile; ty <= (b.y1 - 1) / kTile && ty < th; ++ty)
        for (int tx = b.x0 / kTile; tx <= (b.x1 - 1) / kTile && tx < tw; ++tx) dirty[static_cast<size_t>(ty) * tw + tx] = 1;
    };
    CmdList& now = recording;
    if (!shownValid || !rs.options.redrawChangedOnly) {
      std::fill(dirty.begin(), dirty.end(), 1);
      any = !dirty.empty();
    } else {
      // Matched in order, with a short look ahead past inserted or removed commands; every command left
      // unmatched on either side marks its pixels.
      constexpr size_t kLookAhead = 48;
      size_t i = 0, j = 0;
      while (i < shown.size() && j < now.size()) {
        if (Same(*shown[i], *now[j])) {
          now[j] = shown[i];
          ++i;
          ++j;
          continue;
        }
        size_t skipOld = 0, skipNew = 0;
        for (size_t d = 1; d <= kLookAhead && !skipOld && !skipNew; ++d) {
          if (i + d < shown.size() && Same(*shown[i + d], *now[j])) skipOld = d;
          else if (j + d < now.size() && Same(*shown[i], *now[j + d])) skipNew = d;
        }
        if (!skipOld && !skipNew) skipOld = skipNew = 1;
        for (size_t k = 0; k < skipOld; ++k) mark(shown[i + k]->bounds);
        for (size_t k = 0; k < skipNew; ++k) mark(now[j + k]->bounds);
        i += skipOld;
        j += skipNew;
      }
      for (; i < shown.size(); ++i) mark(shown[i]->bounds);
      for (; j < now.size(); ++j) mark(now[j]->bounds);
    }
    if (any) {
      // Runs of dirty tiles of one kind in each tile row, joined downwards while they span the same columns.
      auto join = [&](const std::vector<size_t>& kind) {  // 0: not dirty
        std::vector<std::pair<ClipRect, size_t>> rects, open;
        for (int ty = 0; ty < th; ++ty) {
          std::vector<std::pair<ClipRect, size_t>> row;
          for (int tx = 0; tx < tw;) {
            const size_t here = kind[static_cast<size_t>(ty) * tw + tx];
            if (!here) {
              ++tx;
              continue;
            }
            int end = tx;
            while (end < tw && kind[static_cast<size_t>(ty) * tw + end] == here) ++end;
            row.push_back({ClipRect{tx * kTile, ty * kTile, std::min(end * kTile, fb.width),
                                    std::min((ty + 1) * kTile, fb.height)},
                           here});
            tx = end;
          }
          std::vector<std::pair<ClipRect, size_t>> next;
          for (auto& r : row) {
            auto it = std::find_if(open.begin(), open.end(), [&](const auto& o) {
              return o.first.x0 == r.first.x0 && o.first.x1 == r.first.x1 && o.second == r.second;
            });
            if (it != open.end()) {
              it->first.y1 = r.first.y1;
              next.push_back(*it);
              it->first.x1 = it->first.x0;  // taken
            } else {
              next.push_back(r);
            }
          }
          for (const auto& o : open)
            if (!o.first.empty()) rects.push_back(o);
          open = std::move(next);
        }
        for (const auto& o : open) rects.push_back(o);
        return rects;
      };
      std::vector<size_t> kinds(dirty.begin(), dirty.end());
      std::vector<ClipRect> rects;
      for (const auto& [r, kind] : join(kinds)) rects.push_back(r);
      // Too many pieces for a listener to show one by one: the screen's box instead.
      auto& changed = rs.changed_;
      if (changed.size() + rects.size() > 256) changed.assign(1, ClipRect::Of(fb));
      else changed.insert(changed.end(), rects.begin(), rects.end());
      // The GUI pass draws over the world's picture: it keeps no picture of its own.
      const size_t k = passKeepsUnder ? UnderFor(fb, now) : 0;
      auto drawFrom = [&](size_t from, size_t to, const ClipRect& r) {
        for (size_t n = from; n < to; ++n) {
          Cmd& c = *now[n];
          if (c.bounds.Intersect(r).empty()) continue;
          const std::int64_t covered = c.draw(fb, r);
          if (c.fresh) c.pixels += covered;
        }
      };
      // Commands that make their pixels opaque whatever lies under them: in a tile one of them covers, nothing
      // before the last such command shows. Dirty tiles are drawn in rectangles of one such last cover (1 + its
      // index; 1 for none).
      if (rs.options.redrawChangedOnly)
        for (size_t n = 0; n < now.size(); ++n) {
          const ClipRect& c = now[n]->cover;
          if (c.empty()) continue;
          for (int ty = std::max(0, c.y0 / kTile); ty < th && ty * kTile < c.y1; ++ty)
            for (int tx = std::max(0, c.x0 / kTile); tx < tw && tx * kTile < c.x1; ++tx) {
              size_t& kind = kinds[static_cast<size_t>(ty) * tw + tx];
              const ClipRect tile{tx * kTile, ty * kTile, std::min((tx + 1) * kTile, fb.width),
                                  std::min((ty + 1) * kTile, fb.height)};
              if (kind && c.x0 <= tile.x0 && c.y0 <= tile.y0 && c.x1 >= tile.x1 && c.y1 >= tile.y1) kind = n + 2;
            }
        }
      for (const auto& [r, kind] : join(kinds)) {
        const size_t top = kind >= 2 ? kind - 2 : 0;
        const auto tiles = [&] { return ((r.x1 - r.x0 + kTile - 1) / kTile) * ((r.y1 - r.y0 + kTile - 1) / kTile); };
        if (k > top && UnderHolds(r)) {
          CopyRect(under, fb, r);
          rs.stats_.tilesFromUnder += tiles();
        } else {
          if (top > 0) {
            // Commands drawn for the first time are still drawn (their pixels are counted as a whole picture counts
            // them); the cover then overwrites them.
            for (size_t n = 0; n < top; ++n) {
              Cmd& c = *now[n];
              if (c.fresh && !c.bounds.Intersect(r).empty()) c.pixels += c.draw(fb, r);
            }
            rs.stats_.tilesCovered += tiles();
          } else {
            render::ClearRect(fb, r, Color32(0, 0, 0, 255));
          }
          if (k > top) {
            drawFrom(top, k, r);
            CopyRect(fb, under, r);
            MarkUnder(r);
          }
        }
        drawFrom(std::max(k, top), now.size(), r);
      }
    }
    for (size_t k = recordedFrom; k < now.size(); ++k) rs.stats_.pixels += now[k]->pixels;
    for (auto& c : now) c->fresh = false;
    shown = std::move(now);
    now.clear();
    shownValid = true;
  }

  static Color32 Contrast(Color32 c) {
    int lum = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
    return lum > 140 ? Color32(0, 0, 0, 255) : Color32(255, 255, 255, 255);
  }

  // A stand-in for missing art: the box is already filled; a darker frame and the name go on top.
  void NameBox(Framebuffer& fb, Rect box, const std::string& name, Color32 fill, ClipRect clip) {
    ClipRect r = ClipRect::FromRect(box);
    Color32 frame(static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
                  static_cast<std::uint8_t>(fill.b / 2), std::max<std::uint8_t>(fill.a, 160));
    OutlineRect(fb, r, frame, clip);
    int px = std::clamp(static_cast<int>(box.height) - 4, 1, 14);
    Color32 ink = Contrast(fill);
    ink.a = std::max<std::uint8_t>(fill.a, 128);
    // In the bottom right corner, where left-aligned labels of the object leave room.
    int width = 0;
    for (char32_t c : ui::DecodeUtf8(name)) width += rs.fonts_->Advance(c, px);
    const float left = std::max(box.xMin() + 2, box.xMax() - 2 - static_cast<float>(width));
    Label(fb, name, left, box.yMin() + 2 + static_cast<float>(px), px, ink, clip.Intersect(r));
  }

  static bool Bounds(const std::vector<RasterVertex>& v, Rect& out) {
    if (v.empty()) return false;
    float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
    for (auto& p : v) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    out = Rect::MinMaxRect(x0, y0, x1, y1);
    return true;
  }

  // ---- canvases ---------------------------------------------------------------------------------------------

  ClipRect MaskClip(int node, const View& view, ClipRect clip) {
    for (; node >= 0; node = chains.masks[static_cast<size_t>(node)].parent) {
      auto corners = chains.masks[static_cast<size_t>(node)].object->ConvertToRectTransform().GetWorldCorners();
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (auto& c : corners) {
        Vector2 p;
        if (!view.Project(c, p)) return ClipRect{};
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
      clip = clip.Intersect(ClipRect::FromRect(Rect::MinMaxRect(x0, y0, x1, y1)));
    }
    return clip;
  }

  std::vector<RasterVertex> vertices;  // the graphic being drawn, projected (kept to spare its allocation)
  Chains chains;                       // the groups and masks above the graphics being drawn
  KindCache kindCache;

  // Whether a texture is drawn into (its type asked once).
  const std::type_info* lastTextureType = nullptr;
  bool lastTextureDrawnInto = false;
  bool DrawnInto(const Texture2D* t) {
    if (!t) return false;
    const std::type_info* type = &typeid(*t);
    if (type != lastTextureType) {
      lastTextureType = type;
      lastTextureDrawnInto = dynamic_cast<const RenderTexture*>(t) != nullptr;
    }
    return lastTextureDrawnInto;
  }

  void DrawGraphic(Framebuffer& fb, const Drawable& d, const View& view, ClipRect clip) {
    Graphic& g = *d.graphic;
    const float alpha = d.alpha;
    if (alpha <= 0) return;
    const auto& mesh = g.mesh();
    if (mesh.empty()) return;
    clip = MaskClip(d.masks, view, clip);
    if (clip.empty()) return;
    Color tint = g.canvasRendererColor();
    tint.a *= alpha;
    const Matrix4x4& m = g.rectTransform().localToWorldMatrix();
    std::vector<RasterVertex>& v = vertices;
    v.clear();
    v.reserve(mesh.size());
    for (const auto& u : mesh) {
      Vector2 p;
      if (!view.Project(m.MultiplyPoint3x4(u.position), p)) return;
      v.push_back({p.x, p.y, Tinted(u.color, tint), u.uv0.x, u.uv0.y});
    }

    if (auto* skel = (d.kind & kSkeletonGraphic) ? dynamic_cast<kit::skel::SkeletonGraphic*>(&g) : nullptr) {
      DrawSkeletonBox(fb, v, skel->skeletonDataAsset ? skel->skeletonDataAsset->name() : std::string(),
                      skel->state(), Tinted(Color32(255, 255, 255, 255), tint * g.color()), clip);
      return;
    }
    auto* text = (d.kind & kText) ? dynamic_cast<ui::Text*>(&g) : nullptr;
    TextureView tex;
    std::string missing;
    std::shared_ptr<Texture2D> owner;
    auto* img = text || !(d.kind & kImage) ? nullptr : dynamic_cast<ui::Image*>(&g);
    if (img) {
      Texture2D* t = img->sprite() ? img->sprite()->texture() : nullptr;
      if (t) owner = img->sprite()->sharedTexture();
      if (t && t->width() > 0 && t->height() > 0) {
        tex.rgba = t->pixels().data();
        tex.width = t->width();
        tex.height = t->height();
      } else if (img->sprite() && !img->sprite()->name().empty()) {
        missing = img->sprite()->name();
      } else {
        // Art not there (yet): the panel says which object it stands for.
        missing = img->sceneObject().name();
      }
    }

    // The commands depend only on what goes into `from`: the same as last time, the last commands stand.
    Drawn* keep = nullptr;
    if (Recording(fb) && !DrawnInto(owner.get())) {
      from.clear();
      from.push_back(text ? 'T' : 'I');
      Put(from, clip);
      Put(from, rs.fonts_->generation());
      Put(from, v.size());
      from.append(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(RasterVertex));
      if (text) {
        Put(from, text->textInfo().characters.size());
        for (const auto& ch : text->textInfo().characters) {
          Put(from, ch.vertexStart);
          Put(from, ch.visible);
          Put(from, ch.character);
        }
        if (text->font()) from.append(text->font()->path());
      } else {
        PutTexture(from, owner.get(), tex);
        from.append(missing);
      }
      keep = &drawn[&g];
      if (rs.options.redrawChangedOnly && keep->pass != pass && keep->from == from) {
        keep->pass = pass;
        ++rs.stats_.graphicsKept;
        recording.insert(recording.end(), keep->cmds.begin(), keep->cmds.end());
        rs.stats_.triangles += keep->triangles;
        rs.stats_.glyphs += keep->glyphs;
        rs.stats_.textGlyphs += keep->textGlyphs;
        return;
      }
      if (keep->pass == pass) keep = nullptr;  // drawn twice in one picture: recorded again, not kept
    }
    const size_t firstCmd = recording.size();
    const RenderStats before = rs.stats_;
    DrawMesh(fb, text, v, tex, owner, missing, clip);
    if (keep) {
      keep->from = from;
      keep->cmds.assign(recording.begin() + static_cast<std::ptrdiff_t>(firstCmd), recording.end());
      keep->triangles = rs.stats_.triangles - before.triangles;
      keep->glyphs = rs.stats_.glyphs - before.glyphs;
      keep->textGlyphs = rs.stats_.textGlyphs - before.textGlyphs;
      keep->pass = pass;
    }
  }

  // A text's glyphs, or an image's (or plain graphic's) triangles with the name of missing art.
  void DrawMesh(Framebuffer& fb, ui::Text* text, std::vector<RasterVertex>& v, const TextureView& tex,
                const std::shared_ptr<Texture2D>& owner, const std::string& missing, ClipRect clip) {
    if (text) {
      DrawText(fb, *text, v, clip);
      return;
    }
    Triangles(fb, v, tex, clip, owner);
    // An invisible image (a hit area) stays invisible, and one all but faded out (a cover at the end of its fade)
    // is no box naming it.
    if (!missing.empty() &&
        std::any_of(v.begin(), v.end(), [](const RasterVertex& p) { return p.color.a >= kNamedBoxMinAlpha; })) {
      Rect box;
      if (Bounds(v, box)) NameBox(fb, box, missing, v[0].color, clip);
    }
  }

  void DrawText(Framebuffer& fb, ui::Text& text, std::vector<RasterVertex>& v, ClipRect clip) {
    // The n-th group of six vertices is the n-th laid-out character; modifiers that copy the mesh (outlines,
    // shadows) repeat the groups.
    std::vector<char32_t> quads;
    for (const auto& ch : text.textInfo().characters) {
      if (ch.vertexStart < 0) continue;
      size_t q = static_cast<size_t>(ch.vertexStart) / 6;
      if (q >= quads.size()) quads.resize(q + 1, 0);
      quads[q] = ch.visible ? ch.character : 0;
    }
    if (quads.empty()) return;
    std::string preferred = text.font() ? text.font()->path() : std::string();
    auto len = [](const RasterVertex& a, const RasterVertex& b) {
      float dx = a.x - b.x, dy = a.y - b.y;
      return std::sqrt(dx * dx + dy * dy);
    };
    for (size_t q = 0; q + 1 <= v.size() / 6; ++q) {
      char32_t c = quads[q % quads.size()];
      if (c == 0) continue;
      const RasterVertex* quad = &v[q * 6];
      int w = static_cast<int>(std::lround(len(quad[0], quad[1])));
      int h = static_cast<int>(std::lround(len(quad[0], quad[4])));
      if (w < 1 || h < 1) continue;
      Glyph(fb, quad, rs.fonts_->SharedCell(c, w, h, preferred), clip);
      ++rs.stats_.glyphs;
      ++rs.stats_.textGlyphs;
    }
  }

  void DrawSkeletonBox(Framebuffer& fb, const std::vector<RasterVertex>& v, const std::string& dataName,
                       kit::skel::AnimationState* state, Color32 color, ClipRect clip) {
    Rect box;
    if (!Bounds(v, box)) return;
    Color32 fill = color;
    fill.a = Mul8(color.a, 90);
    FillRect(fb, ClipRect::FromRect(box).Intersect(clip), fill);
    std::string label = dataName;
    if (state) {
      if (auto entry = state->GetCurrent(0)) label = entry->name;
    }
    if (label.empty()) label = "skeleton";
    Color32 frame = color;
    OutlineRect(fb, ClipRect::FromRect(box), frame, clip);
    Label(fb, label, box.xMin() + 2, box.yMax() - 2, 14, Contrast(Color32(fill.r, fill.g, fill.b, 255)), clip.Intersect(ClipRect::FromRect(box)));
  }

  void DrawBatch(Framebuffer& fb, const Batch& b, const View& view) {
    ClipRect clip = view.Clip(fb);
    for (const Drawable& d : b.graphics) DrawGraphic(fb, d, view, clip);
  }

  // ---- world drawables --------------------------------------------------------------------------------------

  struct Item {
    int layer = 0, order = 0;
    float distance = 0;
    int seq = 0;
    std::function<void()> draw;
  };

  static void SortingOf(const SceneObject& o, int& layer, int& order) {
    layer = 0;
    order = 0;
    if (auto* r = o.GetComponent<anim::Renderer>()) {
      layer = r->sortingLayerValue();
      order = r->sortingOrder;
    }
  }

  void DrawSprite(Framebuffer& fb, anim::SpriteRenderer& sr, const View& view, ClipRect clip) {
    Sprite* s = sr.sprite.get();
    if (!s) return;
    float w = s->rect().width / s->pixelsPerUnit(), h = s->rect().height / s->pixelsPerUnit();
    float x0 = -s->pivot().x * w, y0 = -s->pivot().y * h;
    Vector3 local[4] = {{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}};
    Rect uv = s->uvRect();
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    if (sr.flipX) std::swap(u0, u1);
    if (sr.flipY) std::swap(v0, v1);
    float us[4] = {u0, u0, u1, u1}, vs[4] = {v0, v1, v1, v0};
    Color32 col(Lit(sr.color));
    const Matrix4x4& m = sr.transform().localToWorldMatrix();
    RasterVertex q[4];
    for (int i = 0; i < 4; ++i) {
      Vector2 p;
      if (!view.Project(m.MultiplyPoint3x4(local[i]), p)) return;
      q[i] = {p.x, p.y, col, us[i], vs[i]};
    }
    std::vector<RasterVertex> v{q[0], q[1], q[2], q[2], q[3], q[0]};
    TextureView tex;
    Texture2D* t = s->texture();
    if (t && t->width() > 0 && t->height() > 0) {
      tex.rgba = t->pixels().data();
      tex.width = t->width();
      tex.height = t->height();
    }
    Triangles(fb, v, tex, clip, s->sharedTexture());
    if (!tex.valid()) {
      Rect box;
      if (Bounds(v, box)) NameBox(fb, box, s->name(), col, clip);
    }
  }

  void DrawSkeleton(Framebuffer& fb, kit::skel::SkeletonAnimation& sk, const View& view, ClipRect clip) {
    // The current bounds already carry the skeleton's scale.
    Rect b = sk.skeletonDataAsset ? sk.skeletonDataAsset->bounds : Rect();
    Color color = Color::white;
    if (auto* skel = sk.skeleton()) {
      b = skel->GetBounds();
      color = skel->color;
    }
    if (b.width <= 0 || b.height <= 0) b = Rect(-0.5f, 0, 1, 1);
    Vector3 local[4] = {{b.xMin(), b.yMin(), 0}, {b.xMin(), b.yMax(), 0}, {b.xMax(), b.yMax(), 0},
                        {b.xMax(), b.yMin(), 0}};
    const Matrix4x4& m = sk.transform().localToWorldMatrix();
    std::vector<RasterVertex> v;
    for (auto& l : local) {
      Vector2 p;
      if (!view.Project(m.MultiplyPoint3x4(l), p)) return;
      v.push_back({p.x, p.y});
    }
    DrawSkeletonBox(fb, v, sk.skeletonDataAsset ? sk.skeletonDataAsset->name() : std::string(), sk.state(),
                    Color32(Lit(color)), clip);
  }

  void DrawParticles(Framebuffer& fb, anim::ParticleSystem& ps, const View& view, ClipRect clip) {
    int n = std::min(ps.particleCount(), 64);
    if (n <= 0) return;
    Vector2 c;
    if (!view.Project(ps.transform().position(), c)) return;
    Color32 col(Lit(Color(1.0f, 0.94f, 0.63f, 0.86f)));
    // A fixed spiral around the system's position: the count shows, no random numbers are drawn.
    for (int i = 0; i < n; ++i) {
      float angle = static_cast<float>(i) * 2.39996323f;
      float radius = 4.0f * std::sqrt(static_cast<float>(i) + 1.0f);
      int x = static_cast<int>(std::lround(c.x + radius * std::cos(angle)));
      int y = static_cast<int>(std::lround(c.y + radius * std::sin(angle)));
      FillRect(fb, ClipRect{x - 1, y - 1, x + 2, y + 2}.Intersect(clip), col);
    }
  }

  // World points joined in order, width and colour running from start to end along them.
  struct Stroke {
    bool loop = false;
    float startWidth = 1, endWidth = 1;
    Color startColor, endColor;
  };
  void DrawPolyline(Framebuffer& fb, const std::vector<Vector3>& pts, const Stroke& stroke, const View& view,
                    ClipRect clip) {
    int n = static_cast<int>(pts.size());
    if (n < 2) return;
    int segments = stroke.loop ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
      int j = (i + 1) % n;
      float t0 = static_cast<float>(i) / static_cast<float>(n - 1), t1 = static_cast<float>(std::min(i + 1, n - 1)) / static_cast<float>(n - 1);
      Vector3 a = pts[static_cast<size_t>(i)], b = pts[static_cast<size_t>(j)];
      Vector2 pa, pb;
      if (!view.Project(a, pa) || !view.Project(b, pb)) continue;
      float width = Mathf::Lerp(stroke.startWidth, stroke.endWidth, (t0 + t1) * 0.5f) * view.PixelsPerUnit((a + b) * 0.5f);
      width = std::max(width, 1.0f);
      Color32 c0(Lit(Color::Lerp(stroke.startColor, stroke.endColor, t0))),
          c1(Lit(Color::Lerp(stroke.startColor, stroke.endColor, t1)));
      DrawLine(fb, pa, pb, width, c0, c1, clip);
    }
  }

  void DrawLineRenderer(Framebuffer& fb, anim::LineRenderer& lr, const View& view, ClipRect clip) {
    std::vector<Vector3> pts = lr.GetPositions();
    if (!lr.useWorldSpace) {
      const Matrix4x4& m = lr.transform().localToWorldMatrix();
      for (Vector3& p : pts) p = m.MultiplyPoint3x4(p);
    }
    DrawPolyline(fb, pts, Stroke{lr.loop, lr.startWidth, lr.endWidth, lr.startColor, lr.endColor}, view, clip);
  }

  // The oldest point takes the start width and colour.
  void DrawTrailRenderer(Framebuffer& fb, anim::TrailRenderer& tr, const View& view, ClipRect clip) {
    DrawPolyline(fb, tr.GetPositions(), Stroke{false, tr.startWidth, tr.endWidth, tr.startColor, tr.endColor}, view,
                 clip);
  }

  // Outlines of the colliders: solid ones green, triggers yellow; boxes by their corners, spheres and circles
  // as circles of their world radius.
  void DrawColliders(Framebuffer& fb, const View& view, ClipRect clip, Camera& cam) {
    auto segment = [&](Vector3 a, Vector3 b, Color32 c) {
      Vector2 pa, pb;
      if (view.Project(a, pa) && view.Project(b, pb)) DrawLine(fb, pa, pb, 1.0f, c, c, clip);
    };
    auto circle = [&](Vector3 centre, float radius, Color32 c) {
      Vector2 p;
      if (!view.Project(centre, p)) return;
      float r = radius * view.PixelsPerUnit(centre);
      const int n = 24;
      for (int i = 0; i < n; ++i) {
        float a0 = 6.2831853f * static_cast<float>(i) / n, a1 = 6.2831853f * static_cast<float>(i + 1) / n;
        DrawLine(fb, Vector2(p.x + r * std::cos(a0), p.y + r * std::sin(a0)), Vector2(p.x + r * std::cos(a1), p.y + r * std::sin(a1)),
                 1.0f, c, c, clip);
      }
    };
    const Color32 solid(0, 255, 0, 255), trigger(255, 230, 0, 255);
    for (auto* c : found.colliders) {
      if (!c->isActiveAndEnabled() || Culled(&cam, c->sceneObject())) continue;
      Color32 ink = c->isTrigger ? trigger : solid;
      const Matrix4x4& m = c->transform().localToWorldMatrix();
      if (auto* box = dynamic_cast<physics::BoxCollider*>(c)) {
        Vector3 h = box->size * 0.5f, o = c->offset, k[8];
        for (int i = 0; i < 8; ++i)
          k[i] = m.MultiplyPoint3x4(o + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
        for (int i = 0; i < 8; ++i)
          for (int bit : {1, 2, 4})
            if (!(i & bit)) segment(k[i], k[i | bit], ink);
      } else {
        circle(m.MultiplyPoint3x4(c->offset), c->bounds().extents.x, ink);
      }
    }
    for (auto* c : found.colliders2D) {
      if (!c->isActiveAndEnabled() || Culled(&cam, c->sceneObject())) continue;
      Color32 ink = c->isTrigger ? trigger : solid;
      const Matrix4x4& m = c->transform().localToWorldMatrix();
      if (auto* box = dynamic_cast<physics::BoxCollider2D*>(c)) {
        Vector2 h = box->size * 0.5f, o = c->offset;
        Vector3 k[4] = {m.MultiplyPoint3x4(Vector3(o.x - h.x, o.y - h.y, 0)), m.MultiplyPoint3x4(Vector3(o.x - h.x, o.y + h.y, 0)),
                        m.MultiplyPoint3x4(Vector3(o.x + h.x, o.y + h.y, 0)), m.MultiplyPoint3x4(Vector3(o.x + h.x, o.y - h.y, 0))};
        for (int i = 0; i < 4; ++i) segment(k[i], k[(i + 1) % 4], ink);
      } else {
        circle(m.MultiplyPoint3x4(Vector3(c->offset.x, c->offset.y, 0)), c->bounds().extents.x, ink);
      }
    }
  }

  // ---- cameras -----------------------------------------------------------------------------------------------

  void DrawCamera(Framebuffer& fb, Camera& cam, bool toScreen) {
    chains = {};
    View view = View::Through(cam, fb.width, fb.height);
    ClipRect clip = view.Clip(fb);
    if (cam.clearFlags == CameraClearFlags::Skybox || cam.clearFlags == CameraClearFlags::SolidColor) {
      ClearRect(fb, clip, toScreen ? Opaque(cam.backgroundColor) : Color32(cam.backgroundColor));
    }
    std::vector<Item> items;
    int seq = 0;
    for (auto* sr : found.sprites) {
      if (!sr->isActiveAndEnabled() || !sr->sprite || Culled(&cam, sr->sceneObject())) continue;
      items.push_back({sr->sortingLayerValue(), sr->sortingOrder, view.Distance(sr->transform().position()), seq++,
                       [this, &fb, sr, &view, clip] { DrawSprite(fb, *sr, view, clip); }});
    }
    for (auto* sk : found.skeletons) {
      if (!sk->isActiveAndEnabled() || Culled(&cam, sk->sceneObject())) continue;
      auto* mr = sk->GetComponent<anim::MeshRenderer>();
      if (mr && !mr->enabled()) continue;
      int layer, order;
      SortingOf(sk->sceneObject(), layer, order);
      items.push_back({layer, order, view.Distance(sk->transform().position()), seq++,
                       [this, &fb, sk, &view, clip] { DrawSkeleton(fb, *sk, view, clip); }});
    }
    for (auto* ps : found.particles) {
      if (!ps->isActiveAndEnabled() || Culled(&cam, ps->sceneObject())) continue;
      auto* r = ps->GetComponent<anim::Renderer>();
      if (r && !r->enabled()) continue;
      int layer, order;
      SortingOf(ps->sceneObject(), layer, order);
      items.push_back({layer, order, view.Distance(ps->transform().position()), seq++,
                       [this, &fb, ps, &view, clip] { DrawParticles(fb, *ps, view, clip); }});
    }
    for (auto* lr : found.lines) {
      if (!lr->isActiveAndEnabled() || Culled(&cam, lr->sceneObject())) continue;
      items.push_back({lr->sortingLayerValue(), lr->sortingOrder, view.Distance(lr->transform().position()), seq++,
                       [this, &fb, lr, &view, clip] { DrawLineRenderer(fb, *lr, view, clip); }});
    }
    for (auto* tr : found.trails) {
      if (!tr->isActiveAndEnabled() || Culled(&cam, tr->sceneObject())) continue;
      items.push_back({tr->sortingLayerValue(), tr->sortingOrder, view.Distance(tr->transform().position()), seq++,
                       [this, &fb, tr, &view, clip] { DrawTrailRenderer(fb, *tr, view, clip); }});
    }
    // Canvases seen through this camera.
    std::vector<Batch> batches;
    int bseq = 0;
    for (Canvas* root : RootCanvases()) {
      RootPlace place = PlaceOf(*root);
      if (place == RootPlace::Overlay) continue;
      if (place == RootPlace::Camera && root->worldCamera.get() != &cam) continue;
      if (Culled(&cam, root->sceneObject())) continue;
      size_t first = batches.size();
      CollectBatches(*root, batches, bseq, chains, kindCache);
      float distance = place == RootPlace::Camera ? root->planeDistance : view.Distance(root->transform().position());
      for (size_t i = first; i < batches.size(); ++i) {
        items.push_back({batches[i].layer, batches[i].order, distance, seq++, {}});
        items.back().draw = [this, &fb, &batches, i, &view] { DrawBatch(fb, batches[i], view); };
      }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.distance != b.distance) return a.distance > b.distance;
      return a.seq < b.seq;
    });
    for (auto& it : items) it.draw();
    if (rs.options.colliderOutlines) DrawColliders(fb, view, clip, cam);
  }

  void DrawIntoTexture(Camera& cam, Texture2D& target) {
    Framebuffer fb;
    fb.width = target.width();
    fb.height = target.height();
    fb.pixels = target.pixels();
    DrawCamera(fb, cam, false);
    target.SetPixels(std::move(fb.pixels));
  }

  void DrawOverlays(Framebuffer& fb) {
    chains = {};
    std::vector<Batch> batches;
    int seq = 0;
    for (Canvas* root : RootCanvases())
      if (PlaceOf(*root) == RootPlace::Overlay) CollectBatches(*root, batches, seq, chains, kindCache);
    std::stable_sort(batches.begin(), batches.end(), BatchLess);
    View screen = View::Screen();
    for (auto& b : batches) DrawBatch(fb, b, screen);
  }

  void DrawDebugOutlines(Framebuffer& fb) {
    const Color32 ink(255, 0, 255, 255);
    for (Canvas* root : RootCanvases()) {
      View view;
      RootPlace place = PlaceOf(*root);
      if (place != RootPlace::Overlay) {
        Camera* cam = root->eventCamera();
        if (!cam) continue;
        view = View::Through(*cam, fb.width, fb.height);
      }
      std::vector<const SceneObject*> stack{&root->sceneObject()};
      while (!stack.empty()) {
        const SceneObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (RectTransform* rt = o->rectTransform()) {
          float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
          bool ok = true;
          for (auto& c : rt->GetWorldCorners()) {
            Vector2 p;
            if (!view.Project(c, p)) ok = false;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
          }
          if (ok) {
            ClipRect r = ClipRect::FromRect(Rect::MinMaxRect(x0, y0, x1, y1));
            OutlineRect(fb, r, ink, ClipRect::Of(fb));
            Label(fb, o->name(), x0 + 2, y1 - 1, 10, ink, ClipRect::Of(fb));
          }
        }
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
      }
    }
  }
};

// ---- RenderSystem ------------------------------------------------------------------------------------------

RenderSystem::RenderSystem(Engine& engine)
    : engine_(engine), fonts_(std::make_unique<FontLibrary>()), gui_(engine.Service<imgui::GuiState>()),
      impl_(std::make_unique<Impl>(*this)) {
  renderSlot_ = engine.AddSlot(FrameSlot::Render, [this] { OnRender(); });
  guiSlot_ = engine.AddSlot(FrameSlot::Gui, [this] { OnGui(); });
}

RenderSystem::~RenderSystem() {
  engine_.RemoveSlot(renderSlot_);
  engine_.RemoveSlot(guiSlot_);
}

RenderSystem& RenderSystem::current() { return Engine::Current().Service<RenderSystem>(); }

void RenderSystem::OnRender() {
  bool wanted = requested_ || options.renderEveryFrame || !listeners_.empty();
  requested_ = false;
  if (!wanted) return;
  DrawWorld(screen_);
  worldFrame_ = engine_.time().frameCount;
}

void RenderSystem::OnGui() {
  gui_.RunPass(engine_);
  if (worldFrame_ != engine_.time().frameCount) return;
  DrawGui(screen_);
  renderedFrame_ = engine_.time().frameCount;
  auto listeners = listeners_;
  for (auto& [id, fn] : listeners) fn(screen_);
  changed_.clear();
}

const Framebuffer& RenderSystem::RenderScreen() {
  DrawWorld(screen_);
  DrawGui(screen_);
  worldFrame_ = renderedFrame_ = engine_.time().frameCount;
  return screen_;
}

const Framebuffer& RenderSystem::ScreenForRead() {
  if (renderedFrame_ != engine_.time().frameCount) return RenderScreen();
  return screen_;
}

void RenderSystem::RenderCamera(Camera& camera) {
  impl_->ComputeLighting();
  if (Texture2D* target = camera.targetTexture.get()) {
    impl_->DrawIntoTexture(camera, *target);
    return;
  }
  if (screen_.width != engine_.screen().width || screen_.height != engine_.screen().height)
    screen_.Resize(engine_.screen().width, engine_.screen().height);
  impl_->DrawCamera(screen_, camera, true);
  impl_->shownValid = false;  // drawn over outside the screen's commands
  changed_.assign(1, ClipRect::Of(screen_));
}

int RenderSystem::AddFrameListener(std::function<void(const Framebuffer&)> listener) {
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void RenderSystem::RemoveFrameListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& p) { return p.first == id; }),
                   listeners_.end());
}

void RenderSystem::DrawWorld(Framebuffer& fb) {
  stats_ = {};
  if (fb.width != engine_.screen().width || fb.height != engine_.screen().height || fb.pixels.size() != static_cast<size_t>(fb.width) * static_cast<size_t>(fb.height)) {
    fb.Resize(engine_.screen().width, engine_.screen().height, Color32(0, 0, 0, 255));
    impl_->shownValid = false;
  }
  impl_->BeginPass(false);
  impl_->ComputeLighting();
  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* c : cameras)
    if (Texture2D* target = c->targetTexture.get()) impl_->DrawIntoTexture(*c, *target);
  for (Camera* c : cameras)
    if (!c->targetTexture) impl_->DrawCamera(fb, *c, true);
  impl_->DrawOverlays(fb);
  DrawWebViews(fb);
  if (options.debugOutlines) impl_->DrawDebugOutlines(fb);
  impl_->EndPass(fb);
  impl_->ForgetUndrawn();
}

// Web views are native layers above the game's picture: a framed box with the URL, placed by the margins
// (device pixels, scaled to the framebuffer).
void RenderSystem::DrawWebViews(Framebuffer& fb) {
  auto* service = engine_.FindService<plat::webview::WebViewService>();
  if (!service) return;
  const float sx = service->deviceSize.x > 0 ? static_cast<float>(fb.width) / service->deviceSize.x : 1.0f;
  const float sy = service->deviceSize.y > 0 ? static_cast<float>(fb.height) / service->deviceSize.y : 1.0f;
  for (plat::webview::WebView* view : service->views()) {
    if (!view->visible() || !view->isActiveAndEnabled()) continue;
    const plat::webview::Margins& m = view->margins();
    Rect box(m.left * sx, m.bottom * sy, fb.width - (m.left + m.right) * sx, fb.height - (m.top + m.bottom) * sy);
    if (box.width <= 0 || box.height <= 0) continue;
    ClipRect clip = ClipRect::FromRect(box).Intersect(ClipRect::Of(fb));
    impl_->FillRect(fb, clip, Color32(236, 236, 236, 255));
    impl_->OutlineRect(fb, ClipRect::FromRect(box), Color32(40, 40, 40, 255), ClipRect::Of(fb));
    impl_->Label(fb, view->url().empty() ? std::string("about:blank") : view->url(), box.xMin() + 4, box.yMax() - 4, 14,
                 Color32(20, 20, 20, 255), clip);
  }
}

void RenderSystem::DrawGui(Framebuffer& fb) {
  impl_->BeginPass(true);
  DrawWidgets(fb);
  impl_->EndPass(fb);
}

void RenderSystem::DrawWidgets(Framebuffer& fb) {
  const int H = fb.height;
  // GUI rects are top-down; the framebuffer is bottom-up.
  auto toPixels = [H](Rect r) { return Rect(r.x, static_cast<float>(H) - r.y - r.height, r.width, r.height); };
  for (const imgui::Widget& w : gui_.widgets()) {
    ClipRect clip = ClipRect::FromRect(toPixels(w.clip)).Intersect(ClipRect::Of(fb));
    Rect r = toPixels(w.rect);
    ClipRect box = ClipRect::FromRect(r);
    switch (w.kind) {
      case imgui::WidgetKind::Area:
        break;
      case imgui::WidgetKind::Group:
        impl_->FillRect(fb, box.Intersect(clip), Color32(0, 0, 0, 140));
        impl_->OutlineRect(fb, box, Color32(140, 140, 140, 255), clip);
        break;
      case imgui::WidgetKind::ScrollView:
        impl_->OutlineRect(fb, box, Color32(90, 90, 90, 255), clip);
        break;
      case imgui::WidgetKind::Label:
        impl_->Label(fb, w.text, r.xMin(), r.yMax() - 3, static_cast<int>(imgui::kFontSize), Color32(255, 255, 255, 255),
                     clip.Intersect(box), static_cast<int>(imgui::kLabelHeight));
        break;
      case imgui::WidgetKind::Button: {
        impl_->FillRect(fb, box.Intersect(clip), Color32(70, 70, 70, 230));
        impl_->OutlineRect(fb, box, Color32(170, 170, 170, 255), clip);
        float textW = 0;
        for (char32_t c : ui::DecodeUtf8(w.text)) textW += static_cast<float>(fonts_->Advance(c, static_cast<int>(imgui::kFontSize)));
        impl_->Label(fb, w.text, r.xMin() + std::max(2.0f, (r.width - textW) * 0.5f), r.yMax() - 5,
                     static_cast<int>(imgui::kFontSize), Color32(255, 255, 255, 255), clip.Intersect(box));
        break;
      }
    }
  }
}

RenderSystem& Install(Engine& engine) { return engine.Service<RenderSystem>(); }
RenderSystem& Install() { return Install(Engine::Current()); }

// ---- render textures and read-back -------------------------------------------------------------------------

}  // namespace eng::render

namespace eng {

RenderTexture* RenderTexture::active() {
  if (!Engine::HasCurrent()) return nullptr;
  auto* rs = Engine::Current().FindService<render::RenderSystem>();
  return rs ? dynamic_cast<RenderTexture*>(rs->activeTexture.get()) : nullptr;
}

void RenderTexture::SetActive(RenderTexture* texture) { render::Install().activeTexture = texture; }

}  // namespace eng

namespace eng::render {

void Render(Camera& camera) { Install().RenderCamera(camera); }

void ReadPixels(Texture2D& texture, Rect source, int destX, int destY) {
  RenderSystem& rs = Install();
  const Color32* src = nullptr;
  int sw = 0, sh = 0;
  if (RenderTexture* rt = RenderTexture::active()) {
    src = rt->pixels().data();
    sw = rt->width();
    sh = rt->height();
  } else {
    const Framebuffer& fb = rs.ScreenForRead();
    src = fb.pixels.data();
    sw = fb.width;
    sh = fb.height;
  }
  auto whole = [](float f) {
    if (!std::isfinite(f)) return 0LL;
    return static_cast<long long>(std::clamp(f, -1e9f, 1e9f));
  };
  long long sx = whole(source.x), sy = whole(source.y), w = whole(source.width), h = whole(source.height);
  std::vector<Color32> px = texture.pixels();
  long long tw = texture.width(), th = texture.height();
  long long y0 = std::max({0LL, -sy, -static_cast<long long>(destY)});
  long long y1 = std::min({h, sh - sy, th - destY});
  long long x0 = std::max({0LL, -sx, -static_cast<long long>(destX)});
  long long x1 = std::min({w, sw - sx, tw - destX});
  for (long long y = y0; y < y1; ++y)
    for (long long x = x0; x < x1; ++x)
      px[static_cast<size_t>((destY + y) * tw + destX + x)] = src[static_cast<size_t>((sy + y) * sw + sx + x)];
  texture.SetPixels(std::move(px));
}

}  // namespace eng::render
