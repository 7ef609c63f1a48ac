/*
 * Checks that NotifyAll reports all three settings records of a newly made manager, in a fixed
 * order, each through its own event of the hub. The handlers compare the pointer they receive with
 * the manager's current record and note their turn in a shared list, which is read as soon as the
 * call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/SubscriptionManager.h"
#include "data/player/PlayerLocalDataManager.h"
#include "platform/testing/Host.h"

namespace {

TEST(PlayerLocalDataManagerTest, NotifyAllRaisesSystemThenNotificationThenSound) {
  eng::testing::Host host;
  Vantor::SubscriptionManager hub;
  Vantor::PlayerLocalDataManager local;
  std::vector<std::string> order;
  // Starts false, so the later check passes only if the system handler ran and the notice carried
  // the flag.
  bool instant = false;
  hub.onChangeSystemConfig.Add([&](const Vantor::SubscriptionManager::NotifySystemConfig& notice) {
    order.push_back("system");
    instant = notice.isInstant;
    EXPECT_EQ(notice.config, local.m_SystemConfig);
  });
  hub.onChangeSoundConfig.Add([&](const Vantor::SubscriptionManager::SoundConfig& config) {
    order.push_back("sound");
    EXPECT_EQ(config, local.m_SoundConfig);
  });
  hub.onChangeNotificationSetting.Add([&](const Vantor::SubscriptionManager::NotificationSetting& setting) {
    order.push_back("notification");
    EXPECT_EQ(setting, local.m_NotificationSetting);
  });

  local.NotifyAll(hub);
  EXPECT_EQ(order, (std::vector<std::string>{"system", "notification", "sound"}));
  EXPECT_TRUE(instant);
  // A first start: the default frame rate and resolution choice.
  EXPECT_EQ(local.m_SystemConfig->power, 1);
  EXPECT_EQ(local.m_SystemConfig->targetDPI, 60);
  EXPECT_FALSE(local.m_SystemConfig->useHD);
  for (const char* line : {"システム設定更新", "プッシュ通知設定更新", "サウンド設定更新"})
    EXPECT_EQ(host.log().Count(line), 1u) << line;
}

}  // namespace
