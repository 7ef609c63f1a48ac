#pragma once
// Look-ups and tweens the battle UI animations share. A part that is missing is skipped: its look-up warns
// once and the tweens over it do nothing.

#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tween.h"

namespace Vantor::BattleUIParts {

// The object at `path` below the owner's object; null with one warning naming it.
eng::SceneObject* Child(const eng::Component& owner, std::string_view path);
// The component of that kind on the child at `path`; null with one warning when the child or it is missing.
template <class T>
T* ChildComponent(const eng::Component& owner, std::string_view path) {
  eng::SceneObject* child = Child(owner, path);
  return child ? child->GetComponent<T>() : nullptr;
}
// An object of the whole scene by name; null with one warning.
eng::SceneObject* SceneObject(std::string_view name, const eng::Component& owner);
eng::Transform* TransformOf(eng::SceneObject* object);

// The opacity of an object: its canvas group's alpha, else its graphic's.
float Alpha(eng::SceneObject* object);
void SetAlpha(eng::SceneObject* object, float alpha);
tw::Tween Fade(eng::SceneObject* object, float to, float duration);
// Local x or y toward `to`.
tw::Tween LocalX(eng::Transform* target, float to, float duration);
tw::Tween LocalY(eng::Transform* target, float to, float duration);
// The object's canvas group, added when missing.
eng::ui::CanvasGroup& Group(eng::SceneObject& object);

}  // namespace Vantor::BattleUIParts
