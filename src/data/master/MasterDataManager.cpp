/*
 * Keeps the installed master data set and its version in one scene object and reaches both through
 * static functions. Create makes the object; while there is none, the getters return null or an
 * empty string and the setters do nothing.
 */
#include "data/master/MasterDataManager.h"

#include <exception>
#include <utility>

#include "assets/PathUtility.h"
#include "core/app/ConstDefines.h"
#include "core/app/Core.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataSet.h"
#include "net/HttpManager.h"
#include "platform/engine/core/World.h"

namespace Vantor {

namespace {

// The bare pointer owns nothing: it stays valid only while the manager or another holder keeps
// that set.
const MasterData::MasterDataSet* InstalledSet() { return MasterDataManager::MasterDataSet().get(); }

}  // namespace

void MasterDataManager::Create() {
  if (Instance()) return;
  eng::CreateObject("MasterDataManager").AddComponent<MasterDataManager>();
}

std::shared_ptr<MasterData::MasterDataSet> MasterDataManager::MasterDataSet() {
  const MasterDataManager* manager = Instance();
  return manager ? manager->_masterDataSet : nullptr;
}

void MasterDataManager::SetMasterDataSet(std::shared_ptr<MasterData::MasterDataSet> set) {
  MasterDataManager* manager = Instance();
  if (!manager) return;
  // Indexed before it is stored: a set that fails Setup never becomes visible to readers.
  if (set) set->Setup();
  // A null set skips Setup and is stored as it is, which uninstalls the current one.
  manager->_masterDataSet = std::move(set);
}

void MasterDataManager::SetVersion(std::string version) {
  if (MasterDataManager* manager = Instance()) manager->_version = std::move(version);
}

std::string MasterDataManager::GetVersion() {
  const MasterDataManager* manager = Instance();
  return manager ? manager->_version : std::string();
}

void MasterDataManager::Awake() {
  if (!CheckInstance()) return;
  DontDestroyOnLoad();
  // Stores the function rather than a set, so a set installed later is found without assigning
  // this again.
  PathUtility::masterDataSource = &InstalledSet;
}

}  // namespace Vantor
