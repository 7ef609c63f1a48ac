#pragma once
// The friend screen's data: one row's model and its online status, the cell a row view shows, and the
// screen's model. The room lobby's invitation list reuses the row model and the status rule.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "api/FriendList.h"
#include "core/korvet/DateTime.h"
#include "data/player/AccountRecords.h"

namespace Vantor {

enum class FriendStatus : int32_t { Online = 0, Offline = 1 };

// One row: the relation's (or request's) id, the other player, and whether that player is a current friend.
class FriendModel {
 public:
  FriendModel() = default;
  FriendModel(int64_t _id, std::shared_ptr<PlayerData::PlayerInfo> _playerInfo, bool _isFriend = false)
      : id(_id), playerInfo(std::move(_playerInfo)), isFriend(_isFriend) {}

  int64_t id = 0;
  std::shared_ptr<PlayerData::PlayerInfo> playerInfo;
  bool isFriend = false;
};

class FriendUtility {
 public:
  // Online while the span since the last login is under one whole minute.
  static FriendStatus GetFriendStatusFromLongTime(Korvet::TimeSpan span);
  static bool IsOnline(FriendStatus status) { return status == FriendStatus::Online; }
};

struct FriendScrollCellData {
  bool isOnline = false;
  FriendListType listType{};  // 0 when the row is shown outside a list
  std::shared_ptr<FriendModel> friendModel;
};

class FriendViewModel {
 public:
  FriendListType friendListType = FriendListType::FRIEND;
  std::vector<std::shared_ptr<FriendList::Friend>> friends;
  bool isNoItem = false;
  // The last fetched friend list; none before the friends tab was fetched.
  std::optional<std::vector<std::shared_ptr<FriendList::Friend>>> nowFriends;
  bool hasRequestWaiting = false;

  // Whether a current friend has the player id (false while no friend list is known).
  bool IsNowFriend(int64_t playerId) const;
  // One cell per row, in the server's order.
  std::vector<std::shared_ptr<FriendScrollCellData>> BuildCells() const;
};

}  // namespace Vantor
