#pragma once
// "deck/share": publishes one of the player's decks as a shared deck recipe. A reply that says the deck was
// shared already or that its name holds a banned word is a failed share for the sender; its diff is
// applied all the same.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckShare : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t deck_id = 0;                               // the player's own deck
    int32_t arch_type = 0;                             // an ArchType
    std::optional<std::vector<int32_t>> key_card_ids;  // card ids of the deck's key cards
    std::optional<std::string> deck_name;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("deck_id", &RequestData::deck_id), Field("arch_type", &RequestData::arch_type),
                                     Field("key_card_ids", &RequestData::key_card_ids),
                                     Field("deck_name", &RequestData::deck_name));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    bool already_exists = false;
    bool has_ngword = false;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("already_exists", &Result::already_exists),
                                Field("has_ngword", &Result::has_ngword), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "deck/share"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckShare_ResponseDataFormatter = MessagePack::RecordFormatter<DeckShare::ResponseData>;
using DeckShare_ResultFormatter = MessagePack::RecordFormatter<DeckShare::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckShare;
}
