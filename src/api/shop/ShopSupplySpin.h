#pragma once
// "supply/spin": spins an expansion's supply slot with one of its price options. The reward won, the
// rewards on the reels and what replaces an owned reward; the goods come back in the diff.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class ShopSupplySpin : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int32_t expansion_id = 0;
    int32_t consumption_id = 0;  // the payment option chosen, not the id of the item paid with
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("expansion_id", &RequestData::expansion_id),
                                     Field("consumption_id", &RequestData::consumption_id));
    }
  };

  // One reward by its kind, its id within that kind and its count.
  struct RewardItem {
    int32_t reward_type = 0;
    int32_t reward_id = 0;
    int32_t reward_num = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RewardItem>(Field("reward_type", &RewardItem::reward_type),
                                    Field("reward_id", &RewardItem::reward_id),
                                    Field("reward_num", &RewardItem::reward_num));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    int32_t reward_id = 0;                           // the slot reward won
    std::optional<std::vector<int32_t>> slot_items;  // slot rewards on the reels, in order
    int32_t duplicated = 0;                          // above 0: the reward was owned already
    std::optional<std::vector<std::shared_ptr<RewardItem>>> replace_reward;  // given in place of an owned one
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<Result>(Field("reward_id", &Result::reward_id), Field("slot_items", &Result::slot_items),
                                Field("duplicated", &Result::duplicated),
                                Field("replace_reward", &Result::replace_reward), ModifiablePlayerResult::Fields());
    }
  };
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // Carries an empty params record until the sender puts its own in place.
  ShopSupplySpin() { Request = std::make_shared<RequestData>(); }

  std::string Method() const override { return "supply/spin"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using ShopSupplySpin_ResponseDataFormatter = MessagePack::RecordFormatter<ShopSupplySpin::ResponseData>;
using ShopSupplySpin_ResultFormatter = MessagePack::RecordFormatter<ShopSupplySpin::Result>;
using ShopSupplySpin_RewardItemFormatter = MessagePack::RecordFormatter<ShopSupplySpin::RewardItem>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::ShopSupplySpin;
}
