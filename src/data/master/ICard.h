#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/CardEnums.h"

namespace Vantor {

// What every description of a card answers: the master row, the card in a battle hand, a unit on the field,
// a card of the deck editor. The battle's implementers may answer cost, power and toughness from the battle
// state; the Origin forms and GetToughnessMax give the printed or the highest value there.
class ICard {
 public:
  virtual ~ICard() = default;

  virtual int32_t GetId() const = 0;
  virtual std::optional<std::string> GetName() const = 0;
  virtual CardType GetCardType() const = 0;
  virtual RareType GetRareType() const = 0;
  virtual int32_t GetSortId() const = 0;
  virtual int32_t GetOrg() const = 0;
  // The implementer's own array (absent when the card has none), not a copy.
  virtual const std::optional<std::vector<int32_t>>& GetTribes() const = 0;
  virtual int32_t GetCost() const = 0;
  virtual int32_t GetCostOrigin() const = 0;
  virtual int32_t GetSize() const = 0;
  virtual int32_t GetPower() const = 0;
  virtual int32_t GetPowerOrigin() const = 0;
  virtual int32_t GetToughness() const = 0;
  virtual int32_t GetToughnessOrigin() const = 0;
  virtual int32_t GetToughnessMax() const = 0;
  virtual int32_t GetSellPoint() const = 0;
  virtual int32_t GetBuyPoint() const = 0;
  virtual int32_t GetSkill1() const = 0;
  virtual int32_t GetSkill2() const = 0;
  virtual int32_t GetSkill3() const = 0;
  virtual int32_t GetSkill4() const = 0;
  virtual int32_t GetSkill5() const = 0;
  virtual int32_t GetSkill6() const = 0;
  virtual int32_t GetSkill7() const = 0;
  virtual int32_t GetSkill8() const = 0;
  virtual int32_t GetSkill9() const = 0;
  virtual int32_t GetSkill10() const = 0;
  virtual int32_t GetGender() const = 0;
  virtual std::optional<std::string> GetDescription() const = 0;
  virtual int32_t GetVoiceId() const = 0;
  virtual int32_t GetBasicCardId() const = 0;
  virtual int32_t GetSignedId() const = 0;
  virtual int32_t GetImageId() const = 0;
  virtual int32_t GetUnlockCardId() const = 0;
  virtual int32_t GetPromotionNo() const = 0;
  virtual int32_t GetExpansion() const = 0;
  virtual int32_t GetIllustratorId() const = 0;
  virtual int32_t GetAtkType() const = 0;
  virtual int32_t GetAtkEffect() const = 0;
  virtual int32_t GetVoiceActorId() const = 0;
  virtual bool IsDisplay() const = 0;
  virtual bool IsSell() const = 0;
  virtual bool IsBuy() const = 0;

 protected:
  ICard() = default;
  ICard(const ICard&) = default;
  ICard& operator=(const ICard&) = default;
};

}  // namespace Vantor
