#pragma once
// "deck/shared_list": the shared decks of the deck recipe screen's list and favourites tabs, filtered and
// sorted as its search settings say. A plain result.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/deck/SharedDeckShapes.h"
#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class DeckSharedList : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t sort_type = 0;  // a DeckSortType
    int32_t order = 0;      // DESCENDING, the only order sent
    // The chosen filters; the sender sends empty arrays when nothing is chosen.
    std::optional<std::vector<int32_t>> org_list;            // Org values
    std::optional<std::vector<int32_t>> arch_type_list;      // ArchType values
    std::optional<std::vector<int32_t>> display_deck_types;  // DeckDisplayType values
    std::optional<std::vector<int32_t>> expansion_id_list;   // master expansion ids
    bool is_favorite = false;  // the favourites tab
    // At most one of the two is set.
    int32_t card_id = 0;
    int64_t player_id = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      using R = RequestData;
      return FieldTable<R>(Field("sort_type", &R::sort_type), Field("order", &R::order), Field("org_list", &R::org_list),
                           Field("arch_type_list", &R::arch_type_list),
                           Field("display_deck_types", &R::display_deck_types),
                           Field("expansion_id_list", &R::expansion_id_list), Field("is_favorite", &R::is_favorite),
                           Field("card_id", &R::card_id), Field("player_id", &R::player_id));
    }
  };

  // One shared deck with its sharer.
  struct SharedDeckData : SharedDeckFields {
    // Player ids are 64-bit wherever the client sends them; read at any width.
    int64_t t_player_id = 0;
    std::optional<std::string> player_name;
    int32_t user_deck_recipe_num = 0;  // the sharer's deck recipes
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<SharedDeckData>(Field("t_player_id", &SharedDeckData::t_player_id),
                                        Field("player_name", &SharedDeckData::player_name), SharedDeckFields::Fields(),
                                        Field("user_deck_recipe_num", &SharedDeckData::user_deck_recipe_num));
    }
  };

  struct Result {
    std::optional<std::vector<std::shared_ptr<SharedDeckData>>> deck_list;  // null: an empty list
    static constexpr auto Fields() {
      return MessagePack::FieldTable<Result>(MessagePack::Field("deck_list", &Result::deck_list));
    }
  };
  using ResponseData = RPCResultResponse<Result>;

  std::string Method() const override { return "deck/shared_list"; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using DeckSharedList_ResponseDataFormatter = MessagePack::RecordFormatter<DeckSharedList::ResponseData>;
using DeckSharedList_ResultFormatter = MessagePack::RecordFormatter<DeckSharedList::Result>;
using DeckSharedList_SharedDeckDataFormatter = MessagePack::RecordFormatter<DeckSharedList::SharedDeckData>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DeckSharedList;
}
