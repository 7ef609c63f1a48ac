/*
 * Declares the models, views and presenters behind the two lobby panes. A static Build makes a
 * model, the view's Setup draws it, and the presenter keeps the source values so that it can build
 * again at each Update. Views report presses through events. BattleLobbyPresenter creates both
 * presenters, feeds them room changes and listens for m_OnKickOpponent.
 */
#pragma once
// The two player panes of the room lobby: the own pane (UIType Lobby_You) with the room number to copy and
// the first-match reward button, and the opponent pane (Lobby_Opponent) with the other player or an empty
// slot, from which the host invites a friend, withdraws the invitation or kicks the guest, and anyone sends
// a friend request.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "battle/flow/Player.h"
#include "core/korvet/MaskFlag.h"
#include "features/entry/BattleLobbyInviteFriendPresenter.h"
#include "features/home/friend/FriendConnectionStates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

// What both panes show of a room player; every value 0 or empty without one.
struct BattleLobbyPlayerBlockModel {
  int32_t iconId = 0;
  std::string userName;
  int32_t titleId = 0;
  int32_t rankId = 0;
  int32_t winCount = 0;

  static constexpr int32_t kWinCount = 9999;
  void Fill(const std::shared_ptr<Player>& player);
};

struct BattleLobbyYourViewModel : BattleLobbyPlayerBlockModel {
  // There is no state for a missing player; Build leaves Wait then.
  enum class State : int32_t { Wait = 0, Ready = 1 };
  State state = State::Wait;
  int32_t roomId = 0;

  static std::shared_ptr<BattleLobbyYourViewModel> Build(const std::shared_ptr<Player>& player, int32_t roomId);
};

struct BattleLobbyOpponentViewModel : BattleLobbyPlayerBlockModel {
  // NotInvite and Invite describe the empty slot, Wait and Ready a present player.
  enum class State : int32_t { NotInvite = 0, Invite = 1, Wait = 2, Ready = 3 };
  State state = State::NotInvite;
  bool isFriend = false;
  bool isGuest = false;

  static std::shared_ptr<BattleLobbyOpponentViewModel> Build(const std::shared_ptr<Player>& player, bool invite,
                                                             bool isFriend, bool isGuest);
};

// The profile parts both pane views have.
class BattleLobbyPlayerView : public eng::ComponentT<BattleLobbyPlayerView, ViewBase> {
 public:
  BattleLobbyPlayerView() = default;
  // Defaulted in the source file. unique_ptr cannot be copied, so it is the Fresh wrapper around
  // m_Avatar and m_Title that makes this possible.
  BattleLobbyPlayerView(const BattleLobbyPlayerView& other);

  ManagedPrefab<eng::SceneObject>& Avatar();
  ManagedPrefab<eng::SceneObject>& Title();

  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::ui::Text> m_UserName;
  eng::Ref<eng::Transform> m_TitleAnchor;
  ManagedImage m_RankImage;
  eng::Ref<eng::ui::Text> m_RankText;
  ManagedAtlasSprite m_RankNameImage;
  eng::Ref<eng::ui::Text> m_WinCount;
  eng::Ref<eng::anim::Animator> m_Animator;

 protected:
  // Draws the profile only; each view's Setup adds its own parts and then fires its trigger.
  void SetupBlock(const BattleLobbyPlayerBlockModel& block);
  void SetState(const char* trigger);

 private:
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
};

class BattleLobbyYourView : public eng::ComponentT<BattleLobbyYourView, BattleLobbyPlayerView> {
 public:
  void Setup(std::shared_ptr<BattleLobbyYourViewModel> _model);
  void OnPressCopyRoomId();
  void OnPressCheckReward() { m_OnPressCheckReward.Invoke(); }

  // Null until the first Setup, which is why OnPressCopyRoomId checks it.
  std::shared_ptr<BattleLobbyYourViewModel> model;
  eng::Ref<eng::ui::Text> m_RoomIdText;
  eng::Ref<eng::SceneObject> m_RewardCheckButton;
  UIEvent::OnPressCopyRoomId m_OnPressCopyRoomId;
  UIEvent::OnPressLobbyCheckReward m_OnPressCheckReward;
};

class BattleLobbyOpponentView : public eng::ComponentT<BattleLobbyOpponentView, BattleLobbyPlayerView> {
 public:
  using Action = UIEvent::BattleLobbyOpponentAction;

