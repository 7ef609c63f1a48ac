#include "data/master/MasterDataManager.h"

#include "platform/engine/core/World.h"

namespace Vantor {

void MasterDataManager::Create() {
  if (Instance()) return;
  eng::CreateObject("MasterDataManager").AddComponent<MasterDataManager>();
}

void MasterDataManager::Awake() {
  if (CheckInstance()) DontDestroyOnLoad();
}

}  // namespace Vantor
