#pragma once
// What the HTTP facade, the auth client and the connection states ask of the layers above them: the stored
// login (the player's preferences), the player's data a log-out drops, the master data version, the platform
// SDK's login channel and the loading overlay. The net layer holds none of their types; NetHost() is defined
// where the subsystems are wired.

#include <map>
#include <optional>
#include <string>

#include "core/screen/UIPresenterRef.h"
#include "net/AuthData.h"

namespace Vantor {

class VM;

class INetHost {
 public:
  virtual ~INetHost() = default;

  // ---- the stored login
  virtual std::string LoadAuthVersion() = 0;
  virtual void SaveAuthVersion(const std::string& version) = 0;
  virtual std::optional<AuthData> LoadAuthData() = 0;
  // False when the store could not be written.
  virtual bool SaveAuthData(const AuthData& data) = 0;
  // Forgets the account and its auth version.
  virtual void DeleteLogin() = 0;
  // Drops the player's data and display id and saves the store at once (a log-out must survive the
  // process being killed).
  virtual void ForgetPlayer() = 0;
  // The master data version the requests carry ("" before any was stored).
  virtual std::string MasterDataVersion() = 0;

  // ---- the platform SDK's login channel
  virtual bool PlatformSdkReady() = 0;
  virtual std::optional<std::map<std::string, std::string>> PlatformLoginHeaders() = 0;
  virtual void PlatformLoginDone(bool success) = 0;

  // ---- the loading overlay a connection state shows while its call runs
  // Opens it over the screens of `vm`; absent without a screen controller (`who` names the caller).
  virtual UIPresenterRef OpenLoading(VM* vm, const char* who) = 0;
  // Closes `overlay` unless it is gone already, and leaves it absent.
  virtual void CloseLoading(UIPresenterRef& overlay) = 0;
};

INetHost& NetHost();

}  // namespace Vantor
