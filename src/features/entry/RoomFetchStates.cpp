#include "features/entry/RoomFetchStates.h"

#include "assets/T.h"
#include "battle/flow/BattleReplyCheck.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "net/ReadReply.h"

namespace Vantor {

namespace {

// A kept reply's battle server must be usable; the check logs only its reason, never the reply's values.
template <class R>
bool RoomReplyUnusable(const std::shared_ptr<R>& result, const char* method) {
  const ConnectionDatas::BattleReplyCheck check = ConnectionDatas::CheckBattleReply(result);
  if (check) return false;
  Debug::LogError(std::string(method) + " reply not usable: " + check.reason);
  return true;
}

// A join reply: not_found fails the call and is kept for its text; an unusable server drops the reply.
template <class R>
bool JoinReplyFails(std::shared_ptr<R>& data, const char* method) {
  if (data && data->not_found) return true;
  if (!RoomReplyUnusable(data, method)) return false;
  data = nullptr;
  return true;
}

template <class R>
std::string JoinErrorText(const std::shared_ptr<R>& data) {
  return UI::T::_(data && data->not_found ? "BattleRoom_NotFoundRoom" : "BattleRoom_SarchFailed");
}

}  // namespace

// ---- invitations

FetchInviteData::FetchInviteData(IBehaviour* parent, bool dispLoading, bool dispErrorDialog)
    : FetchDataState(parent, std::make_shared<BattleInviteList>(), dispLoading, dispErrorDialog,
                     SystemDialogType::Close) {}

void FetchInviteData::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  m_Replied = true;
  auto response = ReadReply<BattleInviteList::ResponseData>(reply, "battle/invite_list");
  data = response ? response->result : nullptr;
}

bool FetchInviteData::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return !data || !data->invite_list || data->invite_list->empty();
}

std::string FetchInviteData::GetErrorText(ResponseStatus) {
  return UI::T::_(m_Replied ? "BattleRoom_NotHaveInvite" : "BattleRoom_GetInviteFailed");
}

// ---- create

CreateRoom::CreateRoom(IBehaviour* parent)
    : FetchDataState(parent, std::make_shared<BattleCreateRoom>(), true, true, SystemDialogType::SubmitOK) {}

void CreateRoom::ModifyParameter(ConnectionBase& record) {
  record.Request = std::make_shared<BattleCreateRoom::RequestData>();
  FetchDataState::ModifyParameter(record);
}

void CreateRoom::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  auto response = ReadReply<BattleCreateRoom::ResponseData>(reply, "battle/create_room");
  data = response ? response->result : nullptr;
  if (data) Debug::Log(Korvet::Format("ルーム作成 Endpoint:{0} RoomId:{1}", data->endpoint.value_or(""), data->room_id));
}

bool CreateRoom::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  if (!RoomReplyUnusable(data, "battle/create_room")) return false;
  data = nullptr;
  return true;
}

std::string CreateRoom::GetErrorText(ResponseStatus status) {
  return UI::T::_(status == ResponseStatus::ERROR_TIMEOUT ? "BattleRoom_CreateFailedTimeout" : "BattleRoom_CreateFailed");
}

// ---- join by number

EnterRoom::EnterRoom(IBehaviour* parent, int32_t _roomId)
    : FetchDataState(parent, std::make_shared<BattleJoinRoom>(), true, true, SystemDialogType::SubmitOK),
      roomId(_roomId) {}

void EnterRoom::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<BattleJoinRoom::RequestData>();
  request->room_id = roomId;
  record.Request = std::move(request);
  FetchDataState::ModifyParameter(record);
}

void EnterRoom::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  auto response = ReadReply<BattleJoinRoom::ResponseData>(reply, "battle/join_room");
  data = response ? response->result : nullptr;
  if (data) Debug::Log(Korvet::Format("ルーム検索 Endpoint:{0} RoomId:{1}", data->endpoint.value_or(""), roomId));
}

bool EnterRoom::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) { return JoinReplyFails(data, "battle/join_room"); }

std::string EnterRoom::GetErrorText(ResponseStatus) { return JoinErrorText(data); }

// ---- join by invitation

EnterRoomByInvited::EnterRoomByInvited(IBehaviour* parent, int64_t _inviteId)
    : FetchDataState(parent, std::make_shared<BattleJoinInvitedRoom>(), true, true, SystemDialogType::SubmitOK),
      inviteId(_inviteId) {}

void EnterRoomByInvited::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<BattleJoinInvitedRoom::RequestData>();
  request->invite_id = inviteId;
  record.Request = std::move(request);
}

void EnterRoomByInvited::OnSuccess(WWWKit::HKWWW& reply, ResponseStatus) {
  auto response = ReadReply<BattleJoinInvitedRoom::ResponseData>(reply, "battle/join_invited_room");
  data = response ? response->result : nullptr;
  if (data)
    Debug::Log(Korvet::Format("招待ルーム Endpoint:{0} DisplayRoomId:{1} RoomId:{2}", data->endpoint.value_or(""),
                              data->display_room_id, data->room_id));
}

bool EnterRoomByInvited::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return JoinReplyFails(data, "battle/join_invited_room");
}

std::string EnterRoomByInvited::GetErrorText(ResponseStatus) { return JoinErrorText(data); }

}  // namespace Vantor
