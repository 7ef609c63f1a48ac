/*
 * Answers questions about a card from its ICard getters and keeps no state of its own. The status
 * checks compare current values with printed ones, and the name lookups go through the localised
 * texts. CanCardCreate also needs the player's data set.
 */
#include "cards/ICardExtension.h"

#include "assets/T.h"
#include "data/player/PlayerDataManager.h"

namespace Vantor {

namespace {

StatusDiffType HigherIsBuff(int32_t now, int32_t origin) {
  if (now == origin) return StatusDiffType::NONE;
  return now > origin ? StatusDiffType::BUFF : StatusDiffType::DEBUFF;
}

// An absent text never matches, and the search is case-sensitive.
bool TextHolds(const std::optional<std::string>& text, std::string_view part) {
  return text && text->find(part) != std::string::npos;
}

}  // namespace

// The direction is the reverse of HigherIsBuff: printed 5 and now 3 is a BUFF.
StatusDiffType ICardExtension::GetDiffTypeCost(const ICard& card) {
  if (card.GetCost() == card.GetCostOrigin()) return StatusDiffType::NONE;
  return card.GetCost() > card.GetCostOrigin() ? StatusDiffType::DEBUFF : StatusDiffType::BUFF;
}

StatusDiffType ICardExtension::GetDiffTypePower(const ICard& card) {
  return HigherIsBuff(card.GetPower(), card.GetPowerOrigin());
}

StatusDiffType ICardExtension::GetDiffTypeToughness(const ICard& card) {
  const int32_t now = card.GetToughness();
  const int32_t origin = card.GetToughnessOrigin();
  const int32_t max = card.GetToughnessMax();
  // Tested first, so damage hides a buff: printed 3, highest 5 and now 4 gives DAMAGE although 4
  // is above 3.
  if (now < max) return StatusDiffType::DAMAGE;
  if (now == origin && now == max) return StatusDiffType::NONE;
  if (now > origin) return StatusDiffType::BUFF;
  // Printed 5 with both highest and current at 3 is a lowered card, not a damaged one.
  if (now < origin && now == max) return StatusDiffType::DEBUFF;
  // Reached when the current value is above the highest but not above the printed one.
  return StatusDiffType::NONE;
}

bool ICardExtension::IsContains(const ICard& card, std::string_view text) {
  return TextHolds(card.GetName(), text) || TextHolds(card.GetDescription(), text);
}

std::vector<int32_t> ICardExtension::GetSkills(const ICard& card) {
  const int32_t slots[] = {card.GetSkill1(), card.GetSkill2(), card.GetSkill3(), card.GetSkill4(),
                           card.GetSkill5(), card.GetSkill6(), card.GetSkill7(), card.GetSkill8(),
                           card.GetSkill9(), card.GetSkill10()};
  std::vector<int32_t> skills;
  for (const int32_t id : slots) {
    // Gaps close up, so a position in the result is not a slot number: 5, 0, 7 becomes 5, 7.
    // Duplicate ids stay.
    if (id != 0) skills.push_back(id);
  }
  return skills;
}

std::string ICardExtension::GetCardTypeName(const ICard& card) {
  switch (card.GetCardType()) {
    case CardType::MINION: return UI::T::_("Card_Type_Minion");
    case CardType::SPELL: return UI::T::_("Card_Type_Spell");
    case CardType::RELIC: return UI::T::_("Card_Type_Relic");
    default: return "";
  }
}

std::string ICardExtension::GetCardRareName(const ICard& card) {
  switch (card.GetRareType()) {
    case RareType::COMMON: return UI::T::_("Card_Reality_Common");
    case RareType::UNCOMMON: return UI::T::_("Card_Reality_Uncommon");
    case RareType::RARE: return UI::T::_("Card_Reality_Rare");
    case RareType::LEGENDARY: return UI::T::_("Card_Reality_Legend");
    default: return "";
  }
}

bool ICardExtension::CanCardCreate(const ICard& card) {
  // The set can be null; then only a card without an unlock card passes.
  const auto set = PlayerDataManager::GetPlayerDataSet();
  if (set && set->HasCard(card.GetId())) return true;
  if (card.GetUnlockCardId() == 0) return true;
  return set && set->HasCard(card.GetUnlockCardId());
}

}  // namespace Vantor
