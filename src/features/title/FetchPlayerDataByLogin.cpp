/*
 * Logs the player in and passes the server constants on to the HTTP manager. OnSuccess judges the
 * reply and records the verdict in complete_, which HasErrorOnSuccess merely reads, so OnSuccess
 * has to run first.
 */
#include "features/title/FetchPlayerDataByLogin.h"

#include <exception>

#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "net/HttpManager.h"

namespace Vantor {

FetchPlayerDataByLogin::FetchPlayerDataByLogin(IBehaviour* parent, bool dispLoading, bool genuine)
    : CallState(parent, {"Download_PlayerLoginFailed", "Download_PlayerLoginFailedTimeout"}, dispLoading),
      genuine_(genuine) {}

void FetchPlayerDataByLogin::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<PlayerLogin::RequestData>();
  request->genuine = genuine_;
  record.Request = std::move(request);
}

void FetchPlayerDataByLogin::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  std::shared_ptr<PlayerLogin::ResponseData> response;
  // An unreadable reply leaves response null and so ends in the same refusal as an empty one.
  try {
    response = reply.GetData<PlayerLogin::ResponseData>();
  } catch (const std::exception& error) {
    Debug::LogError(std::string("player/login reply not readable: ") + error.what());
  }
  // The conditional yields a temporary, and the const reference keeps it alive to the end of the
  // function.
  const auto& result = response ? response->result : nullptr;
  // Without the constants every later screen would read missing server limits: refuse the login here.
  complete_ = result && result->server_const;
  if (!complete_) {
    Debug::LogError("player/login answered without result or server_const");
    return;
  }
  VM* owner = vm();
  // Without an HTTP manager the constants are not passed on, yet the unfinished battle is still
  // kept.
  if (HttpManager* http = owner ? owner->httpManager.get() : nullptr) http->SetServerConstDefine(result->server_const);
  reversionParameter_ = result->reversion;
}

}  // namespace Vantor
