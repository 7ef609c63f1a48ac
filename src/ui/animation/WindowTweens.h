#pragma once
// Small tweens shared by the window animations: one coordinate of an anchored or local position, each
// holding a Ref so that a part destroyed mid-phase just stops being written.

#include <functional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Vantor::WindowTweens {

tw::Tween AnchorX(eng::Ref<eng::RectTransform> target, float to, float duration, tw::Ease ease);
tw::Tween AnchorY(eng::Ref<eng::RectTransform> target, float to, float duration, tw::Ease ease);
tw::Tween LocalY(eng::Ref<eng::Transform> target, float to, float duration, tw::Ease ease);

void SetAnchorX(eng::RectTransform* target, float x);
void SetAnchorY(eng::RectTransform* target, float y);

// The width and height of the rect (zero without one).
eng::Vector2 SizeOf(const eng::RectTransform* target);

// Calls `onComplete` (when given) once the sequence completes.
void CompleteWith(tw::Sequence& sequence, std::function<void()> onComplete);

// A part's read property: the serialised field, else the component of that kind on the owner's object,
// looked up once and kept in `cache`.
template <class T>
T* PartOr(const eng::Ref<T>& field, eng::Transient<eng::Ref<T>>& cache, const eng::Component& owner) {
  if (field) return field.get();
  if (!*cache) *cache = owner.GetComponent<T>();
  return cache->get();
}

inline eng::RectTransform* RectOr(const eng::Ref<eng::RectTransform>& field,
                                  eng::Transient<eng::Ref<eng::RectTransform>>& cache,
                                  const eng::Component& owner) {
  if (field) return field.get();
  if (!*cache) *cache = owner.sceneObject().rectTransform();
  return cache->get();
}

}  // namespace Vantor::WindowTweens
