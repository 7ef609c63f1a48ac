/*
 * Searches and edits one side's cemetery list and writes the side as JSON to the log. Lookup goes
 * by uid alone and returns a copy, so changing the result leaves the list as it was.
 */
#include "battle/rules/BattleData.h"

#include <algorithm>
#include <string>

#include "core/korvet/Debug.h"

namespace Vantor {

void BattleData::RemoveCemetery(const CemeteryCardData& card) {
  const auto it = std::find_if(m_CemeteryList.begin(), m_CemeteryList.end(), [&](const CemeteryCardData& c) {
    return c.PlayerId == card.PlayerId && c.UID == card.UID && c.CardId == card.CardId;
  });
  // Without a match the list stays unchanged.
  if (it != m_CemeteryList.end()) m_CemeteryList.erase(it);
}

std::optional<CemeteryCardData> BattleData::FindCemetery(int32_t uid) const {
  for (const auto& card : m_CemeteryList) {
    if (card.UID == uid) return card;
  }
  return std::nullopt;
}

std::string BattleData::ToJson() const { return Korvet::JsonMapper::ToJson(*this); }

void BattleData::Log() const { Debug::Log(std::string("  == BattleData Log ==\n") + ToJson()); }

}  // namespace Vantor
