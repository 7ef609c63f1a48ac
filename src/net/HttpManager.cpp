#include "net/HttpManager.h"

#include <utility>

#include "core/app/ConstDefines.h"

namespace Vantor {

HttpManager::HttpManager(IBehaviour* parent, eng::Transform* transform, Korvet::nsLanguageType language)
    : NUIBehaviour(parent, transform), language_(language) {}

void HttpManager::Init(Korvet::nsLanguageType language) { language_ = language; }

void HttpManager::WWW(std::shared_ptr<Parameter> parameter) {
  if (!parameter) return;
  if (!parameter->AuthenticationRequired()) {
    NoAuthWWW(std::move(parameter), std::nullopt);
    return;
  }
  if (IHttpConnectionErrorHandler* handler = errorHandler()) handler->SetUndefinedCallback(*parameter);
  outbox.push_back(Sent{std::move(parameter), true, std::nullopt});
}

void HttpManager::NoAuthWWW(std::shared_ptr<Parameter> parameter, std::optional<Headers> headers) {
  if (!parameter) return;
  if (parameter->AuthenticationRequired()) {
    WWW(std::move(parameter));
    return;
  }
  outbox.push_back(Sent{std::move(parameter), false, std::move(headers)});
}

std::string HttpManager::HostUrl() { return hostUrl_ ? *hostUrl_ : ConstDefines::GameUrl(); }

void HttpManager::ErrorUnpack(WWWKit::HKWWW&, const std::exception&) {}

void HttpManager::AllCancel() { outbox.clear(); }

IHttpConnectionErrorHandler* HttpManager::errorHandler() const {
  if (errorHandlerNode_ == NodeRef<IBehaviour>()) return errorHandler_;
  return errorHandlerNode_ ? errorHandler_ : nullptr;
}

void HttpManager::SetErrorHandler(IHttpConnectionErrorHandler* handler) {
  errorHandler_ = handler;
  errorHandlerNode_ = NodeRef<IBehaviour>(dynamic_cast<IBehaviour*>(handler));
}

}  // namespace Vantor
