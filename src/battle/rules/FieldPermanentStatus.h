#pragma once
// The numbers shown on a unit: current and previous power, HP, maximum HP and range, and the card's
// printed HP and power. Each setter keeps the old value as the previous one.

#include <cstdint>

namespace MasterData {
struct MCard;
}

namespace Vantor {

struct FieldObject;

struct FieldPermanentStatus {
  FieldPermanentStatus() = default;
  // Every previous value equals its current one; the defaults are the card's printed numbers (0 without a
  // card).
  FieldPermanentStatus(const FieldObject& record, const MasterData::MCard* card);

  int32_t hp() const { return m_Hp; }
  int32_t power() const { return m_Power; }
  int32_t maxHp() const { return m_MaxHp; }
  int32_t range() const { return m_Range; }
  void SetHp(int32_t value) {
    prevHp = m_Hp;
    m_Hp = value;
  }
  void SetPower(int32_t value) {
    prevPower = m_Power;
    m_Power = value;
  }
  void SetMaxHp(int32_t value) {
    prevMaxHp = m_MaxHp;
    m_MaxHp = value;
  }
  void SetRange(int32_t value) {
    prevRange = m_Range;
    m_Range = value;
  }
  // Each current value becomes the previous one and takes the record's.
  void Update(const FieldObject& record);

  int32_t prevHp = 0;
  int32_t prevPower = 0;
  int32_t prevMaxHp = 0;
  int32_t prevRange = 0;
  int32_t m_Hp = 0;
  int32_t m_Power = 0;
  int32_t m_MaxHp = 0;
  int32_t m_Range = 0;
  int32_t defaultHp = 0;
  int32_t defaultPower = 0;
};

}  // namespace Vantor
