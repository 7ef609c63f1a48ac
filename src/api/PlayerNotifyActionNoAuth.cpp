/*
 * Prepares the params for the report sent without a token, and logs the action once they are
 * stored.
 */
#include "api/PlayerNotifyActionNoAuth.h"

#include <memory>
#include <utility>

#include "core/korvet/Debug.h"

namespace Vantor {

PlayerNotifyActionNoAuth::PlayerNotifyActionNoAuth(PlayerActionType actionType, std::string extra)
    : action_type(static_cast<int32_t>(actionType)), extra(std::move(extra)) {
  auto request = std::make_shared<RequestData>();
  request->action_type = action_type;
  request->extra = this->extra;
  // Leaves the local pointer empty, so any field has to be written before this line.
  Request = std::move(request);
  Debug::Log(Korvet::Format("Notify Player Action: {0}", actionType));
}

}  // namespace Vantor
