#pragma once
// Whoever carries buffs: a unit or an avatar (which forward to their FieldBuffOwner) and the owner itself.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/direction/effects/FieldBuffEffectData.h"
#include "battle/rules/FieldBuffData.h"
#include "battle/rules/FieldBuffType.h"

namespace Vantor {

class IFieldBuffOwner {
 public:
  virtual ~IFieldBuffOwner() = default;
  virtual bool HasBuff(int32_t uid) const = 0;
  virtual bool HasBuff(FieldBuffType type) const = 0;
  virtual bool HasBuff(FieldBuffEffectType effectType) const = 0;
  // Data from FieldBuffDataUtility::GetData; none adds nothing.
  virtual void AddBuff(int32_t uid, const std::optional<FieldBuffData>& data) = 0;
  virtual void RemoveBuff(int32_t uid) = 0;
  virtual void RemoveBuff(FieldBuffType type) = 0;
  virtual void RemoveBuff(FieldBuffEffectType effectType) = 0;
  virtual void ClearBuff() = 0;
  virtual void Sync() = 0;
  virtual std::string ToBuffLog() const = 0;
};

}  // namespace Vantor
