#pragma once
// The title world over real HTTP to the local API peer, with the account screens registered. The peer's
// account table holds the device's account (its own take-over pair, under a display id other than any the
// device shows) and another one with its pair and developer-ID token.

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "ApiPeer.h"
#include "features/title/TitleWorld.h"
#include "features/title/account/AccountDialogs.h"
#include "net/HttpDefine.h"
#include "platform/engine/core/Engine.h"
#include "platform/services/web/CurlTransport.h"
#include "platform/services/web/WebService.h"
#include "support/RealTime.h"

namespace title_test {

inline constexpr int64_t kOwnPlayerId = 0x100000007LL;

struct PeerAccountWorld : TitleWorld {
  PeerAccountWorld() {
    // Every toast type the account screens show, each with its colour.
    std::ofstream(dir / "Settings" / "ToastSettings.json") << R"({"settings": [
      {"toastTypeStr": "CommonSuccess", "toastType": 1, "toastIconType": "Check", "toastColorType": "Default"},
      {"toastTypeStr": "CommonFailed", "toastType": 2, "toastIconType": "Close", "toastColorType": "Warning"},
      {"toastTypeStr": "CommonImpossible", "toastType": 3, "toastIconType": "Exclamation", "toastColorType": "Warning"}
    ]})";
    api.Start();
    host.engine().Service<plat::web::WebService>().SetTransport(std::make_shared<plat::web::CurlTransport>());
    Vantor::HttpManager::SetHostUrl(api.BaseUrl());
    WWWKit::HttpDefine::AuthUrl::SetHarwickIdBaseUrl(api.HarwickIdBaseUrl());
    Vantor::RegisterAccountLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
    Vantor::RegisterAccountScreens();
    auth->authData = Vantor::AuthData("uuid-1", "pw-1");
    auth->token = "tok-held";
    auth->status = WWWKit::IAuthClient::AuthStatus::Initialized;
    Player();

    api_peer::TakeOverAccount mine;
    mine.uuid = "uuid-1";
    mine.password = "pw-1";
    mine.token = "tok-held";
    mine.playerId = kOwnPlayerId;
    mine.displayId = 999;
    mine.takeOverId = "1111111111";
    mine.takeOverPw = "own001";
    mine.harwickIdToken = "hw-1";
    api.AddTakeOverAccount(mine);
    api_peer::TakeOverAccount other;
    other.uuid = "uuid-2";
    other.password = "pw-2";
    other.token = "tok-2";
    other.playerId = 42;
    other.displayId = 4242;
    other.name = "Other";
    other.takeOverId = "1234567890";
    other.takeOverPw = "abc123";
    other.harwickIdToken = "hw-2";
    api.AddTakeOverAccount(other);
  }
  ~PeerAccountWorld() {
    api.Stop();
    WWWKit::HttpDefine::AuthUrl::SetHarwickIdBaseUrl(std::nullopt);
  }

  // Frames at wall-clock pace until done.
  bool RunReal(const std::function<bool()>& done, double limitSeconds = 10) {
    return Vantor::testkit::RunReal(host, done, limitSeconds);
  }
  // Frames of a whole second each, so that a request's time-out passes long before a slow peer answers.
  bool RunPastTimeOut(const std::function<bool()>& done) {
    for (int i = 0; i < 40 && !done(); ++i) host.Frame(1.0);
    return done();
  }

  api_peer::ApiPeer api;
};

}  // namespace title_test
