/*
 * Trades an e-mail and password for a token over HTTP, and links such a token to the game account.
 * Two loading nodes share the token request: one keeps the token for its owner, the other sends it
 * on in a second request. Both start in OnAfterLoadingInitialize and count as done as soon as
 * their result leaves Waiting, so each path has to set one. The reply callbacks hold a node
 * reference and do nothing if the node has gone.
 */
#include "features/title/account/HarwickIdStates.h"

#include <memory>
#include <utility>

#include "core/korvet/Debug.h"
#include "features/title/account/AccountConnectionStates.h"
#include "net/AuthClient.h"
#include "net/HarwickIdLoginResponse.h"
#include "net/HttpDefine.h"
#include "net/HttpManager.h"
#include "net/WWWClientResponse.h"

namespace Vantor {

// Whatever the reply, one of the paths below calls done exactly once, so a waiting caller gets an
// answer to act on.
void RequestHarwickIdToken(HttpManager& http, const std::string& email, const std::string& password,
                           std::function<void(HarwickIdTokenAnswer, std::string token)> done) {
  HttpManager::FormFields form{{"payload", HttpManager::HarwickIdLoginPayload(email, password)}};
  http.CrossOriginWWW(WWWKit::HttpDefine::AuthUrl::HarwickIdAuthToken(), std::move(form),
                      [done = std::move(done)](WWWKit::HKWWW* reply, ResponseStatus status) {
                        // A time-out is known from the status alone, so it is settled before the
                        // reply, which may be null, is looked at.
                        if (status == ResponseStatus::ERROR_TIMEOUT) return done(HarwickIdTokenAnswer::Timeout, "");
                        // A missing reply or missing data gives 0, which matches neither code
                        // below and ends as InternalServerError. A code of 200 therefore also
                        // proves that the reply can be dereferenced.
                        const int64_t code = reply && reply->Data() ? reply->Data()->GetResponseCode() : 0;
                        if (code == 401) return done(HarwickIdTokenAnswer::NotFound, "");
                        if (code == 200 && status == ResponseStatus::SUCCESS) {
                          const auto answer = HarwickIdLoginResponse::FromJson(reply->Data()->GetResponseText());
                          if (answer && answer->token && !answer->token->empty())
                            return done(HarwickIdTokenAnswer::Success, *answer->token);
                          // There is no return here: after the log, control falls through to the
                          // final answer.
                          Debug::LogError("通信に成功しましたが、トークンを取得できませんでした.");
                        }
                        done(HarwickIdTokenAnswer::InternalServerError, "");
                      });
}

// ---- token

FetchHarwickIdTokenState::FetchHarwickIdTokenState(IBehaviour* parent, std::string email, std::string password)
    : LoadingStateBase(parent, true), m_Email(std::move(email)), m_Password(std::move(password)) {}

void FetchHarwickIdTokenState::OnAfterLoadingInitialize() {
  HttpManager* http = AccountHttpOf(*this);
  if (!http) {
    // With no HTTP manager no callback will come, so the result is set here or the node would wait
    // for good.
    result = Result::InternalServerError;
    return;
  }
  NodeRef<FetchHarwickIdTokenState> self(this);
  RequestHarwickIdToken(*http, m_Email, m_Password, [self](HarwickIdTokenAnswer answer, std::string token) {
    FetchHarwickIdTokenState* node = self.get();
    if (!node) return;
    switch (answer) {
      case HarwickIdTokenAnswer::Success:
        // The token goes in before the result, because a changed result is what tells the owner
        // that the token can be read.
        node->token_ = std::move(token);
        node->result = Result::Success;
        break;
      case HarwickIdTokenAnswer::NotFound: node->result = Result::NotFound; break;
      case HarwickIdTokenAnswer::Timeout: node->result = Result::Timeout; break;
      case HarwickIdTokenAnswer::InternalServerError: node->result = Result::InternalServerError; break;
    }
  });
}

// ---- association

AssociateHarwickIdState::AssociateHarwickIdState(IBehaviour* parent, std::string email, std::string password)
    : LoadingStateBase(parent, true), m_Email(std::move(email)), m_Password(std::move(password)) {}

// Leaves the e-mail and password empty; the given token makes them unnecessary.
AssociateHarwickIdState::AssociateHarwickIdState(IBehaviour* parent, std::string token)
    : LoadingStateBase(parent, true), m_Token(std::move(token)) {}

void AssociateHarwickIdState::OnAfterLoadingInitialize() {
  // An empty token counts as none and leads to the e-mail and password request.
  if (!m_Token.empty()) return Associate();
  HttpManager* http = AccountHttpOf(*this);
  if (!http) {
    result = Result::InternalServerError;
    return;
  }
  NodeRef<AssociateHarwickIdState> self(this);
  RequestHarwickIdToken(*http, m_Email, m_Password, [self](HarwickIdTokenAnswer answer, std::string token) {
    AssociateHarwickIdState* node = self.get();
    if (!node) return;
    switch (answer) {
      case HarwickIdTokenAnswer::Success:
        // Associate reads the member, so it is stored first. The result stays Waiting across both
        // requests, and the owner sees one single wait.
        node->m_Token = std::move(token);
        node->Associate();
        break;
      case HarwickIdTokenAnswer::NotFound: node->result = Result::NotFound; break;
      case HarwickIdTokenAnswer::Timeout: node->result = Result::Timeout; break;
      case HarwickIdTokenAnswer::InternalServerError: node->result = Result::InternalServerError; break;
    }
  });
}

// Reached directly or from the token reply, with the token already stored. The HTTP manager is
// looked up again, as the second way in may run much later than the first lookup.
void AssociateHarwickIdState::Associate() {
  HttpManager* http = AccountHttpOf(*this);
  if (!http) {
    result = Result::InternalServerError;
    return;
  }
  NodeRef<AssociateHarwickIdState> self(this);
  http->AuthWWW(WWWKit::HttpDefine::AuthUrl::HarwickIdAssociate(), WWWKit::AuthClient::HarwickIdAssociationHeader(m_Token),
                [self](WWWKit::HKWWW* reply, ResponseStatus status) {
                  AssociateHarwickIdState* node = self.get();
                  if (!node) return;
                  if (status == ResponseStatus::ERROR_TIMEOUT) {
                    node->result = Result::Timeout;
                    return;
                  }
                  const int64_t code = reply && reply->Data() ? reply->Data()->GetResponseCode() : 0;
                  // Success needs both the code and the status, while 409 is accepted with
                  // whatever status arrives here. So 200 with another status is
                  // InternalServerError, and so is a missing reply, whose code is 0. NotFound can
                  // come only from the token request.
                  node->result = code == 200 && status == ResponseStatus::SUCCESS ? Result::Success
                                 : code == 409                                   ? Result::AccountAlreadyUse
                                                                                 : Result::InternalServerError;
                });
}

}  // namespace Vantor
