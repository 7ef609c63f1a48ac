/*
 * Keeps the current player data set and applies server answers to it. LoadPlayerData swaps in a
 * whole new set from a reply, while UpdatePlayerData and DeletePlayerData change the held set
 * through the id-matching templates of the header. A set that was swapped in or changed goes
 * through Setup before the method returns, because its lookups by id read dicts that Setup builds
 * from the tables. The static accessors find the manager through Instance(): one kind throws
 * without it, the other gives null, and the static setters do nothing.
 */
#include "data/player/PlayerDataManager.h"

#include <stdexcept>
#include <utility>

#include "core/app/Core.h"
#include "core/korvet/Debug.h"
#include "data/player/PlayerDataSetLoad.h"
#include "net/HttpManager.h"
#include "platform/engine/core/World.h"

namespace Vantor {

namespace {

// For single records a null in the change set means "unchanged", so an update can replace a record
// but cannot remove one. The pointer is shared, not copied: the current set and the change set
// then hold the same object.
template <class T>
void replaceIfPresent(std::shared_ptr<T>& origin, const std::shared_ptr<T>& dest) {
  if (dest) origin = dest;
}

// Tables whose empty change list carries no news.
template <class T>
void mergeWhenNonEmpty(PlayerData::PlayerTable<T>& origin, const PlayerData::PlayerTable<T>& dest) {
  if (dest && !dest->empty()) PlayerDataManager::updatePlayerDataList(origin, dest);
}

// Tables whose empty change list still tells that the table exists.
template <class T>
void mergeWhenPresent(PlayerData::PlayerTable<T>& origin, const PlayerData::PlayerTable<T>& dest) {
  // An absent origin becomes an empty table here even when dest has no rows, so the following
  // Setup builds an empty dict for it instead of none. mergeWhenNonEmpty would leave the origin
  // absent in that case.
  if (dest) PlayerDataManager::updatePlayerDataList(origin, dest);
}

// An absent or empty deletion list leaves the table untouched. Otherwise the table is rebuilt
// without the matched rows and the order of the rest is kept.
template <class T>
void deleteWhenNonEmpty(PlayerData::PlayerTable<T>& origin, const PlayerData::PlayerTable<T>& dest) {
  if (dest && !dest->empty()) PlayerDataManager::deletePlayerDataList(origin, dest);
}

// Turns a missing manager into an exception at the point of use, so the accessors that call it
// never dereference null.
PlayerDataManager& RequireInstance() {
  PlayerDataManager* manager = PlayerDataManager::Instance();
  if (!manager) throw std::logic_error("PlayerDataManager has no instance");
  return *manager;
}

}  // namespace

void PlayerDataManager::Create() {
  // Makes repeated calls harmless: a second call returns before another scene object is created.
  if (Instance()) return;
  eng::CreateObject("PlayerDataManager").AddComponent<PlayerDataManager>();
}

void PlayerDataManager::Awake() {
  // Only the component that passes CheckInstance is kept across scene loads.
  if (CheckInstance()) DontDestroyOnLoad();
}

std::shared_ptr<PlayerData::PlayerDataSet> PlayerDataManager::PlayerDataSet() {
  return RequireInstance()._playerDataSet;
}

std::shared_ptr<PlayerData::PlayerDataSet> PlayerDataManager::GetPlayerDataSet() {
  PlayerDataManager* manager = Instance();
  return manager ? manager->_playerDataSet : nullptr;
}

void PlayerDataManager::SetPlayerDataSet(std::shared_ptr<PlayerData::PlayerDataSet> set) {
  PlayerDataManager* manager = Instance();
  if (!manager) return;
  // The set is stored before it is indexed, and a null set is stored too, which drops the current
  // one. Setup is then skipped because there is nothing to index.
  manager->_playerDataSet = std::move(set);
  if (manager->_playerDataSet) manager->_playerDataSet->Setup();
}

std::shared_ptr<PlayerData::ExternalServicePlayerDataSet> PlayerDataManager::ExternalServicePlayerDataSet() {
  return RequireInstance()._externalServicePlayerDataSet;
}

std::shared_ptr<PlayerData::ExternalServicePlayerDataSet> PlayerDataManager::GetExternalServicePlayerDataSet() {
  PlayerDataManager* manager = Instance();
  return manager ? manager->_externalServicePlayerDataSet : nullptr;
}

void PlayerDataManager::SetExternalServicePlayerDataSet(
    std::shared_ptr<PlayerData::ExternalServicePlayerDataSet> data) {
  // The link state has no Setup step, so storing the pointer is all that is needed.
  if (PlayerDataManager* manager = Instance()) manager->_externalServicePlayerDataSet = std::move(data);
}

void PlayerDataManager::LoadPlayerData() {
  NodeRef<HttpManager> http = Core::httpManager();
  if (!http) {
    Debug::LogWarning("PlayerDataManager.LoadPlayerData: no HttpManager");
    return;
  }
  auto request = std::make_shared<ConnectionDatas::PlayerDataSetLoad>();
  // The handler is set before the request is sent and only for SUCCESS, so this method leaves the
  // current set alone on other statuses. It captures no manager: SetPlayerDataSet looks the
  // instance up when the reply arrives and does nothing if it is gone by then.
  request->SetCallbackResult(ResponseStatus::SUCCESS, [](WWWKit::HKWWW& reply, ResponseStatus) {
    auto data = reply.GetData<ConnectionDatas::PlayerDataSetLoad::ResponseData>();
    // A reply without data, or with a null result, makes the current set null rather than keeping
    // the old one.
    SetPlayerDataSet(data ? data->result : nullptr);
  });
  http->WWW(request);
}

void PlayerDataManager::UpdatePlayerData(const PlayerData::PlayerDataSet& updated) {
  // A new set starts with empty tables, so the merges below can append to it as to a loaded one.
  if (!_playerDataSet) _playerDataSet = std::make_shared<PlayerData::PlayerDataSet>();
  PlayerData::PlayerDataSet& set = *_playerDataSet;

  replaceIfPresent(set.t_tutorial, updated.t_tutorial);
  replaceIfPresent(set.t_player, updated.t_player);
  replaceIfPresent(set.t_player_status, updated.t_player_status);
  replaceIfPresent(set.t_shop_status, updated.t_shop_status);
  replaceIfPresent(set.t_daily_mission_status, updated.t_daily_mission_status);
  replaceIfPresent(set.t_story_status, updated.t_story_status);
  replaceIfPresent(set.association_status, updated.association_status);
  replaceIfPresent(set.take_over_info, updated.take_over_info);
  replaceIfPresent(set.t_event_story_status, updated.t_event_story_status);
  replaceIfPresent(set.t_puzzle_progress, updated.t_puzzle_progress);

  // These merges work row by row: with held ids 1, 2 and a change list of 2, 3, row 2 is replaced
  // at its place and row 3 is appended. Rows the change list leaves out stay.
  mergeWhenNonEmpty(set.t_card_list, updated.t_card_list);
  mergeWhenNonEmpty(set.t_deck_list, updated.t_deck_list);
  mergeWhenNonEmpty(set.t_deck_card_list, updated.t_deck_card_list);
  mergeWhenNonEmpty(set.t_item_list, updated.t_item_list);
  mergeWhenNonEmpty(set.t_special_list, updated.t_special_list);
  mergeWhenNonEmpty(set.t_gacha_list, updated.t_gacha_list);
  mergeWhenNonEmpty(set.t_gacha_consumption_list, updated.t_gacha_consumption_list);
  mergeWhenNonEmpty(set.t_icon_list, updated.t_icon_list);
  mergeWhenNonEmpty(set.t_title_list, updated.t_title_list);
  mergeWhenNonEmpty(set.t_story_progress_list, updated.t_story_progress_list);
  mergeWhenNonEmpty(set.t_scenario_complete_list, updated.t_scenario_complete_list);
  mergeWhenNonEmpty(set.t_battle_event_complete_list, updated.t_battle_event_complete_list);
  mergeWhenNonEmpty(set.t_sleeve_list, updated.t_sleeve_list);
  mergeWhenNonEmpty(set.t_avatar_list, updated.t_avatar_list);
  mergeWhenNonEmpty(set.t_event_story_progress_list, updated.t_event_story_progress_list);
  mergeWhenNonEmpty(set.t_wec_status_list, updated.t_wec_status_list);
  mergeWhenNonEmpty(set.t_campaign_purchase_bonus_list, updated.t_campaign_purchase_bonus_list);
  mergeWhenNonEmpty(set.t_first_purchase_status_list, updated.t_first_purchase_status_list);

  // For these tables an empty list is passed on as well, so that an absent table becomes a
  // present, empty one.
  mergeWhenPresent(set.t_supply_list, updated.t_supply_list);
  mergeWhenPresent(set.t_deck_build_list, updated.t_deck_build_list);
  mergeWhenPresent(set.t_limited_item_list, updated.t_limited_item_list);
  mergeWhenPresent(set.t_one_time_shop_list, updated.t_one_time_shop_list);
  mergeWhenPresent(set.t_passport_list, updated.t_passport_list);
  mergeWhenPresent(set.t_sub_tutorial_list, updated.t_sub_tutorial_list);

  // sel_t_deck_id and is_practise_mode are the client's own and stay as they are.
  set.Setup();
}

void PlayerDataManager::DeletePlayerData(const PlayerData::PlayerDataSet& deleted) {
  if (!_playerDataSet) {
    // A deletion list before any set: nothing to remove from.
    Debug::LogWarning("PlayerDataManager.DeletePlayerData: no player data set");
    return;
  }
  PlayerData::PlayerDataSet& set = *_playerDataSet;
  // Only these four tables are read from the deletion set; whatever else it carries is ignored.
  deleteWhenNonEmpty(set.t_card_list, deleted.t_card_list);
  deleteWhenNonEmpty(set.t_deck_list, deleted.t_deck_list);
  deleteWhenNonEmpty(set.t_deck_card_list, deleted.t_deck_card_list);
  deleteWhenNonEmpty(set.t_item_list, deleted.t_item_list);
  // The dicts share ownership of the rows, so without this call lookups such as GetCard would
  // still find the removed ones.
  set.Setup();
}

void PlayerDataManager::AddUpdatedMissonQueue(std::shared_ptr<PlayerData::UpdatedMission> updatedMission) {
  // At size 10 a mission is still taken and makes the queue 11 long; at 11 the new one is dropped
  // and the queued ones keep their places.
  if (_updatedMissionsQueue.size() < kUpdatedMissionsLimit) _updatedMissionsQueue.push_back(std::move(updatedMission));
}

}  // namespace Vantor
