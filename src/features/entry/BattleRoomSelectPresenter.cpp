/*
 * Runs the screen where the player creates a room, enters one by id or picks one from received
 * invitations. Button presses other than Create only raise flags; OnUpdateSelect() consumes them
 * in its Wait state and moves to the matching state. Those states open a further screen through
 * OpenAwaited() and poll m_Screen until it is finished, then return to Wait. The invite badge is
 * refreshed separately, by a subscription to invite updates.
 */
#include "features/entry/BattleRoomSelectPresenter.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "features/entry/BattleLobbyInputRoomIdPresenter.h"
#include "features/entry/BattleLobbySelectRoomPresenter.h"
#include "features/entry/InviteManager.h"
#include "features/entry/LobbyCache.h"
#include "ui/animation/HomeSelectSecondAnimation.h"
#include "ui/screens/CreateScreen.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

void ClearHeldInvites(VM* vm) {
  if (InviteManager* invites = vm ? vm->inviteManager.get() : nullptr) invites->ClearInvite();
}

}  // namespace

// ---- view

void BattleRoomSelectView::Setup(bool invite) {
  if (m_CreateRoomButton)
    m_CreateRoomButton->Setup(UI::T::_("Multi_RoomButtonCreate"), UI::T::_("Multi_RoomButtonCreateSub"));
  if (m_EnterRoomButton) m_EnterRoomButton->Setup(UI::T::_("Multi_RoomButtonEnter"), UI::T::_("Multi_RoomButtonEnterSub"));
  if (m_InviteRoomButton)
    m_InviteRoomButton->Setup(UI::T::_("Multi_RoomButtonGetInvite"), UI::T::_("Multi_RoomButtonGetInviteSub"));
  if (m_InviteBadge) m_InviteBadge->DispExclamation(invite);
}

// ---- presenter

void BattleRoomSelectPresenter::Setup(bool fast) {
  // Has to be set before the load, as OnLoaded() reads it to choose the fast opening.
  fastAnim = fast;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
  VM* owner = vm();
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr) {
    NodeRef<BattleRoomSelectPresenter> self(this);
    // An update that arrives before the view exists is dropped without loss, since OnLoaded() asks
    // HoldsInvitation() afresh.
    Using("Invite", hub->OnUpdateInvitesAsObservable().Subscribe([self](const SubscriptionManager::Invites&) {
      BattleRoomSelectPresenter* p = self.get();
      if (BattleRoomSelectView* v = p ? p->view() : nullptr) v->Setup(HoldsInvitation(p->vm()));
    }));
  }
}

void BattleRoomSelectPresenter::OnLoaded(BattleRoomSelectView& view) {
  view.Setup(HoldsInvitation(vm()));
  NodeRef<BattleRoomSelectPresenter> self(this);
  view.m_OnPressRoomSelectButton.AddListener(
      eng::WeakForward(self, &BattleRoomSelectPresenter::OnPressRoomSelectButton));
  if (fastAnim) HomeSelectSecondAnimation::FastOpen(view.m_Animator.get());
}

void BattleRoomSelectPresenter::OnPressRoomSelectButton(UIBattleRoomType type) {
  switch (type) {
    // Create needs no further screen here, so it enters the lobby as host straight from the press,
    // without passing through the state machine.
    case UIBattleRoomType::Create: {
      LobbyCache cache;
      cache.connectionType = LobbyCache::ConnectionType::Host;
      EnterLobby(vm(), cache, false);
      break;
    }
    case UIBattleRoomType::Enter: m_Flag.AddFlag(Flag::OnPressEnter); break;
    case UIBattleRoomType::Invite: m_Flag.AddFlag(Flag::OnPressInvite); break;
    case UIBattleRoomType::Cancel: m_Flag.AddFlag(Flag::OnPressCancel); break;
  }
}

void BattleRoomSelectPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::Wait: UpdateWait(state); break;
    case State::EnterRoom: UpdateEnterRoom(state); break;
    case State::Invite: UpdateInvite(state); break;
  }
}

// One flag is acted on per update, in the order Enter, Invite, Cancel; if Enter and Cancel are
// both raised, Enter wins.
void BattleRoomSelectPresenter::UpdateWait(SubState& state) {
  if (m_Flag.OneTimeFlag(Flag::OnPressEnter)) {
    state.SetState(static_cast<int>(State::EnterRoom), true);
  } else if (m_Flag.OneTimeFlag(Flag::OnPressInvite)) {
    state.SetState(static_cast<int>(State::Invite), true);
  } else if (m_Flag.OneTimeFlag(Flag::OnPressCancel)) {
    Close(nullptr, false);
  }
}

// Registers the wait as well as creating the screen. The caller still has to cast the result and
// call its Setup.
IUIPresenter* BattleRoomSelectPresenter::OpenAwaited(UIType type) {
  IUIPresenter* screen = CreateScreen(vm(), type);
  m_Screen.Await(screen);
  return screen;
}

void BattleRoomSelectPresenter::BackToWait(SubState& state) { state.SetState(static_cast<int>(State::Wait), true); }

// The dialog is opened on entry only; later updates just poll for its end.
void BattleRoomSelectPresenter::UpdateEnterRoom(SubState& state) {
  if (state.IsOnEnter()) {
    if (auto* dialog = dynamic_cast<BattleLobbyInputRoomIdPresenter*>(OpenAwaited(UIType::Lobby_InputRoomId)))
      dialog->Setup();
  }
  if (m_Screen.Take()) BackToWait(state);
}

// Works in two child steps: 0 fetches the invitations, 1 shows them. The child is reset on entry,
// otherwise a second visit would resume at the list with the rooms of the first.
void BattleRoomSelectPresenter::UpdateInvite(SubState& state) {
  SubState& child = state.GetChild();
  if (state.IsOnEnter()) child.SetState(0);
  if (child.IsState(0)) {
    if (child.IsOnEnter()) fetchInviteData = MakeNode<FetchInviteData>(*this, true, true);
    TakeOutcome(
        fetchInviteData,
        [&](FetchInviteData& fetch) {
          // Emptied first, so a reply without an invite list opens an empty list and not the
          // previous rooms.
          inviteRooms.clear();
          if (fetch.data && fetch.data->invite_list) inviteRooms = *fetch.data->invite_list;
          ClearHeldInvites(vm());
          child.SetState(1, true);
        },
        [&] {
          // A failed fetch returns to the buttons without a list, and the held invitations are
          // cleared here too.
          BackToWait(state);
          ClearHeldInvites(vm());
        });
    // Step 1 set by the success branch is therefore handled on a later update, not in this one.
    return;
  }
  if (child.IsState(1)) {
    if (child.IsOnEnter())
      if (auto* list = dynamic_cast<BattleLobbySelectRoomPresenter*>(OpenAwaited(UIType::Multi_SelectInvited)))
        list->Setup(inviteRooms);
    if (m_Screen.Take()) BackToWait(state);
  }
}

}  // namespace Vantor
