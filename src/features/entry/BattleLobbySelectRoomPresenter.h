#pragma once
// The invited-room list (UIType Multi_SelectInvited): the rooms friends invited the player to, on the shared
// player list. A tapped row joins its room as the guest; a failed join fetches the invitations again, and
// closes the list when none remain.

#include <cstdint>
#include <memory>
#include <vector>

#include "api/BattleInviteList.h"
#include "core/korvet/nsFlag.h"
#include "features/entry/BattleLobbyInviteFriendPresenter.h"
#include "features/entry/RoomFetchStates.h"
#include "features/home/friend/FriendModel.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class BattleLobbySelectRoomPresenter : public UIPresenter<BattleLobbyInviteFriendView> {
 public:
  static constexpr const char* kViewAsset = BattleLobbyInviteFriendPresenter::kViewAsset;
  enum class Flag : int32_t { OnPressEnter = 0 };
  enum class State : int32_t { WaitSelect = 0, EnterRoom = 1, FetchData = 2 };
  using InviteRooms = std::vector<std::shared_ptr<BattleInviteList::RoomInvite>>;

  using UIPresenter::UIPresenter;

  virtual void Setup(InviteRooms _inviteRooms);
  void OnLoaded(BattleLobbyInviteFriendView& view) override;
  void OnUpdateSelect(SubState& state) override;

  Korvet::nsFlag<Flag> flags;
  FriendModel inviteFriend;
  NodeRef<FetchInviteData> fetchInviteData;
  InviteRooms inviteRooms;
  NodeRef<EnterRoomByInvited> enterRoomState;

 private:
  void UpdateEnterRoom(SubState& state);
  void UpdateFetchData(SubState& state);
};

}  // namespace Vantor
