#include "data/master/MasterDataManager.h"

#include "platform/engine/core/World.h"

namespace Vantor {

void MasterDataManager::Create() {
  if (Instance()) return;
  eng::CreateObject("MasterDataManager").AddComponent<MasterDataManager>();
}

std::string MasterDataManager::GetVersion() {
  const MasterDataManager* manager = Instance();
  return manager ? manager->version_ : std::string();
}

void MasterDataManager::Awake() {
  if (CheckInstance()) DontDestroyOnLoad();
}

}  // namespace Vantor
