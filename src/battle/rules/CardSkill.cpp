/*
 * Assembles a CardSkill from its master records, its cost and its active flag, moving the shared
 * pointers in.
 */
#include "battle/rules/CardSkill.h"

#include <utility>

namespace Vantor {

std::shared_ptr<CardSkill> CardSkill::Build(std::shared_ptr<MasterData::MCard> card,
                                            std::shared_ptr<MasterData::MCardSkill> skill,
                                            std::shared_ptr<MasterData::MRange> range, int32_t cost,
                                            bool isActiveSkill) {
  auto built = std::make_shared<CardSkill>();
  built->card = std::move(card);
  // Nothing is checked here: a null skill is stored as it is, and GetSkillID then returns 0.
  built->skill = std::move(skill);
  built->range = std::move(range);
  built->cost = cost;
  built->isActiveSkill = isActiveSkill;
  return built;
}

}  // namespace Vantor
