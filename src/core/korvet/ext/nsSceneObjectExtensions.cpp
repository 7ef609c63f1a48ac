/*
 * Walks scene object subtrees to find, relabel, destroy, show or recolour what is in them. Finders
 * by name and the layer setters recurse over children() here, while path lookups go through the
 * transform and component lookups through the engine's own subtree queries. Particle and text
 * calls only pick their targets here and pass the work on to nsParticleSystemExtensions and
 * nsTextExtensions. The methods hold no state between calls, and the pointers they return do not
 * own anything.
 */
#include "core/korvet/ext/nsSceneObjectExtensions.h"

#include <memory>

#include "core/korvet/Debug.h"
#include "core/korvet/ext/nsParticleSystemExtensions.h"
#include "core/korvet/ext/nsTextExtensions.h"
#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/anim/Renderer.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Korvet {

namespace {

// Appends in pre-order: a child, then its whole subtree, then the next child. For A(B, C) and D
// under o the result is A, B, C, D. The object o itself is neither tested nor added.
void CollectDescendants(const eng::SceneObject& o, bool includeInactive, std::vector<eng::SceneObject*>& out) {
  for (const auto& child : o.children()) {
    // Skipping the child skips its subtree as well, which loses nothing: whatever lies below an
    // inactive object is inactive in the hierarchy too.
    if (!includeInactive && !child->activeInHierarchy()) continue;
    out.push_back(child.get());
    CollectDescendants(*child, includeInactive, out);
  }
}

// Pre-order search that stops at the first match, so with duplicate names a deep match under an
// early child wins over a direct child further on. Unless includeInactive is set, an inactive
// object ends the search of its branch, the starting object included.
eng::SceneObject* FindByName(eng::SceneObject& o, std::string_view name, bool includeInactive) {
  if (!includeInactive && !o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  for (const auto& child : o.children())
    if (auto* found = FindByName(*child, name, includeInactive)) return found;
  return nullptr;
}

// Overwrites the layer of each object it reaches without looking at the active state. The
// recursion goes as deep as the hierarchy.
void SetLayerTree(eng::SceneObject& o, int32_t layer) {
  o.layer = layer;
  for (const auto& child : o.children()) SetLayerTree(*child, layer);
}

// The children as handles, so that hooks run by one destruction cannot leave the walk pointing at freed nodes.
std::vector<eng::Ref<eng::SceneObject>> ChildHandles(const eng::SceneObject& self) {
  std::vector<eng::Ref<eng::SceneObject>> out;
  for (const auto& child : self.children()) out.emplace_back(child.get());
  return out;
}

}  // namespace

std::vector<eng::SceneObject*> nsSceneObjectExtensions::GetChildren(eng::SceneObject& self, bool includeInactive) {
  std::vector<eng::SceneObject*> out;
  // CollectDescendants does not test the object it starts from, so an inactive self has to be
  // turned away here.
  if (!includeInactive && !self.activeInHierarchy()) return out;
  CollectDescendants(self, includeInactive, out);
  return out;
}

eng::SceneObject& nsSceneObjectExtensions::GetRoot(eng::SceneObject& self, int32_t /*index*/) {
  // Climbs until an object has no parent; a self without a parent is its own root.
  eng::SceneObject* o = &self;
  while (o->parentObject()) o = o->parentObject();
  return *o;
}

eng::SceneObject* nsSceneObjectExtensions::FindDeep(eng::SceneObject& self, std::string_view name,
                                                    bool includeInactive) {
  return FindByName(self, name, includeInactive);
}

eng::SceneObject* nsSceneObjectExtensions::FindDeepPath(eng::SceneObject& self, std::string_view path) {
  // Find yields a transform, or null when the path leads nowhere; the null must be caught before
  // sceneObject() is called on it.
  eng::Transform* t = self.transform().Find(path);
  return t ? &t->sceneObject() : nullptr;
}

// Null has two causes here and in the two finders below: no object at the path, or an object there
// without the component. Callers that need to tell them apart must call FindDeepPath first.
eng::ui::Text* nsSceneObjectExtensions::FindText(eng::SceneObject& self, std::string_view _path) {
  return FindDeepPath<eng::ui::Text>(self, _path);
}

eng::ui::Image* nsSceneObjectExtensions::FindImage(eng::SceneObject& self, std::string_view _path) {
  return FindDeepPath<eng::ui::Image>(self, _path);
}

eng::ui::CanvasGroup* nsSceneObjectExtensions::FindCanvasGroup(eng::SceneObject& self, std::string_view _path) {
  return FindDeepPath<eng::ui::CanvasGroup>(self, _path);
}

void nsSceneObjectExtensions::SetLayer(eng::SceneObject& self, std::string_view layerName) {
  // A negative number means the name has no layer; storing it would leave the object on an invalid
  // layer.
  const int layer = eng::physics::LayerMask::NameToLayer(layerName);
  if (layer >= 0) self.layer = layer;
}

void nsSceneObjectExtensions::SetLayerRecursively(eng::SceneObject& self, int32_t layer) { SetLayerTree(self, layer); }

void nsSceneObjectExtensions::SetLayerRecursively(eng::SceneObject& self, std::string_view layerName) {
  // The name is resolved once, before the walk, so an unknown name leaves the whole subtree
  // untouched rather than part of it.
  const int layer = eng::physics::LayerMask::NameToLayer(layerName);
  if (layer >= 0) SetLayerTree(self, layer);
}

void nsSceneObjectExtensions::SetSortingOrder(eng::SceneObject& self, int32_t order) {
  if (auto* r = self.GetComponent<eng::anim::Renderer>()) r->sortingOrder = order;
}

// Works from the ChildHandles snapshot, so children added by a hook during the loop are not
// destroyed. A handle that has become empty meanwhile is skipped.
void nsSceneObjectExtensions::DestroyChildren(eng::SceneObject& self) {
  for (auto& child : ChildHandles(self))
    if (child) self.world().Destroy(*child);
}

// The snapshot matters most here: each call takes a child out at once, so a loop over children()
// itself would be changing the list it walks.
void nsSceneObjectExtensions::DestroyImmediateChildren(eng::SceneObject& self) {
  for (auto& child : ChildHandles(self))
    if (child) self.world().DestroyImmediate(*child);
}

// Not the exact reverse of SetVisible(false): renderers under inactive objects, UI images and
// labels stay as they are.
void nsSceneObjectExtensions::Disp(eng::SceneObject& self) {
  for (auto* r : self.GetComponentsInChildren<eng::anim::Renderer>(false)) r->SetEnabled(true);
}

// Sets the enabled flag of the components and leaves the active flag of the objects alone. Earlier
// individual settings are not remembered: after false and then true, a renderer that was disabled
// beforehand ends up enabled.
void nsSceneObjectExtensions::SetVisible(eng::SceneObject& self, bool _isVisit) {
  for (auto* r : self.GetComponentsInChildren<eng::anim::Renderer>(true)) r->SetEnabled(_isVisit);
  for (auto* i : self.GetComponentsInChildren<eng::ui::Image>(true)) i->SetEnabled(_isVisit);
  for (auto* t : self.GetComponentsInChildren<eng::ui::Text>(true)) t->SetEnabled(_isVisit);
}

void nsSceneObjectExtensions::PlayAllParticle(eng::SceneObject& self, bool _withChildren) {
  // The list already holds the systems of active descendants as well as those on self;
  // _withChildren does not narrow it and is just passed on.
  const auto systems = self.GetComponentsInChildren<eng::anim::ParticleSystem>(false);
  if (!systems.empty())
    nsParticleSystemExtensions::PlayAll(std::span<eng::anim::ParticleSystem* const>(systems), _withChildren);
}

void nsSceneObjectExtensions::StopAllParticle(eng::SceneObject& self, bool _withChildren) {
  const auto systems = self.GetComponentsInChildren<eng::anim::ParticleSystem>(false);
  if (!systems.empty())
    nsParticleSystemExtensions::StopAll(std::span<eng::anim::ParticleSystem* const>(systems), _withChildren);
}

// Shared by the SetText overloads, which is why the warning carries their name. An absent object
// is reported, but an object without an active label gives null silently.
eng::ui::Text* nsSceneObjectExtensions::FirstActiveText(eng::Ref<eng::SceneObject>& self) {
  if (!self) {
    Debug::LogWarning("[nsSceneObjectExtensions::SetText] The object was null.");
    return nullptr;
  }
  return self->GetComponentInChildren<eng::ui::Text>(false);
}

void nsSceneObjectExtensions::SetText(eng::Ref<eng::SceneObject> self, int32_t _text) {
  if (auto* t = FirstActiveText(self)) nsTextExtensions::SetText(*t, _text);
}

void nsSceneObjectExtensions::SetText(eng::Ref<eng::SceneObject> self, float _text) {
  if (auto* t = FirstActiveText(self)) nsTextExtensions::SetText(*t, _text);
}

void nsSceneObjectExtensions::SetText(eng::Ref<eng::SceneObject> self, std::string_view _text) {
  if (auto* t = FirstActiveText(self)) nsTextExtensions::SetText(*t, _text);
}

void nsSceneObjectExtensions::SetImageColor(eng::Ref<eng::SceneObject> self, eng::Color _color) {
  if (!self) {
    Debug::LogWarning("[nsSceneObjectExtensions::SetImageColor] The object was null.");
    return;
  }
  // An object without an active image is passed over without a warning, unlike an absent object.
  if (auto* i = self->GetComponentInChildren<eng::ui::Image>(false)) i->SetColor(_color);
}

// Each colour is replaced outright, alpha included; components on inactive objects keep theirs.
void nsSceneObjectExtensions::SetClolorAll(eng::SceneObject& self, eng::Color _color) {
  for (auto* i : self.GetComponentsInChildren<eng::ui::Image>(false)) i->SetColor(_color);
  for (auto* t : self.GetComponentsInChildren<eng::ui::Text>(false)) t->SetColor(_color);
}

}  // namespace Korvet
