#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/deck/DeckRecommend.h"
#include "cards/DeckDetailCostGaugeModel.h"
#include "data/player/DeckOrgData.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "features/deck/model/DeckCardViewModel.h"

namespace Vantor {

// One deck as every deck screen shows, edits and checks it: the deck record, its own copies of the card
// rows, and what is derived from the rows expanded into one card per copy (counts by type, cost curve,
// expansions in use). Every edit ends in a full Setup, so the derived members never go stale.
//
// Rows whose card the master data does not hold are kept in `deckCards` but skipped in everything
// derived from them, with one warning per card id and build.
class DeckDetailViewModel {
 public:
  using Rows = std::vector<std::shared_ptr<PlayerData::TDeckCard>>;

  int64_t deckId = 0;
  std::string deckName;
  DeckOrgData deckOrg;
  int32_t cardNum = 0;
  int32_t minionNum = 0;
  int32_t spellNum = 0;
  int32_t relicNum = 0;
  DeckDetailCostGaugeModel costGraf;
  // Expansion id -> copies, in order of first appearance.
  std::vector<std::pair<int32_t, int32_t>> useExpansions;
  // Held by reference: only the copy constructor copies it.
  std::shared_ptr<PlayerData::TDeck> deck;
  Rows deckCards;
  // Banned where the deck is about to be used; builds leave it alone, copies carry it.
  std::optional<std::vector<int32_t>> bannedCardIds;

  // A new-deck placeholder named "DeckSelect_Create_NewDeckNameDefault".
  DeckDetailViewModel();
  // An independent copy: the deck, every row and the derived members are new objects.
  DeckDetailViewModel(const DeckDetailViewModel& other);
  DeckDetailViewModel& operator=(const DeckDetailViewModel& other);
  DeckDetailViewModel(DeckDetailViewModel&&) = default;
  DeckDetailViewModel& operator=(DeckDetailViewModel&&) = default;
  DeckDetailViewModel(std::shared_ptr<PlayerData::TDeck> deck, const Rows& deckCards);

  // Rebuilds every member but bannedCardIds; a missing deck is an empty one.
  void Setup(std::shared_ptr<PlayerData::TDeck> deck, const Rows& deckCards);

  // The deck's rows from the player data.
  static std::shared_ptr<DeckDetailViewModel> Build(std::shared_ptr<PlayerData::TDeck> deck);
  static std::shared_ptr<DeckDetailViewModel> Build(std::shared_ptr<PlayerData::TDeck> deck, const Rows& deckCards);
  // The deck the server's auto-build proposes.
  static std::shared_ptr<DeckDetailViewModel> Build(int64_t deckId, const ConnectionDatas::DeckRecommend::Result& result);
  // The listed deck made of the player's own copies: per row, the owned variants of its basic card, premium
  // first with `priorityPremium`, up to the asked count; rows are filled independently.
  static std::shared_ptr<DeckDetailViewModel> BuildHaveCards(std::shared_ptr<PlayerData::TDeck> deck,
                                                             const Rows& deckCards, bool priorityPremium);
  // Per row, the copies the player lacks ({m_card_id, num}); empty when everything is owned.
  static Rows GetNotEnoughCards(const Rows& deckCards);
  // The placeholder shown while no deck is chosen.
  static std::shared_ptr<DeckDetailViewModel> Empty();

  // A "{0}({1})" name no deck of the player uses yet: the lowest free number among the decks sharing the
  // stripped name; the name stays when none does.
  void SetupNewCreateDeckName();
  // An existing row grows up to MAX_SAME_CARD; a new row takes `num` as it is.
  void AddDeckCard(int32_t cardId, int32_t num);
  // The row shrinks and is dropped at 0; without a row nothing happens.
  void RemoveDeckCard(int32_t cardId, int32_t removeNum);
  // Drops every row whose card is of none of the new factions (NEUTRAL included unless a slot holds it).
  void SetOrg(const DeckOrgData& deckOrgData);

  // The card's faction is one of the three; NEUTRAL only passes when a slot holds it.
  static bool CheckOrgCard(int32_t cardId, const DeckOrgData& deckOrgData);
  // Every card of the deck passes CheckOrgCard; true for a deck without cards.
  bool CheckOrgCardInDeck(const DeckOrgData& deckOrgData) const;

  // The complete state as bytes, every member in declaration order (see Korvet::CalcCRC below).
  std::vector<uint8_t> StateBytes() const;
};

}  // namespace Vantor

namespace Korvet {
// The checksum of the whole model, by which the deck editor tells that a deck was changed.
uint32_t CalcCRC(const Vantor::DeckDetailViewModel& _source, uint32_t _crc = 0);
}  // namespace Korvet
