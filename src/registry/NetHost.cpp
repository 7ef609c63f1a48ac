// The net layer's host: the player's preferences, the player's data, the master data version, the platform
// SDK and the loading overlay, wired here above them all (the interface is net's).

#include "net/NetHost.h"

#include "data/master/MasterDataManager.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/SDKManager.h"
#include "ui/loading/SimpleNowloadingPresenter.h"

namespace Vantor {

namespace {

// Forwards to static managers and keeps no state, so the order of calls matters only as far as
// those managers' stored data does.
class GameNetHost final : public INetHost {
 public:
  std::string LoadAuthVersion() override { return PlayerPrefsController::LoadAuthVersion(); }
  void SaveAuthVersion(const std::string& version) override { PlayerPrefsController::SaveAuthVersion(version); }
  std::optional<AuthData> LoadAuthData() override { return PlayerPrefsController::LoadAuthData(); }
  bool SaveAuthData(const AuthData& data) override { return PlayerPrefsController::SaveAuthData(data); }
  // The login data and its version are removed together, so neither is left without the other.
  void DeleteLogin() override {
    PlayerPrefsController::DeleteAuthData();
    PlayerPrefsController::DeleteAuthVersion();
  }
  // Drops the player data in memory and the stored display id. The login data stays, since
  // DeleteLogin alone removes that.
  void ForgetPlayer() override {
    PlayerDataManager::SetPlayerDataSet(nullptr);
    PlayerPrefsController::DeletePlayerDisplayId();
    // Saved after the deletion, so that what is written no longer has the id.
    PlayerPrefsController::Save();
  }
  std::string MasterDataVersion() override { return MasterDataManager::GetVersion(); }

  bool PlatformSdkReady() override { return SDKManager::IsInited(); }
  // The result is optional, so the caller must handle the case without headers.
  std::optional<std::map<std::string, std::string>> PlatformLoginHeaders() override {
    return SDKManager::PortwellLoginRequestHeaders();
  }
  void PlatformLoginDone(bool success) override { SDKManager::PortwellLoginRequestCallback(success); }

  UIPresenterRef OpenLoading(VM* vm, const char* who) override { return OpenSimpleNowloading(vm, who); }
  void CloseLoading(UIPresenterRef& overlay) override { CloseSimpleNowloading(overlay); }
};

}  // namespace

// Built on first use and shared by all callers afterwards.
INetHost& NetHost() {
  static GameNetHost host;
  return host;
}

}  // namespace Vantor
