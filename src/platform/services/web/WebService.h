#pragma once
// The per-engine home of the web transport: the real CurlTransport unless a fake is installed
// (the test host installs FakeWebTransport).

#include <cstdint>
#include <memory>

#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebTransport.h"

namespace plat::web {

class WebService {
 public:
  WebService() = default;
  // The engine's service (Engine::Current().Service<WebService>()).
  static WebService& Current();

  // Made on first use from curlSettings when none was installed.
  WebTransport& transport();
  void SetTransport(std::shared_ptr<WebTransport> transport) { transport_ = std::move(transport); }
  // The transport in use, or null before the first use.
  WebTransport* installed() const { return transport_.get(); }

  CurlSettings curlSettings;
  // Body limit of requests that do not set their own; a larger body fails the transfer.
  std::uint64_t maxResponseBytes = 256ull << 20;

 private:
  std::shared_ptr<WebTransport> transport_;
};

}  // namespace plat::web
