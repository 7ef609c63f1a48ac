#include "battle/screen/BattleUIView.h"

#include <memory>
#include <string>

#include "assets/PathUtility.h"
#include "battle/flow/BattleHost.h"
#include "battle/flow/BattleMatchCache.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/WindowLayouts.h"

namespace Vantor {

void BattleUIView::Setup(BattleController* battleController) {
  controller = battleController;
  VM* v = vm();
  const bool tutorial = BattleHost().IsTutorialRunning(v);
  std::shared_ptr<BattleMatchCache> match = v && v->cache ? v->cache->Get<BattleMatchCache>(CacheKey::BattleMatch) : nullptr;
  const bool weekEnd = match && match->battleType == BattleConstDefines::BattleType::WeekEndChallenge;
  if (tutorial && m_MenuButton) m_MenuButton->SetActive(false);
  if (!weekEnd && m_RuleButton) m_RuleButton->SetActive(false);
  if (tutorial && m_LogButton) m_LogButton->SetActive(false);
}

namespace {

// Dark, so the stand-in names of the buttons' missing art read on them in white.
constexpr eng::Color kHudButtonColour{0.16f, 0.2f, 0.3f, 1.0f};

}  // namespace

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
    auto button = [&root, &view](const char* name, eng::Vector2 position, void (BattleUIView::*press)()) {
      eng::PrefabNode node = root.Child(name);
      node.Rect(eng::Anchor::TopRight, position, {96, 96});
      node.Add<eng::ui::Image>().SetColor(kHudButtonColour);
      node.Add<eng::ui::Button>().onClick.AddPersistentListener(view, press);
      return &node.object();
    };
    // Back to front: the field HUD, the panels and the timer, the battle objects, a story scene, the HUD
    // windows, the overlays and the front layer.
    view.m_FieldViewAnchor = anchor("FieldViewAnchor", eng::Anchor::StretchAll);
    // The panels lay their parts out over the whole canvas: the opponent's in the top band, the own one
    // along the bottom; the turn timer sits between the top band and the board.
    view.m_opponentViewAnchor = anchor("OpponentViewAnchor", eng::Anchor::StretchAll);
    view.m_PlayerViewAnchor = anchor("PlayerViewAnchor", eng::Anchor::StretchAll);
    view.m_TimerAnchor = anchor("TimerAnchor", eng::Anchor::TopCenter, {0, -272}, {200, 64});
    view.m_CardPreviewAnchor = anchor("CardPreviewAnchor", eng::Anchor::MiddleCenter, {0, 160}, {0, 0});
    view.m_UIAnchor = anchor("UIAnchor", eng::Anchor::StretchAll);
    view.m_ActiveSkillViewAnchor = anchor("ActiveSkillViewAnchor", eng::Anchor::StretchAll);
    view.m_SelectCardViewAnchor = anchor("SelectCardViewAnchor", eng::Anchor::StretchAll);
    view.m_MulliganAnchor = anchor("MulliganAnchor", eng::Anchor::StretchAll);
    view.m_SpecialSelectAnchor = anchor("SpecialSelectAnchor", eng::Anchor::StretchAll);
    // A story scene inside the battle covers the field and the panels, under the dialogs.
    view.m_StoryViewAnchor = anchor("StoryViewAnchor", eng::Anchor::StretchAll);
    view.m_MenuButton = button("MenuButton", {-60, -60}, &BattleUIView::OnPressMenu);
    view.m_LogButton = button("LogButton", {-160, -60}, &BattleUIView::OnPressLog);
    view.m_RuleButton = button("RuleButton", {-260, -60}, &BattleUIView::OnPressRule);
    button("HelpButton", {-360, -60}, &BattleUIView::OnPressTutorial);
    view.m_LogViewAnchor = anchor("LogViewAnchor", eng::Anchor::StretchAll);
    view.m_CemeteryViewAnchor = anchor("CemeteryViewAnchor", eng::Anchor::StretchAll);
    view.m_MenuViewAnchor = anchor("MenuViewAnchor", eng::Anchor::StretchAll);
    view.m_RuleViewAnchor = anchor("RuleViewAnchor", eng::Anchor::StretchAll);
    view.m_SpecialAnchor = anchor("SpecialAnchor", eng::Anchor::StretchAll);
    view.m_TurnChangeAnchor = anchor("TurnChangeAnchor", eng::Anchor::StretchAll);
    view.m_OpponentLogAnchor = anchor("OpponentLogAnchor", eng::Anchor::MiddleCenter, {0, 0}, {600, 120});
    view.m_UIFrontAnchor = anchor("UIFrontAnchor", eng::Anchor::StretchAll);
  });
}

}  // namespace Vantor
