#pragma once
// The account screens' multi-step server work: finding the game account behind a take-over credential,
// removing the links to outside accounts, and the entry points of the federated identity service, which
// this build does not have (they end at once with their failure result).

#include <cstdint>
#include <memory>
#include <string>

#include "data/player/AccountRecords.h"
#include "data/player/PlayerDataSet.h"
#include "net/HKWWW.h"
#include "net/HttpDefine.h"
#include "net/ResponseStatus.h"
#include "ui/connection/LoadingStateBase.h"

namespace Vantor {

class HttpManager;

// The facade of the state's VM; null without one (the state then fails at once).
HttpManager* AccountHttpOf(IBehaviour& node);

// The game account that a take-over id and password (or a developer-ID token) names.
class FetchPlayerDataByTakeOverConnectionState : public LoadingStateBase {
 public:
  using TakeOverConnectionType = WWWKit::HttpDefine::TakeOverConnectionType;
  enum class Result : int32_t { Waiting = 0, Success = 1, Timeout = 2, ItsMe = 3, NotFound = 4, InternalServerError = 5 };

  FetchPlayerDataByTakeOverConnectionState(IBehaviour* parent, TakeOverConnectionType connectionType,
                                           std::string emailOrID, std::string password);
  // A developer-ID look-up with its token.
  FetchPlayerDataByTakeOverConnectionState(IBehaviour* parent, std::string token);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override;

  const std::shared_ptr<PlayerData::PlayerInfo>& playerInfo() const { return playerInfo_; }

  TakeOverConnectionType m_ConnectionType = TakeOverConnectionType::TAKE_OVER_ID;
  Result result = Result::Waiting;

 private:
  void OnLookUpSuccess(WWWKit::HKWWW& reply);
  void OnLookUpFailure(WWWKit::HKWWW& reply, ResponseStatus status);

  std::string m_EmailOrID;
  std::string m_Password;
  std::string m_Token;
  std::shared_ptr<PlayerData::PlayerInfo> playerInfo_;
};

// New take-over credentials on the authentication server: a taken id (409) is drawn again, at most
// CreateTakeOverIdMaxRetryCount attempts in all; a created one is followed by "player/get_association",
// whose answer is the result. It stays Waiting until then.
class CreateTakeOverIdPwState : public LoadingStateBase {
 public:
  enum class Result : int32_t { Waiting = 0, Success = 1, Timeout = 2, InternalServerError = 3 };

  explicit CreateTakeOverIdPwState(IBehaviour* parent);

  void OnAfterLoadingInitialize() override { Create(); }
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result == Result::Timeout || result == Result::InternalServerError; }

  const std::string& id() const { return id_; }
  const std::string& pw() const { return pw_; }
  int retryCount() const { return m_RetryCount; }

  Result result = Result::Waiting;

 private:
  void Create();
  void OnCreateAnswer(WWWKit::HKWWW* reply, ResponseStatus status);
  void FetchAssociation();

  std::string id_;
  std::string pw_;
  int m_RetryCount = 0;
};

// A link removal on the authentication server: 200 is Success, a time-out Timeout, anything else
// InternalServerError. The player data's link flags change only with the screen's next refresh.
class RemoveAuthAssociationState : public LoadingStateBase {
 public:
  enum class Result : int32_t { Waiting = 0, Success = 1, Timeout = 2, InternalServerError = 3 };

  RemoveAuthAssociationState(IBehaviour* parent, std::string (*url)());

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result == Result::Timeout || result == Result::InternalServerError; }

  Result result = Result::Waiting;

 private:
  std::string (*url_)();
};

class RemoveHarwickIdAssociationState : public RemoveAuthAssociationState {
 public:
  explicit RemoveHarwickIdAssociationState(IBehaviour* parent);
};

class RemoveLineAssociationState : public RemoveAuthAssociationState {
 public:
  explicit RemoveLineAssociationState(IBehaviour* parent);
};

