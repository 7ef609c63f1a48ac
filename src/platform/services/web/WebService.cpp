/*
 * Finds the current engine's web service and builds a CurlTransport only when transport() finds
 * none installed.
 */
#include "platform/services/web/WebService.h"

#include "platform/engine/core/Engine.h"

namespace plat::web {

WebService& WebService::Current() { return eng::Engine::Current().Service<WebService>(); }

WebTransport& WebService::transport() {
  if (!transport_) transport_ = std::make_shared<CurlTransport>(curlSettings);
  return *transport_;
}

}  // namespace plat::web
