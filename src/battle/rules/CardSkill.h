#pragma once

#include <cstdint>
#include <memory>

#include "data/master/MCard.h"
#include "data/master/MCardSkill.h"
#include "data/master/MRange.h"

namespace Vantor {

// One skill of a card in battle, with its cost now.
class CardSkill {
 public:
  std::shared_ptr<MasterData::MCard> card;
  std::shared_ptr<MasterData::MCardSkill> skill;
  std::shared_ptr<MasterData::MRange> range;  // none when the skill has no range
  int32_t cost = 0;
  bool isActiveSkill = false;

  int32_t GetSkillID() const { return skill ? skill->id : 0; }
  void UpdateCost(int32_t value) { cost = value; }
  bool CanPlayCost(int32_t mana) const { return mana >= cost; }

  static std::shared_ptr<CardSkill> Build(std::shared_ptr<MasterData::MCard> card,
                                          std::shared_ptr<MasterData::MCardSkill> skill,
                                          std::shared_ptr<MasterData::MRange> range, int32_t cost, bool isActiveSkill);
};

}  // namespace Vantor
