/*
 * Fills the numbers shown on a unit from its record and refreshes them through the setters, which
 * keep each old value.
 */
#include "battle/rules/FieldPermanentStatus.h"

#include "battle/rules/FieldObject.h"
#include "data/master/MCard.h"

namespace Vantor {

FieldPermanentStatus::FieldPermanentStatus(const FieldObject& record, const MasterData::MCard* card)
    : prevHp(record.Life),
      prevPower(record.Power),
      prevMaxHp(record.MaxLife),
      prevRange(record.NormalAttackRange),
      m_Hp(record.Life),
      m_Power(record.Power),
      m_MaxHp(record.MaxLife),
      m_Range(record.NormalAttackRange),
      defaultHp(card ? card->toughness : 0),
      defaultPower(card ? card->power : 0) {}

// The previous values last for one call: from HP 5, a record with 3 gives prevHp 5, and a second
// with 3 gives prevHp 3.
void FieldPermanentStatus::Update(const FieldObject& record) {
  SetPower(record.Power);
  SetHp(record.Life);
  SetMaxHp(record.MaxLife);
  SetRange(record.NormalAttackRange);
}

}  // namespace Vantor
