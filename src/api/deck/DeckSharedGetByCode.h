#pragma once
// "deck/get_by_code": the shared deck of a deck code. A null deck or no cards means the code has no deck;
// the sender says so. A plain result.

#include <memory>
#include <string>

#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckSharedGetByCode : public ConnectionBase {
 public:
  using RequestData = DeckCodeRequest<DeckSharedGetByCode>;
  struct Result {
    std::shared_ptr<PlayerData::TDeck> deck;
    PlayerData::PlayerTable<PlayerData::TDeckCard> deck_cards;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("deck", &Result::deck), Field("deck_cards", &Result::deck_cards));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "deck/get_by_code"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckSharedGetByCode_ResponseDataFormatter = MessagePack::RecordFormatter<DeckSharedGetByCode::ResponseData>;
using DeckSharedGetByCode_ResultFormatter = MessagePack::RecordFormatter<DeckSharedGetByCode::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckSharedGetByCode;
}
