#pragma once
// One-call operations on scene objects: finders over a subtree, re-parenting, adding and removing
// components, layers, destroying children, visibility, particles and the labels and images below.
// The subtree is `self` and all its descendants; active means active in the hierarchy.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

namespace eng::ui {
class Text;
class Image;
class CanvasGroup;
}  // namespace eng::ui

namespace Korvet {

class nsSceneObjectExtensions {
 public:
  // Activates or deactivates an object (none: nothing) only when its own flag differs, so that no
  // enable or disable hooks run for an unchanged object.
  static void SetActiveChanged(eng::SceneObject* self, bool active) {
    if (self && self->activeSelf() != active) self->SetActive(active);
  }

  // ---- Finding (depth first in hierarchy order, an object before its children's subtrees).

  // Every descendant, without self; inactive ones only when includeInactive.
  static std::vector<eng::SceneObject*> GetChildren(eng::SceneObject& self, bool includeInactive = true);
  // The T components of the subtree, without those on self.
  template <class T>
  static std::vector<T*> GetComponentsInChildrenAll(eng::SceneObject& self, bool includeInactive = true) {
    std::vector<T*> all = self.GetComponentsInChildren<T>(includeInactive);
    std::erase_if(all, [&](T* c) { return &c->sceneObject() == &self; });
    return all;
  }
  static bool HasChild(const eng::SceneObject& self) { return !self.children().empty(); }
  static bool HasParent(const eng::SceneObject& self) { return self.parentObject() != nullptr; }
  // The object of the parent of the component's object; null at the top of the hierarchy.
  static eng::SceneObject* GetParent(const eng::Component& self) { return self.sceneObject().parentObject(); }
  // Throws std::out_of_range for an index out of range.
  static eng::SceneObject& GetChild(eng::SceneObject& self, int32_t index) {
    return self.transform().GetChild(index).sceneObject();
  }
  // The top of self's hierarchy; index is not used.
  static eng::SceneObject& GetRoot(eng::SceneObject& self, int32_t index);
  // Self first, then depth first; null when no object has the name.
  static eng::SceneObject* FindDeep(eng::SceneObject& self, std::string_view name, bool includeInactive = true);
  // The descendant reached by child names joined by "/", starting below self; null when none.
  static eng::SceneObject* FindDeepPath(eng::SceneObject& self, std::string_view path);
  template <class T>
  static T* FindDeepPath(eng::SceneObject& self, std::string_view path) {
    eng::SceneObject* o = FindDeepPath(self, path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static eng::SceneObject* FindSceneObject(eng::SceneObject& self, std::string_view _path) {
    return FindDeepPath(self, _path);
  }
  static eng::ui::Text* FindText(eng::SceneObject& self, std::string_view _path);
  static eng::ui::Image* FindImage(eng::SceneObject& self, std::string_view _path);
  static eng::ui::CanvasGroup* FindCanvasGroup(eng::SceneObject& self, std::string_view _path);
  // On self or the nearest ancestor that has one (inactive ones too); null when none has.
  template <class T>
  static T* FindParent(const eng::SceneObject& self) {
    return self.GetComponentInParent<T>(true);
  }
  template <class T>
  static bool HasComponent(const eng::SceneObject& self) {
    return self.GetComponent<T>() != nullptr;
  }

  // ---- Changing.

  // Keeps the world position, rotation and scale.
  static void SetParent(eng::SceneObject& self, const eng::Component& parent) {
    self.transform().SetParent(&parent.transform(), true);
  }
  static void SetParent(eng::SceneObject& self, const eng::SceneObject& parent) {
    self.transform().SetParent(&parent.transform(), true);
  }
  static void SetParent(eng::SceneObject& self, const eng::SceneObject& parent, bool worldPositionStays) {
    self.transform().SetParent(&parent.transform(), worldPositionStays);
  }
  template <class T>
  static T& AddComponentWithCheck(eng::SceneObject& self) {
    if (T* c = self.GetComponent<T>()) return *c;
    return self.AddComponent<T>();
  }
  // Both forms destroy at once.
  template <class T>
  static void RemoveComponent(eng::SceneObject& self) {
    if (T* c = self.GetComponent<T>()) self.world().DestroyImmediate(*c);
  }
  template <class T>
  static void RemoveComponentImmediate(eng::SceneObject& self) {
    RemoveComponent<T>(self);
  }
  template <class T>
  static void RemoveComponentAll(eng::SceneObject& self) {
    std::vector<eng::Ref<T>> found;
    for (T* c : self.GetComponents<T>()) found.emplace_back(c);
    for (auto& c : found)
      if (c) self.world().DestroyImmediate(*c);
  }
  template <class T>
  static void RemoveComponentImmediateAll(eng::SceneObject& self) {
    RemoveComponentAll<T>(self);
  }
  // The engine layer of that name (callers pass a defined one; an unknown name changes nothing).
  static void SetLayer(eng::SceneObject& self, std::string_view layerName);
  // Self, then each child's subtree in child order, inactive objects included.
  static void SetLayerRecursively(eng::SceneObject& self, int32_t layer);
  static void SetLayerRecursively(eng::SceneObject& self, std::string_view layerName);
  // The renderer on self (callers make sure it has one; without one nothing happens).
  static void SetSortingOrder(eng::SceneObject& self, int32_t order);
  // Every direct child goes at the end of the frame.
  static void DestroyChildren(eng::SceneObject& self);
  // Every direct child goes at once.
  static void DestroyImmediateChildren(eng::SceneObject& self);

  // ---- Visibility and activity.

  // Switches on every renderer of the subtree's active part.
  static void Disp(eng::SceneObject& self);
  // Every renderer, UI image and UI text label of the whole subtree, inactive parts included.
  static void SetVisible(eng::SceneObject& self, bool _isVisit);
  static bool IsActive(const eng::SceneObject& self) { return self.activeSelf(); }
  static void SetActiveWithCheck(eng::SceneObject& self, bool _isActive) {
    if (self.activeSelf() != _isActive) self.SetActive(_isActive);
  }
  // The particle systems of the subtree's active part, handed to nsParticleSystemExtensions when any.
  static void PlayAllParticle(eng::SceneObject& self, bool _withChildren = true);
  static void StopAllParticle(eng::SceneObject& self, bool _withChildren = true);

  // ---- Text and colour (the first label / image of the subtree's active part).

  // An absent self: the warning "[nsSceneObjectExtensions::SetText] The object was null." and nothing else.
  static void SetText(eng::Ref<eng::SceneObject> self, int32_t _text);
  static void SetText(eng::Ref<eng::SceneObject> self, float _text);
  static void SetText(eng::Ref<eng::SceneObject> self, std::string_view _text);
  // An absent self: the warning "[nsSceneObjectExtensions::SetImageColor] The object was null.".
  static void SetImageColor(eng::Ref<eng::SceneObject> self, eng::Color _color);
  // Every UI image, then every UI text label of the subtree's active part.
  static void SetClolorAll(eng::SceneObject& self, eng::Color _color);

 private:
  static eng::ui::Text* FirstActiveText(eng::Ref<eng::SceneObject>& self);
};

}  // namespace Korvet
