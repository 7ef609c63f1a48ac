#pragma once
// The two player methods on the debug path. Both change the player data, so their replies are merged on
// success like any other player record.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/ReplyShapes.h"
#include "data/connection/DebugConnectionBase.h"
#include "net/HKWWW.h"
#include "net/msgpack/GeneratedResolver.h"
#include "net/msgpack/Formatters.h"

namespace Vantor::ConnectionDatas {

// "player/heal_stamina": refills the stamina of the logged-in player.
class DebugPlayerHealStamina : public DebugConnectionBase {
 public:
  struct RequestData : RequestRecord<RequestData> {
    int64_t t_player_id = 0;
    int32_t stamina_point = 3;
    static constexpr auto Fields() {
      using namespace MessagePack;
      return FieldTable<RequestData>(Field("t_player_id", &RequestData::t_player_id),
                                     Field("stamina_point", &RequestData::stamina_point));
    }
  };
  using Result = ChangesOnlyResult<DebugPlayerHealStamina>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  // The player id is always the logged-in player's (0 while none is loaded): a tool cannot name another
  // player; what the server allows stays the server's.
  explicit DebugPlayerHealStamina(int32_t stamina_point = 3);

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<DebugPlayerHealStamina>(Parameter::Fields()); }

  std::string Method() const override { return "player/heal_stamina"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// "player/tutorial_reset": puts the player back to the start of the tutorial.
class DebugPlayerTutorialReset : public DebugConnectionBase {
 public:
  using RequestData = EmptyRequest<DebugPlayerTutorialReset>;
  using Result = ChangesOnlyResult<DebugPlayerTutorialReset>;
  using ResponseData = ModifiablePlayerResponseData<Result>;

  DebugPlayerTutorialReset() { Request = std::make_shared<RequestData>(); }

  // The record itself as the nine-key map.
  static constexpr auto Fields() { return MessagePack::FieldTable<DebugPlayerTutorialReset>(Parameter::Fields()); }

  std::string Method() const override { return "player/tutorial_reset"; }
  bool IsPlayerDataModifie() const override { return true; }
  ReplyObject GetData(WWWKit::HKWWW& reply) const override { return ReplyObject::From(reply.GetData<ResponseData>()); }
};

// The registry rows of the three debug records with their replies and results. The registry holds them in
// every build; only a build with the debug tools sends the requests.
std::vector<FormatterRow> DebugFormatterRows();

using DebugPlayerHealStamina_ResponseDataFormatter = MessagePack::RecordFormatter<DebugPlayerHealStamina::ResponseData>;
using DebugPlayerHealStamina_ResultFormatter = MessagePack::RecordFormatter<DebugPlayerHealStamina::Result>;
using DebugPlayerTutorialReset_ResponseDataFormatter =
    MessagePack::RecordFormatter<DebugPlayerTutorialReset::ResponseData>;
using DebugPlayerTutorialReset_ResultFormatter = MessagePack::RecordFormatter<DebugPlayerTutorialReset::Result>;

}  // namespace Vantor::ConnectionDatas

namespace Vantor {
using ConnectionDatas::DebugPlayerHealStamina;
using ConnectionDatas::DebugPlayerTutorialReset;
}
