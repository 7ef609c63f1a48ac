#include "battle/screen/BattleUIView.h"

#include <string>

#include "assets/PathUtility.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

void RegisterBattleUILayout(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetUIPrefabPath("battle_ui");
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, "battle_ui");
    auto& view = root.Add<BattleUIView>();
    auto anchor = [&root](const char* name, eng::Anchor placement, eng::Vector2 position = {0, 0},
                          eng::Vector2 size = {0, 0}) -> eng::Transform* {
      eng::PrefabNode node = root.Child(name);
      node.Rect(placement, position, size);
      return &node.transform();
    };
    // Back to front: the field HUD, the panels and the timer, the battle objects, a story scene, the front
    // layer.
    view.m_FieldViewAnchor = anchor("FieldViewAnchor", eng::Anchor::StretchAll);
    view.m_opponentViewAnchor = anchor("OpponentViewAnchor", eng::Anchor::StretchTop, {0, -120}, {0, 240});
    view.m_PlayerViewAnchor = anchor("PlayerViewAnchor", eng::Anchor::StretchBottom, {0, 120}, {0, 240});
    view.m_TimerAnchor = anchor("TimerAnchor", eng::Anchor::MiddleRight, {-120, 0}, {200, 200});
    view.m_UIAnchor = anchor("UIAnchor", eng::Anchor::StretchAll);
    // A story scene inside the battle covers the field and the panels, under the dialogs.
    view.m_StoryViewAnchor = anchor("StoryViewAnchor", eng::Anchor::StretchAll);
    view.m_UIFrontAnchor = anchor("UIFrontAnchor", eng::Anchor::StretchAll);
  });
}

}  // namespace Vantor
