#include "features/title/account/AccountFetchStates.h"

#include <exception>
#include <utility>

#include "api/PlayerGetAssociation.h"
#include "api/PlayerRegenerateTakeover.h"
#include "api/PlayerUpdateDeviceId.h"
#include "api/PlayerUpdateToken.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataManager.h"
#include "net/ReadReply.h"

namespace Vantor {

RegenerateTakeOverIdState::RegenerateTakeOverIdState(IBehaviour* parent)
    : FetchDataState(parent, std::make_shared<PlayerRegenerateTakeover>(), true, true, SystemDialogType::SubmitOK) {}

void RegenerateTakeOverIdState::OnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  VM* owner = vm();
  const auto set = PlayerDataManager::GetPlayerDataSet();
  if (owner && owner->subscription && set) owner->subscription->Notify(*set);
}

std::string RegenerateTakeOverIdState::GetErrorText(ResponseStatus) {
  return UI::T::_("AccountConfig_RegenerateTakeOverId_Failed");
}

SendTakeOverInfoState::SendTakeOverInfoState(IBehaviour* parent, std::string email)
    : FetchDataState(parent, std::make_shared<PlayerSendTakeOverInfo>(), true, true, SystemDialogType::SubmitOK),
      email_(std::move(email)) {}

void SendTakeOverInfoState::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<PlayerSendTakeOverInfo::RequestData>();
  request->email = email_;
  record.Request = std::move(request);
}

bool SendTakeOverInfoState::HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  if (auto response = ReadReply<PlayerSendTakeOverInfo::ResponseData>(reply, "player/send_take_over_info"))
    result_ = response->result;
  return false;
}

FetchAccountAssociationInfoState::FetchAccountAssociationInfoState(IBehaviour* parent)
    : FetchDataState(parent, std::make_shared<PlayerGetAssociation>(), true, true, SystemDialogType::SubmitOK) {}

void FetchAccountAssociationInfoState::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerGetAssociation::RequestData>();
}

UpdateDeviceId::UpdateDeviceId(IBehaviour* parent, std::string deviceId)
    : FetchDataState(parent, std::make_shared<PlayerUpdateDeviceId>(), true, true, SystemDialogType::SubmitOK),
      newDeviceId(std::move(deviceId)) {}

void UpdateDeviceId::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerUpdateDeviceId::RequestData>(newDeviceId);
}

UpdateFCMToken::UpdateFCMToken(IBehaviour* parent, std::string token)
    : FetchDataState(parent, std::make_shared<PlayerUpdateToken>(), true, true, SystemDialogType::SubmitOK),
      newToken(std::move(token)) {}

void UpdateFCMToken::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<PlayerUpdateToken::RequestData>(newToken);
}

}  // namespace Vantor
