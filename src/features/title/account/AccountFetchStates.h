#pragma once
// The account screens' plain server calls: new take-over credentials, mailing them, the link state of the
// outside accounts, and the device's advertising id and push token.

#include <memory>
#include <string>

#include "api/PlayerSendTakeOverInfo.h"
#include "net/FetchDataState.h"

namespace Vantor {

// "player/regenerate_takeover": the new pair arrives through the player-data merge; the set's listeners
// are told once it is in.
class RegenerateTakeOverIdState : public FetchDataState {
 public:
  explicit RegenerateTakeOverIdState(IBehaviour* parent);

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;
};

// "player/send_take_over_info" to `email`. Claims no status.
class SendTakeOverInfoState : public FetchDataState {
 public:
  SendTakeOverInfoState(IBehaviour* parent, std::string email);

  void ModifyParameter(ConnectionBase& record) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;

  const std::shared_ptr<PlayerSendTakeOverInfo::Result>& result() const { return result_; }

 private:
  std::string email_;
  std::shared_ptr<PlayerSendTakeOverInfo::Result> result_;
};

// "player/get_association": the link flags arrive through the player-data merge. Claims no status.
class FetchAccountAssociationInfoState : public FetchDataState {
 public:
  explicit FetchAccountAssociationInfoState(IBehaviour* parent);

  void ModifyParameter(ConnectionBase& record) override;
};

// "ad/associate_id" with the advertising id. Claims no status.
class UpdateDeviceId : public FetchDataState {
 public:
  UpdateDeviceId(IBehaviour* parent, std::string deviceId);

  void ModifyParameter(ConnectionBase& record) override;

  std::string newDeviceId;
};

// "player/update_token" with the push token. Claims no status.
class UpdateFCMToken : public FetchDataState {
 public:
  UpdateFCMToken(IBehaviour* parent, std::string token);

  void ModifyParameter(ConnectionBase& record) override;

  std::string newToken;
};

}  // namespace Vantor
