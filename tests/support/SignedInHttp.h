#pragma once
// The VM's HTTP manager, signed in through the scripted auth client and sending to a loopback base URL.

#include <memory>
#include <string>

#include "core/app/VM.h"
#include "net/AuthData.h"
#include "net/HttpManager.h"
#include "support/ScriptedAuthClient.h"

namespace Vantor::Testing {

inline NodeRef<HttpManager> MakeSignedInHttp(VM& vm, const std::shared_ptr<ScriptedAuthClient::Shared>& auth,
                                            const std::string& base) {
  HttpManager::SetHostUrl(base);
  auth->authData = AuthData("uuid-1", "pw-1");
  auth->token = "tok-1";
  auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
  auth->autoToken = "tok";
  HttpManager::SetAuthClientFactory(ScriptedAuthClient::Factory(auth));
  NodeRef<HttpManager> http = MakeNode<HttpManager>(vm, &vm.transform(), Korvet::nsLanguageType::JAPANESE);
  vm.httpManager = http;
  return http;
}

}  // namespace Vantor::Testing
