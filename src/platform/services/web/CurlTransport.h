#pragma once
// libcurl's multi interface driven by one worker thread; completions go to the main thread through
// eng::MainThreadQueue, so they are seen from the next frame on. A transfer counts as in flight (InFlight.h) until
// its completion is delivered or it is cancelled.

#include <memory>
#include <string>

#include "platform/services/web/WebTransport.h"

namespace plat::web {

struct CurlSettings {
  // Extra trust anchors (PEM file) on top of the system's; peers and host names are always verified.
  std::string caFile;
  std::string userAgent = "vantor-client";
  long connectTimeoutSeconds = 30;
};

class CurlTransport final : public WebTransport {
 public:
  explicit CurlTransport(CurlSettings settings = {});
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  std::shared_ptr<WebTransfer> Start(TransportRequest request, Completion done) override;

  struct Core;
  struct Job;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace plat::web
