/*
 * Presents a shared master card through the ICard interface, adding only what depends on the deck:
 * a surcharge and the choice of which cost to show. The getters forward to the master record on
 * each call, so the model stores no card values of its own. The Build overloads are the intended
 * way to get an instance, because they refuse a null card and the getters need one. Since nothing
 * here writes to the card, one model can stand for several copies in a deck.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/ICard.h"
#include "data/master/MCard.h"
#include "data/player/DeckOrgData.h"

namespace Vantor {

// A master card as a deck holds it: a card of the deck's first sub faction costs 1 more, of its second 2
// more, unless it shows its printed cost.
class DeckCardViewModel : public ICard {
 public:
  std::shared_ptr<MasterData::MCard> mcard;  // shared, read-only
  // Kept even when dispOriginCost hides it, so switching that flag changes GetCost without a
  // rebuild.
  int32_t addManaCost = 0;
  // Affects GetCost alone; GetCostOrigin returns the printed cost either way.
  bool dispOriginCost = false;

  static std::shared_ptr<DeckCardViewModel> Build(std::shared_ptr<MasterData::MCard> mcard, int32_t addManaCost,
                                                  bool dispOriginal);
  // No surcharge; the printed cost.
  static std::shared_ptr<DeckCardViewModel> Build(std::shared_ptr<MasterData::MCard> mcard);
  // Null when the master data is not loaded or yields no card for the id.
  static std::shared_ptr<DeckCardViewModel> Build(int32_t cardId);
  // The surcharge of the card's faction among the deck's factions.
  static std::shared_ptr<DeckCardViewModel> Build(std::shared_ptr<MasterData::MCard> mcard, const DeckOrgData& orgData,
                                                  bool dispOriginal);
  // Null under the same conditions as the lookup by id alone; otherwise the surcharge comes from
  // SurchargeOf.
  static std::shared_ptr<DeckCardViewModel> Build(int32_t cardId, const DeckOrgData& orgData, bool dispOriginal);
  // 1 for the first sub faction, 2 for the second, else 0.
  static int32_t SurchargeOf(const MasterData::MCard& mcard, const DeckOrgData& orgData);

  // Like the getters below, this needs a non-null mcard; a default-constructed model has none
  // until one is assigned.
  int32_t GetId() const override { return mcard->id; }
  std::optional<std::string> GetName() const override { return mcard->name; }
  CardType GetCardType() const override { return static_cast<CardType>(mcard->card_type); }
  RareType GetRareType() const override { return static_cast<RareType>(mcard->rare); }
  int32_t GetSortId() const override { return mcard->sort; }
  int32_t GetOrg() const override { return mcard->org; }
  // Returns a reference into the master card, so it stays valid only as long as that card does.
  const std::optional<std::vector<int32_t>>& GetTribes() const override { return mcard->tribe; }
  // A card printed at 3 whose faction is the second sub faction has addManaCost 2: it reads 5
  // here, or 3 when dispOriginCost is set.
  int32_t GetCost() const override { return dispOriginCost ? mcard->cost : mcard->cost + addManaCost; }
  int32_t GetCostOrigin() const override { return mcard->cost; }
  int32_t GetSize() const override { return mcard->size; }
  // A deck card takes no battle changes, so the current, original and maximum values of power and
  // toughness all come from the same master fields.
  int32_t GetPower() const override { return mcard->power; }
  int32_t GetPowerOrigin() const override { return mcard->power; }
  int32_t GetToughness() const override { return mcard->toughness; }
  int32_t GetToughnessOrigin() const override { return mcard->toughness; }
  int32_t GetToughnessMax() const override { return mcard->toughness; }
  int32_t GetSellPoint() const override { return mcard->sell_point; }
  int32_t GetBuyPoint() const override { return mcard->buy_point; }
  int32_t GetSkill1() const override { return mcard->skill_1; }
  int32_t GetSkill2() const override { return mcard->skill_2; }
  int32_t GetSkill3() const override { return mcard->skill_3; }
  int32_t GetSkill4() const override { return mcard->skill_4; }
  int32_t GetSkill5() const override { return mcard->skill_5; }
  int32_t GetSkill6() const override { return mcard->skill_6; }
  int32_t GetSkill7() const override { return mcard->skill_7; }
  int32_t GetSkill8() const override { return mcard->skill_8; }
  int32_t GetSkill9() const override { return mcard->skill_9; }
  int32_t GetSkill10() const override { return mcard->skill_10; }
  int32_t GetGender() const override { return mcard->gender; }
  std::optional<std::string> GetDescription() const override { return mcard->description; }
  int32_t GetVoiceId() const override { return mcard->voice_id; }
  int32_t GetBasicCardId() const override { return mcard->basic_m_card_id; }
  int32_t GetSignedId() const override { return mcard->signed_id; }
  int32_t GetImageId() const override { return mcard->image_id; }
  int32_t GetUnlockCardId() const override { return mcard->unlock_card_id; }
  int32_t GetPromotionNo() const override { return mcard->pr_no; }
  int32_t GetExpansion() const override { return mcard->expansion; }
  int32_t GetIllustratorId() const override { return mcard->illustrator_id; }
  int32_t GetAtkType() const override { return mcard->atk_type; }
  int32_t GetAtkEffect() const override { return mcard->atk_effect; }
  int32_t GetVoiceActorId() const override { return mcard->m_voice_actor_id; }
  // The master field is a number here; any non-zero value counts as displayed.
  bool IsDisplay() const override { return mcard->is_display != 0; }
  bool IsSell() const override { return mcard->is_sell; }
  bool IsBuy() const override { return mcard->is_buy; }
};

}  // namespace Vantor
