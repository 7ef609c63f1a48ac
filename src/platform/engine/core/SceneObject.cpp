/*
 * Implements the scene tree's nodes and the small out-of-line part of Scene. A node stores its
 * components and children, and reports attachment and activation changes to its World.
 */
#include "platform/engine/core/SceneObject.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/World.h"

namespace eng {

SceneObject::SceneObject(World& world, std::string name) : Object(std::move(name)), world_(&world) {}

SceneObject::~SceneObject() {
  // Children go while this object's own components, the transform included, still exist.
  children_.clear();
  // Later components first, the transform last.
  while (!components_.empty()) components_.pop_back();
}

void SceneObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  world_->PropagateActive(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  // Told last, once the component has its owner and is in the list, so lookups from the world's
  // side can find it.
  world_->OnAttached(c);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  Attach(std::move(component));
  return c;
}

RectTransform& SceneObject::ConvertToRectTransform() {
  if (rect_) return *rect_;
  auto r = std::make_unique<RectTransform>();
  Transform& old = *transform_;
  r->owner_ = this;
  Vector3 position = old.localPosition();
  r->localRotation_ = old.localRotation_;
  r->localScale_ = old.localScale_;
  r->sequence_ = old.sequence_;
  rect_ = r.get();
  transform_ = r.get();
  std::unique_ptr<Component> dropped = std::move(components_[0]);
  // Takes over slot 0 rather than being appended, which keeps the transform first in the list and
  // last to be destroyed.
  components_[0] = std::move(r);
  // Refs to the old transform read as absent from here on, although `dropped` keeps its memory
  // until the function returns.
  static_cast<Object&>(*dropped).life_->alive = false;
  transform_->SetLocalPosition(position);  // through the setter, so the rect's anchored position follows
  return *rect_;
}

bool SceneObject::SendMessage(std::string_view method, const MessageArg& arg) const {
  for (const auto& c : components_)
    for (const auto& [name, handler] : c->messages_)
      if (name == method && handler) {
        auto fn = handler;  // the handler may unregister itself
        fn(arg);
        // Leaving right after the call means the loops never go on over lists the handler may have
        // changed.
        return true;
      }
  return false;
}

Scene::Scene(std::string name, int buildIndex, uint64_t handle)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
  std::vector<SceneObject*> out;
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

}  // namespace eng
