/*
 * Saves over an existing deck, named by its id. The request joins that id to the content fields
 * shared with "deck/add", and the result joins the save flags to the player data changes.
 */
#pragma once
// "deck/edit": overwrites a deck with the editor's contents, or renames it from the detail screen.

#include <cstdint>
#include <string>

#include "api/deck/DeckContentFields.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckEdit : public ConnectionBase {
 public:
  // There is no shape for a partial edit: a rename uses this record too, so a field the sender
  // leaves alone holds its default, such as 0 for `sort` and `org1`.
  struct RequestData : RequestRecord<RequestData>, DeckContentFields {
    int64_t deck_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // The id comes first, then the eight content fields, nine in all.
      return FieldTable<RequestData>(Field("deck_id", &RequestData::deck_id), DeckContentFields::Fields());
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult>, public DeckSaveFlags {
   public:
    // Unlike "deck/add" no id comes back, since the sender already has it. Check `has_ngword` even
    // when the reply decodes well.
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(DeckSaveFlags::Fields(), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  std::string Method() const override { return "deck/edit"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckEdit_ResponseDataFormatter = MessagePack::RecordFormatter<DeckEdit::ResponseData>;
using DeckEdit_ResultFormatter = MessagePack::RecordFormatter<DeckEdit::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckEdit;
}
