/*
 * Picks the summon line of a unit from patterns that name the speaker, the units to look for and
 * the side they must stand on. Patterns come from master records or from a saved list, and
 * BuildCache groups them by speaker id. GetUniqueVoice reads that cache and not the list, so a
 * change to the list has no effect until the cache is rebuilt.
 */
#include "battle/rules/ActorVoiceSpecialPattern.h"

#include "battle/rules/IFieldObject.h"
#include "data/master/MCard.h"
#include "data/master/MSpecial.h"

namespace Vantor {

ActorVoiceSpecialPattern::ActorVoiceSpecialPattern(const MasterData::MSpecialVoicePattern& record)
    : id(record.base_id),
      condition(static_cast<ConditionType>(record.condition)),
      targetIds{record.target_id1, record.target_id2, record.target_id3, record.target_id4,
                record.target_id5, record.target_id6, record.target_id7, record.target_id8},
      voiceId(record.voice_index) {}

ActorVoiceSpecialPatternList::ActorVoiceSpecialPatternList(
    const std::vector<std::shared_ptr<MasterData::MSpecialVoicePattern>>& records) {
  for (const auto& record : records)
    if (record) list.emplace_back(*record);
  BuildCache();
}

void ActorVoiceSpecialPatternList::BuildCache() {
  m_Cache.clear();
  for (const ActorVoiceSpecialPattern& pattern : list) m_Cache[pattern.id].push_back(pattern);
}

void ActorVoiceSpecialPatternList::OnAfterDeserialize() {
  if (!list.empty()) BuildCache();
}

ActorVoiceType ActorVoiceSpecialPatternList::GetUniqueVoice(int32_t basicCardId, bool isOpponent,
                                                            const std::vector<IFieldObject*>& units) const {
  const auto found = m_Cache.find(basicCardId);
  if (found == m_Cache.end()) return ActorVoiceType::Summon;
  using Condition = ActorVoiceSpecialPattern::ConditionType;
  for (const ActorVoiceSpecialPattern& pattern : found->second) {
    for (const int32_t target : pattern.targetIds) {
      for (IFieldObject* unit : units) {
        const std::shared_ptr<MasterData::MCard> card = unit ? unit->GetCard() : nullptr;
        if (!card || card->basic_m_card_id != target) continue;
        const bool sameSide = unit->IsOpponent() == isOpponent;
        // A condition value other than Friend or Enemy never holds, so such a pattern is passed
        // over.
        const bool holds = (pattern.condition == Condition::Friend && sameSide) ||
                           (pattern.condition == Condition::Enemy && !sameSide);
        // Voice id 1 gives 15, which is Unique1, and voice id 9 gives 23, which is Unique9.
        if (holds) return static_cast<ActorVoiceType>(pattern.voiceId + 14);
      }
    }
  }
  return ActorVoiceType::Summon;
}

}  // namespace Vantor
