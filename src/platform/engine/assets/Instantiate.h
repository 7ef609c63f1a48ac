#pragma once
// Copies of live object trees and of templates. The copy's objects take the names, active flags, layers,
// tags and transform values of the original; every component is copied with its copy constructor, and each
// Ref copied on the way that points into the original tree is re-pointed at the matching object or
// component of the copy (Refs to anything outside stay). Transient<T> fields start fresh. Wake and enabled
// hooks of the copy run parents first before Instantiate returns (an inactive copy wakes when activated).
//
// A component's copy constructor must copy its Refs in place (member-wise copies, container copies);
// a Ref built through a temporary that is then moved is not re-pointed.

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace eng {

class Prefab;

SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// The copy's component that matches `component` of the original (same object path, same index).
template <class T>
T& Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false);

namespace detail {
// Index of a component among its object's components.
int ComponentIndex(const Component& c);
}  // namespace detail

template <class T>
T& Instantiate(const T& component, Transform* parent, bool worldPositionStays) {
  static_assert(std::is_base_of_v<Component, T>, "Instantiate of a component copies its object");
  int index = detail::ComponentIndex(component);
  SceneObject& copy = Instantiate(component.sceneObject(), parent, worldPositionStays);
  return dynamic_cast<T&>(copy.GetComponentAt(index));
}

}  // namespace eng
