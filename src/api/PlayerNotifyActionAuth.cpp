/*
 * Fills the params during construction, so the finished record needs no further set-up before it
 * is sent.
 */
#include "api/PlayerNotifyActionAuth.h"

#include <memory>
#include <utility>

#include "core/korvet/Debug.h"

namespace Vantor::ConnectionDatas {

PlayerNotifyActionAuth::PlayerNotifyActionAuth(PlayerActionType actionType, std::string extra) {
  Debug::Log(Korvet::Format("Notify Player Action: {0}", actionType));
  auto request = std::make_shared<RequestData>();
  request->action_type = static_cast<int32_t>(actionType);
  request->extra = std::move(extra);
  // The local pointer is empty after this move, so the fields have to be set before it.
  Request = std::move(request);
}

}  // namespace Vantor::ConnectionDatas
