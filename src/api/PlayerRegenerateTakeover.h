/*
 * Sends a request that declares no params type and reads a reply whose result holds only
 * player-data changes. The new credentials therefore have no field here; callers look them up in
 * the player data after the merge.
 */
#pragma once
// "player/regenerate_takeover": issues new take-over credentials; they arrive as the player data's
// take_over_info through the merge.

#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerRegenerateTakeover : public ConnectionBase {
 public:
  using Result = ChangesOnlyResult<PlayerRegenerateTakeover>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/regenerate_takeover"; }
  // Has to stay true: the merge is the one route by which the new credentials reach the client's
  // player data.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerRegenerateTakeover_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerRegenerateTakeover::ResponseData>;
using PlayerRegenerateTakeover_ResultFormatter = MessagePack::RecordFormatter<PlayerRegenerateTakeover::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerRegenerateTakeover;
}
