/*
 * Declares the pieces of a player list that serves both friends to invite and invitations
 * received, plus the screen and calls for inviting. Source records become a view model of row
 * cells, the list view shows them, and a press comes back as an event carrying the row's
 * FriendModel. ListenInviteRows connects those events to whichever presenter owns the view. The
 * invite-friend screen keeps the pressed model while its dialog and call run, each step being
 * polled from OnUpdateSelect.
 */
#pragma once
// The list of players shared by the room's invite-friend screen (UIType Lobby_InviteFriend) and the
// invited-room list: its rows, model and view; the invite-friend screen with its confirm dialog
// (Lobby_InviteFriendConfirm); and the two invitation calls, "battle/invite_friend" and "battle/cancel_invite".

#include <cstdint>
#include <memory>
#include <vector>

#include "api/BattleInviteList.h"
#include "api/FriendList.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/korvet/Debug.h"
#include "core/korvet/nsFlag.h"
#include "features/home/friend/FriendConnectionStates.h"
#include "features/home/friend/FriendModel.h"
#include "api/ReplyState.h"
#include "api/battle/BattleRoomRecords.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "core/screen/IUIAnswer.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

// "battle/invite_friend" for one friend; success once its toast has closed.
class InviteFriend : public CallState<BattleInviteFriend> {
 public:
  // Both invitation calls pass the same failure text key to CallState.
  InviteFriend(IBehaviour* parent, int64_t friendId)
      : CallState(parent, {"BattleLobby_InviteFriendFailed"}), friendId(friendId) {}
  void ModifyParameter(ConnectionBase& record) override;
  bool CompleteAction(SubState& child) override;

  // Copied into the request by ModifyParameter, so it has to be right before the request is built.
  int64_t friendId = 0;
};

// "battle/cancel_invite": withdraws the invitation out; success once its toast has closed.
class CancelInvite : public CallState<BattleCancelInvite> {
 public:
  explicit CancelInvite(IBehaviour* parent) : CallState(parent, {"BattleLobby_InviteFriendFailed"}) {}
  void ModifyParameter(ConnectionBase& record) override;
  bool CompleteAction(SubState& child) override;
};

// One row: an invitation received (invited) or a friend to invite.
struct BattleLobbyInviteFriendScrollCellData {
  // Chooses the button label: enter the room for an invitation, invite for a friend.
  bool invited = false;
  bool isOnline = false;
  // May be null; the row then shows an empty name and its press is ignored.
  std::shared_ptr<FriendModel> friendModel;
};
using InviteFriendCell = std::shared_ptr<BattleLobbyInviteFriendScrollCellData>;

// What the list view shows: heading texts, rows and how to present an empty list. The two Build
// overloads differ in title, in the invited mark of the rows and in which id a row carries; the
// description is the same for both.
class BattleLobbyInviteFriendViewModel {
 public:
  static std::shared_ptr<BattleLobbyInviteFriendViewModel> Build(
      const std::vector<std::shared_ptr<FriendList::Friend>>& friends, bool noItem);
  static std::shared_ptr<BattleLobbyInviteFriendViewModel> Build(
      const std::vector<std::shared_ptr<BattleInviteList::RoomInvite>>& inviteRooms, bool noItem);

  std::string title;
  std::string discription;
  std::vector<InviteFriendCell> list;
  // Read only when `list` is empty. False while the data is still being fetched, so that an
  // unfinished fetch is not shown as an empty result.
  bool noItem = false;
};

// Widget of one row. OnSetup has to cope with any earlier content and with a null cell, and so
// sets each text and visibility anew.
class BattleLobbyInviteFriendScrollViewItem
    : public eng::ComponentT<BattleLobbyInviteFriendScrollViewItem, ScrollItemBase<InviteFriendCell>> {
 public:
  BattleLobbyInviteFriendScrollViewItem() = default;
  BattleLobbyInviteFriendScrollViewItem(const BattleLobbyInviteFriendScrollViewItem& other);

  void OnSetup(const InviteFriendCell& row) override;
  const InviteFriendCell& model() const { return data(); }
  // Bound to the row's invite button.
  void OnPressInvite() { OnPressItem(); }

  ManagedPrefab<eng::SceneObject>& Avatar();
  ManagedPrefab<eng::SceneObject>& Title();

  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::Transform> m_TitleAnchor;
  ManagedImage m_RankImage;
  eng::Ref<eng::ui::Text> m_UserName;
  eng::Ref<eng::ui::Text> m_LastLoginTime;
  eng::Ref<eng::ui::Text> m_OnlineStatus;
  eng::Ref<CommonButtonViewItem> m_InviteButton;

 private:
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
};

