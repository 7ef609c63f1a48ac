/*
 * Drives the friend screen as two nested state machines: the outer state is the selected tab, the
 * inner one fetches that tab's list, waits for a press, and runs the search screen or a server
 * action. Presses in the view do not change these states directly; they set flags or start a
 * connection, which the update step then picks up. `model` is shared by both sides: the fetch
 * fills it, the view is set up from it and the menu actions take their rows from it. A successful
 * action leads back to the fetch, so the list is read again from the server.
 */
#include "features/home/friend/FriendPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/TPlayer.h"
#include "features/home/friend/FriendSearchByIdPresenter.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

using FriendSub = FriendPresenter::FriendSubState;

void FriendGoTo(SubState& sub, FriendSub next) { sub.SetState(static_cast<int>(next), true); }

}  // namespace

void FriendPresenter::Setup(bool hasRequestWaiting) {
  // The model is made before the load starts because OnLoaded passes it to the view.
  model = std::make_shared<FriendViewModel>();
  model->hasRequestWaiting = hasRequestWaiting;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void FriendPresenter::OnLoaded(FriendView& v) {
  if (!model) model = std::make_shared<FriendViewModel>();
  v.Setup(*model);
  NodeRef<FriendPresenter> self(this);
  v.m_OnChangedFriendMenuType.AddListener(eng::WeakForward(self, &FriendPresenter::OnChangedFriendMenuType));
  v.m_OnPressFriendMenu.AddListener(eng::WeakForward(self, &FriendPresenter::OnPressFriendMenu));
  v.m_OnPressFriendButton.AddListener(eng::WeakForward(self, &FriendPresenter::OnPressFriendButton));
  // The reference yields null once the presenter is gone, and the IsClosing test keeps a second
  // press from closing the screen again.
  v.m_OnPressClose.AddListener([self] {
    if (FriendPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

FriendListType FriendPresenter::ListTypeOf(State state) {
  switch (state) {
    case State::RequestWaiting: return FriendListType::REQUEST_WAITING;
    case State::RequestMiddle: return FriendListType::REQUEST_MIDDLE;
    case State::History: return FriendListType::BATTLE_HISTORY;
    default: return FriendListType::FRIEND;
  }
}

// Friend is the answer when none of the other three flags is set, so OnSelectFriend needs no test
// of its own.
FriendPresenter::State FriendPresenter::SelectedTab() const {
  if (friendSelectToggle.HasFlag(FriendSelectToggle::OnSelectRequestWaiting)) return State::RequestWaiting;
  if (friendSelectToggle.HasFlag(FriendSelectToggle::OnSelectRequestMiddle)) return State::RequestMiddle;
  if (friendSelectToggle.HasFlag(FriendSelectToggle::OnSelectBattleHistory)) return State::History;
  return State::Friend;
}

void FriendPresenter::OnChangedFriendMenuType(FriendListType type) {
  switch (type) {
    case FriendListType::FRIEND: friendSelectToggle.Toggle(FriendSelectToggle::OnSelectFriend); break;
    case FriendListType::REQUEST_WAITING: friendSelectToggle.Toggle(FriendSelectToggle::OnSelectRequestWaiting); break;
    case FriendListType::REQUEST_MIDDLE: friendSelectToggle.Toggle(FriendSelectToggle::OnSelectRequestMiddle); break;
    case FriendListType::BATTLE_HISTORY: friendSelectToggle.Toggle(FriendSelectToggle::OnSelectBattleHistory); break;
  }
}

// Does nothing until the view has loaded; whatever the model gained by then is shown by the setup
// call in OnLoaded.
void FriendPresenter::SetupView() {
  if (FriendView* v = view(); v && model) v->Setup(*model);
}

void FriendPresenter::Toast(const char* titleKey, const char* subKey) {
  StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_(titleKey), UI::T::_(subKey))->SubState(*this));
}

void FriendPresenter::NotifyNewbieMission() {
  VM* owner = vm();
  if (owner && owner->subscription) owner->subscription->NotifyUpdateNewbieMission();
}

template <class S, class Rows>
void FriendPresenter::StartConnection(Rows rows, bool pressed) {
  // The flag takes the inner state from WaitSelect to WaitSubState. The search answer passes false
  // because it sets WaitSubState itself, and a flag left over would send a later WaitSelect there
  // again. The rows arrive by value, so a fetch that clears model->friends leaves the action's
  // list alone.
  if (pressed) friendFlag.AddFlag(FriendFlag::OnPressFriendConnection);
  friendConnection = NodeRef<FriendConnectionBase>(MakeNode<S>(*this, std::move(rows)).get());
}

void FriendPresenter::OnPressFriendMenu(FriendView::FriendMenuEvent menu) {
  if (!model || ConnectionRunning()) return;
  // A fetch clears the list on entry, so an action on all rows pressed while a tab is loading gets
  // the no-count toast too.
  const bool empty = model->friends.empty();
  switch (menu) {
    case FriendView::FriendMenuEvent::SearchUserId:
      Debug::Log("フレンドを検索する");
      friendFlag.AddFlag(FriendFlag::OnPressSearchFriend);
      break;
    case FriendView::FriendMenuEvent::RejectAll:
      Debug::Log("すべて解除");
      if (empty)
        Toast("Friend_RejectionAllTitle", "Friend_RejectionAllNoCount");
      else
        StartConnection<FriendRejectState>(model->friends);
      break;
    case FriendView::FriendMenuEvent::RequestCancelAll:
      Debug::Log("全てキャンセル");
      if (empty)
        Toast("Friend_CancelAllTitle", "Friend_CancelAllNoCount");
      else
        StartConnection<FriendCancelState>(model->friends);
      break;
    case FriendView::FriendMenuEvent::RequestAll:
      Debug::Log("一括で申請を行う");
      if (empty) {
        Toast("Friend_RequestAllTitle", "Friend_RequestAllNoCount");
      } else {
        NotifyNewbieMission();
        StartConnection<FriendRequestAll>(model->friends);
      }
      break;
  }
}

void FriendPresenter::OnPressFriendButton(const UIEvent::FriendActionData& action) {
  if (!action.friendModel || ConnectionRunning()) return;
  // The connection states take list rows, so one is rebuilt from the model's id and player. Put
  // alone into FriendRows, it makes the yes/no actions use their one-row title and question.
  auto row = std::make_shared<FriendList::Friend>();
  row->id = action.friendModel->id;
  row->player_info = action.friendModel->playerInfo;
  switch (action.actionType) {
    case UIEvent::FriendActionType::Request:
      Debug::Log("(フレンドを)申請");
      StartConnection<FriendRequestState>(row);
      break;
    case UIEvent::FriendActionType::Approval:
      Debug::Log("(申請を)承認");
      StartConnection<FriendAcceptState>(FriendRows{row});
      break;
    case UIEvent::FriendActionType::Rejection:
      Debug::Log("(申請を)拒否");
      StartConnection<FriendRejectState>(FriendRows{row});
      break;
    case UIEvent::FriendActionType::Cancel:
      Debug::Log("(申請を)取り消し");
      StartConnection<FriendCancelState>(FriendRows{row});
      break;
    case UIEvent::FriendActionType::Remove:
      Debug::Log("(フレンドを)解除");
      StartConnection<FriendRemoveState>(FriendRows{row});
      break;
  }
}

void FriendPresenter::OnUpdateSelect(SubState& state) {
  if (!model) return;
  const auto tab = static_cast<State>(state.GetState());
  UpdateFriend(state.GetChild(), ListTypeOf(tab));
  // A failed fetch closes the screen and ends the inner state inside UpdateFriend, so no tab
  // change may follow it.
  if (IsClosing()) return;
  const State selected = SelectedTab();
  if (selected != tab) state.SetState(static_cast<int>(selected), true);
}

void FriendPresenter::UpdateFriend(SubState& sub, FriendListType type) {
  switch (static_cast<FriendSub>(sub.GetState())) {
    case FriendSub::Fetch: {
      if (sub.IsOnEnter()) {
        // The view is set up with an empty list first, so that the previous tab's rows are not
        // shown under the new type during the fetch.
        model->friendListType = type;
        model->friends.clear();
        model->isNoItem = false;
        SetupView();
        // A tab left during its fetch gives up that fetch.
        if (FetchFriendData* old = fetchFriendData.get()) old->Kill();
        fetchFriendData = MakeNode<FetchFriendData>(*this, type);
      }
      FetchFriendData* fetch = fetchFriendData.get();
      if (!fetch) break;
      if (fetch->IsSucceed()) {
        model->friends = fetch->data && fetch->data->friend_list ? *fetch->data->friend_list : FriendRows{};
        // Only the waiting tab's own list can tell whether requests are waiting. The friends tab's
        // list is also kept as nowFriends, so that the other tabs can mark rows whose player is
        // already a friend.
        if (type == FriendListType::REQUEST_WAITING) model->hasRequestWaiting = !model->friends.empty();
        if (type == FriendListType::FRIEND) model->nowFriends = model->friends;
        fetch->Kill();
        fetchFriendData.Reset();
        // Set after any successful fetch, with or without rows; it is false from the entry of a
        // fetch until then.
        model->isNoItem = true;
        SetupView();
        FriendGoTo(sub, FriendSub::WaitSelect);
      } else if (fetch->IsFailed()) {
        fetch->Kill();
        fetchFriendData.Reset();
        Close(nullptr, false);
        sub.Term();
      }
      break;
    }
    case FriendSub::WaitSelect:
      // The connection flag is tested first, so an action already started goes ahead of a search
      // press.
      if (friendFlag.OneTimeFlag(FriendFlag::OnPressFriendConnection))
        FriendGoTo(sub, FriendSub::WaitSubState);
      else if (friendFlag.OneTimeFlag(FriendFlag::OnPressSearchFriend))
        FriendGoTo(sub, FriendSub::SearchUser);
      break;
    case FriendSub::SearchUser: {
      // The screen is created once, on entry; after that this state only waits, and the close
      // listener moves it on.
      if (!sub.IsOnEnter()) break;
      const auto players = PlayerDataManager::PlayerDataSet();
      const int64_t ownId = players && players->t_player ? players->t_player->display_id : 0;
      IUIPresenter* screen = CreateScreen(vm(), UIType::Friend_SearchById);
      auto* search = dynamic_cast<FriendSearchByIdPresenter*>(screen);
      if (!search) {
        if (screen) screen->Close(true);
        FriendGoTo(sub, FriendSub::WaitSelect);
        break;
      }
      NodeRef<FriendPresenter> self(this);
      search->onClose().AddListener([self](const UIAnswerPtr& answer) {
        FriendPresenter* p = self.get();
        SubState* select = p ? p->selectState() : nullptr;
        // The tab or the inner state may have changed while the search was open; its answer is
        // then dropped instead of being forced on another state.
        if (!select || !select->GetChild().IsState(static_cast<int>(FriendSub::SearchUser))) return;
        if (auto found = std::dynamic_pointer_cast<FriendSearchAnswer>(answer); found && found->friend_) {
          p->StartConnection<FriendRequestState>(found->friend_, false);
          select->GetChild().SetState(static_cast<int>(FriendSub::WaitSubState));
        } else {
          select->GetChild().SetState(static_cast<int>(FriendSub::WaitSelect));
        }
      });
      // Called after the listener is in place, so that a close during Setup would still be heard.
      search->Setup(ownId);
      break;
    }
    case FriendSub::WaitSubState: {
      FriendConnectionBase* call = friendConnection.get();
      // A call whose node is gone is treated like a cancelled or failed one: back to waiting, with
      // the rows as they are. Only a success fetches again, since the action may have changed the
      // list on the server.
      if (!call) {
        friendConnection.Reset();
        FriendGoTo(sub, FriendSub::WaitSelect);
      } else if (call->IsCanceled() || call->IsFailed()) {
        call->Kill();
        friendConnection.Reset();
        FriendGoTo(sub, FriendSub::WaitSelect);
      } else if (call->IsSucceed()) {
        call->Kill();
        friendConnection.Reset();
        FriendGoTo(sub, FriendSub::Fetch);
      }
      break;
    }
  }
}

}  // namespace Vantor
