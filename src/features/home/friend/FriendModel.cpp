/*
 * Decides which players count as online or as current friends, and turns the fetched rows into the
 * cells the friend screen shows.
 */
#include "features/home/friend/FriendModel.h"

#include <chrono>

namespace Vantor {

// The span is compared in fractional minutes: 59 seconds is about 0.98 and gives Online, 60
// seconds is 1.0 and gives Offline.
FriendStatus FriendUtility::GetFriendStatusFromLongTime(Korvet::TimeSpan span) {
  const double minutes = std::chrono::duration_cast<std::chrono::duration<double, std::ratio<60>>>(span).count();
  return minutes < 1.0 ? FriendStatus::Online : FriendStatus::Offline;
}

bool FriendViewModel::IsNowFriend(int64_t playerId) const {
  if (!nowFriends) return false;
  for (const auto& row : *nowFriends)
    if (row && row->player_info && row->player_info->player_id == playerId) return true;
  return false;
}

std::vector<std::shared_ptr<FriendScrollCellData>> FriendViewModel::BuildCells() const {
  std::vector<std::shared_ptr<FriendScrollCellData>> cells;
  cells.reserve(friends.size());
  for (const auto& row : friends) {
    if (!row || !row->player_info) continue;  // the fetch drops these; a list made elsewhere may not
    auto cell = std::make_shared<FriendScrollCellData>();
    cell->isOnline =
        FriendUtility::IsOnline(FriendUtility::GetFriendStatusFromLongTime(row->player_info->GetLoginSpan()));
    cell->listType = friendListType;
    // Friendship is looked up by player id, since row->id belongs to the relation or request.
    cell->friendModel =
        std::make_shared<FriendModel>(row->id, row->player_info, IsNowFriend(row->player_info->player_id));
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace Vantor
