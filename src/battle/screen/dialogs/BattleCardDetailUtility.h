#pragma once
// The texts of the effects acting on a unit: which battle skill kinds have one, how many values each
// takes, and how a value is written.

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "battle/rules/SkillType.h"

namespace MasterData {
struct MEffect;
}

namespace Vantor {

class BattleCardDetailUtility {
 public:
  // The master effect types that are written differently.
  enum class eEffectType : int32_t { DeBuffPer = 102, DeBuff = 103, ChangeControll = 127 };
  // The master effect target types.
  enum class eEffectTargetType : int32_t { Hp = 101, Power = 102 };

  struct Format {
    SkillType target{};
    int32_t argNum = 0;
    std::string text;
  };

  static const std::map<SkillType, Format>& table();
  static bool HasDetail(SkillType kind);
  static int32_t GetArgNum(SkillType kind);
  // Buff and Debuff only: power goes to value 0, HP to value 1; -1 for anything else.
  static int32_t GetArgIndex(SkillType kind, const MasterData::MEffect& effect);
  static std::string GetDetail(SkillType kind, int32_t effectType, std::span<const int32_t> values);
  static std::string GetDetail(SkillType kind, int32_t effectType, int32_t value1, int32_t value2, int32_t value3);
  static std::string GetFormattedEffectValue(int32_t effectType, int32_t value);

  static constexpr const char* kNotFound = "Not Found";
  static constexpr const char* kError = "Error";
};

}  // namespace Vantor
