/*
 * Gathers a card's ten separate skill fields into one list without gaps.
 */
#include "features/deck/ICardExtension.h"

namespace Vantor {

std::vector<int32_t> ICardExtension::GetSkills(const ICard& card) {
  const int32_t slots[] = {card.GetSkill1(), card.GetSkill2(), card.GetSkill3(), card.GetSkill4(),
                           card.GetSkill5(), card.GetSkill6(), card.GetSkill7(), card.GetSkill8(),
                           card.GetSkill9(), card.GetSkill10()};
  std::vector<int32_t> skills;
  for (const int32_t id : slots) {
    // Zero means an empty slot. Slots 5, 0, 7 and the rest zero give {5, 7}, so a position in the
    // result is not a slot number; repeated ids are kept.
    if (id != 0) skills.push_back(id);
  }
  return skills;
}

}  // namespace Vantor
