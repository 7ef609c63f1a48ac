/*
 * Reads one unit object of an action result into a FieldObject by its short keys, then answers
 * state questions about it and prints it for the log. The numbers come first and the optional
 * lists after them.
 */
#include "battle/rules/FieldObject.h"

#include <algorithm>

#include "battle/rules/BattleJson.h"
#include "core/korvet/Debug.h"
#include "core/korvet/JsonMapper.h"

namespace Vantor {

FieldObject::FieldObject(const nlohmann::json& json) {
  const BattleJsonReader r(json, "FieldObject");
  UID = r.Int("u");
  CardUid = r.Int("c");
  CardId = r.Int("r");
  Power = r.Int("o");
  NormalAttackRange = r.Int("v");
  Life = r.Int("l");
  MaxLife = r.Int("m");
  Cost = r.Int("t");
  XPos = r.Int("x");
  YPos = r.Int("y");
  PlayerID = r.Int("p");
  CanAttack = r.Int("a");
  CanUseSkill = r.Bool("n");
  ObjStates = r.IntList("s");
  // The effect ids, the appended skills and the affected skills come only with the MessagePack record.
  if (const BattleJsonValue* skills = r.Find("k"); skills && skills->is_array()) {
    // Each element gets a reader of its own and is wrapped as a filled optional, so this path
    // never leaves an empty slot in the list.
    Skills = r.List<std::optional<FieldObjectSkill>>("k", [](const BattleJsonValue& element) {
      const BattleJsonReader s(element, "FieldObjectSkill");
      FieldObjectSkill skill;
      skill.SkillID = s.Int("s");
      skill.Cost = s.Int("c");
      return std::optional<FieldObjectSkill>(skill);
    });
  }
}

bool FieldObject::IsState(FieldObjState state) const {
  // The list is tested before it is searched, as it may be none. With states 1 and 3, Taunt (3) is
  // found and Ambush (2) is not.
  return ObjStates && std::find(ObjStates->begin(), ObjStates->end(), static_cast<int32_t>(state)) != ObjStates->end();
}

std::string FieldObject::ToString() const {
  return Korvet::Format("== FieldObject ==\n    {0}", Korvet::JsonMapper::ToJson(*this));
}

void FieldObject::Log() const { Debug::Log(ToString()); }

}  // namespace Vantor
