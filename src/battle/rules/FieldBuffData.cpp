/*
 * Holds the fixed table of buff definitions and looks them up by type. The table is built on the
 * first lookup and stays constant afterwards; a lookup returns a copy, so callers can change their
 * buff without touching the definition. Entries made here carry one effect each, while HasType
 * searches a list of any length.
 */
#include "battle/rules/FieldBuffData.h"

#include <map>

#include "core/korvet/Debug.h"

namespace Vantor {

// Missing effects and an empty list both give false.
bool FieldBuffData::HasType(FieldBuffEffectType effectType) const {
  if (!effects) return false;
  for (const FieldBuffEffectData& e : *effects)
    if (e.type == effectType) return true;
  return false;
}

namespace {

FieldBuffData Definition(FieldBuffType type, std::string name, FieldBuffEffectType effect, int32_t param1,
                         bool singleton) {
  FieldBuffData data;
  data.type = type;
  data.name = std::move(name);
  FieldBuffEffectData e;
  e.type = effect;
  e.param1 = param1;
  data.effects = std::vector<FieldBuffEffectData>{e};
  data.isSingleton = singleton;
  return data;
}

const std::map<FieldBuffType, FieldBuffData>& Definitions() {
  using T = FieldBuffType;
  using E = FieldBuffEffectType;
  static const std::map<FieldBuffType, FieldBuffData> table = [] {
    std::map<FieldBuffType, FieldBuffData> m;
    // emplace keeps the first entry for a key, so a second definition of the same type would be
    // dropped silently.
    auto add = [&m](FieldBuffData d) { m.emplace(d.type, std::move(d)); };
    add(Definition(T::Attackable, "攻撃可能", E::Attackable, 0, true));
    add(Definition(T::Taunt, "挑発", E::Taunt, 0, false));
    add(Definition(T::DamageCancel, "ダメージ無効", E::Shield, 1, false));
    add(Definition(T::Hide, "潜伏", E::Hide, 0, false));
    // Shares the Mark effect type with Substitute, so HasType(Mark) is true for both and the buff
    // type is needed to tell them apart.
    add(Definition(T::EyeTarget, "目印", E::Mark, 0, false));
    add(Definition(T::NonRecoverable, "回復できない", E::Negative, 0, false));
    add(Definition(T::UnTarget, "対象にならない", E::Untarget, 0, false));
    add(Definition(T::DamageReduction, "ダメージ軽減", E::DamageReduction, 0, false));
    add(Definition(T::Substitute, "庇う", E::Mark, 0, false));
    // Each count is a buff type of its own with a common effect type, and param1 carries the
    // number: CountDown3 has the effect CountDown with param1 3.
    add(Definition(T::CountDown1, "カウントダウン1", E::CountDown, 1, false));
    add(Definition(T::CountDown2, "カウントダウン2", E::CountDown, 2, false));
    add(Definition(T::CountDown3, "カウントダウン3", E::CountDown, 3, false));
    add(Definition(T::CountDown4, "カウントダウン4", E::CountDown, 4, false));
    add(Definition(T::NoAction, "行動不可", E::NoAction, 0, false));
    add(Definition(T::Protection, "プロテクション", E::Protection, 0, false));
    add(Definition(T::Range, "プロテクション", E::Range, 0, false));
    add(Definition(T::MinionAttackable, "ミニオンにのみ攻撃可能", E::MinionAttackable, 0, true));
    add(Definition(T::NoFieldOut, "無敵", E::NoFieldOut, 0, true));
    // Shares the effect type of NoFieldOut, so removing that effect type removes both.
    add(Definition(T::NoSelection, "選択無効", E::NoFieldOut, 0, true));
    add(Definition(T::InvalidSpell, "スペル無効", E::InvalidSpell, 0, true));
    add(Definition(T::DisabledSkill, "スキル無効", E::DisabledSkill, 0, true));
    add(Definition(T::FixedSkillTarget, "スキルターゲット固定", E::FixedSkillTarget, 0, true));
    return m;
  }();
  return table;
}

}  // namespace

std::optional<FieldBuffData> FieldBuffDataUtility::GetData(FieldBuffType type) {
  const auto& table = Definitions();
  auto it = table.find(type);
  // A type without a definition is logged as an error and gives an empty result, so callers must
  // check before reading it.
  if (it == table.end()) {
    Debug::LogErrorFormat("{0}が見つかりません", type);
    return std::nullopt;
  }
  return it->second;
}

}  // namespace Vantor
