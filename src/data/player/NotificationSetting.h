#pragma once

namespace Vantor::PlayerLocalData {

// Which push notifications the player accepts.
struct NotificationSetting {};

}  // namespace Vantor::PlayerLocalData
