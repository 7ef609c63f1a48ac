/*
 * Builds the request bodies of the two result calls: each state keeps the id it was constructed
 * with and writes it into a fresh request when ModifyParameter prepares the connection record.
 */
#include "features/entry/BattleResultConnectionStates.h"

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "net/ReadReply.h"

namespace Vantor {

FetchBattleResult::FetchBattleResult(IBehaviour* parent, int32_t _roomId)
    : ReplyState(parent, "battle/result", {"Download_GetBattleResultFailed"}), roomId(_roomId) {}

void FetchBattleResult::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<BattleResult::RequestData>();
  request->room_id = roomId;
  record.Request = std::move(request);
  Debug::Log(Korvet::Format("RoomId:{0}", roomId));
  FetchDataState::ModifyParameter(record);
}

PlayerFirstMatchInfoConnectionState::PlayerFirstMatchInfoConnectionState(IBehaviour* parent, int64_t opponentId)
    : ConnectionStateBase(parent, std::make_shared<PlayerFirstMatchInfo>(), false), opponentPlayerId(opponentId) {}

void PlayerFirstMatchInfoConnectionState::ModifyParameter(ConnectionBase& record) {
  ConnectionStateBase::ModifyParameter(record);
  auto request = std::make_shared<PlayerFirstMatchInfo::RequestData>();
  request->opponent_player_id = opponentPlayerId;
  record.Request = std::move(request);
}

void PlayerFirstMatchInfoConnectionState::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  // A reply that cannot be read leaves data null although the call itself succeeded, so a user of
  // data has to check it first. Whatever data held before is overwritten either way.
  const auto response = ReadReply<PlayerFirstMatchInfo::ResponseData>(reply, "player/first_match_info");
  data = response ? response->result : nullptr;
}

}  // namespace Vantor
