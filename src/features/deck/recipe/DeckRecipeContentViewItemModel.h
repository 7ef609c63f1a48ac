#pragma once
// One shared deck (a recipe) as every shared-deck screen shows it, built from the two list replies or from one
// of the player's own decks before it is shared; the names of arch types and sort orders; a row of the
// browser's list. The list, the cell and the detail share one model object, so a like or favourite changed on
// one of them shows on the others.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "api/deck/DeckMySharedList.h"
#include "api/deck/DeckSharedList.h"
#include "cards/DeckDetailCostGaugeModel.h"
#include "data/player/DeckOrgData.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"

namespace Vantor {

enum class ArchType : int32_t { NONE = 0, BEAT_DOWN = 1, COMBO = 2, CONTROL = 3 };

class ArchTypeExtension {
 public:
  // The localised name; a value outside the four gives its number.
  static std::string GetName(ArchType type);
  static std::string GetName(int32_t type) { return GetName(static_cast<ArchType>(type)); }
};

class DeckSortTypeExtension {
 public:
  // The localised label; a value outside the table gives its name, or its number when it has none.
  static std::string GetText(DeckSortType type);
  // The sprite of the sort button in "Atlas/UICommon/UICommon"; the same fallback.
  static std::string GetIcon(DeckSortType type);
};

// Who built the decks the filter shows.
enum class DeckBuilderType : int32_t { Mine = 1, Friend = 2, Other = 3 };

class DeckRecipeContentViewItemModel {
 public:
  using Card = std::shared_ptr<PlayerData::TDeckCard>;
  using Cards = std::vector<Card>;

  static constexpr int32_t KeyCardMax = 3;

  // An entry of the shared list: rows of cards the master data lacks are dropped first.
  static std::shared_ptr<DeckRecipeContentViewItemModel> Build(const DeckSharedList::SharedDeckData& data);
  // One of the viewing player's shared decks.
  static std::shared_ptr<DeckRecipeContentViewItemModel> Build(const DeckMySharedList::SharedDeckData& data);
  // One of the player's decks before it is shared: BEAT_DOWN, shared now by the server clock. A row whose card the
  // master data lacks counts no card; at most 1000 copies are counted. A null deck is taken as an empty one.
  static std::shared_ptr<DeckRecipeContentViewItemModel> Build(const std::shared_ptr<PlayerData::TDeck>& deck,
                                                              const Cards& deckCards);
  // Variants merged into their basic card, keyed by the first row of each basic card, in first-seen order; null
  // rows, counts below 1 and unknown cards are skipped. The rows given are not changed.
  static Cards GetNormalDeckCards(const Cards& deckCards);

  std::string deckName;
  int64_t tdeckId = 0;
  std::shared_ptr<PlayerData::TDeck> deck;
  Cards deckCards;
  int64_t playerId = 0;
  std::string playerName;
  int32_t likeNum = 0;
  int32_t copyNum = 0;
  bool isLiked = false;
  bool isFavorited = false;
  int32_t archType = static_cast<int32_t>(ArchType::NONE);
  std::vector<int32_t> keyCardIdList;
  int64_t shareTime = 0;
  std::string deckCode;
  bool isMine = false;
  int32_t deckRecipeNum = 0;
  DeckOrgData deckOrgData;
  DeckDetailCostGaugeModel costGraf;
};

// One row of the browser's list.
struct DeckRecipeScrollCellData {
  std::shared_ptr<DeckRecipeContentViewItemModel> contentModel;
  bool isAddButton = false;
  bool operator==(const DeckRecipeScrollCellData& other) const {
    return contentModel == other.contentModel && isAddButton == other.isAddButton;
  }
};

}  // namespace Vantor
