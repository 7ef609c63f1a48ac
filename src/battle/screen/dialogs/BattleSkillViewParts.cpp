/*
 * Fills the picture parts of a skill window through handles that the view owns. Slot makes a
 * handle under its anchor on first use, and the two loaders then load a character or a range
 * picture into it.
 */
#include "battle/screen/dialogs/BattleSkillViewParts.h"

#include "assets/PathUtility.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Vantor {

void BattleSkillViewParts::ShowIcon(ManagedImage& icon, IManagedResourceUser& user, int32_t renderingId) {
  eng::ui::Image* image = icon.image();
  if (!image) return;
  image->sceneObject().SetActive(renderingId != 0);
  if (renderingId != 0) icon.LoadAsync(user, PathUtility::GetSkillIconImagePath(renderingId), false);
}

ManagedPrefab<>& BattleSkillViewParts::Slot(std::unique_ptr<ManagedPrefab<>>& handle, IBehaviour* owner,
                                            eng::Transform* anchor) {
  // Once the handle exists, a later owner or anchor is ignored.
  if (!handle) handle = std::make_unique<ManagedPrefab<>>(owner, false, anchor);
  return *handle;
}

void BattleSkillViewParts::LoadCharacter(ManagedPrefab<>& handle, IManagedResourceUser& user, int32_t imageId,
                                         bool withRoot) {
  // The callback keeps the handle's address, so the handle must stay in place until the load ends;
  // one made by Slot lives on the heap and does not move.
  ManagedPrefab<>* held = &handle;
  handle.LoadAsync(user, PathUtility::GetCharaStandPrefabPath(imageId), [held, withRoot] {
    eng::SceneObject* root = held->instance();
    if (!root) return;
    // The argument true includes images on inactive children.
    for (eng::ui::Image* image : root->GetComponentsInChildren<eng::ui::Image>(true))
      if (withRoot || &image->sceneObject() != root) image->raycastTarget = false;
  });
}

void BattleSkillViewParts::LoadSkillMap(ManagedPrefab<>& handle, IManagedResourceUser& user, int32_t rangeAssetId) {
  handle.LoadAsync(user, PathUtility::GetUIPrefabSkillMapPath(rangeAssetId), nullptr);
}

}  // namespace Vantor
