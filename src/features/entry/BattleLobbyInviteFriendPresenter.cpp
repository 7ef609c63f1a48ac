/*
 * Implements the invitation calls, the player list with its rows, the confirm dialog and the
 * invite-friend screen. A row press travels from the scroll view to the list view and on to the
 * screen, which copies the pressed model and raises a flag. The screen's states then lead from
 * fetching friends to waiting for a press to inviting. Inviting first awaits the confirm dialog,
 * then sends the call; success closes the screen with an answer, while a refusal or failure
 * returns to the list.
 */
#include "features/entry/BattleLobbyInviteFriendPresenter.h"

#include <utility>

#include "api/battle/BattleRoomRecords.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "features/entry/RoomFetchStates.h"
#include "ui/connection/ConnectionHookSteps.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/screens/CreateScreen.h"
#include "ui/widgets/CommonPlayerViewItem.h"
#include "ui/widgets/TextUtil.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

// ---- calls

namespace {

// Shared last step of both calls: the toast's title is the same and only the text key differs. The
// result of the toast step is what CompleteAction reports.
bool InviteToastThenDone(ConnectionStateBase& node, SubState& child, const char* textKey) {
  return ConnectionHookSteps::Toast(node, child, ToastType::CommonSuccess, UI::T::_("BattleLobby_InviteFriend"),
                                    UI::T::_(textKey));
}

// A row of `source` for the list, online while its player logged in under a minute ago.
InviteFriendCell InviteRow(bool invited, int64_t id, const std::shared_ptr<PlayerData::PlayerInfo>& info) {
  auto row = std::make_shared<BattleLobbyInviteFriendScrollCellData>();
  row->invited = invited;
  // Worked out once, when the row is built, so a shown row keeps its status until the list is
  // built again. A player without info counts as offline.
  row->isOnline = info && FriendUtility::IsOnline(FriendUtility::GetFriendStatusFromLongTime(info->GetLoginSpan()));
  // The id's meaning depends on the list: a friend's id in friend rows, the invite_id in
  // invitation rows. Code that handles a press has to know which list it listens to.
  row->friendModel = std::make_shared<FriendModel>(id, info);
  return row;
}

std::shared_ptr<BattleLobbyInviteFriendViewModel> InviteListModel(const char* titleKey, bool noItem) {
  auto model = std::make_shared<BattleLobbyInviteFriendViewModel>();
  model->title = UI::T::_(titleKey);
  model->discription = UI::T::_("BattleLobby_InviteFriendSelectDescription");
  model->noItem = noItem;
  return model;
}

}  // namespace

void InviteFriend::ModifyParameter(ConnectionBase& record) {
  auto request = std::make_shared<BattleInviteFriend::RequestData>();
  // The request is filled and attached before the base class step runs on the record.
  request->friend_id = friendId;
  record.Request = std::move(request);
  FetchDataState::ModifyParameter(record);
}

bool InviteFriend::CompleteAction(SubState& child) {
  return InviteToastThenDone(*this, child, "BattleLobby_SendInviteToFriend");
}

void CancelInvite::ModifyParameter(ConnectionBase& record) {
  // A plain request without a friend or invite id: the call does not say which invitation is
  // meant.
  record.Request = std::make_shared<ConnectionDatas::Parameter::RequestData>();
  FetchDataState::ModifyParameter(record);
}

bool CancelInvite::CompleteAction(SubState& child) {
  return InviteToastThenDone(*this, child, "BattleLobby_InviteCanceled");
}

// ---- model

std::shared_ptr<BattleLobbyInviteFriendViewModel> BattleLobbyInviteFriendViewModel::Build(
    const std::vector<std::shared_ptr<FriendList::Friend>>& friends, bool noItem) {
  auto model = InviteListModel("Friend", noItem);
  // Null entries are skipped, so the list can be shorter than the input, or empty even when the
  // input is not.
  for (const auto& f : friends)
    if (f) model->list.push_back(InviteRow(false, f->id, f->player_info));
  return model;
}

std::shared_ptr<BattleLobbyInviteFriendViewModel> BattleLobbyInviteFriendViewModel::Build(
    const std::vector<std::shared_ptr<BattleInviteList::RoomInvite>>& inviteRooms, bool noItem) {
  auto model = InviteListModel("Common_Invite", noItem);
  for (const auto& room : inviteRooms)
    if (room) model->list.push_back(InviteRow(true, room->invite_id, room->player_info));
  return model;
}

// ---- row

BattleLobbyInviteFriendScrollViewItem::BattleLobbyInviteFriendScrollViewItem(
    const BattleLobbyInviteFriendScrollViewItem&) = default;

