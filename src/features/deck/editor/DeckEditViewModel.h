#pragma once
// What the deck editor shows, derived from its private copy of the deck and the player's collection: the deck
// side, the filtered card list with its pages, the counters, and the rule that decides whether one more copy
// of a card may go in. Rebuilt whole after every change; only the selected item is adjusted in place.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/DeckDetailCostGaugeModel.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/Format.h"
#include "data/player/DeckOrgData.h"
#include "features/deck/card/DeckCardFilterViewModel.h"
#include "features/deck/model/DeckCardViewModel.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "features/deck/model/DeckEditCardViewItemData.h"

namespace MasterData {
struct MCardSkill;
}

namespace Vantor {

class VM;

class DeckEditViewModel {
 public:
  using Item = std::shared_ptr<DeckEditCardViewItemData>;
  using Items = std::vector<Item>;

  enum class ErrorCode : int32_t {
    None = 0,
    LimitOver = 1,
    LimitOverSameCard = 2,
    LimitOverCard = 3,
    DoNotHave = 4,
    OutOfInfluence = 5,
  };

  // The card list's page size (the editor view's cells per page).
  static constexpr int32_t kPageSize = 8;

  Item GetDeckCard(int32_t cardId) const;
  Item GetListCard(int32_t cardId) const;
  // The items of one page, counted from 1; empty past the end.
  Items GetCurrenPageCardList(int32_t page, int32_t displayMax) const;
  // Copies in the deck of every variant of the basic card.
  int32_t GetSameCardNum(int32_t basic_m_card_id) const;
  // In-deck copies of the card list item; 0 when the list lacks it.
  int32_t GetDeckSettingCardNum(int32_t cardId) const;
  int32_t GetDataIndex(int32_t cardId) const;
  // The first rule that forbids one more copy, or None.
  ErrorCode CheckForAddCard(int32_t cardId, const DeckOrgData& deckOrgData) const;

  Items deckListItems;
  Items cardListItems;
  std::string deckName;
  int32_t cardNum = 0;
  int32_t minionNum = 0;
  int32_t spellNum = 0;
  int32_t relicNum = 0;
  DeckDetailCostGaugeModel costGraf;
  std::vector<std::pair<int32_t, int32_t>> useExpansions;
  MainFilterType mainFilter = MainFilterType::HasCard;
  int32_t currentPage = 1;
  int32_t pageMax = 1;
  bool dispOriginCost = false;
};

KORVET_ENUM_NAMES(DeckEditViewModel::ErrorCode, {DeckEditViewModel::ErrorCode::None, "None"},
                  {DeckEditViewModel::ErrorCode::LimitOver, "LimitOver"},
                  {DeckEditViewModel::ErrorCode::LimitOverSameCard, "LimitOverSameCard"},
                  {DeckEditViewModel::ErrorCode::LimitOverCard, "LimitOverCard"},
                  {DeckEditViewModel::ErrorCode::DoNotHave, "DoNotHave"},
                  {DeckEditViewModel::ErrorCode::OutOfInfluence, "OutOfInfluence"})

// The side card detail panel's model.
struct DeckEditCardDetailViewItemModel {
  std::shared_ptr<DeckCardViewModel> card;
  std::vector<std::shared_ptr<MasterData::MCardSkill>> cardSkillList;  // shown skills in slot order
  int32_t dust = 0;
  int32_t num = 0;
  ConstDefines::CardDetailPlace place = ConstDefines::CardDetailPlace::DECK_EDIT_CARDLIST;
  ConstDefines::CardDisplayType cardDisplayType = ConstDefines::CardDisplayType::Type_03;

  static std::shared_ptr<DeckEditCardDetailViewItemModel> Build(std::shared_ptr<DeckCardViewModel> card, int32_t num,
                                                                ConstDefines::CardDetailPlace place);
};

// What the editor holds between two builds of its model, and the steps that read it: the editor presenter
// keeps one and forwards to it.
struct DeckEditSession {
  std::string deckName;  // the editor's current name, kept apart from the deck copy
  std::string searchText;
  // The factions being edited; the deck copy takes them when they are decided.
  DeckOrgData deckOrgData;
  std::vector<int32_t> bannedCardIds;
  DeckEditViewModel::Item selectItem;
  ConstDefines::CardDetailPlace cardDetailPlace = ConstDefines::CardDetailPlace::DECK_EDIT_CARDLIST;
  std::shared_ptr<DeckEditViewModel> deckEditViewModel;  // the model drawn last

  std::shared_ptr<DeckEditViewModel> CreateDeckEditViewModel(MainFilterType mainFilter,
                                                             const DeckDetailViewModel& deckDetailViewModel,
                                                             const DeckCardFilterViewModel& deckCardFilterViewModel) const;
  // False (with the log line "Deck Drag Error={0}") when the current model refuses one more copy.
  bool CanAddDeckCard(int32_t cardId) const;

  // One more copy of the selected card list card: the deck copy, the counts of the list items and the
  // deck item that plays the card-in state; the model is rebuilt on the same page.
  void AddSelectedCard(DeckDetailViewModel& deck, const DeckCardFilterViewModel& filter);
  // One copy less of the selected deck card; true when the card list card has no copy left in the deck (the
  // side panel then closes).
  bool RemoveSelectedCard(DeckDetailViewModel& deck, const DeckCardFilterViewModel& filter);

  // The failure toast of a refused add; none for None.
  static void ShowAddCardError(VM& vm, DeckEditViewModel::ErrorCode code);
  static std::pair<std::string, std::string> AddCardErrorTexts(DeckEditViewModel::ErrorCode code);

 private:
  // A new model on the current page, whose item of `keep`'s card id on the deck side takes over `keep`.
  void RebuildKeeping(const DeckDetailViewModel& deck, const DeckCardFilterViewModel& filter,
                      const DeckEditViewModel::Item& keep);
};

}  // namespace Vantor
