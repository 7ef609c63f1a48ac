#pragma once
// Reads the selection request of a battle server call (SkillSelectTarget, CounterSelectTarget) from the
// call's JSON object, and the value arrays it carries.
//
// A read fails with a BattleReadError naming the key (a missing key, a scalar of the wrong type, an element
// that is not a record) or a NotImplementedError "未実装:{0}" for a select type the client does not
// handle. What follows a failure is the battle flow's: CreateFromCall logs it and gives none, so the
// request is dropped and the battle goes on.

#include <memory>
#include <optional>
#include <vector>

#include "battle/flow/BattleRecord.h"
#include "battle/flow/SelectSummonObj.h"
#include "battle/flow/SvCall.h"
#include "battle/rules/BattleJson.h"
#include "battle/rules/ISelectTarget.h"
#include "battle/rules/SelectTarget.h"

namespace Vantor {

class SelectTargetUtility {
 public:
  // args: the call's numeric arguments, or none.
  static std::shared_ptr<ISelectTarget> Create(const BattleJsonValue& json, const BattleLongArray& args);

  // The request of a SkillSelectTarget call (without args) or a CounterSelectTarget call (with its args)
  // from the call's first text argument; none, after a logged error, for another call, a missing or
  // non-JSON text, or a request that fails to read.
  static std::shared_ptr<ISelectTarget> CreateFromCall(const SvCall& call);

  // Null or not an array: none.
  static std::optional<std::vector<int32_t>> ToIds(const BattleJsonValue& value);
  // Null: none; otherwise the element's keys.
  static std::optional<SelectSkill> ToSelectSkill(const BattleJsonValue& value);
  static std::optional<SelectTile> ToSelectTile(const BattleJsonValue& value);
  static std::optional<SelectSummonObj> ToSelectSummonObj(const BattleJsonValue& value);
  // Null or empty: none; not an array: the assertion "Data:fs is not Array", then empty.
  static std::optional<std::vector<SelectSkill>> ToSelectSkillArray(const BattleJsonValue& value);
  static std::optional<std::vector<SelectSummonObj>> ToSelectSummonObjArray(const BattleJsonValue& value);
  // Null or empty: none; not an array: empty.
  static std::optional<std::vector<SelectTile>> ToSelectTileArray(const BattleJsonValue& value);
};

}  // namespace Vantor
