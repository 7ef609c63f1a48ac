/*
 * Implements the operations on units as free-standing checks and updates over the unit interface.
 * The largest brings a unit's buffs in line with the server's skill list in two passes, removal
 * first and then addition, both walking the nested list through EachEffect.
 */
#include "battle/rules/IFieldObjectExtention.h"

#include "battle/rules/FieldBuffOwner.h"
#include "battle/rules/FieldObject.h"
#include "battle/rules/IFieldObject.h"
#include "battle/rules/ISkillInvoker.h"

namespace Vantor {

namespace {

// Calls f on every effect of every affected skill, in order, skipping absent entries.
template <class F>
void EachEffect(const BattleRecordArray<AffectedSkill>& skills, F&& f) {
  if (!skills) return;
  for (const std::optional<AffectedSkill>& skill : *skills) {
    if (!skill || !skill->Effects) continue;
    for (const std::optional<AffectedSkillEffect>& effect : *skill->Effects)
      if (effect) f(*effect);
  }
}

}  // namespace

bool IFieldObjectExtention::CanUseSkill(const IFieldObject& unit) {
  const std::shared_ptr<const FieldObject> record = unit.GetFieldObject();
  return record && record->CanUseSkill;
}

bool IFieldObjectExtention::IsPermanent(const IFieldObject& unit) {
  return unit.GetFieldType() == FieldType::Minion || unit.GetFieldType() == FieldType::Relic;
}

bool IFieldObjectExtention::IsPlayerOrMinion(const IFieldObject& unit) {
  return unit.GetFieldType() == FieldType::Minion || unit.GetFieldType() == FieldType::Player;
}

// Only columns are compared, so a minion in column 3 turns Left for a target in column 1 whatever
// the rows are.
void IFieldObjectExtention::SetTargetDir(IFieldObject& unit, const IFieldObject& target) {
  if (unit.GetFieldType() != FieldType::Minion) return;
  const int32_t own = unit.GetTileX(), other = target.GetTileX();
  if (other < own) {
    unit.SetDir(ActorDirection::Left);
  } else if (other > own) {
    unit.SetDir(ActorDirection::Right);
  } else {
    unit.ResetDir();
  }
}

void IFieldObjectExtention::UpdateBuffEffects(IFieldObject& /*unit*/, FieldBuffOwner* buffOwner,
                                              const BattleRecordArray<AffectedSkill>& affectedSkills,
                                              eng::Camera* camera) {
  if (!buffOwner) return;
  // An absent list means no buffs, not no change, so callers must pass the full list each time.
  if (!affectedSkills || affectedSkills->empty()) {
    buffOwner->ClearBuff();
    return;
  }
  // Drops the buffs whose id no effect carries any more. Held ids 4 and 7 against a list with Sids
  // 7 and 9 lose 4 here; the pass below then adds 9 and leaves 7 untouched.
  for (int32_t uid : buffOwner->GetBuffIds()) {
    bool listed = false;
    EachEffect(affectedSkills, [&](const AffectedSkillEffect& e) { listed = listed || e.Sid == uid; });
    if (!listed) buffOwner->RemoveBuff(uid);
  }
  EachEffect(affectedSkills, [buffOwner, camera](const AffectedSkillEffect& e) {
    // Skipping held ids keeps a running buff from being added anew, and the match is by Sid alone,
    // so a changed effect type under the same Sid does not replace the buff.
    if (buffOwner->HasBuff(e.Sid)) return;
    const FieldBuffType type = FieldBuffTypeExtension::GetBuffType(static_cast<SkillType>(e.Type));
    if (type != FieldBuffType::Unknown) buffOwner->AddBuff(e.Sid, FieldBuffDataUtility::GetData(type), camera);
  });
}

}  // namespace Vantor
