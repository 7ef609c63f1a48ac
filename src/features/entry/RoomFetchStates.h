#pragma once
// The room calls of the battle menu, the invitation prompt and the lobby, each a fetch state its owner polls
// and kills. A create or join reply is kept only when it names a battle server the lobby can connect to; one
// that does not is a failure of the call, shown with the call's own error text.

#include <cstdint>
#include <memory>
#include <string>

#include "api/BattleInviteList.h"
#include "api/battle/BattleRoomRecords.h"
#include "api/ReplyState.h"

namespace Vantor {

// Polls a running call: once it has ended, `onSucceed(call)` on success, then the call is killed and
// released, then `onFailed()` on failure. Nothing while it runs.
template <class S, class Succeed, class Failed>
void TakeOutcome(NodeRef<S>& call, Succeed&& onSucceed, Failed&& onFailed) {
  S* running = call.get();
  if (!running) return;
  const bool succeeded = running->IsSucceed();
  if (!succeeded && !running->IsFailed()) return;
  if (succeeded) onSucceed(*running);
  running->Kill();
  call.Reset();
  if (!succeeded) onFailed();
}

// "battle/invite_list"; an absent or empty list fails the call.
class FetchInviteData : public ReplyState<BattleInviteList> {
 public:
  FetchInviteData(IBehaviour* parent, bool dispLoading, bool dispErrorDialog);
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;

 protected:
  void OnArrived() override { m_Replied = true; }

 private:
  bool m_Replied = false;
};

// "battle/create_room", with the loading indicator and its error dialog.
class CreateRoom : public ReplyState<BattleCreateRoom> {
 public:
  explicit CreateRoom(IBehaviour* parent);
  void ModifyParameter(ConnectionBase& record) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;

 protected:
  void OnReply(ResponseStatus status) override;
};

// "battle/join_room" with the typed room number; a reply answering not_found fails it.
class EnterRoom : public ReplyState<BattleJoinRoom> {
 public:
  EnterRoom(IBehaviour* parent, int32_t roomId);
  void ModifyParameter(ConnectionBase& record) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;

  int32_t roomId = 0;

 protected:
  void OnReply(ResponseStatus status) override;
};

// "battle/join_invited_room". It claims no status: every failing one goes to the current sequence.
class EnterRoomByInvited : public ReplyState<BattleJoinInvitedRoom> {
 public:
  EnterRoomByInvited(IBehaviour* parent, int64_t inviteId);
  void ModifyParameter(ConnectionBase& record) override;
  bool HasErrorOnSuccess(WWWKit::HKWWW& reply, ResponseStatus status) override;
  std::string GetErrorText(ResponseStatus status) override;

  int64_t inviteId = 0;

 protected:
  void OnReply(ResponseStatus status) override;
};

}  // namespace Vantor
