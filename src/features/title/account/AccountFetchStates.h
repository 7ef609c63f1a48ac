#pragma once
// The account screens' plain server calls: new take-over credentials, mailing them, the link state of the
// outside accounts, and the device's advertising id and push token.

#include <memory>
#include <string>
#include <utility>

#include "api/PlayerGetAssociation.h"
#include "api/PlayerRegenerateTakeover.h"
#include "api/PlayerSendTakeOverInfo.h"
#include "api/PlayerUpdateDeviceId.h"
#include "api/PlayerUpdateToken.h"
#include "api/ReplyState.h"

namespace Vantor {

// "player/regenerate_takeover": the new pair arrives through the player-data merge; the set's listeners
// are told once it is in.
class RegenerateTakeOverIdState : public CallState<PlayerRegenerateTakeover> {
 public:
  explicit RegenerateTakeOverIdState(IBehaviour* parent);

  void OnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
};

// "player/send_take_over_info" to `email`. Claims no status.
class SendTakeOverInfoState : public CallState<PlayerSendTakeOverInfo> {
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
class FetchAccountAssociationInfoState : public CallState<PlayerGetAssociation> {
 public:
  explicit FetchAccountAssociationInfoState(IBehaviour* parent) : CallState(parent, {}) {}

  void ModifyParameter(ConnectionBase& record) override;
};

// "ad/associate_id" with the advertising id. Claims no status.
class UpdateDeviceId : public CallState<PlayerUpdateDeviceId> {
 public:
  UpdateDeviceId(IBehaviour* parent, std::string deviceId) : CallState(parent, {}), newDeviceId(std::move(deviceId)) {}

  void ModifyParameter(ConnectionBase& record) override;

  std::string newDeviceId;
};

// "player/update_token" with the push token. Claims no status.
class UpdateFCMToken : public CallState<PlayerUpdateToken> {
 public:
  UpdateFCMToken(IBehaviour* parent, std::string token) : CallState(parent, {}), newToken(std::move(token)) {}

  void ModifyParameter(ConnectionBase& record) override;

  std::string newToken;
};

}  // namespace Vantor
