/*
 * Turns an effect on a unit into its display text by looking the kind up in one fixed table of
 * text keys and value counts. The table is built on first use and is read-only after that.
 * GetDetail finds the row, writes as many values as the row takes through GetFormattedEffectValue
 * and hands them to the localized text. An unknown kind or too many values is logged and answered
 * with a fixed string instead of an exception.
 */
#include "battle/screen/dialogs/BattleCardDetailUtility.h"

#include <vector>

#include "assets/T.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MEffect.h"

namespace Vantor {

namespace {

constexpr const char* kTooManyValues = "引数3以上の効果に対応していません";

// The number beside each kind decides how many arguments GetDetail builds, so it has to agree with
// what the phrase of that key expects.
std::map<SkillType, BattleCardDetailUtility::Format> MakeDetailTable() {
  std::map<SkillType, BattleCardDetailUtility::Format> rows;
  auto add = [&rows](SkillType kind, int32_t argNum, const char* key) { rows[kind] = {kind, argNum, key}; };
  add(SkillType::Buff, 2, "Battle_MinionDetail_Buff");
  add(SkillType::Debuff, 2, "Battle_MinionDetail_DeBuff");
  add(SkillType::Hiding, 0, "Battle_MinionDetail_Hide");
  add(SkillType::Haste, 0, "Battle_MinionDetail_Haste");
  add(SkillType::Taunt, 0, "Battle_MinionDetail_Taunt");
  add(SkillType::Prevent, 1, "Battle_MinionDetail_Prevent");
  add(SkillType::DamageCancel, 0, "Battle_MinionDetail_Block");
  add(SkillType::NonTarget, 0, "Battle_MinionDetail_NonTarget");
  add(SkillType::NonRecoverable, 0, "Battle_MinionDetail_NonRecoverable");
  add(SkillType::Mark, 0, "Battle_MinionDetail_Mark");
  add(SkillType::FixedDamage, 1, "Battle_MinionDetail_FixedDamage");
  add(SkillType::Guardian, 0, "Battle_MinionDetail_Guardian");
  add(SkillType::NoAction, 0, "Battle_MinionDetail_NoAction");
  add(SkillType::Protection, 1, "Battle_MinionDetail_Protection");
  add(SkillType::InvalidSpell, 0, "Battle_MinionDetail_InvalidSpell");
  add(SkillType::FixedSkillTarget, 0, "Battle_MinionDetail_FixedSkillTarget");
  return rows;
}

}  // namespace

const std::map<SkillType, BattleCardDetailUtility::Format>& BattleCardDetailUtility::table() {
  static const std::map<SkillType, Format> rows = MakeDetailTable();
  return rows;
}

bool BattleCardDetailUtility::HasDetail(SkillType kind) { return table().contains(kind); }

// An unlisted kind gives 0, just like a listed kind whose text takes no value; HasDetail tells the
// two apart.
int32_t BattleCardDetailUtility::GetArgNum(SkillType kind) {
  auto it = table().find(kind);
  return it == table().end() ? 0 : it->second.argNum;
}

int32_t BattleCardDetailUtility::GetArgIndex(SkillType kind, const MasterData::MEffect& effect) {
  if (kind != SkillType::Buff && kind != SkillType::Debuff) return -1;
  if (effect.effect_target_type == static_cast<int32_t>(eEffectTargetType::Hp)) return 1;
  if (effect.effect_target_type == static_cast<int32_t>(eEffectTargetType::Power)) return 0;
  return -1;
}

std::string BattleCardDetailUtility::GetDetail(SkillType kind, int32_t effectType, std::span<const int32_t> values) {
  if (values.size() > 3) {
    Debug::LogError(kTooManyValues);
    return kError;
  }
  // Values not given count as 0, so a span of {5} for a two-value kind is written as 5 and 0.
  int32_t v[3] = {0, 0, 0};
  for (size_t i = 0; i < values.size(); ++i) v[i] = values[i];
  return GetDetail(kind, effectType, v[0], v[1], v[2]);
}

std::string BattleCardDetailUtility::GetDetail(SkillType kind, int32_t effectType, int32_t value1, int32_t value2,
                                               int32_t value3) {
  auto it = table().find(kind);
  if (it == table().end()) {
    Debug::LogError(Korvet::Format("対象の詳細テキストが見つかりません:{0}", kind));
    return kNotFound;
  }
  const Format& row = it->second;
  if (row.argNum == 0) return UI::T::_(row.text);
  if (row.argNum < 0 || row.argNum > 3) {
    Debug::LogError(kTooManyValues);
    return kError;
  }
  const int32_t values[3] = {value1, value2, value3};
  std::vector<Korvet::FormatArg> args;
  // Values beyond argNum are dropped: Prevent takes one, so 4, 7, 0 passes on just the 4.
  for (int32_t i = 0; i < row.argNum; ++i) args.emplace_back(GetFormattedEffectValue(effectType, values[i]));
  return UI::T::_(row.text, args);
}

std::string BattleCardDetailUtility::GetFormattedEffectValue(int32_t effectType, int32_t value) {
  // Zero gets its minus sign by hand because to_string(0) has none; other values keep their own
  // sign, so -3 reads -3.
  if (effectType == static_cast<int32_t>(eEffectType::DeBuff)) return value == 0 ? "-0" : std::to_string(value);
  // The value is the share that remains, while the text shows the share taken away: 70 gives 100 -
  // 70 = 30 and reads -30%. The subtraction runs in 64 bits since a very low 32-bit value would
  // overflow it.
  if (effectType == static_cast<int32_t>(eEffectType::DeBuffPer)) {
    // A value of 0 reads -0%, not -100%.
    const int64_t rest = value == 0 ? 0 : 100 - static_cast<int64_t>(value);
    return "-" + std::to_string(rest) + "%";
  }
  return std::to_string(value);
}

}  // namespace Vantor
