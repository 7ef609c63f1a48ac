#pragma once
// What the HTTP facade and the auth client ask of the layers above them: the stored login (the player's
// preferences), the player's data a log-out drops and the platform SDK's login channel. The net layer holds
// none of their types; NetHost() is defined where the subsystems are wired.

#include <map>
#include <optional>
#include <string>

#include "net/AuthData.h"

namespace Vantor {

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

  // ---- the platform SDK's login channel
  virtual bool PlatformSdkReady() = 0;
  virtual std::optional<std::map<std::string, std::string>> PlatformLoginHeaders() = 0;
  virtual void PlatformLoginDone(bool success) = 0;
};

INetHost& NetHost();

}  // namespace Vantor
