#include "data/player/PlayerDataManager.h"

#include "platform/engine/core/World.h"

namespace Vantor {

void PlayerDataManager::Create() {
  if (Instance()) return;
  eng::CreateObject("PlayerDataManager").AddComponent<PlayerDataManager>();
}

void PlayerDataManager::Awake() {
  if (CheckInstance()) DontDestroyOnLoad();
}

}  // namespace Vantor
