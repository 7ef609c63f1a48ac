/*
 * Runs the invitation prompt from its loading to the lobby. The view's listeners don't change
 * state themselves: deciding raises a flag, which OnUpdateSelect turns into the JoinRoom state on
 * an update. That state makes a join node and follows it until it succeeds, which enters the
 * lobby, or fails, which closes the prompt.
 */
#include "features/entry/CommonRoomInvitedPresenter.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "features/entry/InviteManager.h"
#include "features/entry/LobbyCache.h"

namespace Vantor {

void CommonRoomInvitedPresenter::Setup(std::shared_ptr<InviteData> invite) {
  // Stored before the load is started, because OnLoaded reads it to fill in the inviting player.
  data = std::move(invite);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void CommonRoomInvitedPresenter::OnLoaded(CommonRoomInvitedView& view) {
  if (view.m_Title) view.m_Title->SetText(UI::T::_("BattleRoomInvited"));
  if (view.m_Description) view.m_Description->SetText(UI::T::_("BattleRoomInvited_Description"));
  if (view.m_PlayerViewItem && data) {
    CommonPlayerViewItemModel model;
    model.avatarId = data->avatar_id;
    model.displayId = data->display_id;
    model.rank = data->rank;
    model.titleId = data->title_id;
    model.userName = data->user_name;
    view.m_PlayerViewItem->Setup(this, std::move(model));
  }
  if (view.m_BattleButton) view.m_BattleButton->Setup(UI::T::_("BattleRoomInvited_DecideButton"));
  // The listeners capture a NodeRef and test it on each press, so a press that outlives the
  // presenter does nothing.
  NodeRef<CommonRoomInvitedPresenter> self(this);
  view.m_OnPressDecide.AddListener([self] {
    if (CommonRoomInvitedPresenter* p = self.get()) {
      // Dropping the invitation from the manager leaves this presenter's own pointer in data
      // intact, and JoinRoom still needs its invite_id.
      p->RemoveInvite();
      p->flag.AddFlag(Flag::OnPressDecide);
    }
  });
  view.m_OnPressClose.AddListener([self] {
    if (CommonRoomInvitedPresenter* p = self.get()) {
      p->RemoveInvite();
      p->Close(nullptr, false);
    }
  });
}

void CommonRoomInvitedPresenter::RemoveInvite() {
  VM* owner = vm();
  if (InviteManager* invites = owner ? owner->inviteManager.get() : nullptr; invites && data)
    invites->RemoveDirectInvite(*data);
}

void CommonRoomInvitedPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      if (flag.OneTimeFlag(Flag::OnPressDecide)) state.SetState(static_cast<int>(State::JoinRoom), true);
      break;
    case State::JoinRoom: UpdateJoinRoom(state); break;
  }
}

void CommonRoomInvitedPresenter::UpdateJoinRoom(SubState& state) {
  // The join node is made only on the state's entering update; later updates go on polling the
  // same one. Without an invitation the id passed is 0.
  if (state.IsOnEnter()) enterRoomState = MakeNode<EnterRoomByInvited>(*this, data ? data->invite_id : 0);
  TakeOutcome(
      enterRoomState,
      [&](EnterRoomByInvited& join) {
        const LobbyCache cache =
            LobbyCache::GuestOf(join.data, join.data ? join.data->display_room_id : 0);
        EnterLobby(vm(), cache, true);
        state.Term();
      },
      [&] {
        Close(nullptr, false);
        state.Term();
      });
}

}  // namespace Vantor
