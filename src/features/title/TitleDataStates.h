#pragma once
// The fetches of the account in use, of the whole player data set and of a new player. Only the account
// switch screen starts the first; the other two are ready for a flow that needs them.

#include <memory>
#include <string>

#include "api/PlayerAdd.h"
#include "data/player/PlayerDataSetLoad.h"
#include "api/PlayerGetByUID.h"
#include "api/ReplyState.h"
#include "net/AuthData.h"

namespace Vantor {

// "player/get_by_uid". Claims no status: the sequence's handlers take its failures.
class FetchPlayerInfoState : public CallState<PlayerGetByUID> {
 public:
  explicit FetchPlayerInfoState(IBehaviour* parent) : CallState(parent, {"Common_Connection_Error"}) {}

  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;

  // Null when the answer had no result or no player_info.
  const std::shared_ptr<PlayerData::PlayerInfo>& palyerInfo() const { return palyerInfo_; }

 private:
  std::shared_ptr<PlayerData::PlayerInfo> palyerInfo_;
};

// "player/data_set": stores the set, then publishes it on the subscription hub.
class FetchPlayerData : public CallState<ConnectionDatas::PlayerDataSetLoad> {
 public:
  explicit FetchPlayerData(IBehaviour* parent)
      : CallState(parent, {"Download_GetPlayerDataFailed", "Download_GetPlayerDataFailedTimeout"}) {}

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
};

// "player/add" with the given account as its request; keeps the server constants of the answer.
class FetchTutorialDataByCreate : public CallState<PlayerAdd> {
 public:
  FetchTutorialDataByCreate(IBehaviour* parent, const AuthData& authData, bool dispLoading)
      : CallState(parent, {"Download_PlayerCreateFailed", "Download_PlayerCreateFailedTimeout"}, dispLoading),
        authData_(authData) {}

  void ModifyParameter(ConnectionBase& record) override;
  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;

 private:
  AuthData authData_;
};

}  // namespace Vantor
