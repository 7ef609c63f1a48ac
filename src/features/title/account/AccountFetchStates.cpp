/*
 * Fills in the requests of the account screens' small server calls and handles the two replies
 * that need more than the base call does. Each ModifyParameter puts a typed request on the
 * connection record, built from values the state took in its constructor.
 */
#include "features/title/account/AccountFetchStates.h"

#include <utility>

#include "api/PlayerGetAssociation.h"
#include "api/PlayerRegenerateTakeover.h"
#include "api/PlayerUpdateDeviceId.h"
#include "api/PlayerUpdateToken.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "data/player/PlayerDataManager.h"
#include "net/ReadReply.h"

namespace Vantor {

RegenerateTakeOverIdState::RegenerateTakeOverIdState(IBehaviour* parent)
    : CallState(parent, {"AccountConfig_RegenerateTakeOverId_Failed"}) {}

void RegenerateTakeOverIdState::OnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  VM* owner = vm();
  const auto set = PlayerDataManager::GetPlayerDataSet();
  // Notify gets the set by reference, so the call is skipped while no player data is held, as it
  // is without an owner or a subscription manager.
  if (owner && owner->subscription && set) owner->subscription->Notify(*set);
}

SendTakeOverInfoState::SendTakeOverInfoState(IBehaviour* parent, std::string email)
    : CallState(parent, {}), email_(std::move(email)) {}

void SendTakeOverInfoState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<PlayerSendTakeOverInfo::RequestData>();
  request->email = email_;
  record.Request = std::move(request);
}

bool SendTakeOverInfoState::HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  if (auto response = ReadReply<PlayerSendTakeOverInfo::ResponseData>(reply, "player/send_take_over_info"))
    result_ = response->result;
  // Returned even for a reply that could not be read; result_ then stays null, so a caller has to
  // test result() before using it.
  return false;
}

void FetchAccountAssociationInfoState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerGetAssociation::RequestData>();
}

void UpdateDeviceId::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerUpdateDeviceId::RequestData>(newDeviceId);
}

void UpdateFCMToken::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerUpdateToken::RequestData>(newToken);
}

}  // namespace Vantor
