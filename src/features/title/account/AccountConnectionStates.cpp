#include "features/title/account/AccountConnectionStates.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "api/PlayerGetAssociation.h"
#include "api/PlayerGetByTargetUid.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataManager.h"
#include "net/ReadReply.h"
#include "net/HttpManager.h"
#include "net/HttpUtility.h"
#include "net/WWWClientResponse.h"

namespace Vantor {

using ConnectionDatas::PlayerGetByTargetUid;

HttpManager* AccountHttpOf(IBehaviour& node) {
  VM* owner = node.vm();
  return owner ? owner->httpManager.get() : nullptr;
}

namespace {

// Runs a call of the identity service; false (logged) when the build has none.
template <class Call>
bool CallIdentityService(const char* what, Call call) {
  try {
    call();
    return true;
  } catch (const std::logic_error& error) {
    Debug::LogError(std::string(what) + ": " + error.what());
    return false;
  }
}

}  // namespace

// ---- take-over look-up

FetchPlayerDataByTakeOverConnectionState::FetchPlayerDataByTakeOverConnectionState(
    IBehaviour* parent, TakeOverConnectionType connectionType, std::string emailOrID, std::string password)
    : LoadingStateBase(parent, true),
      m_ConnectionType(connectionType),
      m_EmailOrID(std::move(emailOrID)),
      m_Password(std::move(password)) {}

FetchPlayerDataByTakeOverConnectionState::FetchPlayerDataByTakeOverConnectionState(IBehaviour* parent,
                                                                                   std::string token)
    : LoadingStateBase(parent, true), m_ConnectionType(TakeOverConnectionType::HARWICK_ID), m_Token(std::move(token)) {}

bool FetchPlayerDataByTakeOverConnectionState::HasError() {
  return result == Result::Timeout || result == Result::ItsMe || result == Result::NotFound ||
         result == Result::InternalServerError;
}

void FetchPlayerDataByTakeOverConnectionState::OnAfterLoadingInitialize() {
  HttpManager* http = AccountHttpOf(*this);
  if (!http) {
    result = Result::InternalServerError;
    return;
  }
  std::shared_ptr<PlayerGetByTargetUid> record =
      m_ConnectionType == TakeOverConnectionType::HARWICK_ID && !m_Token.empty()
          ? std::make_shared<PlayerGetByTargetUid>(TakeOverConnectionType::HARWICK_ID, m_Token)
          : std::make_shared<PlayerGetByTargetUid>(m_ConnectionType, m_EmailOrID, m_Password);
  NodeRef<FetchPlayerDataByTakeOverConnectionState> self(this);
  record->SetCallbackResult(ResponseStatus::SUCCESS, [self](WWWKit::HKWWW& reply, ResponseStatus) {
    if (auto* node = self.get()) node->OnLookUpSuccess(reply);
  });
  for (ResponseStatus failure : {ResponseStatus::ERROR_TIMEOUT, ResponseStatus::ERROR_UNHANDLE})
    record->SetCallbackResult(failure, [self](WWWKit::HKWWW& reply, ResponseStatus status) {
      if (auto* node = self.get()) node->OnLookUpFailure(reply, status);
    });
  http->AuthWWW(std::move(record));
}

void FetchPlayerDataByTakeOverConnectionState::OnLookUpSuccess(WWWKit::HKWWW& reply) {
  std::shared_ptr<PlayerGetByTargetUid::ResponseData> response;
  if (!reply.GetResponseData().empty())
    response = ReadReply<PlayerGetByTargetUid::ResponseData>(reply, "player/get_by_target_uid");
  if (!response || !response->result || !response->result->player_info) {
    result = Result::InternalServerError;
    return;
  }
  playerInfo_ = response->result->player_info;
  const auto set = PlayerDataManager::GetPlayerDataSet();
  const bool itsMe = set && set->t_player && set->t_player->id == playerInfo_->player_id;
  result = itsMe ? Result::ItsMe : Result::Success;
}

void FetchPlayerDataByTakeOverConnectionState::OnLookUpFailure(WWWKit::HKWWW& reply, ResponseStatus status) {
  if (status == ResponseStatus::ERROR_TIMEOUT) {
    result = Result::Timeout;
    return;
  }
  const int64_t code = reply.Data() ? reply.Data()->GetResponseCode() : 0;
  // No response at all, a transfer broken off after its status line (a code that refuses nothing), or
  // the server's own fault; any other refusal means the credential names no account.
  result = code < 400 || code == 500 ? Result::InternalServerError : Result::NotFound;
}

// ---- take-over credentials

CreateTakeOverIdPwState::CreateTakeOverIdPwState(IBehaviour* parent) : LoadingStateBase(parent, true) {}

void CreateTakeOverIdPwState::Create() {
  using WWWKit::HttpDefine;
  HttpManager* http = AccountHttpOf(*this);
  if (!http) {
    result = Result::InternalServerError;
    return;
  }
  ++m_RetryCount;
  id_ = WWWKit::HttpUtility::GetNumber(HttpDefine::Setting::TakeOverIdLength);
  pw_ = WWWKit::HttpUtility::GetNumberAlphabet(HttpDefine::Setting::TakeOverPwLength);
  HttpManager::Headers headers{{std::string(HttpDefine::Header::HTTP_HEADER_TAKE_OVER_ID), id_},
                               {std::string(HttpDefine::Header::HTTP_HEADER_TAKE_OVER_PW), pw_}};
  NodeRef<CreateTakeOverIdPwState> self(this);
  http->AuthWWW(HttpDefine::AuthUrl::TakeOverIdCreate(), std::move(headers),
                [self](WWWKit::HKWWW* reply, ResponseStatus status) {
                  if (auto* node = self.get()) node->OnCreateAnswer(reply, status);
                });
}

void CreateTakeOverIdPwState::OnCreateAnswer(WWWKit::HKWWW* reply, ResponseStatus status) {
  if (status == ResponseStatus::ERROR_TIMEOUT) {
    result = Result::Timeout;
    return;
  }
  const int64_t code = reply && reply->Data() ? reply->Data()->GetResponseCode() : 0;
  if (code == 409) {
    // The id is taken: draw another while attempts remain.
    if (m_RetryCount < WWWKit::HttpDefine::Setting::CreateTakeOverIdMaxRetryCount) {
      Create();
    } else {
      Debug::LogError("CreateTakeOverIdPwState: every drawn take-over id was taken");
      result = Result::InternalServerError;
    }
    return;
  }
  if (code == 200 && status == ResponseStatus::SUCCESS) {
    FetchAssociation();
    return;
  }
  result = Result::InternalServerError;
}

void CreateTakeOverIdPwState::FetchAssociation() {
  HttpManager* http = AccountHttpOf(*this);
  if (!http) {
    result = Result::InternalServerError;
    return;
  }
  auto record = std::make_shared<PlayerGetAssociation>();
  record->Request = std::make_shared<PlayerGetAssociation::RequestData>();
  NodeRef<CreateTakeOverIdPwState> self(this);
  const auto answer = [self](Result value) {
    return [self, value](WWWKit::HKWWW&, ResponseStatus) {
      if (auto* node = self.get()) node->result = value;
    };
  };
  record->SetCallbackResult(ResponseStatus::SUCCESS, answer(Result::Success));
  record->SetCallbackResult(ResponseStatus::ERROR_TIMEOUT, answer(Result::Timeout));
  record->SetCallbackResult(ResponseStatus::ERROR_UNHANDLE, answer(Result::InternalServerError));
  http->WWW(std::move(record));
}

// ---- link removals

RemoveAuthAssociationState::RemoveAuthAssociationState(IBehaviour* parent, std::string (*url)())
    : LoadingStateBase(parent, true), url_(url) {}

void RemoveAuthAssociationState::OnAfterLoadingInitialize() {
  HttpManager* http = AccountHttpOf(*this);
  if (!http) {
    result = Result::InternalServerError;
    return;
  }
  NodeRef<RemoveAuthAssociationState> self(this);
  http->AuthWWW(url_(), std::nullopt, [self](WWWKit::HKWWW* reply, ResponseStatus status) {
    RemoveAuthAssociationState* node = self.get();
    if (!node) return;
    if (status == ResponseStatus::ERROR_TIMEOUT) {
      node->result = Result::Timeout;
    } else {
      const bool ok = reply && reply->Data() && reply->Data()->IsResponseCode(200);
      node->result = ok ? Result::Success : Result::InternalServerError;
    }
  });
}

RemoveHarwickIdAssociationState::RemoveHarwickIdAssociationState(IBehaviour* parent)
    : RemoveAuthAssociationState(parent, &WWWKit::HttpDefine::AuthUrl::HarwickIdRemoveAssociation) {}

RemoveLineAssociationState::RemoveLineAssociationState(IBehaviour* parent)
    : RemoveAuthAssociationState(parent, &WWWKit::HttpDefine::AuthUrl::LineRemoveAssociation) {}

// ---- Twitter

AssociateTwitterState::AssociateTwitterState(IBehaviour* parent, std::string token, std::string secret)
    : LoadingStateBase(parent, true), m_Token(std::move(token)), m_Secret(std::move(secret)) {}

void AssociateTwitterState::OnAfterLoadingInitialize() {
  // The HTTP layer's link operation never answers: waiting would hold the overlay for ever.
  Debug::LogError("AssociateTwitterState: Twitter links are not offered by this build");
  result = Result::InternalServerError;
}

void AssociateTwitterState::OnAnswer(Answer answer) {
  result = answer == Answer::Success     ? Result::Success
           : answer == Answer::AlreadyUse ? Result::AlreadyUse
                                          : Result::InternalServerError;
}

RemoveTwitterAssociationState::RemoveTwitterAssociationState(IBehaviour* parent) : LoadingStateBase(parent, true) {}

void RemoveTwitterAssociationState::OnAfterLoadingInitialize() {
  Debug::LogError("RemoveTwitterAssociationState: Twitter links are not offered by this build");
  result = Result::InternalServerError;
}

void RemoveTwitterAssociationState::OnAnswer(Answer answer) {
  result = answer == Answer::Success ? Result::Success : Result::InternalServerError;
}

FetchPlayerDataByTwitterState::FetchPlayerDataByTwitterState(IBehaviour* parent, std::string token,
                                                             std::string secret)
    : LoadingStateBase(parent, true), m_Token(std::move(token)), m_Secret(std::move(secret)) {}

void FetchPlayerDataByTwitterState::OnAfterLoadingInitialize() {
  Debug::LogError("FetchPlayerDataByTwitterState: Twitter links are not offered by this build");
  result = Result::InternalServerError;
}

void FetchPlayerDataByTwitterState::OnAssociateAnswer(Answer answer) {
  switch (answer) {
    case Answer::AlreadyUse: {
      // Another game account owns the identity: its look-up needs the identity service's ID token.
      HttpManager* http = AccountHttpOf(*this);
      const bool asked = http && CallIdentityService("FetchPlayerDataByTwitterState", [&] {
                           http->FetchFirebaseIdToken([](const std::string&) {});
                         });
      if (!asked || result == Result::Waiting) result = Result::InternalServerError;
      break;
    }
    case Answer::ItsMe: result = Result::ItsMe; break;
    case Answer::Success: {
      // The identity had no game account and is now linked to this one: undo the link made here.
      removedOwnLink_ = true;
      if (HttpManager* http = AccountHttpOf(*this)) http->RemoveTwitterAssociation([] {});
      result = Result::NotFound;
      break;
    }
    default:
      // The link attempt failed: the account keeps whatever link it had.
      result = Result::InternalServerError;
      break;
  }
}

// ---- identity service

FetchOpenIdAssociationInfoState::FetchOpenIdAssociationInfoState(IBehaviour* parent)
    : LoadingStateBase(parent, true) {}

void FetchOpenIdAssociationInfoState::OnAfterLoadingInitialize() {
  HttpManager* http = AccountHttpOf(*this);
  NodeRef<FetchOpenIdAssociationInfoState> self(this);
  const bool asked = http && CallIdentityService("FetchOpenIdAssociationInfoState", [&] {
                       // The answer carries no provider list here, so nothing can be told from it.
                       http->FetchOpenIdAssociation([self] {
                         if (auto* node = self.get()) node->result = Result::InternalServerError;
                       });
                     });
  if (!asked) result = Result::InternalServerError;
}

FetchExternalServicePlayerDataSetState::FetchExternalServicePlayerDataSetState(IBehaviour* parent)
    : LoadingStateBase(parent, true),
      updatePalyerDataSet(std::make_shared<PlayerData::ExternalServicePlayerDataSet>()) {}

void FetchExternalServicePlayerDataSetState::OnAfterLoadingInitialize() {
  HttpManager* http = AccountHttpOf(*this);
  NodeRef<FetchExternalServicePlayerDataSetState> self(this);
  const bool asked = http && CallIdentityService("FetchExternalServicePlayerDataSetState", [&] {
                       http->FetchOpenIdAssociation([self] {
                         auto* node = self.get();
                         if (!node) return;
                         node->isFetchOpenIdAssociationDone = true;
                         node->result = Result::Failed;
                       });
                     });
  if (!asked) {
    isFetchOpenIdAssociationDone = true;
    result = Result::Failed;
  }
}

void FetchExternalServicePlayerDataSetState::OnEnterDone() {
  if (result == Result::Waiting) result = Result::Success;
}

void FetchExternalServicePlayerDataSetState::OnSuccess() {
  PlayerDataManager::SetExternalServicePlayerDataSet(updatePalyerDataSet);
}

FetchPlayerDataByCustomTokenState::FetchPlayerDataByCustomTokenState(IBehaviour* parent, std::string token)
    : LoadingStateBase(parent, true), m_Token(std::move(token)) {}

void FetchPlayerDataByCustomTokenState::OnAfterLoadingInitialize() {
  HttpManager* http = AccountHttpOf(*this);
  const bool asked = http && CallIdentityService("FetchPlayerDataByCustomTokenState", [&] {
                       http->FirebaseLoginWithCustomToken(m_Token, [] {});
                     });
  // Without the identity service there is no ID token to look the account up with.
  if (!asked || result == Result::Waiting) result = Result::InternalServerError;
}

}  // namespace Vantor
