/*
 * Runs registered C++ builder functions to make object templates and keeps their trees under one
 * inactive holding object. The registry hands a builder a PrefabBuilder, the builder makes a root
 * and fills the tree through chained node calls, and the finished root goes to a Prefab, which
 * destroys the tree when it dies. Get caches one template per path, while Build makes a new one on
 * each call. Store and roots are held by Ref and tested before use, since the world may destroy
 * them first.
 */
#include "platform/engine/assets/Prefab.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/World.h"

namespace eng {

// Values are fractions of the parent's rect, with y running from 0 at the bottom to 1 at the top.
// Equal min and max pin to a point; on an axis where they differ the object stretches. StretchTop
// is (0,1) to (1,1): full width along the top edge.
std::pair<Vector2, Vector2> AnchorPoints(Anchor a) {
  switch (a) {
    case Anchor::TopLeft: return {{0, 1}, {0, 1}};
    case Anchor::TopCenter: return {{0.5f, 1}, {0.5f, 1}};
    case Anchor::TopRight: return {{1, 1}, {1, 1}};
    case Anchor::MiddleLeft: return {{0, 0.5f}, {0, 0.5f}};
    case Anchor::MiddleCenter: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::MiddleRight: return {{1, 0.5f}, {1, 0.5f}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
    case Anchor::BottomCenter: return {{0.5f, 0}, {0.5f, 0}};
    case Anchor::BottomRight: return {{1, 0}, {1, 0}};
    case Anchor::StretchTop: return {{0, 1}, {1, 1}};
    case Anchor::StretchMiddle: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
    case Anchor::StretchCenter: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    case Anchor::StretchAll: return {{0, 0}, {1, 1}};
  }
  // Reached only by a value outside the enum, which is treated as MiddleCenter.
  return {{0.5f, 0.5f}, {0.5f, 0.5f}};
}

// ---- PrefabNode

PrefabNode PrefabNode::Child(std::string name) const {
  // The parent's kind is read at this moment, so call Rect on the parent before Child if the child
  // should be a rect object.
  bool rect = object_->rectTransform() != nullptr;
  return PrefabNode(object_->world().CreateObject(std::move(name), &object_->transform(), rect));
}

// Converts the object if needed, then sets the position after the anchors and size it goes with.
// StretchTop with size (-40, 100) gives a strip 40 narrower than the parent and 100 high.
PrefabNode& PrefabNode::Rect(Anchor anchor, Vector2 position, Vector2 size) {
  RectTransform& r = rect();
  auto [min, max] = AnchorPoints(anchor);
  r.SetAnchorMin(min);
  r.SetAnchorMax(max);
  r.SetSizeDelta(size);
  r.SetAnchoredPosition(position);
  return *this;
}

PrefabNode& PrefabNode::Pivot(Vector2 pivot) {
  rect().SetPivot(pivot);
  return *this;
}

PrefabNode& PrefabNode::LocalPosition(Vector3 p) {
  transform().SetLocalPosition(p);
  return *this;
}

PrefabNode& PrefabNode::LocalScale(Vector3 s) {
  transform().SetLocalScale(s);
  return *this;
}

PrefabNode& PrefabNode::Active(bool active) {
  object_->SetActive(active);
  return *this;
}

PrefabNode& PrefabNode::Layer(int layer) {
  object_->layer = layer;
  return *this;
}

PrefabNode& PrefabNode::Tag(std::string tag) {
  object_->tag = std::move(tag);
  return *this;
}

// ---- PrefabBuilder

PrefabBuilder::PrefabBuilder(Engine& engine, SceneObject& store, std::string path, nlohmann::json params)
    : engine_(engine),
      store_(&store),
      path_(std::move(path)),
      params_(std::make_shared<const nlohmann::json>(params.is_null() ? nlohmann::json::object() : std::move(params))) {
}

// Creates the root directly under the inactive store, so components added to it run no hooks. The
// root is remembered before the node is returned, which lets Build destroy a half-made tree if the
// builder throws later.
PrefabNode PrefabBuilder::Root(std::string name) {
  if (root_) throw std::logic_error("template \"" + path_ + "\" already has a root");
  SceneObject* store = store_.get();
  if (!store) throw std::logic_error("the template store is gone");
  SceneObject& o = engine_.world().CreateObject(std::move(name), &store->transform());
  root_ = &o;
  return PrefabNode(o);
}

// ---- Prefab

Prefab::Prefab(std::string name, SceneObject& root) : Object(std::move(name)), root_(&root) {}

Prefab::~Prefab() { Release(); }

void Prefab::Release() {
  // The Ref is null if the tree has already gone, so a second call, or the destructor after
  // Release, does nothing.
  if (SceneObject* r = root_.get()) r->world().DestroyImmediate(*r);
  root_.Reset();
}

// ---- PrefabRegistry

PrefabRegistry::~PrefabRegistry() {
  built_.clear();  // the trees were destroyed with the objects; nothing left to free in the world
}

// Made on first use, and made again if the holding object was destroyed. It is kept across scene
// loads so that cached templates survive them.
SceneObject& PrefabRegistry::store() {
  if (SceneObject* s = store_.get()) return *s;
  World& world = engine_.world();
  SceneObject& s = world.CreateObject("TemplateStore");
  world.DontDestroyOnLoad(s);
  s.SetActive(false);
  store_ = &s;
  return s;
}

void PrefabRegistry::Add(std::string path, Builder builder) {
  // Empty functions are kept out, so Build can call what it finds without testing it.
  if (!builder) return;
  if (builders_.count(path)) {
    Log::Write(LogType::Error, "A template builder is already registered for \"" + path + "\"");
    return;
  }
  builders_.emplace(std::move(path), std::move(builder));
}

bool PrefabRegistry::Contains(std::string_view path) const { return builders_.find(path) != builders_.end(); }

std::vector<std::string> PrefabRegistry::paths() const {
  std::vector<std::string> out;
  for (const auto& [p, b] : builders_) out.push_back(p);
  return out;
}

std::shared_ptr<Prefab> PrefabRegistry::Get(std::string_view path) {
  if (auto it = built_.find(path); it != built_.end()) {
    // Callers still holding the old Prefab keep one with a null root; only the cache gets the new
    // tree.
    if (it->second->root()) return it->second;
    built_.erase(it);  // its tree was destroyed: build again
  }
  if (!Contains(path)) return nullptr;
  std::string error;
  auto prefab = Build(path, nlohmann::json::object(), std::string(path), &error);
  if (!prefab) {
    Log::Write(LogType::Error, "Cannot build the template \"" + std::string(path) + "\": " + error);
    return nullptr;
  }
  // Stored only on success, so a failed build is tried again on the next Get.
  built_.emplace(std::string(path), prefab);
  return prefab;
}

std::shared_ptr<Prefab> PrefabRegistry::Build(std::string_view builderName, const nlohmann::json& params,
                                              std::string name, std::string* error) {
  auto it = builders_.find(builderName);
  if (it == builders_.end()) {
    if (error) *error = "no template builder is registered as \"" + std::string(builderName) + "\"";
    return nullptr;
  }
  Builder builder = it->second;  // the builder may register more builders
  PrefabBuilder b(engine_, store(), std::string(builderName), params);
  try {
    builder(b);
  } catch (const std::exception& e) {
    // No Prefab owns the partial tree yet, so it has to be destroyed here.
    if (SceneObject* r = b.root()) engine_.world().DestroyImmediate(*r);
    if (error) *error = std::string("the builder failed: ") + e.what();
    return nullptr;
  } catch (...) {
    if (SceneObject* r = b.root()) engine_.world().DestroyImmediate(*r);
    if (error) *error = "the builder failed";
    return nullptr;
  }
  SceneObject* root = b.root();
  if (!root) {
    if (error) *error = "the builder made no root object";
    return nullptr;
  }
  return std::make_shared<Prefab>(std::move(name), *root);
}

}  // namespace eng
