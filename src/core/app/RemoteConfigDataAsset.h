#pragma once
// "Settings/RemoteConfig": feature switches and limits (an updated copy may come with the downloaded
// assets).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/app/RequiredSettingsFields.h"
#include "platform/engine/assets/Settings.h"

namespace Vantor {

struct RemoteConfigDataAsset {
  static constexpr std::string_view resourcePath = "Settings/RemoteConfig";

  bool m_EnableHeartBeat = false;
  int32_t m_HeartBeatInterval = 0;  // seconds
  int32_t m_SendIsAliveInterval = 0;
  bool m_TimeoutAndClose = false;
  bool m_EnableMirrativ = false;
  std::string m_MirrativBroadcastLink;
  std::string m_MirrativWatchLink;
  bool m_EnableReplay = false;
  int32_t m_LimitReplayNum = 0;

  bool enableHeartBeat() const { return m_EnableHeartBeat; }
  int32_t heartBeatInterval() const { return m_HeartBeatInterval; }
  int32_t sendIsAliveInterval() const { return m_SendIsAliveInterval; }
  bool timeoutAndClose() const { return m_TimeoutAndClose; }
  bool enableMirrativ() const { return m_EnableMirrativ; }
  const std::string& mirrativBroadcastLink() const { return m_MirrativBroadcastLink; }
  const std::string& mirrativWatchLink() const { return m_MirrativWatchLink; }
  bool enableReplay() const { return m_EnableReplay; }
  int32_t limitReplayNum() const { return m_LimitReplayNum; }

  // The built-in asset; null (with an error line naming the file and the field) when it cannot be read.
  static std::shared_ptr<eng::Settings<RemoteConfigDataAsset>> Load();

  VANTOR_REQUIRED_SETTINGS_FIELDS(RemoteConfigDataAsset, m_EnableHeartBeat, m_HeartBeatInterval, m_SendIsAliveInterval,
                                  m_TimeoutAndClose, m_EnableMirrativ, m_MirrativBroadcastLink, m_MirrativWatchLink,
                                  m_EnableReplay, m_LimitReplayNum)
};

}  // namespace Vantor
