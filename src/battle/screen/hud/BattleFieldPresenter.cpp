#include "battle/screen/hud/BattleFieldPresenter.h"

#include <string>

#include "assets/PathUtility.h"
#include "platform/engine/assets/Prefab.h"

namespace Vantor {

void BattleFieldPresenter::Setup(BattleController* battleController) {
  controller = battleController;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void RegisterBattleFieldLayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath(BattleFieldPresenter::kViewAsset);
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root(BattleFieldPresenter::kViewAsset);
    root.Rect(eng::Anchor::StretchAll);
    root.Add<ViewBase>();
  });
}

}  // namespace Vantor
