#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "core/korvet/SingletonComponent.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/ProgressRecords.h"

namespace Vantor {

// The holder of the merged player data set; one per process.
class PlayerDataManager : public SingletonComponent<PlayerDataManager> {
 public:
  static constexpr size_t kUpdatedMissionsLimit = 11;

  // Makes the scene object "PlayerDataManager" with the manager unless one exists; it lives for the
  // whole process.
  static void Create();

  // The current set; null when there is none or no manager exists.
  static std::shared_ptr<PlayerData::PlayerDataSet> GetPlayerDataSet();
  // Makes `set` (or none) the current set, unchanged; nothing without a manager.
  static void SetPlayerDataSet(std::shared_ptr<PlayerData::PlayerDataSet> set);

  // Merges a change set into the current one (made empty when there is none): each single record
  // present replaces the held one; each non-empty list is merged by row id, a held id replaced in place,
  // new ids appended in arrival order.
  void UpdatePlayerData(const PlayerData::PlayerDataSet& updated);
  // Removes the held items, decks and deck cards whose ids the deletion set lists, one row per listed id.
  void DeletePlayerData(const PlayerData::PlayerDataSet& deleted);
  // Queued while the queue holds fewer than 11 missions; later ones are dropped.
  void AddUpdatedMissonQueue(std::shared_ptr<PlayerData::UpdatedMission> updatedMission);
  const std::deque<std::shared_ptr<PlayerData::UpdatedMission>>& UpdatedMissionsQueue() const {
    return _updatedMissionsQueue;
  }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<PlayerData::PlayerDataSet> _playerDataSet;
  std::deque<std::shared_ptr<PlayerData::UpdatedMission>> _updatedMissionsQueue;
};

}  // namespace Vantor