ManagedPrefab<eng::SceneObject>& BattleLobbyInviteFriendScrollViewItem::Avatar() {
  return PrefabOnAnchor(m_Avatar, this, m_AvatarAnchor.get());
}

ManagedPrefab<eng::SceneObject>& BattleLobbyInviteFriendScrollViewItem::Title() {
  return PrefabOnAnchor(m_Title, this, m_TitleAnchor.get());
}

void BattleLobbyInviteFriendScrollViewItem::OnSetup(const InviteFriendCell& row) {
  // Stands in when the row, its model or its player info is null, so the same statements below
  // still overwrite each part of the widget instead of leaving another player's data in it.
  static const PlayerData::PlayerInfo kNobody;
  const FriendModel* model = row ? row->friendModel.get() : nullptr;
  const PlayerData::PlayerInfo& info = model && model->playerInfo ? *model->playerInfo : kNobody;
  const bool online = row && row->isOnline;
  ShowPlayerAssetsOf(*this, info.m_icon_id, info.m_rank_id, info.m_title_id);
  if (m_UserName) m_UserName->SetText(info.name.value_or(""));
  if (eng::ui::Text* last = m_LastLoginTime.get()) {
    // The last login time and the online label exclude each other: one is switched on exactly when
    // the other is switched off. Both are set on each call because the widget may have shown a
    // player with the other status.
    last->sceneObject().SetActive(!online);
    if (!online) last->SetText(TextUtil::GetLoginTimeStr(info.GetLoginSpan()));
  }
  if (eng::ui::Text* status = m_OnlineStatus.get()) {
    status->sceneObject().SetActive(online);
    if (online) status->SetText(UI::T::_("Friend_LoginOnline"));
  }
  if (m_InviteButton) m_InviteButton->Setup(UI::T::_(row && row->invited ? "Common_InRoom" : "BattleLobby_Invite"));
}

void BattleLobbyInviteFriendScrollView::OnPressUIItem(ScrollItemBase<InviteFriendCell>* item) {
  // For a null item the const reference keeps the temporary empty cell alive to the end of the
  // function. The test below then drops the press, as it does for a row without a model.
  const InviteFriendCell& row = item ? item->data() : InviteFriendCell();
  if (row && row->friendModel) m_OnPressInviteFriend.Invoke(*row->friendModel);
}

// ---- list view

void BattleLobbyInviteFriendView::Setup(IBehaviour* parent, const BattleLobbyInviteFriendViewModel& model) {
  if (m_Title) m_Title->SetText(model.title);
  if (m_Discription) m_Discription->SetText(model.discription);
  if (BattleLobbyInviteFriendScrollView* list = m_InviteFriendScrollView.get()) {
    if (!model.list.empty()) {
      list->Setup(parent, model.list);
    } else {
      // Only an empty list gets here, so noItem has no effect while there are rows.
      list->Reset(model.noItem, "");
    }
    // The list's presses reach the screen through the view, once.
    eng::Ref<BattleLobbyInviteFriendView> self(this);
    // Setup runs more than once on the same view, when it loads and again on entering WaitSelect.
    // Without the removal, two Setups would leave two listeners and report one press twice. It
    // clears other listeners on the list's event too, so outside code should listen to the view's
    // event instead.
    list->m_OnPressInviteFriend.RemoveAllListeners();
    list->m_OnPressInviteFriend.AddListener([self](FriendModel& pressed) {
      if (self) self->m_OnPressInviteFriend.Invoke(pressed);
    });
  }
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("Common_Close"));
}

// ---- confirm dialog

void BattleLobbyInviteFriendConfirmView::OnPressInvite() {
  // The id 0 is only a filler, as the dialog's presenter ignores the model it receives. The
  // invitation is sent with the id the invite-friend screen kept from the pressed row.
  FriendModel model(0, friend_);
  m_OnPressInviteFriend.Invoke(model);
}

