#pragma once
// The battle screen's view: the anchors the battle objects, panels, timer, overlays and dialogs are placed
// under, and the HUD buttons (menu, weekend-challenge rule, log, help).

#include <cstdint>

#include "core/korvet/Format.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
class SceneObject;
}  // namespace eng

namespace Vantor {

class BattleController;

// What a HUD button asks for.
enum class BattleUIAction : int32_t { Menu = 0, Rule = 1, Log = 2, Cemetery = 3, Tutorial = 4 };
KORVET_ENUM_NAMES(BattleUIAction, {BattleUIAction::Menu, "Menu"}, {BattleUIAction::Rule, "Rule"},
                  {BattleUIAction::Log, "Log"}, {BattleUIAction::Cemetery, "Cemetery"},
                  {BattleUIAction::Tutorial, "Tutorial"})

class BattleUIView : public eng::ComponentT<BattleUIView, ViewBase> {
 public:
  // Keeps the controller; hides the menu and log buttons in a tutorial and the rule button outside a
  // weekend challenge.
  void Setup(BattleController* battleController);

  // Bound to the buttons by the layout.
  void OnPressMenu() { m_OnPressBattleUI.Invoke(BattleUIAction::Menu); }
  void OnPressRule() { m_OnPressBattleUI.Invoke(BattleUIAction::Rule); }
  void OnPressLog() { m_OnPressBattleUI.Invoke(BattleUIAction::Log); }
  void OnPressTutorial() { m_OnPressBattleUI.Invoke(BattleUIAction::Tutorial); }

  eng::ui::Event<BattleUIAction>& OnPressBattleUI() { return m_OnPressBattleUI; }

  BattleController* controller = nullptr;
  eng::Ref<eng::SceneObject> m_LogButton;
  eng::Ref<eng::SceneObject> m_MenuButton;
  eng::Ref<eng::SceneObject> m_RuleButton;
  eng::Ref<eng::Transform> m_UIAnchor;
  eng::Ref<eng::Transform> m_UIFrontAnchor;
  eng::Ref<eng::Transform> m_PlayerViewAnchor;
  eng::Ref<eng::Transform> m_opponentViewAnchor;
  eng::Ref<eng::Transform> m_FieldViewAnchor;
  eng::Ref<eng::Transform> m_TurnChangeAnchor;
  eng::Ref<eng::Transform> m_ActiveSkillViewAnchor;
  eng::Ref<eng::Transform> m_SpecialAnchor;
  eng::Ref<eng::Transform> m_LogViewAnchor;
  eng::Ref<eng::Transform> m_CemeteryViewAnchor;
  eng::Ref<eng::Transform> m_MenuViewAnchor;
  eng::Ref<eng::Transform> m_RuleViewAnchor;
  eng::Ref<eng::Transform> m_StoryViewAnchor;
  eng::Ref<eng::Transform> m_SelectCardViewAnchor;
  eng::Ref<eng::Transform> m_CardPreviewAnchor;
  eng::Ref<eng::Transform> m_SpecialSelectAnchor;
  eng::Ref<eng::Transform> m_MulliganAnchor;
  eng::Ref<eng::Transform> m_TimerAnchor;
  eng::Ref<eng::Transform> m_OpponentLogAnchor;
  eng::ui::Event<BattleUIAction> m_OnPressBattleUI;
};

// The view template "battle_ui" under the UI asset path.
void RegisterBattleUILayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
