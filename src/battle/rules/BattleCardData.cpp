/*
 * Answers the ICard questions from a shared master card, with a neutral fallback for each when
 * there is none, and turns master skills into the card's own skill entries. The two constructors
 * that take a master card run BuildSkills, which fills the skill list and sets the active skill.
 * Both point at the same entry objects, so a cost changed through the list also shows on the
 * active skill. The getters here never read the hand record; the cost in hand is answered from
 * that record in the class definition.
 */
#include "battle/rules/BattleCardData.h"

#include <limits>
#include <utility>

#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"

namespace Vantor {

namespace {

// GetTribes returns a reference, so its no-card answer needs an object that outlives the call.
const std::optional<std::vector<int32_t>> kBattleCardNoTribes;

}  // namespace

// Leaves the master card null and the skill list empty, so the getters give their fallbacks and
// HasActiveSkill is false.
BattleCardData::BattleCardData(HandCardData handCardData) : m_HandCardData(std::move(handCardData)) {}

BattleCardData::BattleCardData(std::shared_ptr<MasterData::MCard> card, HandCardData handCardData,
                               const MasterSkills& skills)
    : m_MCard(std::move(card)), m_HandCardData(std::move(handCardData)) {
  // Runs in the body because the entries are built with m_MCard, which the initialiser list must
  // have filled first.
  BuildSkills(skills);
}

BattleCardData::BattleCardData(std::shared_ptr<MasterData::MCard> card, const MasterSkills& skills)
    : m_MCard(std::move(card)) {
  // The hand record keeps its defaults here, so GetCost gives that default and not the master
  // cost.
  BuildSkills(skills);
}

// Appends without clearing, so it must run once per object; a second call would list the skills
// twice.
void BattleCardData::BuildSkills(const MasterSkills& skills) {
  const auto master = MasterDataManager::MasterDataSet();
  for (const auto& skill : skills) {
    // Null skills are dropped, so positions in the skill list need not match positions in the
    // input.
    if (!skill) continue;
    std::shared_ptr<MasterData::MRange> range;
    // A range id of 0 means there is nothing to look up. The range also stays null when no master
    // data is loaded.
    if (skill->m_range != 0 && master) range = master->GetRange(skill->m_range);
    const bool active = skill->IsSkillType(MasterData::SkillType::Active);
    // The entry starts with the master cost; UpdateSkillCost replaces it later.
    auto entry = CardSkill::Build(m_MCard, skill, std::move(range), skill->cost, active);
    // Pushed as a copy of the pointer, since the move below empties entry. Moving it here would
    // leave the active skill null.
    m_SkillList.push_back(entry);
    // With several active skills the last one counts.
    if (active) m_ActiveSkill = std::move(entry);
  }
}

// Searches in the order the skills were given, so of two passive skills the earlier wins, the
// opposite of the active skill, where the later one does.
std::shared_ptr<CardSkill> BattleCardData::FindPassiveSkill() const {
  for (const auto& s : m_SkillList) {
    if (s->skill && s->skill->IsSkillType(MasterData::SkillType::Passive)) return s;
  }
  return nullptr;
}

// Changes the first entry with this id and stops; an unknown id does nothing. Clones hold the same
// entries, so they see the new cost too.
void BattleCardData::UpdateSkillCost(int32_t skillId, int32_t cost) {
  for (const auto& s : m_SkillList) {
    if (s->GetSkillID() == skillId) {
      s->UpdateCost(cost);
      return;
    }
  }
}

int32_t BattleCardData::GetId() const { return m_MCard ? m_MCard->id : 0; }
std::optional<std::string> BattleCardData::GetName() const {
  // A master card without a name gets the placeholder too, so the result always holds a string.
  if (m_MCard && m_MCard->name) return m_MCard->name;
  return std::string("UnknownCard");
}
CardType BattleCardData::GetCardType() const { return m_MCard ? m_MCard->GetCardType() : CardType::UNKNOWN; }
RareType BattleCardData::GetRareType() const { return m_MCard ? m_MCard->GetRareType() : RareType::UNKNOWN; }
// The largest value puts a card without a master card last in an ascending sort, where 0 could put
// it first.
int32_t BattleCardData::GetSortId() const { return m_MCard ? m_MCard->sort : std::numeric_limits<int32_t>::max(); }
int32_t BattleCardData::GetOrg() const { return m_MCard ? m_MCard->org : 0; }
const std::optional<std::vector<int32_t>>& BattleCardData::GetTribes() const {
  return m_MCard ? m_MCard->tribe : kBattleCardNoTribes;
}
// The master cost, untouched by the battle: a card with master cost 5 and hand cost 3 gives 5 here
// and 3 from GetCost.
int32_t BattleCardData::GetCostOrigin() const { return m_MCard ? m_MCard->cost : 0; }
int32_t BattleCardData::GetSize() const { return m_MCard ? m_MCard->size : 0; }
int32_t BattleCardData::GetPower() const { return m_MCard ? m_MCard->power : 0; }
// Power and toughness are held only in the master card, so the origin and maximum variants equal
// the plain value.
int32_t BattleCardData::GetPowerOrigin() const { return GetPower(); }
int32_t BattleCardData::GetToughness() const { return m_MCard ? m_MCard->toughness : 0; }
int32_t BattleCardData::GetToughnessOrigin() const { return GetToughness(); }
int32_t BattleCardData::GetToughnessMax() const { return GetToughness(); }
int32_t BattleCardData::GetSellPoint() const { return m_MCard ? m_MCard->sell_point : 0; }
int32_t BattleCardData::GetBuyPoint() const { return m_MCard ? m_MCard->buy_point : 0; }
int32_t BattleCardData::GetSkill1() const { return m_MCard ? m_MCard->skill_1 : 0; }
int32_t BattleCardData::GetSkill2() const { return m_MCard ? m_MCard->skill_2 : 0; }
int32_t BattleCardData::GetSkill3() const { return m_MCard ? m_MCard->skill_3 : 0; }
int32_t BattleCardData::GetSkill4() const { return m_MCard ? m_MCard->skill_4 : 0; }
int32_t BattleCardData::GetSkill5() const { return m_MCard ? m_MCard->skill_5 : 0; }
int32_t BattleCardData::GetSkill6() const { return m_MCard ? m_MCard->skill_6 : 0; }
int32_t BattleCardData::GetSkill7() const { return m_MCard ? m_MCard->skill_7 : 0; }
int32_t BattleCardData::GetSkill8() const { return m_MCard ? m_MCard->skill_8 : 0; }
int32_t BattleCardData::GetSkill9() const { return m_MCard ? m_MCard->skill_9 : 0; }
int32_t BattleCardData::GetSkill10() const { return m_MCard ? m_MCard->skill_10 : 0; }
int32_t BattleCardData::GetGender() const { return m_MCard ? m_MCard->gender : 0; }
std::optional<std::string> BattleCardData::GetDescription() const {
  if (m_MCard && m_MCard->description) return m_MCard->description;
  return std::string();
}
int32_t BattleCardData::GetVoiceId() const { return m_MCard ? m_MCard->voice_id : 0; }
int32_t BattleCardData::GetBasicCardId() const { return m_MCard ? m_MCard->basic_m_card_id : 0; }
int32_t BattleCardData::GetSignedId() const { return m_MCard ? m_MCard->signed_id : 0; }
int32_t BattleCardData::GetImageId() const { return m_MCard ? m_MCard->image_id : 0; }
int32_t BattleCardData::GetUnlockCardId() const { return m_MCard ? m_MCard->unlock_card_id : 0; }
int32_t BattleCardData::GetPromotionNo() const { return m_MCard ? m_MCard->pr_no : 0; }
int32_t BattleCardData::GetExpansion() const { return m_MCard ? m_MCard->expansion : 0; }
int32_t BattleCardData::GetIllustratorId() const { return m_MCard ? m_MCard->illustrator_id : 0; }
int32_t BattleCardData::GetAtkType() const { return m_MCard ? m_MCard->atk_type : 0; }
int32_t BattleCardData::GetAtkEffect() const { return m_MCard ? m_MCard->atk_effect : 0; }
int32_t BattleCardData::GetVoiceActorId() const { return m_MCard ? m_MCard->m_voice_actor_id : 0; }
bool BattleCardData::IsDisplay() const { return m_MCard && m_MCard->IsDisplay(); }
bool BattleCardData::IsSell() const { return m_MCard && m_MCard->is_sell; }
bool BattleCardData::IsBuy() const { return m_MCard && m_MCard->is_buy; }

}  // namespace Vantor
