#include "battle/screen/BattlePlayerPresenter.h"

#include <algorithm>
#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattlePlayerAutoAttack.h"
#include "battle/flow/BattleStateController.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/screen/BattleTimerPresenter.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/player/PlayerLocalDataManager.h"

namespace Vantor {

namespace {

const std::vector<uint8_t> kTurnEndPressBody;

// The panel is no node of its own yet, so it reaches the application through the core.
VM* PanelVM() { return Core::IsEnable() ? Core::vm() : nullptr; }

bool AutoAttackOn() {
  VM* vm = PanelVM();
  return vm && vm->playerLocalData && vm->playerLocalData->m_SystemConfig && vm->playerLocalData->m_SystemConfig->autoAttack;
}

}  // namespace

void BattlePlayerOpponentTimer::SetShow(bool show) {
  shown = show;
  state = show ? State::Show : State::Hide;
  if (!show) {
    timeCount = 0.0f;
    visible = false;
  }
}

double BattlePlayerOpponentTimer::GetValue(int64_t end) const {
  if (end < 1 || timerSec < 1) return 0.0;
  const double share = static_cast<double>(BattleTimerPresenter::GetTimer(end)) / static_cast<double>(timerSec);
  return std::clamp(share, 0.0, 1.0);
}

void BattlePlayerOpponentTimer::Update(float dt, bool allowed) {
  if (state != State::Show) return;
  if (!allowed) {
    visible = false;
    timeCount = 0.0f;
    return;
  }
  timeCount += dt;
  if (timeCount < displayWaitTime) return;
  visible = true;
  value = GetValue(endTime);
}

void BattlePlayerPresenter::DoTurnEndStuff() {
  if (controller && controller->subscription) controller->subscription->Notify(BattleEventType::OnPressTurnEnd);
  const bool active = controller && controller->battleDataManager && controller->battleDataManager->IsPlayerActive();
  if (active && AutoAttackOn()) {
    if (!m_AutoAttack || m_AutoAttack->IsKilled()) m_AutoAttack = MakeNode<BattlePlayerAutoAttack>(*controller, controller);
    return;
  }
  VM* vm = PanelVM();
  if (BattleMessageManager* manager = vm ? vm->battleMessageManager().get() : nullptr)
    manager->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), kTurnEndPressBody);
  SetTurnEndButton(false);
  turnEndWaitTime.SetSplitTime();
}

void BattlePlayerPresenter::UpdateTurnEndLock(float fixedStep) {
  if (!turnEndWaitTime.enable) return;
  const bool active = controller && controller->battleDataManager && controller->battleDataManager->IsPlayerActive();
  if (!active) {
    turnEndWaitTime.Reset();
    return;
  }
  BattleStateController* flow = controller->stateController;
  if (!flow || !flow->IsMain()) {
    turnEndWaitTime.Reset();
    return;
  }
  turnEndWaitTime.SubTime(fixedStep);
  if (!turnEndWaitTime.IsEnd()) return;
  SetTurnEndButton(true);
  turnEndWaitTime.Reset();
}

}  // namespace Vantor
