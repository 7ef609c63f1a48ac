#pragma once
// The battle connection on real sockets against the in-process battle peer: the web socket factory's own
// sockets, plain ws allowed to loopback, the peer's cipher key and no heartbeats. Undo with
// BattleConnectionSettings::ResetOverride() once the connection is gone.

#include <array>
#include <cstdint>
#include <memory>

#include "battle/flow/BattleConnectionSettings.h"
#include "core/app/RemoteConfigDataAsset.h"
#include "core/app/VM.h"
#include "platform/services/web/WebSocket.h"
#include "platform/testing/Host.h"

namespace Vantor::Testing {

// The key of BattleCipherKey "921CC1846E2ED1018EEED7D095C66189", for the peer's options.
inline constexpr std::array<uint8_t, 16> kBattlePeerKey = {0x92, 0x1C, 0xC1, 0x84, 0x6E, 0x2E, 0xD1, 0x01,
                                                           0x8E, 0xEE, 0xD7, 0xD0, 0x95, 0xC6, 0x61, 0x89};

inline void UseBattlePeerSockets(eng::testing::Host& host, VM& vm) {
  host.engine().Service<plat::web::WebSocketFactory>().SetMaker({});  // real sockets
  BattleConnectionSettings settings;
  settings.BattleCipherKey = "921CC1846E2ED1018EEED7D095C66189";
  settings.AllowPlainLoopback = true;
  BattleConnectionSettings::Override(settings);
  RemoteConfigDataAsset remote;
  remote.m_EnableHeartBeat = false;
  vm.remoteSettings = std::make_shared<eng::Settings<RemoteConfigDataAsset>>("RemoteConfig", remote);
}

}  // namespace Vantor::Testing