// Turns a pressed row into an event with its FriendModel, leaving out rows that have none.
class BattleLobbyInviteFriendScrollView
    : public eng::ComponentT<BattleLobbyInviteFriendScrollView,
                             ScrollViewBase<BattleLobbyInviteFriendScrollViewItem, InviteFriendCell>> {
 public:
  UIEvent::OnPressInviteFriend m_OnPressInviteFriend;

 protected:
  void OnPressUIItem(ScrollItemBase<InviteFriendCell>* item) override;
};

// The list with its title, description and close button. Setup may be called again to replace the
// rows; listeners on the view's own events survive that, those on the inner list's press event do
// not.
class BattleLobbyInviteFriendView : public eng::ComponentT<BattleLobbyInviteFriendView, AnimatorView> {
 public:
  void Setup(IBehaviour* parent, const BattleLobbyInviteFriendViewModel& model);
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_Discription;
  eng::Ref<BattleLobbyInviteFriendScrollView> m_InviteFriendScrollView;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  UIEvent::OnPressInviteFriend m_OnPressInviteFriend;
  UIEvent::OnPressClose m_OnPressClose;
};

// Asks whether to invite one player. Its buttons only raise events; the presenter turns them into
// the dialog's answer.
class BattleLobbyInviteFriendConfirmView : public eng::ComponentT<BattleLobbyInviteFriendConfirmView, AnimatorView> {
 public:
  void OnPressInvite();
  void OnPressCancel() { m_OnPressCancel.Invoke(); }

  // Null until the presenter's OnLoaded hands it over.
  std::shared_ptr<PlayerData::PlayerInfo> friend_;
  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_ConfirmText;
  eng::Ref<CommonButtonViewItem> m_InviteButton;
  eng::Ref<CommonButtonViewItem> m_CancelButton;
  UIEvent::OnPressInviteFriend m_OnPressInviteFriend;
  UIEvent::OnPressCancel m_OnPressCancel;
};

// Shows the question for the player given to Setup. The invite button closes it with a
// SystemDialog answer of Select01, and the invite-friend screen treats any other result as a
// refusal.
class BattleLobbyInviteFriendConfirmPresenter : public UIPresenter<BattleLobbyInviteFriendConfirmView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_InviteFriendConfirm_ScreenModal";
  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<PlayerData::PlayerInfo> _friend);
  void OnLoaded(BattleLobbyInviteFriendConfirmView& view) override;

  std::shared_ptr<PlayerData::PlayerInfo> friend_;
};

// Given by the invite-friend screen only after a successful call. The close button and a failed
// fetch give a null answer, so a receiver has to test for null before reading `invite`.
class InviteFriendAnswer : public IUIAnswer {
 public:
  bool invite = false;
};

// The invite-friend screen. It starts by fetching friends and then moves between WaitSelect and
// Invite until an invitation succeeds or the player closes it.
class BattleLobbyInviteFriendPresenter : public UIPresenter<BattleLobbyInviteFriendView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_InviteFriend_FullScreen";
  enum class Flag : int32_t { OnPressInvite = 0 };
  // FetchFriend leads to WaitSelect or closes the screen; Invite ends the screen on success and
  // otherwise goes back to WaitSelect.
  enum class State : int32_t { FetchFriend = 0, WaitSelect = 1, Invite = 2 };

  using UIPresenter::UIPresenter;

  virtual void Setup();
  void OnLoaded(BattleLobbyInviteFriendView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // Raised by the press listener and consulted only in WaitSelect, which links the view's event to
  // the update loop.
  Korvet::nsFlag<Flag> flags;
  std::vector<std::shared_ptr<FriendList::Friend>> friends;
  // A copy of the pressed row's model, so it does not depend on the rows, which are rebuilt on
  // returning to the list.
  FriendModel inviteFriend;
  NodeRef<FetchFriendData> fetchFriendData;
  NodeRef<InviteFriend> inviteFriendState;

 private:
  void UpdateFetchFriend(SubState& state);
  void UpdateInvite(SubState& state);

  // Holds the wait for the confirm dialog between updates.
  ScreenAnswer m_Confirm;
};

// Listens to the list view's presses: the pressed row's model is kept in `slot` and `onPress` runs.
template <class P>
void ListenInviteRows(P& presenter, BattleLobbyInviteFriendView& view, void (*onPress)(P&, FriendModel&)) {
  // `onPress` is a plain function pointer and can capture nothing, so it gets the presenter as an
  // argument, after the reference has been tested. Call this once per loaded view: the listeners
  // add up, and a second call would handle each press twice.
  NodeRef<P> self(&presenter);
  view.m_OnPressInviteFriend.AddListener([self, onPress](FriendModel& model) {
    if (P* p = self.get()) onPress(*p, model);
  });
  view.m_OnPressClose.AddListener([self] {
    if (P* p = self.get()) {
      Debug::Log("閉じる");
      p->Close(nullptr, false);
    }
  });
}

}  // namespace Vantor
