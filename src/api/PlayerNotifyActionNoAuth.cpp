#include "api/PlayerNotifyActionNoAuth.h"

#include <utility>

#include "core/korvet/Debug.h"

namespace Vantor {

PlayerNotifyActionNoAuth::PlayerNotifyActionNoAuth(PlayerActionType actionType, std::string extra)
    : action_type(static_cast<int32_t>(actionType)), extra(std::move(extra)) {
  Debug::Log(Korvet::Format("Notify Player Action: {0}", actionType));
}

}  // namespace Vantor
