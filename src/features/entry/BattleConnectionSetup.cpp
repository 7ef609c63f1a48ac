#include "features/entry/BattleConnectionSetup.h"

#include "battle/flow/BattleMessageManager.h"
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
  const auto playerId = static_cast<int32_t>(tPlayer ? tPlayer->id : 0);
  if (builder) {
    manager->Setup(BattleServerType::Default, builder, playerId);
  } else {
    manager->SetupDefault(playerId);
  }
  return manager;
}

}  // namespace Vantor