// The HTTP layer never answers a Twitter link or unlink: both end at once with InternalServerError.
// OnAnswer takes an answer where a client gives one.
class AssociateTwitterState : public LoadingStateBase {
 public:
  using Answer = WWWKit::HttpDefine::AccountAuthorizationConnectionResult;
  enum class Result : int32_t { Waiting = 0, Success = 1, AlreadyUse = 2, InternalServerError = 3 };

  AssociateTwitterState(IBehaviour* parent, std::string token, std::string secret);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result == Result::InternalServerError; }
  void OnAnswer(Answer answer);

  Result result = Result::Waiting;

 private:
  std::string m_Token;
  std::string m_Secret;
};

class RemoveTwitterAssociationState : public LoadingStateBase {
 public:
  using Answer = WWWKit::HttpDefine::AccountAuthorizationConnectionResult;
  enum class Result : int32_t { Waiting = 0, Success = 1, InternalServerError = 2 };

  explicit RemoveTwitterAssociationState(IBehaviour* parent);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result == Result::InternalServerError; }
  void OnAnswer(Answer answer);

  Result result = Result::Waiting;
};

// The Twitter flag from the identity service's provider list.
class FetchOpenIdAssociationInfoState : public LoadingStateBase {
 public:
  enum class Result : int32_t { Waiting = 0, Success = 1, InternalServerError = 2 };

  explicit FetchOpenIdAssociationInfoState(IBehaviour* parent);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result == Result::InternalServerError; }

  Result result = Result::Waiting;
};

class FetchExternalServicePlayerDataSetState : public LoadingStateBase {
 public:
  enum class Result : int32_t { Waiting = 0, Success = 1, Failed = 2 };

  explicit FetchExternalServicePlayerDataSetState(IBehaviour* parent);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting || isFetchOpenIdAssociationDone; }
  bool HasError() override { return result == Result::Failed; }
  void OnEnterDone() override;
  void OnSuccess() override;

  std::shared_ptr<PlayerData::ExternalServicePlayerDataSet> updatePalyerDataSet;
  bool isFetchOpenIdAssociationDone = false;
  Result result = Result::Waiting;
};

// The game accounts behind a LINE custom token and a Twitter identity: both need the identity service's
// ID token, so they end at once with InternalServerError.
class FetchPlayerDataByCustomTokenState : public LoadingStateBase {
 public:
  enum class Result : int32_t { Waiting = 0, Success = 1, Timeout = 2, NotFound = 3, ItsMe = 4, InternalServerError = 5 };

  FetchPlayerDataByCustomTokenState(IBehaviour* parent, std::string token);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result == Result::Timeout || result == Result::InternalServerError; }

  Result result = Result::Waiting;
  std::shared_ptr<PlayerData::PlayerInfo> playerInfo;

 private:
  std::string m_Token;
  std::string m_IdToken;
};

class FetchPlayerDataByTwitterState : public LoadingStateBase {
 public:
  using Answer = WWWKit::HttpDefine::AccountAuthorizationConnectionResult;
  enum class Result : int32_t { Waiting = 0, Success = 1, Timeout = 2, NotFound = 3, ItsMe = 4, InternalServerError = 5 };

  FetchPlayerDataByTwitterState(IBehaviour* parent, std::string token, std::string secret);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result == Result::Timeout || result == Result::InternalServerError; }
  // The answer of this state's own link attempt. Only a link that this attempt made (Success) is undone;
  // an error or a time-out may have left the account's existing link, which must stay.
  void OnAssociateAnswer(Answer answer);
  // Whether the state asked for its own link to be removed again.
  bool removedOwnLink() const { return removedOwnLink_; }

  Result result = Result::Waiting;
  std::shared_ptr<PlayerData::PlayerInfo> playerInfo;

 private:
  std::string m_Token;
  std::string m_Secret;
  std::string m_IdToken;
  bool removedOwnLink_ = false;
};

}  // namespace Vantor
