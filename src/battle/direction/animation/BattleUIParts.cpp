/*
 * Finds parts of a battle window and reads, sets or tweens their opacity and position. Look-ups
 * return null after a warning, and the opacity helpers accept that null, so callers can chain them
 * without checks. Opacity goes through the canvas group first and the graphic second in reading,
 * writing and fading alike, which keeps the three in agreement on one object.
 */
#include "battle/direction/animation/BattleUIParts.h"

#include <string>

#include "core/korvet/Debug.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor::BattleUIParts {

eng::SceneObject* Child(const eng::Component& owner, std::string_view path) {
  if (eng::Transform* found = owner.transform().Find(path)) return &found->sceneObject();
  Debug::LogWarning("\"" + std::string(path) + "\" is missing below \"" + owner.sceneObject().name() + "\"");
  return nullptr;
}

// Searches by name across the scene; the owner serves only to say in the warning who asked.
eng::SceneObject* SceneObject(std::string_view name, const eng::Component& owner) {
  if (eng::SceneObject* found = eng::FindObject(name)) return found;
  Debug::LogWarning("\"" + std::string(name) + "\" is missing from the scene of \"" + owner.sceneObject().name() + "\"");
  return nullptr;
}

eng::Transform* TransformOf(eng::SceneObject* object) { return object ? &object->transform() : nullptr; }

// A null object counts as invisible (0), one with neither group nor graphic as opaque (1).
float Alpha(eng::SceneObject* object) {
  if (!object) return 0;
  if (auto* group = object->GetComponent<eng::ui::CanvasGroup>()) return group->alpha;
  if (auto* graphic = object->GetComponent<eng::ui::Graphic>()) return graphic->color().a;
  return 1;
}

void SetAlpha(eng::SceneObject* object, float alpha) {
  if (!object) return;
  if (auto* group = object->GetComponent<eng::ui::CanvasGroup>()) {
    group->alpha = alpha;
  } else if (auto* graphic = object->GetComponent<eng::ui::Graphic>()) {
    // Only the alpha is replaced; the graphic keeps its tint.
    eng::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
  }
}

tw::Tween Fade(eng::SceneObject* object, float to, float duration) {
  eng::ui::CanvasGroup* group = object ? object->GetComponent<eng::ui::CanvasGroup>() : nullptr;
  // A null object also leaves here, with an empty group reference, so the line below can
  // dereference the object.
  if (group || !object) return tw::Fade(eng::Ref<eng::ui::CanvasGroup>(group), to, duration);
  return tw::Fade(eng::Ref<eng::ui::Graphic>(object->GetComponent<eng::ui::Graphic>()), to, duration);
}

tw::Tween LocalX(eng::Transform* target, float to, float duration) {
  return tw::MoveX(eng::Ref<eng::Transform>(target), to, duration, true);
}

tw::Tween LocalY(eng::Transform* target, float to, float duration) {
  return tw::MoveY(eng::Ref<eng::Transform>(target), to, duration, true);
}

// Repeated calls give the same group, since the one added first is found from then on.
eng::ui::CanvasGroup& Group(eng::SceneObject& object) {
  if (auto* group = object.GetComponent<eng::ui::CanvasGroup>()) return *group;
  return object.AddComponent<eng::ui::CanvasGroup>();
}

}  // namespace Vantor::BattleUIParts
