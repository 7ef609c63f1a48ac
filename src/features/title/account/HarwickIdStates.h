#pragma once
// The developer-ID (Harwick ID) server work: its login server turns an e-mail and password into a token,
// and the authentication server links that token to the device's game account.

#include <cstdint>
#include <functional>
#include <string>

#include "ui/connection/LoadingStateBase.h"

namespace Vantor {

class HttpManager;

// How the developer-ID login server answered.
enum class HarwickIdTokenAnswer : int32_t { Success, NotFound, Timeout, InternalServerError };

// Posts {"email", "password"} as the form field "payload" to the login server: 200 with a non-empty
// "token" is Success, 401 NotFound (wrong e-mail or password), a time-out Timeout, anything else (a 200
// without a token or that does not parse, another code, no response) InternalServerError.
void RequestHarwickIdToken(HttpManager& http, const std::string& email, const std::string& password,
                           std::function<void(HarwickIdTokenAnswer, std::string token)> done);

class FetchHarwickIdTokenState : public LoadingStateBase {
 public:
  enum class Result : int32_t { Waiting = 0, Success = 1, NotFound = 2, Timeout = 3, InternalServerError = 4 };

  FetchHarwickIdTokenState(IBehaviour* parent, std::string email, std::string password);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result != Result::Waiting && result != Result::Success; }

  const std::string& token() const { return token_; }

  Result result = Result::Waiting;

 private:
  std::string m_Email;
  std::string m_Password;
  std::string token_;
};

// Links a developer-ID token (obtained first from the e-mail and password unless given) to the device's
// game account: 200 Success, 409 AccountAlreadyUse (another game account holds it), a time-out Timeout,
// anything else InternalServerError.
class AssociateHarwickIdState : public LoadingStateBase {
 public:
  enum class Result : int32_t {
    Waiting = 0,
    Success = 1,
    NotFound = 2,
    AccountAlreadyUse = 3,
    Timeout = 4,
    InternalServerError = 5
  };

  AssociateHarwickIdState(IBehaviour* parent, std::string email, std::string password);
  AssociateHarwickIdState(IBehaviour* parent, std::string token);

  void OnAfterLoadingInitialize() override;
  bool IsDone() override { return result != Result::Waiting; }
  bool HasError() override { return result != Result::Waiting && result != Result::Success; }

  Result result = Result::Waiting;

 private:
  void Associate();

  std::string m_Email;
  std::string m_Password;
  std::string m_Token;
};

}  // namespace Vantor