  void Setup(std::shared_ptr<BattleLobbyOpponentViewModel> _model);
  void OnPressInviteFriend() { Press(Action::InviteFriend, m_OnPressInviteFriend); }
  void OnPressCancelInvite() { Press(Action::CancelInvite, m_OnPressCancelInvite); }
  void OnPressRequestFriend() { Press(Action::RequestFriend, m_OnPressRequestFriend); }
  void OnPressKickFriend() { Press(Action::KickFriend, m_OnPressKickFriend); }

  std::shared_ptr<BattleLobbyOpponentViewModel> model;
  eng::Ref<eng::SceneObject> m_KickFriendButton;
  eng::Ref<eng::SceneObject> m_FriendRequestButton;
  eng::Ref<eng::ui::Text> m_InvitingText;
  // Setup does not touch this mark; BattleLobbyPresenter::SetupFirstMatch shows or hides it when
  // the first-match result is in.
  eng::Ref<eng::SceneObject> m_FirstBattle;
  UIEvent::OnPressBattleLobbyOpponent m_OnPressBattleLobbyOpponent;
  eng::ui::Event<> m_OnPressInviteFriend;
  eng::ui::Event<> m_OnPressCancelInvite;
  eng::ui::Event<> m_OnPressRequestFriend;
  eng::ui::Event<> m_OnPressKickFriend;

 private:
  // A press raises two events: first the common one with its action, which the presenter listens
  // to, then the button's own one without arguments.
  void Press(Action action, eng::ui::Event<>& plain) {
    m_OnPressBattleLobbyOpponent.Invoke(action);
    plain.Invoke();
  }
};

// Setup comes first and starts the load. Update may follow with or without a loaded view; without
// one it only stores the values.
class BattleLobbyYourPresenter : public UIPresenter<BattleLobbyYourView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_LobbyYour";
  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<Player> _player, int32_t _roomId, bool _hasReward);
  void Update(std::shared_ptr<Player> _player, int32_t _roomId);
  void OnLoaded(BattleLobbyYourView& view) override;

  std::shared_ptr<Player> player;
  int32_t roomId = 0;
  // Written from outside by BattleLobbyPresenter::SetupFirstMatch and passed to the reward list; 0
  // until then.
  int32_t firstMatchNum = 0;
  // Read in OnLoaded, so a later change does not show or hide the button.
  bool hasReward = false;

 private:
  void OpenRewards();
};

class BattleLobbyOpponentPresenter : public UIPresenter<BattleLobbyOpponentView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_LobbyOpponent";
  // One bit per button, so several presses can be held together: invite and kick are 1 + 8 = 9.
  enum class LobbyFlag : uint32_t {
    None = 0,
    OnPressInviteFriend = 1,
    OnPressCancelInvite = 2,
    OnPressRequestFriend = 4,
    OnPressKickOpponent = 8,
  };
  using BattleLobbyOpponentPresenterLobbyFlag = Korvet::MaskFlag<LobbyFlag>;
  // Kept as an int in the SubState and cast back in OnUpdateSelect. WaitSelect is the resting
  // state, the only one that takes presses.
  enum class State : int32_t { WaitSelect = 0, InviteFriend = 1, CancelInvite = 2, RequestFriend = 3, KickOpponent = 4 };
  using OnKickOpponent = eng::ui::Event<>;

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<Player> _player, bool _isGuest);
  // The player shown (none: the empty slot); a present player clears the invitation mark.
  void Update(std::shared_ptr<Player> _player);
  // The invitation mark of the empty slot.
  void Update(bool _invite);
  void OnLoaded(BattleLobbyOpponentView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // Null means the empty slot.
  std::shared_ptr<Player> player;
  // Has an effect only while player is null.
  bool invite = false;
  bool isFriend = false;
  bool isGuest = false;
  // Refers to the invite list from its creation until its answer is taken.
  UIPresenterRef inviteFriendPresenter;
  NodeRef<CancelInvite> cancelInviteConnection;
  // Set on entering RequestFriend; killed and reset when the request ends.
  NodeRef<FriendRequestState> friendConnection;
  // Raised after a confirmed kick; the pane itself sends nothing to the room.
  OnKickOpponent m_OnKickOpponent;
  BattleLobbyOpponentPresenterLobbyFlag lobbyFlag;

 private:
  void Refresh();
  void BackToWait(SubState& state) { state.SetState(static_cast<int>(State::WaitSelect), true); }
  void UpdateInviteFriend(SubState& state);
  void UpdateCancelInvite(SubState& state);
  void UpdateRequestFriend(SubState& state);
  void UpdateKickOpponent(SubState& state);

  // Shared by the invite list and the kick dialog, which works because only one sub state runs at
  // a time.
  ScreenAnswer m_Screen;
};

}  // namespace Vantor
