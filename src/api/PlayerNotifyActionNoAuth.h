#pragma once

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"
#include "net/HttpManager.h"

namespace Vantor {

enum class PlayerActionType : int32_t { StartLoad = 0, LoadFinished = 1 };
KORVET_ENUM_NAMES(PlayerActionType, {PlayerActionType::StartLoad, "StartLoad"},
                  {PlayerActionType::LoadFinished, "LoadFinished"})

// "player/notify_action_no_auth": tells the server how far the client has come; sent without
// authentication.
class PlayerNotifyActionNoAuth : public Parameter {
 public:
  PlayerNotifyActionNoAuth(PlayerActionType actionType, std::string extra);

  std::string method() const override { return "player/notify_action_no_auth"; }
  bool needsAuth() const override { return false; }

  int32_t action_type = 0;
  std::string extra;
};

}  // namespace Vantor
