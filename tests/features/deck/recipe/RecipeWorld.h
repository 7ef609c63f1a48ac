#pragma once
// The shared deck tests: the deck screens' world (screen controller, card pool, card list master, a sequence manager
// that records the changes asked of it) with the shared deck texts, the viewing player 1001 "Me" with his share
// limit and help page, and shared deck models and list entries made from short descriptions.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/deck/DeckSharedList.h"
#include "core/korvet/CacheManager.h"
#include "features/deck/decks/DeckListWorld.h"
#include "features/deck/recipe/DeckRecipeContentViewItem.h"
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"

namespace Vantor::RecipeTests {

inline constexpr int64_t kMe = 1001;
inline constexpr int64_t kOther = 2002;
inline constexpr int64_t kFriend = 3003;
using CardListTests::kDrake;
using CardListTests::kDrakeSp;
using CardListTests::kGiant;
using CardListTests::kImp;
using CardListTests::kWall;

// One shared deck: id, owner, name, factions, rows {card, copies} and what the lists say of it.
struct SharedRow {
  int64_t id = 0;
  int64_t owner = kOther;
  std::string name;
  int32_t org1 = 1;
  std::vector<std::pair<int32_t, int32_t>> cards = {{kDrake, 3}};
  int32_t likes = 0;
  int32_t copies = 0;
  int64_t shareTime = 0;
  std::vector<int32_t> keyCards;
  int32_t archType = 1;
  std::string code;
};

inline std::string OwnerName(int64_t owner) {
  return owner == kMe ? "Me" : owner == kFriend ? "Friend" : "<color=red>Other</color>";
}

// The entry in the wire keys of "deck/shared_list".
inline nlohmann::json WireEntry(const SharedRow& r) {
  nlohmann::json rows = nlohmann::json::array();
  int64_t rowId = r.id * 10;
  for (const auto& [card, num] : r.cards) rows.push_back({{"i", rowId++}, {"t", r.id}, {"m", card}, {"n", num}});
  return {{"t_player_id", r.owner},
          {"player_name", OwnerName(r.owner)},
          {"deck", {{"i", r.id}, {"n", r.name}, {"d", ""}, {"s", 0}, {"o", r.org1}, {"o2", 0}, {"o3", 0}, {"a", 0}, {"l", 0}}},
          {"deck_cards", rows},
          {"likes", r.likes},
          {"copy_num", r.copies},
          {"arch_type", r.archType},
          {"key_card_ids", r.keyCards},
          {"deck_code", r.code},
          {"share_unix_time", r.shareTime},
          {"user_deck_recipe_num", 4}};
}

// The same entry as the client decodes it.
inline DeckSharedList::SharedDeckData Entry(const SharedRow& r) {
  DeckSharedList::SharedDeckData data;
  data.t_player_id = r.owner;
  data.player_name = OwnerName(r.owner);
  data.deck = std::make_shared<PlayerData::TDeck>();
  data.deck->id = r.id;
  data.deck->name = r.name;
  data.deck->org1 = r.org1;
  data.deck_cards.emplace();
  int64_t rowId = r.id * 10;
  for (const auto& [card, num] : r.cards) {
    auto row = std::make_shared<PlayerData::TDeckCard>();
    row->id = rowId++;
    row->t_deck_id = r.id;
    row->m_card_id = card;
    row->num = num;
    data.deck_cards->push_back(row);
  }
  data.likes = r.likes;
  data.copy_num = r.copies;
  data.arch_type = r.archType;
  data.key_card_ids = r.keyCards;
  data.deck_code = r.code;
  data.share_unix_time = r.shareTime;
  data.user_deck_recipe_num = 4;
  return data;
}

inline std::shared_ptr<DeckRecipeContentViewItemModel> Model(const SharedRow& r) {
  return DeckRecipeContentViewItemModel::Build(Entry(r));
}

struct RecipeWorld : DeckListTests::DecksWorld {
  RecipeWorld() {
    texts->texts.insert({{"DeckArchType_None", "None"},
                         {"DeckArchType_BeatDown", "Beat-down"},
                         {"DeckArchType_Combo", "Combo"},
                         {"DeckArchType_Control", "Control"},
                         {"DeckRecipe_Sort_Newest", "Newest"},
                         {"DeckRecipe_Sort_Assess", "Most liked"},
                         {"DeckRecipe_Sort_Share", "Most copied"},
                         {"DeckRecipe_Sort_Trend", "Trend"},
                         {"DeckRecipe_RecipeListNoItem", "no recipes"},
                         {"DeckRecipe_FavoriteListNoItem", "no favourites"},
                         {"DeckRecipe_HistoryListNoItem", "nothing shared"},
                         {"DeckRecipe_Share_Title", "Share"},
                         {"DeckRecipe_Share_Limit", "limit reached"},
                         {"DeckSelect_Code_NotExist", "no such code"},
                         {"Download_GetDeckSharedListFailed", "list failed"}});
    if (!vm->cache) vm->cache = std::make_shared<CacheManager>();
    SetPlayer();
  }

  // The viewing player with the help page of the browser read or not, his share count and limit, and his decks.
  static void SetPlayer(bool helpRead = true, int32_t sharedNum = 0, int32_t sharedMax = 5,
                        const std::vector<DeckListTests::DeckRow>& decks = {}) {
    std::vector<int32_t> read = {2, 3, 4};
    if (helpRead) read.push_back(9);
    SetDecks(decks, read);
    auto set = std::make_shared<PlayerData::PlayerDataSet>(*PlayerDataManager::GetPlayerDataSet());
    set->t_player = std::make_shared<PlayerData::TPlayer>();
    set->t_player->id = kMe;
    set->t_player->name = "Me";
    set->t_player_status = std::make_shared<PlayerData::TPlayerStatus>();
    set->t_player_status->shared_deck_num = sharedNum;
    set->t_player_status->shared_deck_max = sharedMax;
    set->Setup();
    PlayerDataManager::SetPlayerDataSet(set);
  }

  // A bare cell with `slots` key card slots under the holder.
  DeckRecipeContentViewItem& Cell(int32_t slots) {
    return Make<DeckRecipeContentViewItem>("Test/RecipeCell" + std::to_string(slots), [slots](eng::PrefabNode root) {
      layouts::BuildDeckRecipeContent(root, slots);
    });
  }
};

inline bool Shown(const eng::Component* c) { return c && c->sceneObject().activeInHierarchy(); }
inline bool Shown(const eng::SceneObject* o) { return o && o->activeInHierarchy(); }
inline bool Inert(const eng::ui::Button* b) { return b && !b->interactable(); }

}  // namespace Vantor::RecipeTests
