#pragma once
// The battle screen's view: the anchors the battle objects, panels, timer and dialogs are placed under.

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class BattleController;

class BattleUIView : public eng::ComponentT<BattleUIView, ViewBase> {
 public:
  void Setup(BattleController* battleController) { controller = battleController; }

  BattleController* controller = nullptr;
  eng::Ref<eng::Transform> m_UIAnchor;
  eng::Ref<eng::Transform> m_UIFrontAnchor;
  eng::Ref<eng::Transform> m_PlayerViewAnchor;
  eng::Ref<eng::Transform> m_opponentViewAnchor;
  eng::Ref<eng::Transform> m_FieldViewAnchor;
  eng::Ref<eng::Transform> m_TimerAnchor;
  eng::Ref<eng::Transform> m_StoryViewAnchor;
};

// The view template "battle_ui" under the UI asset path.
void RegisterBattleUILayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
