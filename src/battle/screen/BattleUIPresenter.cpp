#include "battle/screen/BattleUIPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleReversionPresenter.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/PendingPresenter.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

// One side's panel with the hand it holds.
struct BattleUIPresenter::Panel {
  BattlePlayerPresenter player;
  BattleHandPresenter hand;
};

BattleUIPresenter::BattleUIPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : UIPresenter(parent, transform, std::move(setting)) {}

BattleUIPresenter::~BattleUIPresenter() = default;

void BattleUIPresenter::Setup(BattleController* battleController) {
  controller = battleController;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleUIPresenter::OnLoaded(BattleUIView& view) {
  view.Setup(controller);
  uiAnchor = view.m_UIAnchor.get();
  uiFrontAnchor = view.m_UIFrontAnchor.get();
  storyViewAnchor = view.m_StoryViewAnchor.get();
  for (auto* side : {&m_Player, &m_Opponent}) {
    *side = std::make_unique<Panel>();
    (*side)->player.handPresenter = &(*side)->hand;
  }
  playerPresenter = &m_Player->player;
  opponentPresenter = &m_Opponent->player;
  m_Timer = std::make_unique<BattleTimerPresenter>();
  timerPresenter = m_Timer.get();
  timerPresenter->Setup(controller);
}

bool BattleUIPresenter::IsLoadingDonePresenterAll() const {
  for (const BattlePlayerPresenter* panel : {playerPresenter, opponentPresenter})
    if (!panel || !panel->handPresenter || !panel->handPresenter->IsLoadingDone()) return false;
  return true;
}

bool BattleUIPresenter::HasActivePresenter() const {
  bool open = false;
  const_cast<BattleUIPresenter*>(this)->ExecChildFunction([&open](IUIPresenter& child) {
    if (!child.IsClosing()) open = true;
  });
  return open;
}

void BattleUIPresenter::OnOpenCemetery(const BattleData& /*side*/) { calls.emplace_back("OnOpenCemetery"); }

void BattleUIPresenter::OnSpecialActive(bool isOpponent) {
  calls.emplace_back(isOpponent ? "OnSpecialActive:opponent" : "OnSpecialActive:own");
}

void BattleUIPresenter::RequestToast(const std::string& title, const std::string& message) {
  calls.push_back("RequestToast:" + title + "|" + message);
}

void BattleUIPresenter::CloseDetails() { calls.emplace_back("CloseDetails"); }

void BattleUIPresenter::CloseActiveSkill() { calls.emplace_back("CloseActiveSkill"); }

void BattleUIPresenter::CloseSpecialActiveConfirm() { calls.emplace_back("CloseSpecialActiveConfirm"); }

void BattleUIPresenter::OnSpecialUse(bool isOpponent) {
  calls.emplace_back(isOpponent ? "OnSpecialUse:opponent" : "OnSpecialUse:own");
}

void BattleUIPresenter::SetTurnChange(int64_t timestamp) { calls.push_back("SetTurnChange:" + std::to_string(timestamp)); }

void BattleUIPresenter::OpenTurnChange(bool isOpponent, int32_t turn) {
  calls.push_back(std::string("OpenTurnChange:") + (isOpponent ? "opponent:" : "own:") + std::to_string(turn));
}

void BattleUIPresenter::SetTurnStart(bool isActive, int32_t turnCount) {
  calls.push_back(std::string("SetTurnStart:") + (isActive ? "active:" : "waiting:") + std::to_string(turnCount));
}

void BattleUIPresenter::SetTurnEnd() { calls.emplace_back("SetTurnEnd"); }

void BattleUIPresenter::OpenReplayControll() { calls.emplace_back("OpenReplayControll"); }

void BattleUIPresenter::CloseCardDetail() { calls.emplace_back("CloseCardDetail"); }

void BattleUIPresenter::WaitOpponent() { calls.emplace_back("WaitOpponent"); }

void BattleUIPresenter::OpenWinLose(bool isWin, bool isPuzzleStage, std::function<void()> onClose) {
  calls.push_back(std::string("OpenWinLose:") + (isWin ? "win" : "lose") + (isPuzzleStage ? ":puzzle" : ""));
  if (onClose) onClose();
}

IUIPresenter* BattleUIPresenter::CreateSpecialSelectPresenter(const std::vector<int32_t>& specialIds) {
  std::string line = "CreateSpecialSelectPresenter:";
  for (size_t i = 0; i < specialIds.size(); ++i) line += (i ? "," : "") + std::to_string(specialIds[i]);
  calls.push_back(std::move(line));
  return nullptr;
}

void BattleUIPresenter::CloseSpecialSelectPresenter(bool force) {
  calls.push_back(force ? "CloseSpecialSelectPresenter:force" : "CloseSpecialSelectPresenter");
}

void BattleUIPresenter::SetViewAlpha(float alpha) { calls.push_back(alpha > 0.5f ? "SetViewAlpha:1" : "SetViewAlpha:0"); }

void RegisterBattleScreens() {
  UIPresenterFactory::Register<BattleUIPresenter>(UIType::Battle_UI);
  RegisterBattleOverlayScreens();
  RegisterPendingPresenters({UIType::Battle_SelectCard, UIType::Battle_SelectTarget, UIType::Battle_SelectCounter,
                             UIType::Battle_Reversion, UIType::Puzzle_Mission});
  if (!eng::Engine::HasCurrent()) return;
  auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
  RegisterBattleUILayout(registry);
  RegisterPendingLayouts(registry);
}

}  // namespace Vantor
