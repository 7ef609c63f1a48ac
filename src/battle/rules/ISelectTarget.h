#pragma once
// A selection request of the battle server: what the player must choose in the middle of a skill.

#include <cstdint>
#include <string>

#include "core/korvet/Format.h"

namespace Vantor {

enum class SelectType : int32_t {
  FieldObject = 1,
  Hand = 2,
  Field = 3,
  YesNo = 4,
  Summon = 5,
  FieldObjectAndHand = 6,
  Card = 7,
  FieldObjectWithTile = 8,
  None = 99,
};
KORVET_ENUM_NAMES(SelectType, {SelectType::FieldObject, "FieldObject"}, {SelectType::Hand, "Hand"},
                  {SelectType::Field, "Field"}, {SelectType::YesNo, "YesNo"}, {SelectType::Summon, "Summon"},
                  {SelectType::FieldObjectAndHand, "FieldObjectAndHand"}, {SelectType::Card, "Card"},
                  {SelectType::FieldObjectWithTile, "FieldObjectWithTile"}, {SelectType::None, "None"})

class ISelectTarget {
 public:
  virtual ~ISelectTarget() = default;

  virtual SelectType selectType() const = 0;
  virtual void setSelectType(SelectType value) = 0;
  // The player may cancel.
  virtual bool enableCancel() const = 0;
  virtual void setEnableCancel(bool value) = 0;
  // The tile of the choice's origin.
  virtual int32_t x() const = 0;
  virtual void setX(int32_t value) = 0;
  virtual int32_t y() const = 0;
  virtual void setY(int32_t value) = 0;
  // The card whose skill asks.
  virtual int32_t triggerCardId() const = 0;
  virtual void setTriggerCardId(int32_t value) = 0;
  virtual std::string ToLog() const = 0;
};

// The five common values over a request interface.
template <class Interface>
class SelectTargetValues : public Interface {
 public:
  SelectType selectType() const override { return m_SelectType; }
  void setSelectType(SelectType value) override { m_SelectType = value; }
  bool enableCancel() const override { return m_EnableCancel; }
  void setEnableCancel(bool value) override { m_EnableCancel = value; }
  int32_t x() const override { return m_X; }
  void setX(int32_t value) override { m_X = value; }
  int32_t y() const override { return m_Y; }
  void setY(int32_t value) override { m_Y = value; }
  int32_t triggerCardId() const override { return m_TriggerCardId; }
  void setTriggerCardId(int32_t value) override { m_TriggerCardId = value; }

 protected:
  SelectType m_SelectType = SelectType::None;
  bool m_EnableCancel = false;
  int32_t m_X = 0;
  int32_t m_Y = 0;
  int32_t m_TriggerCardId = 0;
};

}  // namespace Vantor
