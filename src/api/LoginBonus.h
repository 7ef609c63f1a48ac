/*
 * Describes the login bonus call and decodes its reply. GetData reads the body into ResponseData,
 * whose Result holds the granted bonuses, the urgent notices and the inherited player-data diff.
 * Each record lists its msgpack keys in Fields(), and the derived ones append the table of their
 * base, so one decode fills both parts.
 */
#pragma once
// "player/login_bonus": the login bonuses granted at this home visit and the urgent notices; the result
// carries the player-data diff.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/connection/ConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

class LoginBonus : public ConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    static constexpr auto Fields() { return MessagePack::FieldTable<RequestData>(); }
  };

  // One granted bonus: the master id of the login bonus and the day within it. Both stay 0 when
  // their keys are absent.
  struct ReceivedLoginBonus {
    int32_t m_login_bonus_id = 0;
    int32_t day = 0;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<ReceivedLoginBonus>(Field("m_login_bonus_id", &ReceivedLoginBonus::m_login_bonus_id),
                                            Field("day", &ReceivedLoginBonus::day));
    }
  };

  struct UrgentInformation {
    int32_t id = 0;
    // Optional, so a notice without a path can be told apart from one with an empty path.
    std::optional<std::string> path;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<UrgentInformation>(Field("id", &UrgentInformation::id),
                                           Field("path", &UrgentInformation::path));
    }
  };

  class Result : public ReplyMembers<Result, ModifiablePlayerResult> {
   public:
    // An unset list differs from an empty one, and the elements are shared pointers, so check both
    // levels before reading a bonus.
    std::optional<std::vector<std::shared_ptr<ReceivedLoginBonus>>> received_bonus_list;
    bool exist_login_bonus = false;
    std::optional<std::vector<std::shared_ptr<UrgentInformation>>> urgent_information_list;
    static constexpr auto Fields() {
      using namespace MessagePack;
      // The base table comes last and must stay in: without it the diff keys would no longer be
      // mapped to the inherited members.
      return FieldTable<Result>(Field("received_bonus_list", &Result::received_bonus_list),
                                Field("exist_login_bonus", &Result::exist_login_bonus),
                                Field("urgent_information_list", &Result::urgent_information_list),
                                ModifiablePlayerResult::Fields());
    }
  };

  // Adds no keys. Deriving instead of using an alias makes this a named type of LoginBonus, while
  // the fields are still those of the generic response.
  class ResponseData : public ReplyMembers<ResponseData, ModifiablePlayerResponseData<Result>> {
   public:
    static constexpr auto Fields() {
      return MessagePack::FieldTable<ResponseData>(ModifiablePlayerResponseData<Result>::Fields());
    }
  };

  std::string Method() const override { return "player/login_bonus"; }
  // Must agree with the result type: true goes with a Result that derives from
  // ModifiablePlayerResult.
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

using LoginBonus_ResponseDataFormatter = MessagePack::RecordFormatter<LoginBonus::ResponseData>;
using LoginBonus_ResultFormatter = MessagePack::RecordFormatter<LoginBonus::Result>;
using LoginBonus_ReceivedLoginBonusFormatter = MessagePack::RecordFormatter<LoginBonus::ReceivedLoginBonus>;
using LoginBonus_UrgentInformationFormatter = MessagePack::RecordFormatter<LoginBonus::UrgentInformation>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::LoginBonus;
}
