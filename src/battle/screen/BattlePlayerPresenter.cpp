#include "battle/screen/BattlePlayerPresenter.h"

#include <vector>

#include "battle/flow/BattleController.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/BattlePlayerAutoAttack.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/rules/BattleEventSubscription.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "data/player/PlayerLocalDataManager.h"

namespace Vantor {

namespace {

const std::vector<uint8_t> kTurnEndPressBody;

bool AutoAttackOn() {
  VM* vm = Core::IsEnable() ? Core::vm() : nullptr;
  return vm && vm->playerLocalData && vm->playerLocalData->m_SystemConfig && vm->playerLocalData->m_SystemConfig->autoAttack;
}

}  // namespace

void BattlePlayerPresenter::DoTurnEndStuff() {
  if (controller && controller->subscription) controller->subscription->Notify(BattleEventType::OnPressTurnEnd);
  const bool active = controller && controller->battleDataManager && controller->battleDataManager->IsPlayerActive();
  if (active && AutoAttackOn()) {
    if (!m_AutoAttack) m_AutoAttack = MakeNode<BattlePlayerAutoAttack>(*controller, controller);
    return;
  }
  VM* vm = controller ? controller->vm() : nullptr;
  if (BattleMessageManager* manager = vm ? vm->battleMessageManager().get() : nullptr)
    manager->Send(RequestMessage::Create(MessageHandlerID::TurnEnd), kTurnEndPressBody);
  SetTurnEndButton(false);
  turnEndLock = kTurnEndLock;
}

}  // namespace Vantor
