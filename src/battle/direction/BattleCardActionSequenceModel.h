#pragma once
// What an action measured on a card before it starts a movement: values that replace the first or last key
// of a curve, offsets added to a curve, and a wait before the movement.

#include <map>

#include "battle/direction/BattleCardActionDataAsset.h"

namespace Vantor {

class BattleCardActionSequenceModel {
 public:
  using ValueTable = std::map<BattleCardActionParamType, float>;

  void SetStartValue(BattleCardActionParamType type, float value) { startValueDic[type] = value; }
  void SetEndValue(BattleCardActionParamType type, float value) { endValueDic[type] = value; }
  void SetRelativeValue(BattleCardActionParamType type, float value) { relativeValueDic[type] = value; }
  // 0 for a property without an entry.
  float GetStartValue(BattleCardActionParamType type) const { return Get(startValueDic, type); }
  float GetEndValue(BattleCardActionParamType type) const { return Get(endValueDic, type); }
  float GetRelativeValue(BattleCardActionParamType type) const { return Get(relativeValueDic, type); }

  ValueTable startValueDic;
  ValueTable endValueDic;
  ValueTable relativeValueDic;
  float startWait = 0;  // seconds

 private:
  static float Get(const ValueTable& table, BattleCardActionParamType type) {
    auto it = table.find(type);
    return it == table.end() ? 0.0f : it->second;
  }
};

}  // namespace Vantor
