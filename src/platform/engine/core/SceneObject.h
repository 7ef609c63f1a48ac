#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Messages.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"

namespace eng {

class Scene;
class World;
class RectTransform;

// A node of the scene tree: owns its components (component 0 is the transform) and its children.
// Made by World::CreateObject (or eng::CreateObject).
class SceneObject final : public Object {
 public:
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnabled / OnDisabled on every enabled component whose active-in-hierarchy changes (parents
  // first); deactivation stops the tasks of the components below.
  void SetActive(bool value);
  bool destroyPending() const { return destroyPending_; }

  int layer = 0;
  std::string tag = "Untagged";
  bool CompareTag(std::string_view t) const { return tag == t; }

  Transform& transform() const { return *transform_; }
  RectTransform* rectTransform() const { return rect_; }  // null for a plain transform
  // Replaces a plain transform by a rect transform keeping the local placement (once; no-op if rect).
  RectTransform& ConvertToRectTransform();
  Scene& scene() const { return *scene_; }
  World& world() const { return *world_; }
  SceneObject* parentObject() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

  // On an active object runs OnWake then OnEnabled at once; on an inactive one they wait for its first
  // activation. OnStart follows before the component's first fixed step or frame update.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    static_assert(!std::is_base_of_v<Transform, T>, "the transform is made with the object");
    auto made = std::make_unique<T>(std::forward<A>(args)...);
    T& result = *made;
    Attach(std::move(made));
    return result;
  }
  // Adds a copy made elsewhere (a clone); same hooks as AddComponent.
  Component& AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object, then its descendants depth first; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const SceneObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const SceneObject& o) {
      for (auto* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object, then its ancestors; inactive objects are skipped unless includeInactive.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (includeInactive || o->activeInHierarchy_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component& GetComponentAt(int index) const { return *components_.at(static_cast<size_t>(index)); }

  // Calls the first handler registered under `method` on this object's components (in component order).
  // Returns false (and does nothing) when there is none.
  bool SendMessage(std::string_view method, const MessageArg& arg = {}) const;

 private:
  friend class World;
  friend class Transform;
  SceneObject(World& world, std::string name);
  void Attach(std::unique_ptr<Component> component);
  template <class F>
  bool VisitTree(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!f(*this)) return false;
    for (const auto& child : children_)
      if (!child->VisitTree(includeInactive, f)) return false;
    return true;
  }

  World* world_;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  RectTransform* rect_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return owner_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}

}  // namespace eng
