#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/CardEnums.h"
#include "data/master/ICard.h"

namespace Vantor {

// How a card's current value stands against its printed one.
enum class StatusDiffType : int32_t { NONE = 0, BUFF = 1, DEBUFF = 2, DAMAGE = 3 };

// Operations shared by every kind of card.
class ICardExtension {
 public:
  static bool IsCardType(const ICard& card, CardType type) { return card.GetCardType() == type; }
  static bool IsMinion(const ICard& card) { return IsCardType(card, CardType::MINION); }
  static bool IsSpell(const ICard& card) { return IsCardType(card, CardType::SPELL); }
  static bool IsRelic(const ICard& card) { return IsCardType(card, CardType::RELIC); }
  static bool IsPermanent(const ICard& card) { return IsMinion(card) || IsRelic(card); }

  static bool IsSignType(const ICard& card, SignedType type) { return card.GetSignedId() == static_cast<int32_t>(type); }
  static bool IsSignNormal(const ICard& card) { return IsSignType(card, SignedType::NORMAL); }
  static bool IsSignSpecial(const ICard& card) { return IsSignType(card, SignedType::SPECIAL); }
  static bool IsSignSign(const ICard& card) { return IsSignType(card, SignedType::SPECIAL_SIGN); }
  static bool IsNormalCard(const ICard& card) { return IsSignNormal(card); }
  static bool IsPremiumCard(const ICard& card) { return IsSignSpecial(card); }
  static bool IsPremiumSignCard(const ICard& card) { return IsSignSign(card); }
  // Premium and premium signed copies show the premium effect.
  static bool IsActivePremiumEffect(const ICard& card) { return IsSignSpecial(card) || IsSignSign(card); }

  static int32_t GetDiffCost(const ICard& card) { return card.GetCost() - card.GetCostOrigin(); }
  // A cost above the printed one is a debuff.
  static StatusDiffType GetDiffTypeCost(const ICard& card);
  static int32_t GetDiffPower(const ICard& card) { return card.GetPower() - card.GetPowerOrigin(); }
  static StatusDiffType GetDiffTypePower(const ICard& card);
  static int32_t GetDiffToughness(const ICard& card) { return card.GetToughness() - card.GetToughnessOrigin(); }
  // DAMAGE below the highest toughness; else against the printed toughness.
  static StatusDiffType GetDiffTypeToughness(const ICard& card);

  // The name or the description contains the text.
  static bool IsContains(const ICard& card, std::string_view text);
  // The non-zero skill ids of slots 1 to 10, in slot order.
  static std::vector<int32_t> GetSkills(const ICard& card);
  // The localised name of the card type or rarity; empty for any other value.
  static std::string GetCardTypeName(const ICard& card);
  static std::string GetCardRareName(const ICard& card);
  // The player owns the card, or it needs no unlock card, or the player owns its unlock card.
  static bool CanCardCreate(const ICard& card);
};

}  // namespace Vantor
