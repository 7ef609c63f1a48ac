/*
 * Opens the battle field HUD and gives other code access to the transforms inside its view. Setup
 * starts an asynchronous load, so the getters return null until the view is there, and callers
 * have to check on each use. The registration below builds the matching layout and fills the
 * anchor fields of the view.
 */
#include "battle/screen/hud/BattleFieldPresenter.h"

#include <string>

#include "assets/PathUtility.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

// The controller is only kept here, not owned, and may be replaced by a later Setup.
void BattleFieldPresenter::Setup(BattleController* battleController) {
  controller = battleController;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

eng::Transform* BattleFieldPresenter::GetArea() const {
  BattleFieldView* v = view();
  return v ? &v->transform() : nullptr;
}

eng::Transform* BattleFieldPresenter::GetHitRangeAnchor() const {
  BattleFieldView* v = view();
  return v ? v->hitRangeAnchor() : nullptr;
}

eng::Transform* BattleFieldPresenter::GetSkillRangeAnchor() const {
  BattleFieldView* v = view();
  return v ? v->skillRangeAnchor() : nullptr;
}

eng::Transform* BattleFieldPresenter::GetObjectAnchor() const {
  BattleFieldView* v = view();
  return v ? v->objectAnchor() : nullptr;
}

void RegisterBattleFieldLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BattleFieldPresenter::kViewAsset);
  // The first registration of the path wins; a repeated call leaves it alone.
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root(BattleFieldPresenter::kViewAsset);
    root.Rect(eng::Anchor::StretchAll);
    auto& view = root.Add<BattleFieldView>();
    // Makes a child stretched over the whole root, so the five anchors cover the same area. The
    // returned pointer refers to a node of the prefab being built.
    auto anchor = [&root](const char* name) -> eng::Transform* {
      eng::PrefabNode node = root.Child(name);
      node.Rect(eng::Anchor::StretchAll);
      return &node.transform();
    };
    view.m_FieldPlayerAnchor = anchor("FieldPlayerAnchor");
    view.m_FieldOpponentAnchor = anchor("FieldOpponentAnchor");
    view.m_HitRangeAnchor = anchor("HitRangeAnchor");
    view.m_SkillRangeAnchor = anchor("SkillRangeAnchor");
    view.m_ObjectAnchor = anchor("ObjectAnchor");
    // New units stand on their tile's own point.
    view.m_MinionOffset = eng::Vector3{0, 0, 0};
  });
}

}  // namespace Vantor
