#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/korvet/SingletonComponent.h"
#include "data/player/AccountRecords.h"
#include "data/player/IdPlayeData.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/ProgressRecords.h"

namespace Vantor {

// The holder of the current player data set and of the outside-account link state; one per process.
class PlayerDataManager : public SingletonComponent<PlayerDataManager> {
 public:
  static constexpr size_t kUpdatedMissionsLimit = 11;

  // Makes the scene object "PlayerDataManager" with the manager unless one exists; it lives for the
  // whole process.
  static void Create();

  // The instance's current set (null before login). Requires an instance: std::logic_error without one.
  static std::shared_ptr<PlayerData::PlayerDataSet> PlayerDataSet();
  // The current set; null when there is none or no manager exists.
  static std::shared_ptr<PlayerData::PlayerDataSet> GetPlayerDataSet();
  // Makes `set` (or none) the current set, unchanged, and indexes it; does not notify. Nothing without
  // a manager.
  static void SetPlayerDataSet(std::shared_ptr<PlayerData::PlayerDataSet> set);

  // The same pair for the outside-account link state.
  static std::shared_ptr<PlayerData::ExternalServicePlayerDataSet> ExternalServicePlayerDataSet();
  static std::shared_ptr<PlayerData::ExternalServicePlayerDataSet> GetExternalServicePlayerDataSet();
  static void SetExternalServicePlayerDataSet(std::shared_ptr<PlayerData::ExternalServicePlayerDataSet> data);

  // Sends "player/data_set"; on SUCCESS the reply's set becomes the current one (no notice).
  static void LoadPlayerData();

  // Merges a change set into the current one (a new empty set when there is none), then indexes it.
  void UpdatePlayerData(const PlayerData::PlayerDataSet& updatedPlayerDataSet);
  // Removes the cards, decks, deck cards and items that the deletion set lists, one row per listed row,
  // then indexes the set. Without a current set it only logs a warning.
  void DeletePlayerData(const PlayerData::PlayerDataSet& updatedPlayerDataSet);
  // Queued while the queue holds fewer than 11 missions; later ones are dropped.
  void AddUpdatedMissonQueue(std::shared_ptr<PlayerData::UpdatedMission> updatedMission);
  const std::deque<std::shared_ptr<PlayerData::UpdatedMission>>& UpdatedMissionsQueue() const {
    return _updatedMissionsQueue;
  }

  // A row the change list sends again replaces the first held row with its id, at its place; rows with new
  // ids are appended afterwards in arrival order. An absent table becomes an empty one first. Nil rows carry
  // no id and are passed over.
  template <class T, class K = PlayerData::IdOf<T>>
    requires PlayerData::IdPlayeData<T, K>
  static void updatePlayerDataList(PlayerData::PlayerTable<T>& originDataArray,
                                   const PlayerData::PlayerTable<T>& destDataArray) {
    if (!originDataArray) originDataArray.emplace();
    if (!destDataArray) return;
    std::vector<std::shared_ptr<T>> heldBack;
    for (const auto& row : *destDataArray) {
      if (!row) continue;
      bool replaced = false;
      for (auto& held : *originDataArray) {
        if (held && held->Id() == row->Id()) {
          held = row;
          replaced = true;
          break;
        }
      }
      if (!replaced) heldBack.push_back(row);
    }
    originDataArray->insert(originDataArray->end(), heldBack.begin(), heldBack.end());
  }

  // Each deletion row empties the first held slot with its id that is not emptied yet; only the id counts.
  // The table is then rebuilt without the emptied slots. An absent table stays absent.
  template <class T, class K = PlayerData::IdOf<T>>
    requires PlayerData::IdPlayeData<T, K>
  static void deletePlayerDataList(PlayerData::PlayerTable<T>& originDataArray,
                                   const PlayerData::PlayerTable<T>& destDataArray) {
    if (!originDataArray || !destDataArray) return;
    std::vector<bool> emptied(originDataArray->size(), false);
    for (const auto& row : *destDataArray) {
      if (!row) continue;
      for (size_t i = 0; i < originDataArray->size(); ++i) {
        const auto& held = (*originDataArray)[i];
        if (!emptied[i] && held && held->Id() == row->Id()) {
          emptied[i] = true;
          break;
        }
      }
    }
    std::vector<std::shared_ptr<T>> kept;
    for (size_t i = 0; i < originDataArray->size(); ++i)
      if (!emptied[i]) kept.push_back(std::move((*originDataArray)[i]));
    *originDataArray = std::move(kept);
  }

 protected:
  void Awake() override;

 private:
  std::shared_ptr<PlayerData::PlayerDataSet> _playerDataSet;
  std::shared_ptr<PlayerData::ExternalServicePlayerDataSet> _externalServicePlayerDataSet;
  std::deque<std::shared_ptr<PlayerData::UpdatedMission>> _updatedMissionsQueue;
};

}  // namespace Vantor
