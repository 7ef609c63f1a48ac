/*
 * Puts fake backings behind the engine's web, socket and device services and hands them to tests.
 * Each accessor installs its fake when needed and otherwise returns the one in place, so the
 * constructor's call and later calls reach the same object.
 */
#include <memory>

#include "platform/services/android/ScriptedActivity.h"
#include "platform/services/audio/Middleware.h"
#include "platform/services/device/Device.h"
#include "platform/services/web/WebService.h"
#include "platform/services/web/WebSocket.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakePage.h"
#include "platform/testing/FakeWebSocket.h"
#include "platform/testing/FakeWebTransport.h"
#include "platform/testing/Host.h"

namespace eng::testing {

namespace {
// The hub lives as an engine service so it dies with the engine.
struct SocketHubHolder {
  std::shared_ptr<plat::web::FakeWebSocketHub> hub = std::make_shared<plat::web::FakeWebSocketHub>();
};
}  // namespace

plat::web::FakeWebTransport& Host::web() {
  auto& service = engine().Service<plat::web::WebService>();
  // Any transport that is not a fake fails this cast and is replaced below, so a test that sets
  // its own transport must not call web() afterwards. device() works the same way.
  if (auto* fake = dynamic_cast<plat::web::FakeWebTransport*>(service.installed())) return *fake;
  auto fake = std::make_shared<plat::web::FakeWebTransport>();
  service.SetTransport(fake);
  return *fake;
}

plat::web::FakeWebSocketHub& Host::sockets() {
  auto& holder = engine().Service<SocketHubHolder>();
  auto& factory = engine().Service<plat::web::WebSocketFactory>();
  // A maker that is already set stays; the hub is still returned, but sockets then come from that
  // maker.
  if (!factory.hasMaker()) {
    // The maker holds the hub weakly so that it does not prolong its life; once the hub is gone,
    // it makes a socket without one.
    std::weak_ptr<plat::web::FakeWebSocketHub> weak = holder.hub;
    factory.SetMaker([weak](const plat::web::WebSocketOptions& options) -> std::shared_ptr<plat::web::WebSocket> {
      auto hub = weak.lock();
      if (!hub) return std::make_shared<plat::web::FakeWebSocket>(options);
      return hub->Make(options);
    });
  }
  return *holder.hub;
}

plat::device::FakeDevice& Host::device() {
  auto& service = engine().Service<plat::device::DeviceService>();
  if (auto* fake = dynamic_cast<plat::device::FakeDevice*>(service.installed())) return *fake;
  auto fake = std::make_shared<plat::device::FakeDevice>();
  service.SetBackend(fake);
  return *fake;
}

plat::audio::Middleware& Host::audio() { return engine().Service<plat::audio::Middleware>(); }

plat::android::FakeActivity& Host::activity() { return plat::android::FakeActivity::Install(engine()); }

plat::webview::FakePage& Host::pages() { return plat::webview::FakePage::Install(engine()); }

void Host::InstallServiceFakes() {
  web();
  sockets();
  device();
}

}  // namespace eng::testing
