#pragma once
// What a buff of one type is: its name for the logs, its visual parts and whether a unit may hold more
// than one of it.

#include <optional>
#include <string>
#include <vector>

#include "battle/direction/effects/FieldBuffEffectData.h"
#include "battle/rules/FieldBuffType.h"

namespace Vantor {

struct FieldBuffData {
  FieldBuffData() = default;
  // Copies every effect; a source without an effect list gives none.
  FieldBuffData(const FieldBuffData& other) = default;
  FieldBuffData& operator=(const FieldBuffData& other) = default;

  // Some effect has that type.
  bool HasType(FieldBuffEffectType effectType) const;

  FieldBuffType type = FieldBuffType::Unknown;
  std::string name;
  std::optional<std::vector<FieldBuffEffectData>> effects;
  bool isSingleton = false;
};

struct FieldBuffDataUtility {
  // A fresh copy of the type's definition; a type without one logs "{0}が見つかりません" and gives none.
  static std::optional<FieldBuffData> GetData(FieldBuffType type);
};

}  // namespace Vantor
