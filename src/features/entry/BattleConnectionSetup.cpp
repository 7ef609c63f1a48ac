/*
 * Gives battle entries their shared steps: creating the message manager on the VM, judging whether
 * a close was expected, and applying the battle resource. The manager has to be on the VM before
 * SetupBattleResourceOf runs, since the resource is stored through it.
 */
#include "features/entry/BattleConnectionSetup.h"

#include "assets/SoundManager.h"
#include "battle/flow/BattleMessageManager.h"
#include "battle/flow/MessageHandlerID.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"

namespace Vantor {

NodeRef<BattleMessageManager> CreateVmBattleMessageManager(VM* vm,
                                                           const std::shared_ptr<IBattleServerManagerBuilder>& builder) {
  if (!vm) return {};
  NodeRef<BattleMessageManager> manager = MakeNode<BattleMessageManager>(*vm);
  vm->SetBattleMessageManager(manager);
  const auto player = PlayerDataManager::PlayerDataSet();
  const auto tPlayer = player ? player->GetPlayer() : nullptr;
  // With no player data loaded, the manager is set up with player id 0.
  const auto playerId = static_cast<int32_t>(tPlayer ? tPlayer->id : 0);
  if (builder) {
    manager->Setup(BattleServerType::Default, builder, playerId);
  } else {
    manager->SetupDefault(playerId);
  }
  return manager;
}

// Compares the id of the last request sent. After BattleRetire a close is expected; after an id
// not listed here, including one the enum does not name, it counts as a loss.
bool IsExpectedBattleClose(int32_t lastSentId) {
  switch (static_cast<MessageHandlerID>(lastSentId)) {
    case MessageHandlerID::BattleRetire:
    case MessageHandlerID::Result:
    case MessageHandlerID::RequestConnectBattleServer:
    case MessageHandlerID::ExitGame:
      return true;
    default:
      return false;
  }
}

void SetupBattleResourceOf(VM* vm, int32_t battleResourceId) {
  const auto master = MasterDataManager::MasterDataSet();
  const auto resource = master ? master->GetBattleResource(battleResourceId) : nullptr;
  if (!resource) {
    Debug::LogError("no battle resource " + std::to_string(battleResourceId));
    return;
  }
  Debug::Log("BattleResource Title:" + resource->title.value_or("") + " ResourceId:" + resource->resource_id.value_or("") +
             " Bgm:" + resource->bgm.value_or(""));
  if (SoundManager* sound = vm ? vm->soundManager.get() : nullptr) sound->PlayBgm(resource->bgm.value_or(""), false, 0.0f);
  // Sound and battle data are checked separately, so a missing sound manager does not keep the
  // record from being stored.
  if (BattleMessageManager* manager = vm ? vm->battleMessageManager().get() : nullptr)
    if (manager->battleDataManager()) manager->battleDataManager()->battleResource = resource;
}

}  // namespace Vantor
