#pragma once
// The door of web requests to the network. CurlTransport is the real one; FakeWebTransport
// (platform/testing) serves tests.

#include <functional>
#include <memory>

#include "platform/services/web/WebTypes.h"

namespace plat::web {

// One transfer in flight. Main thread only.
class WebTransfer {
 public:
  virtual ~WebTransfer() = default;
  // Stops the transfer; its completion is never delivered afterwards.
  virtual void Cancel() = 0;
  // Bytes of the body received so far (any thread may update it).
  virtual std::uint64_t receivedBytes() const { return 0; }
  // The body length the server announced, once known; -1 before or without one.
  virtual std::int64_t contentLength() const { return -1; }
};

class WebTransport {
 public:
  using Completion = std::function<void(TransportResponse)>;
  virtual ~WebTransport() = default;
  // Main thread. `done` runs on the main thread at a later frame, at most once.
  virtual std::shared_ptr<WebTransfer> Start(TransportRequest request, Completion done) = 0;
};

}  // namespace plat::web
