#pragma once

#include <cstdint>

#include "battle/rules/FieldType.h"

namespace Vantor {

// Whoever a skill belongs to: a unit or an avatar on the board.
class ISkillInvoker {
 public:
  virtual ~ISkillInvoker() = default;
  virtual bool IsOpponent() const = 0;
  virtual int32_t GetUID() const = 0;
  virtual FieldType GetFieldType() const = 0;
};

}  // namespace Vantor
