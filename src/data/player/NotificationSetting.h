#pragma once

#include "core/korvet/FieldTable.h"

namespace Vantor::PlayerLocalData {

// Which push notifications the player accepts.
struct NotificationSetting {
  bool lobbyInvite = true;
  bool eventInformation = true;
  bool otherInformation = true;

  static constexpr auto Fields() {
    using namespace Vantor::MessagePack;
    return FieldTable<NotificationSetting>(Field("lobbyInvite", &NotificationSetting::lobbyInvite),
                                           Field("eventInformation", &NotificationSetting::eventInformation),
                                           Field("otherInformation", &NotificationSetting::otherInformation));
  }

  static NotificationSetting Build() { return NotificationSetting{}; }
  // The stored record, or the defaults when none is stored or it is unreadable.
  static NotificationSetting Load();
  // Stores the record under "NOTIFICATION_SETTING" and flushes the store.
  void Save() const;
  bool operator==(const NotificationSetting&) const = default;
};

}  // namespace Vantor::PlayerLocalData
