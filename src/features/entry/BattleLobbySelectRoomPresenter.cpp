/*
 * Lists room invitations and joins the one whose row is tapped, as a small loop of states. The row
 * listener only stores the friend and raises a flag; the update does the rest, going from
 * WaitSelect to EnterRoom. A join that succeeds enters the lobby and ends the state, while the
 * other outcome goes through FetchData, which either refills the list and waits again or closes
 * the screen.
 */
#include "features/entry/BattleLobbySelectRoomPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "features/entry/LobbyCache.h"

namespace Vantor {

void BattleLobbySelectRoomPresenter::Setup(InviteRooms _inviteRooms) {
  inviteRooms = std::move(_inviteRooms);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleLobbySelectRoomPresenter::OnLoaded(BattleLobbyInviteFriendView& view) {
  view.Setup(this, *BattleLobbyInviteFriendViewModel::Build(inviteRooms, true));
  ListenInviteRows<BattleLobbySelectRoomPresenter>(*this, view, [](BattleLobbySelectRoomPresenter& p, FriendModel& m) {
    // The friend is stored before the flag is raised, because EnterRoom reads inviteFriend.id once
    // the flag has been seen.
    p.inviteFriend = m;
    Debug::Log(Korvet::Format("招待ルーム {0}", m.id));
    p.flags.AddFlag(Flag::OnPressEnter);
  });
}

void BattleLobbySelectRoomPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flags.OneTimeFlag(Flag::OnPressEnter)) state.SetState(static_cast<int>(State::EnterRoom), true);
      break;
    case State::EnterRoom: UpdateEnterRoom(state); break;
    case State::FetchData: UpdateFetchData(state); break;
  }
}

void BattleLobbySelectRoomPresenter::UpdateEnterRoom(SubState& state) {
  // The request node is made on entry only, so later updates poll the same join, and a new tap
  // after a refresh starts a fresh one.
  if (state.IsOnEnter()) enterRoomState = MakeNode<EnterRoomByInvited>(*this, inviteFriend.id);
  TakeOutcome(
      enterRoomState,
      [&](EnterRoomByInvited& join) {
        EnterLobby(vm(), LobbyCache::GuestOf(join.data, join.data ? join.data->display_room_id : 0), false);
        state.Term();
      },
      [&] { state.SetState(static_cast<int>(State::FetchData), true); });
}

void BattleLobbySelectRoomPresenter::UpdateFetchData(SubState& state) {
  if (state.IsOnEnter()) fetchInviteData = MakeNode<FetchInviteData>(*this, true, true);
  TakeOutcome(
      fetchInviteData,
      [&](FetchInviteData& fetch) {
        // A reply without a list counts as an empty one. The row listener from OnLoaded is not
        // added again here; only the view's contents are set up anew.
        inviteRooms = fetch.data && fetch.data->invite_list ? *fetch.data->invite_list : InviteRooms{};
        if (BattleLobbyInviteFriendView* v = view()) v->Setup(this, *BattleLobbyInviteFriendViewModel::Build(inviteRooms, true));
        state.SetState(static_cast<int>(State::WaitSelect), true);
      },
      [&] {
        Close(nullptr, false);
        state.Term();
      });
}

}  // namespace Vantor
