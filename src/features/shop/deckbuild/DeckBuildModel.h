#pragma once
// The pre-built decks on sale as every deck-build screen shows them, with the two things those screens do
// with one: look at its deck without buying it, and copy its deck code.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/master/DeckBuildRecords.h"
#include "data/master/MCard.h"
#include "features/shop/PackPurchaseCheck.h"

namespace Vantor {

class IUIPresenter;
class UIPresenterBase;

class DeckBuildModel {
 public:
  static constexpr const char* buildDeckCodeFormat = "M{0}";

  struct Consumption {
    int32_t id = 0;
    int32_t itemId = 0;  // the item paid with
    int32_t num = 0;     // the price
  };
  struct DeckBuildCard {
    std::shared_ptr<MasterData::MCard> mcard;  // none when the master data lacks the card
    int32_t num = 0;
  };

  // Bought from the player data; options and rewards in master order.
  static std::shared_ptr<DeckBuildModel> Build(const std::shared_ptr<MasterData::MDeckBuild>& mdeckBuild);

  // "M" and the deck id.
  std::string GetDeckCode() const;
  // Copies, not distinct cards.
  int32_t GetCardCount() const;
  const Consumption* FindConsumption(int32_t consumptionId) const;
  // The option the store offers: the first of the master data.
  const Consumption* FirstConsumption() const { return consumptionDict.empty() ? nullptr : &consumptionDict.front(); }

  std::shared_ptr<MasterData::MDeckBuild> mdeckBuild;
  int32_t id = 0;
  bool isPurchased = false;
  // Keyed by option id (unique in the master data), in master order.
  std::vector<Consumption> consumptionDict;
  // The set rewards: every row that is not a card.
  std::vector<std::shared_ptr<MasterData::MDeckBuildReward>> rewardList;
  std::vector<DeckBuildCard> cardList;
};

class ExpansionDeckBuild {
 public:
  // Its products by sort, equal sorts in master order.
  static std::shared_ptr<ExpansionDeckBuild> Build(const std::shared_ptr<MasterData::MDeckBuildExpansion>& expansion);
  std::shared_ptr<DeckBuildModel> Find(int32_t deckBuildId) const;

  std::shared_ptr<MasterData::MDeckBuildExpansion> mdeckBuildExpansion;
  int32_t id = 0;
  std::vector<std::shared_ptr<DeckBuildModel>> deckBuilds;
};

class ShopDeckBuildStoreViewModel {
 public:
  // The expansions open now (both ends inclusive) by sort, equal sorts in master order.
  static std::shared_ptr<ShopDeckBuildStoreViewModel> Build();
  std::shared_ptr<ExpansionDeckBuild> Find(int32_t expansionId) const;

  std::vector<std::shared_ptr<ExpansionDeckBuild>> expansions;
};

// The read-only deck contents screen of a product, watched by `watch`; none without a screen controller.
IUIPresenter* OpenDeckBuildPreview(CloseWatch& watch, const IBehaviour& owner, const DeckBuildModel& product);
// A preview state's update: opens it when `entered` (nothing to show without a product), then true once it
// has closed.
bool PollDeckBuildPreview(CloseWatch& watch, const IBehaviour& owner, bool entered, const DeckBuildModel* product);
// The deck code to the clipboard and the success toast as a sub-state of `owner`.
void CopyDeckBuildCode(UIPresenterBase& owner, const DeckBuildModel& product);

}  // namespace Vantor