void BattleLobbyInviteFriendConfirmPresenter::Setup(std::shared_ptr<PlayerData::PlayerInfo> _friend) {
  // Stored before the load is started, because OnLoaded passes it to the view and puts the name in
  // the question.
  friend_ = std::move(_friend);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleLobbyInviteFriendConfirmPresenter::OnLoaded(BattleLobbyInviteFriendConfirmView& view) {
  view.friend_ = friend_;
  if (view.m_Title) view.m_Title->SetText(UI::T::_("BattleLobby_InviteFriendConfirm"));
  if (view.m_ConfirmText)
    view.m_ConfirmText->SetText(
        UI::T::_("BattleLobby_InviteFriendConfirmDescription", {friend_ ? friend_->name.value_or("") : std::string()}));
  if (view.m_InviteButton) view.m_InviteButton->Setup(UI::T::_("BattleLobby_InviteRoom"));
  if (view.m_CancelButton) view.m_CancelButton->Setup(UI::T::_("Common_Cancel"));
  NodeRef<BattleLobbyInviteFriendConfirmPresenter> self(this);
  view.m_OnPressInviteFriend.AddListener([self](FriendModel&) {
    auto answer = std::make_shared<UIAnswer::SystemDialog>();
    // Select01 is the one answer UpdateInvite takes as consent.
    answer->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
    if (auto* p = self.get()) p->Close(answer, false);
  });
  view.m_OnPressCancel.AddListener(WeakClose(self));
}

// ---- invite-friend screen

void BattleLobbyInviteFriendPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void BattleLobbyInviteFriendPresenter::OnLoaded(BattleLobbyInviteFriendView& view) {
  // No rows and no no-item panel while the friends are fetched.
  view.Setup(this, *BattleLobbyInviteFriendViewModel::Build(friends, false));
  // The presenter type is spelled out because it could not be deduced from a lambda argument; once
  // it is given, the captureless lambda converts to the function pointer.
  ListenInviteRows<BattleLobbyInviteFriendPresenter>(*this, view, [](BattleLobbyInviteFriendPresenter& p, FriendModel& m) {
    p.inviteFriend = m;
    Debug::Log(Korvet::Format("招待 {0}", m.id));
    p.flags.AddFlag(Flag::OnPressInvite);
  });
}

void BattleLobbyInviteFriendPresenter::OnUpdateSelect(SubState& state) {
  if (state.IsTerm()) return;
  switch (static_cast<State>(state.GetState())) {
    case State::FetchFriend: UpdateFetchFriend(state); break;
    case State::WaitSelect:
      // The rows are rebuilt on each entry, also after a refused or failed invitation. The fetch
      // is over by now, so noItem is true and an empty list may say so.
      if (state.IsOnEnter())
        if (BattleLobbyInviteFriendView* v = view()) v->Setup(this, *BattleLobbyInviteFriendViewModel::Build(friends, true));
      if (flags.OneTimeFlag(Flag::OnPressInvite)) state.SetState(static_cast<int>(State::Invite), true);
      break;
    case State::Invite: UpdateInvite(state); break;
  }
}

void BattleLobbyInviteFriendPresenter::UpdateFetchFriend(SubState& state) {
  if (state.IsOnEnter()) fetchFriendData = MakeNode<FetchFriendData>(*this, FriendListType::FRIEND);
  TakeOutcome(
      fetchFriendData,
      [&](FetchFriendData& fetch) {
        // A reply without data or without a friend list counts as no friends, not as a failure.
        friends = fetch.data && fetch.data->friend_list ? *fetch.data->friend_list : decltype(friends){};
        state.SetState(static_cast<int>(State::WaitSelect), true);
      },
      [&] {
        // Without the friends there is nothing to choose from, so a failed fetch closes the screen
        // with a null answer.
        Close(nullptr, false);
        state.Term();
      });
}

void BattleLobbyInviteFriendPresenter::UpdateInvite(SubState& state) {
  SubState& child = state.GetChild();
  // Child state 0 is the confirm dialog and 1 the call. A failed call leaves through `back` with
  // the child at 1, so the next invitation is put back to 0 here to ask again before anything is
  // sent.
  if (state.IsOnEnter()) child.SetState(0);
  const auto back = [&] { state.SetState(static_cast<int>(State::WaitSelect), true); };
  if (child.IsState(0)) {
    if (child.IsOnEnter()) {
      IUIPresenter* screen = CreateScreen(vm(), UIType::Lobby_InviteFriendConfirm);
      if (auto* confirm = dynamic_cast<BattleLobbyInviteFriendConfirmPresenter*>(screen))
        confirm->Setup(inviteFriend.playerInfo);
      m_Confirm.Await(screen);
    }
    // Three outcomes: no value means the dialog is still open, so try again next update; a value
    // holding null or another answer means no; Select01 means yes.
    const std::optional<UIAnswerPtr> answer = m_Confirm.Take();
    if (!answer) return;
    const auto dialog = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(*answer);
    if (dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01) {
      child.SetState(1, true);
    } else {
      back();
    }
    return;
  }
  // Reached only with the child at 1, one update after consent, because the dialog branch above
  // returns.
  if (child.IsOnEnter()) inviteFriendState = MakeNode<InviteFriend>(*this, inviteFriend.id);
  TakeOutcome(
      inviteFriendState,
      [&](InviteFriend&) {
        // The non-null answer with invite set tells whoever opened the screen that an invitation
        // went out.
        auto answer = std::make_shared<InviteFriendAnswer>();
        answer->invite = true;
        Close(answer, false);
        state.Term();
      },
      back);
}

}  // namespace Vantor
