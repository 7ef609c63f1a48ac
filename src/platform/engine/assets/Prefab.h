#pragma once
// Object templates built by C++ builders registered under their asset path. A template is built once into
// the template store (an inactive holding object that is never updated or drawn; no hooks run there) and
// copied with Instantiate.
//
//   void RegisterHomeLayouts(eng::PrefabRegistry& r) {
//     r.Add("interface/prefab/UIHome", [](eng::PrefabBuilder& b) {
//       auto root = b.Root("UIHome").Rect(eng::Anchor::StretchAll);
//       auto& view = root.Add<HomeView>();
//       auto banner = root.Child("Banner").Rect(eng::Anchor::TopCenter, {0, -200}, {680, 240});
//       view.m_BannerImage = &banner.Add<eng::ui::Image>();
//     });
//   }

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace eng {

class Engine;

// Rect presets: where the anchors sit in the parent's rect (the pivot stays where it is unless set).
// StretchTop/Middle/Bottom stretch across the width at that height, StretchLeft/Center/Right across the
// height at that place, StretchAll both ways.
enum class Anchor {
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
  StretchTop, StretchMiddle, StretchBottom,
  StretchLeft, StretchCenter, StretchRight,
  StretchAll,
};
// anchorMin, anchorMax of a preset.
std::pair<Vector2, Vector2> AnchorPoints(Anchor anchor);

// One object of a template being built. Cheap to copy; valid while the builder runs.
class PrefabNode {
 public:
  explicit PrefabNode(SceneObject& object) : object_(&object) {}

  SceneObject& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  // Converts to a rect transform if needed.
  RectTransform& rect() const { return object_->ConvertToRectTransform(); }

  // A child object; a child of a rect object is a rect object too.
  PrefabNode Child(std::string name) const;
  // Makes this a rect object anchored by the preset, at anchoredPosition `position` with sizeDelta `size`
  // (for a stretched axis the size delta is what is added to the parent's size: 0 fills it).
  PrefabNode& Rect(Anchor anchor, Vector2 position = {0, 0}, Vector2 size = {0, 0});
  PrefabNode& Pivot(Vector2 pivot);
  PrefabNode& LocalPosition(Vector3 p);
  PrefabNode& LocalScale(Vector3 s);
  PrefabNode& Active(bool active);
  PrefabNode& Layer(int layer);
  PrefabNode& Tag(std::string tag);

  template <class T, class... A>
  T& Add(A&&... args) const {
    return object_->AddComponent<T>(std::forward<A>(args)...);
  }
  // An existing component (throws std::logic_error when there is none).
  template <class T>
  T& Get() const {
    if (T* c = object_->GetComponent<T>()) return *c;
    throw std::logic_error("template object \"" + object_->name() + "\" has no such component");
  }

 private:
  SceneObject* object_;
};

class PrefabBuilder {
 public:
  PrefabBuilder(Engine& engine, SceneObject& store, std::string path, nlohmann::json params);
  // The template's root object (once per build).
  PrefabNode Root(std::string name);
  // The parameter block of a bundle's template entry (an empty object for registry loads).
  const nlohmann::json& params() const { return *params_; }
  const std::string& path() const { return path_; }
  SceneObject* root() const { return root_.get(); }

 private:
  Engine& engine_;
  Ref<SceneObject> store_;
  std::string path_;
  std::shared_ptr<const nlohmann::json> params_;  // held apart so that this header needs no JSON parser
  Ref<SceneObject> root_;
};

// A template tree in the template store; destroying the asset destroys the tree.
class Prefab : public Object {
 public:
  Prefab(std::string name, SceneObject& root);
  ~Prefab() override;
  // Null once the template tree is gone (released, or the engine shut down).
  SceneObject* root() const { return root_.get(); }
  // Destroys the template tree now (copies made from it stay).
  void Release();

 private:
  Ref<SceneObject> root_;
};

// Per-engine registry of template builders (Engine::Service<PrefabRegistry>()). Registration is explicit:
// one Register...Layouts(registry) call per feature folder at start-up.
class PrefabRegistry {
 public:
  using Builder = std::function<void(PrefabBuilder&)>;

  explicit PrefabRegistry(Engine& engine) : engine_(engine) {}
  ~PrefabRegistry();

  // A second builder for the same path is refused with an error line (the first stays).
  void Add(std::string path, Builder builder);
  bool Contains(std::string_view path) const;
  std::vector<std::string> paths() const;
  // The template of a registered path, built on first use; null (and an error line) when the builder
  // throws or makes no root; null without a line for an unknown path.
  std::shared_ptr<Prefab> Get(std::string_view path);
  // A fresh template from a registered builder with a parameter block (bundle template entries); not
  // cached. Null with `error` set on failure.
  std::shared_ptr<Prefab> Build(std::string_view builder, const nlohmann::json& params, std::string name,
                                std::string* error);

  // The holding object of every template (inactive, in the DontDestroyOnLoad scene).
  SceneObject& store();

 private:
  Engine& engine_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::map<std::string, std::shared_ptr<Prefab>, std::less<>> built_;
  Ref<SceneObject> store_;
};

}  // namespace eng
