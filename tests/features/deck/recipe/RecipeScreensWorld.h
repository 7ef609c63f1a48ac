#pragma once
// The shared deck detail, share, crafting and confirmation tests: the shared deck world with the screens' texts,
// the player's copies and dust set apart from his decks, prices changed in the master data, and rows made from
// {card, copies} pairs.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/master/MasterDataSet.h"
#include "data/player/TDeckCard.h"
#include "features/deck/recipe/RecipeWorld.h"
#include "support/PlayerCards.h"

namespace Vantor::RecipeTests {

using CardCounts = std::vector<std::pair<int32_t, int32_t>>;

inline std::vector<std::shared_ptr<PlayerData::TDeckCard>> Rows(const CardCounts& cards) {
  std::vector<std::shared_ptr<PlayerData::TDeckCard>> rows;
  int64_t id = 1;
  for (const auto& [card, num] : cards) {
    auto row = std::make_shared<PlayerData::TDeckCard>();
    row->id = id++;
    row->m_card_id = card;
    row->num = num;
    rows.push_back(row);
  }
  return rows;
}

struct RecipeScreensWorld : RecipeWorld {
  RecipeScreensWorld() {
    texts->texts.insert({{"DeckRecipe_Detail_NotGenerateCard", "cannot craft:\n{0}"},
                         {"DeckRecipe_Detail_NotGenerateCard_Title", "Uncraftable"},
                         {"DeckRecipe_Detail_NotEnoughNum", "-{0}"},
                         {"DeckRecipe_Detail_DeckRecipeNum", "{0} recipes"},
                         {"DeckRecipe_Share_NoSetKeyCard", "three key cards"},
                         {"DeckRecipe_Share_NoName", "a name"},
                         {"DeckRecipe_Share_HasNgWord", "banned word"},
                         {"DeckRecipe_Share_AlreadyExists", "shared already"},
                         {"DeckRecipe_Share_Success", "shared"},
                         {"DeckRecipe_GenerateCard_Title", "Craft"},
                         {"DeckRecipe_GenerateCard_Success", "crafted"},
                         {"DeckRecipe_GenerateCard_Failed", "craft failed"},
                         {"DeckRecipe_Unshare_Title", "Withdraw"},
                         {"DeckRecipe_Unshare_Success", "withdrawn"},
                         {"Common_Copyed", "copied"}});
  }

  // The viewing player's copies and dust; his decks and status stay.
  static void OwnOnly(const CardCounts& cards, int32_t dust) {
    auto owned = Testing::PlayerSetWithCards(cards, dust);
    auto set = std::make_shared<PlayerData::PlayerDataSet>(*PlayerDataManager::GetPlayerDataSet());
    set->t_card_list = owned->t_card_list;
    set->t_item_list = owned->t_item_list;
    set->Setup();
    PlayerDataManager::SetPlayerDataSet(set);
  }
  // The card's price, and whether it can be crafted at all.
  static void Price(int32_t cardId, int32_t buyPoint, bool buyable = true) {
    ChangeMaster([=](MasterData::MasterDataSet& set) {
      for (auto& card : *set.m_card_list)
        if (card->id == cardId) {
          card->buy_point = buyPoint;
          card->is_buy = buyable;
        }
    });
  }
};

}  // namespace Vantor::RecipeTests
