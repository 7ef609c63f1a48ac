#pragma once
// "player/get_association": refreshes which outside logins the account is linked with; the state arrives
// as the player data's association_status through the merge.

#include <string>

#include "api/ReplyShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class PlayerGetAssociation : public ConnectionBase {
 public:
  using RequestData = EmptyRequest<PlayerGetAssociation>;
  using Result = ChangesOnlyResult<PlayerGetAssociation>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "player/get_association"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using PlayerGetAssociation_ResponseDataFormatter = MessagePack::RecordFormatter<PlayerGetAssociation::ResponseData>;
using PlayerGetAssociation_ResultFormatter = MessagePack::RecordFormatter<PlayerGetAssociation::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::PlayerGetAssociation;
}
