/*
 * Implements the whole of ICard by passing each question on to the card that data() returns.
 * Questions answered by value go through Ask, which takes a pointer to the ICard method and the
 * answer to give when there is no card; GetTribes does the same by hand because it returns a
 * reference. No answer is stored here, so data() is asked again on every call and the answers
 * follow at once when the deriving class returns another card. data() must not lead back to this
 * object, or the question would recurse without end.
 */
#pragma once
// A card that answers from another card, chosen by the deriving class: a unit on the field answers from
// the card it was played from. Without that card the answers are neutral: 0, false, none or empty, the
// last sort id and "UnknownCard".

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/master/ICard.h"

namespace Vantor {

class ForwardedCard : public ICard {
 public:
  // The largest 32-bit value, 2147483647, so in an ascending sort no real id comes after a card
  // without data.
  static constexpr int32_t kNoSortId = std::numeric_limits<int32_t>::max();

  std::optional<std::string> GetName() const override {
    // The fallback is spelled out as an optional string because Ask deduces R from both arguments;
    // a bare literal would give a second, conflicting type and not compile.
    return Ask(&ICard::GetName, std::optional<std::string>("UnknownCard"));
  }
  // CardType{} has the value 0, which is none of MCard's minion 1, spell 2 and relic 3.
  CardType GetCardType() const override { return Ask(&ICard::GetCardType, CardType{}); }
  RareType GetRareType() const override { return Ask(&ICard::GetRareType, RareType{}); }
  int32_t GetSortId() const override { return Ask(&ICard::GetSortId, kNoSortId); }
  std::optional<std::string> GetDescription() const override {
    // Unlike the name, a missing description has no placeholder text: the optional comes back
    // empty.
    return Ask(&ICard::GetDescription, std::optional<std::string>());
  }
  const std::optional<std::vector<int32_t>>& GetTribes() const override {
    // A static object, so the reference returned without a card stays valid after the call; a
    // local or temporary would leave it dangling.
    static const std::optional<std::vector<int32_t>> none;
    const ICard* d = data();
    // With a card, the reference points into that card's own array and must not outlive it.
    return d ? d->GetTribes() : none;
  }
  int32_t GetPower() const override { return Ask(&ICard::GetPower, 0); }
  int32_t GetToughness() const override { return Ask(&ICard::GetToughness, 0); }
  int32_t GetId() const override { return Ask(&ICard::GetId, 0); }
  int32_t GetOrg() const override { return Ask(&ICard::GetOrg, 0); }
  int32_t GetCost() const override { return Ask(&ICard::GetCost, 0); }
  int32_t GetCostOrigin() const override { return Ask(&ICard::GetCostOrigin, 0); }
  int32_t GetSize() const override { return Ask(&ICard::GetSize, 0); }
  // The Origin and Max forms ask their own question rather than reuse the plain one, so a
  // difference between current and printed values survives the forwarding.
  int32_t GetPowerOrigin() const override { return Ask(&ICard::GetPowerOrigin, 0); }
  int32_t GetToughnessOrigin() const override { return Ask(&ICard::GetToughnessOrigin, 0); }
  int32_t GetToughnessMax() const override { return Ask(&ICard::GetToughnessMax, 0); }
  int32_t GetSellPoint() const override { return Ask(&ICard::GetSellPoint, 0); }
  int32_t GetBuyPoint() const override { return Ask(&ICard::GetBuyPoint, 0); }
  int32_t GetSkill1() const override { return Ask(&ICard::GetSkill1, 0); }
  int32_t GetSkill2() const override { return Ask(&ICard::GetSkill2, 0); }
  int32_t GetSkill3() const override { return Ask(&ICard::GetSkill3, 0); }
  int32_t GetSkill4() const override { return Ask(&ICard::GetSkill4, 0); }
  int32_t GetSkill5() const override { return Ask(&ICard::GetSkill5, 0); }
  int32_t GetSkill6() const override { return Ask(&ICard::GetSkill6, 0); }
  int32_t GetSkill7() const override { return Ask(&ICard::GetSkill7, 0); }
  int32_t GetSkill8() const override { return Ask(&ICard::GetSkill8, 0); }
  int32_t GetSkill9() const override { return Ask(&ICard::GetSkill9, 0); }
  int32_t GetSkill10() const override { return Ask(&ICard::GetSkill10, 0); }
  int32_t GetGender() const override { return Ask(&ICard::GetGender, 0); }
  int32_t GetVoiceId() const override { return Ask(&ICard::GetVoiceId, 0); }
  int32_t GetBasicCardId() const override { return Ask(&ICard::GetBasicCardId, 0); }
  int32_t GetSignedId() const override { return Ask(&ICard::GetSignedId, 0); }
  int32_t GetImageId() const override { return Ask(&ICard::GetImageId, 0); }
  int32_t GetUnlockCardId() const override { return Ask(&ICard::GetUnlockCardId, 0); }
  int32_t GetPromotionNo() const override { return Ask(&ICard::GetPromotionNo, 0); }
  int32_t GetExpansion() const override { return Ask(&ICard::GetExpansion, 0); }
  int32_t GetIllustratorId() const override { return Ask(&ICard::GetIllustratorId, 0); }
  int32_t GetAtkType() const override { return Ask(&ICard::GetAtkType, 0); }
  int32_t GetAtkEffect() const override { return Ask(&ICard::GetAtkEffect, 0); }
  int32_t GetVoiceActorId() const override { return Ask(&ICard::GetVoiceActorId, 0); }
  bool IsDisplay() const override { return Ask(&ICard::IsDisplay, false); }
  bool IsSell() const override { return Ask(&ICard::IsSell, false); }
  bool IsBuy() const override { return Ask(&ICard::IsBuy, false); }

 protected:
  // The card answered from; none without.
  virtual const ICard* data() const = 0;

 private:
  // R must come out the same from the method's return type and from the fallback. The fallback is
  // built before the call, whether or not it is needed.
  template <class R>
  R Ask(R (ICard::*question)() const, R fallback) const {
    // Fetched once, so the null test and the call are sure to use the same card.
    const ICard* d = data();
    // Calling through a pointer to a virtual method still picks the override of the actual card.
    // The parentheses are needed because the call binds tighter than the ->* operator.
    return d ? (d->*question)() : fallback;
  }
};

}  // namespace Vantor
