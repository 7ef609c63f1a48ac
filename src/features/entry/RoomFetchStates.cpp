/*
 * Runs the battle room calls: a state fills in its request, logs the reply that came back and then
 * decides in HasErrorOnSuccess whether that reply counts, true meaning failure. The create and
 * join states share the helpers below, which clear `data` when the battle server is unusable. For
 * a join, the error text is chosen from what the check left in `data`, so the two must agree on
 * when it is kept.
 */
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
  // The check is true for a usable reply, so `reason` is read only on the failing path.
  const ConnectionDatas::BattleReplyCheck check = ConnectionDatas::CheckBattleReply(result);
  if (check) return false;
  Debug::LogError(std::string(method) + " reply not usable: " + check.reason);
  return true;
}

// A join reply: not_found fails the call and is kept for its text; an unusable server drops the reply.
template <class R>
bool JoinReplyFails(std::shared_ptr<R>& data, const char* method) {
  // Tested before the server check, so a not_found reply is neither logged as unusable nor
  // cleared, and JoinErrorText can still see the flag.
  if (data && data->not_found) return true;
  if (!RoomReplyUnusable(data, method)) return false;
  // `data` is a reference to the state's own pointer: clearing it leaves the owner no unusable
  // room to read and makes JoinErrorText choose the general text.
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
    : ReplyState(parent, "battle/invite_list", {}, dispLoading, dispErrorDialog, SystemDialogType::Close) {}

// Success therefore guarantees a non-empty invite_list to whoever reads `data` afterwards.
bool FetchInviteData::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return !data || !data->invite_list || data->invite_list->empty();
}

// The flag set in OnArrived tells an answer without invitations from a call that got no answer;
// `data` alone could be null in both cases.
std::string FetchInviteData::GetErrorText(ResponseStatus) {
  return UI::T::_(m_Replied ? "BattleRoom_NotHaveInvite" : "BattleRoom_GetInviteFailed");
}

// ---- create

CreateRoom::CreateRoom(IBehaviour* parent)
    : ReplyState(parent, "battle/create_room", {"BattleRoom_CreateFailed", "BattleRoom_CreateFailedTimeout"}) {}

void CreateRoom::ModifyParameter(ConnectionBase& record) {
  // The request has no fields to fill, but it is put in place before the base call, which then
  // works on a complete record.
  record.Request = std::make_shared<BattleCreateRoom::RequestData>();
  FetchDataState::ModifyParameter(record);
}

void CreateRoom::OnReply(ResponseStatus) {
  if (data) Debug::Log(Korvet::Format("ルーム作成 Endpoint:{0} RoomId:{1}", data->endpoint.value_or(""), data->room_id));
}

bool CreateRoom::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  if (!RoomReplyUnusable(data, "battle/create_room")) return false;
  // Creating has no not_found case, so a failing reply is dropped without exception.
  data = nullptr;
  return true;
}

// ---- join by number

EnterRoom::EnterRoom(IBehaviour* parent, int32_t _roomId)
    : ReplyState(parent, "battle/join_room", {}), roomId(_roomId) {}

void EnterRoom::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<BattleJoinRoom::RequestData>();
  request->room_id = roomId;
  record.Request = std::move(request);
  FetchDataState::ModifyParameter(record);
}

void EnterRoom::OnReply(ResponseStatus) {
  // Logs the number the player asked for, taken from the request side and not from the reply.
  if (data) Debug::Log(Korvet::Format("ルーム検索 Endpoint:{0} RoomId:{1}", data->endpoint.value_or(""), roomId));
}

bool EnterRoom::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) { return JoinReplyFails(data, method().c_str()); }

std::string EnterRoom::GetErrorText(ResponseStatus) { return JoinErrorText(data); }

// ---- join by invitation

EnterRoomByInvited::EnterRoomByInvited(IBehaviour* parent, int64_t _inviteId)
    : ReplyState(parent, "battle/join_invited_room", {}), inviteId(_inviteId) {}

void EnterRoomByInvited::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<BattleJoinInvitedRoom::RequestData>();
  request->invite_id = inviteId;
  record.Request = std::move(request);
}

void EnterRoomByInvited::OnReply(ResponseStatus) {
  if (data)
    Debug::Log(Korvet::Format("招待ルーム Endpoint:{0} DisplayRoomId:{1} RoomId:{2}", data->endpoint.value_or(""),
                              data->display_room_id, data->room_id));
}

bool EnterRoomByInvited::HasErrorOnSuccess(WWWKit::HKWWW&, ResponseStatus) {
  return JoinReplyFails(data, method().c_str());
}

std::string EnterRoomByInvited::GetErrorText(ResponseStatus) { return JoinErrorText(data); }

}  // namespace Vantor
