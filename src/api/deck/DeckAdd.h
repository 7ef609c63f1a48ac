#pragma once
// "deck/add": saves a new deck. The new rows come back in the diff.

#include <cstdint>
#include <string>

#include "api/deck/DeckContentFields.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckAdd : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData>, DeckContentFields {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(DeckContentFields::Fields()); }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult>, public DeckSaveFlags {
   public:
    // Deck ids are 64-bit; read at any integer width, so a large id leaves the reply readable.
    int64_t created_deck_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("created_deck_id", &Result::created_deck_id), DeckSaveFlags::Fields(),
                                ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "deck/add"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckAdd_ResponseDataFormatter = MessagePack::RecordFormatter<DeckAdd::ResponseData>;
using DeckAdd_ResultFormatter = MessagePack::RecordFormatter<DeckAdd::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckAdd;
}
