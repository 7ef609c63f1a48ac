#pragma once
// The card filter of the owned-card browser and the deck editor: the chosen packs, factions, types, rarities,
// signed types and mana costs, with the matching rules over card list entries. Each filtering screen owns
// its own model while it is open; nothing stores it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/korvet/Format.h"
#include "data/player/DeckOrgData.h"
#include "features/deck/model/DeckEditCardViewItemData.h"

namespace MasterData {
struct MExpansion;
}

namespace Vantor {

// A criterion category, also the index of its area on the filter screen.
enum class CardFilterType : int32_t { CardPack = 0, Influence = 1, CardType = 2, Reality = 3, ManaCost = 4, Sign = 5 };
KORVET_ENUM_NAMES(CardFilterType, {CardFilterType::CardPack, "CardPack"}, {CardFilterType::Influence, "Influence"},
                  {CardFilterType::CardType, "CardType"}, {CardFilterType::Reality, "Reality"},
                  {CardFilterType::ManaCost, "ManaCost"}, {CardFilterType::Sign, "Sign"})

enum class MainFilterType : int32_t { HasCard = 0, AllCard = 1 };

class DeckCardFilterViewModel {
 public:
  using Items = std::vector<std::shared_ptr<DeckEditCardViewItemData>>;

  // The factions of the faction toggles, in their order.
  static inline const std::vector<int32_t> INFLUENCE_FILTER = {1, 2, 3, 9};
  static inline const std::vector<int32_t> SIGNED_TYPE_FILTER = {1, 2, 3};
  // The last mana cost step stands for this cost and above.
  static constexpr int32_t CHECK_MANA_COST_OVER = 7;
  static constexpr CardFilterType kCategories[] = {CardFilterType::CardPack, CardFilterType::Influence,
                                                   CardFilterType::CardType, CardFilterType::Reality,
                                                   CardFilterType::ManaCost, CardFilterType::Sign};

  // The selection only, for change detection.
  struct DeckCardFilterViewModelSerializable {
    std::vector<int32_t> cardPackFilters;
    std::vector<int32_t> influenceFilters;
    std::vector<int32_t> cardTypeFilters;
    std::vector<int32_t> rarityFilters;
    std::vector<int32_t> manaCostFilters;
    std::vector<int32_t> signTypeFilters;
    bool isOriginCost = false;
  };

  // Empty lists, every expansion by ascending sort, every category shown.
  DeckCardFilterViewModel();
  // Every card pack of the master data by its sort value (ties keep the master order).
  static std::vector<std::shared_ptr<MasterData::MExpansion>> SortedExpansions();

  // Some list is set and its category is shown (or hidden ones count too).
  bool IsEnable(bool checkHidden) const;
  // The deck's factions, in the order of the faction toggles.
  void SetDeckOrgFilter(const DeckOrgData& deckOrg);
  // The matching entries in their input order.
  Items FilterCardList(const Items& items, MainFilterType mainFilter, std::string_view searchText) const;
  // Empties the shown categories (all with `force`); emptying mana costs also drops the printed-cost choice.
  void Reset(bool force);
  DeckCardFilterViewModelSerializable Snapshot() const;
  // Compared only with values computed the same way in the same run.
  uint32_t CalcCRC() const;

  // The list of a category.
  std::vector<int32_t>& FilterList(CardFilterType type);
  const std::vector<int32_t>& FilterList(CardFilterType type) const;
  bool IsDisp(CardFilterType type) const;

  // The search text's words: split at spaces and ideographic spaces, empty pieces dropped.
  static std::vector<std::string> SplitWords(std::string_view searchText);
  // The word is in the card's name, a tribe, a shown skill's name or description, its illustrator or voice actor.
  static bool MatchesWord(const ICard& card, std::string_view word);

  std::vector<int32_t> cardPackFilterList;
  std::vector<int32_t> influenceFilterList;
  std::vector<int32_t> cardTypeFilterList;
  std::vector<int32_t> rarityFilterList;
  std::vector<int32_t> manaCostFilterList;
  std::vector<int32_t> signTypeFilterList;
  std::vector<std::shared_ptr<MasterData::MExpansion>> expansionList;
  bool isOriginCost = false;
  bool isDispOriginCostToggle = false;
  std::map<CardFilterType, bool> filterDispType;

 private:
  bool Matches(const DeckEditCardViewItemData& item) const;
};

}  // namespace Vantor
