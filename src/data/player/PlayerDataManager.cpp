#include "data/player/PlayerDataManager.h"

#include <utility>
#include <vector>

#include "platform/engine/core/World.h"

namespace Vantor {

namespace {

template <class T>
using Table = std::optional<std::vector<std::shared_ptr<T>>>;

// A row the server sends again replaces the held one at its place; new rows go to the end in arrival
// order. Null rows (nil elements) carry no id and are passed over.
template <class T>
void updatePlayerDataList(Table<T>& origin, const Table<T>& dest) {
  if (!dest || dest->empty()) return;
  if (!origin) origin.emplace();
  std::vector<std::shared_ptr<T>> heldBack;
  for (const auto& row : *dest) {
    if (!row) continue;
    bool replaced = false;
    for (auto& held : *origin) {
      if (held && held->Id() == row->Id()) {
        held = row;
        replaced = true;
        break;
      }
    }
    if (!replaced) heldBack.push_back(row);
  }
  origin->insert(origin->end(), heldBack.begin(), heldBack.end());
}

// Each deletion row empties the first held row with its id; only the id counts.
template <class T>
void deletePlayerDataList(Table<T>& origin, const Table<T>& dest) {
  if (!dest || dest->empty() || !origin) return;
  std::vector<bool> emptied(origin->size(), false);
  for (const auto& row : *dest) {
    if (!row) continue;
    for (size_t i = 0; i < origin->size(); ++i) {
      const auto& held = (*origin)[i];
      if (!emptied[i] && held && held->Id() == row->Id()) {
        emptied[i] = true;
        break;
      }
    }
  }
  std::vector<std::shared_ptr<T>> kept;
  for (size_t i = 0; i < origin->size(); ++i)
    if (!emptied[i]) kept.push_back(std::move((*origin)[i]));
  *origin = std::move(kept);
}

template <class T>
void replaceIfPresent(std::shared_ptr<T>& origin, const std::shared_ptr<T>& dest) {
  if (dest) origin = dest;
}

}  // namespace

void PlayerDataManager::Create() {
  if (Instance()) return;
  eng::CreateObject("PlayerDataManager").AddComponent<PlayerDataManager>();
}

void PlayerDataManager::Awake() {
  if (CheckInstance()) DontDestroyOnLoad();
}

std::shared_ptr<PlayerData::PlayerDataSet> PlayerDataManager::GetPlayerDataSet() {
  PlayerDataManager* manager = Instance();
  return manager ? manager->_playerDataSet : nullptr;
}

void PlayerDataManager::SetPlayerDataSet(std::shared_ptr<PlayerData::PlayerDataSet> set) {
  if (PlayerDataManager* manager = Instance()) manager->_playerDataSet = std::move(set);
}

void PlayerDataManager::UpdatePlayerData(const PlayerData::PlayerDataSet& updated) {
  if (!_playerDataSet) _playerDataSet = std::make_shared<PlayerData::PlayerDataSet>();
  PlayerData::PlayerDataSet& set = *_playerDataSet;
  replaceIfPresent(set.t_player, updated.t_player);
  replaceIfPresent(set.t_story_status, updated.t_story_status);
  updatePlayerDataList(set.t_deck_list, updated.t_deck_list);
  updatePlayerDataList(set.t_deck_card_list, updated.t_deck_card_list);
  updatePlayerDataList(set.t_item_list, updated.t_item_list);
}

void PlayerDataManager::DeletePlayerData(const PlayerData::PlayerDataSet& deleted) {
  if (!_playerDataSet) return;
  PlayerData::PlayerDataSet& set = *_playerDataSet;
  deletePlayerDataList(set.t_deck_list, deleted.t_deck_list);
  deletePlayerDataList(set.t_deck_card_list, deleted.t_deck_card_list);
  deletePlayerDataList(set.t_item_list, deleted.t_item_list);
}

void PlayerDataManager::AddUpdatedMissonQueue(std::shared_ptr<PlayerData::UpdatedMission> updatedMission) {
  if (_updatedMissionsQueue.size() < kUpdatedMissionsLimit) _updatedMissionsQueue.push_back(std::move(updatedMission));
}

}  // namespace Vantor
