#pragma once
// Flat descriptions of a selection in the wire's short names. The client neither reads nor writes them.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/flow/SelectSummonObj.h"
#include "battle/rules/SelectTarget.h"

namespace Vantor {

struct SelectTargetParam {
  int32_t type = 0;
  bool nc = false;
  int32_t srcType = 0;
  int32_t uid = 0;
  int32_t skillId = 0;
  std::optional<std::vector<int32_t>> ids;
  std::optional<std::vector<int32_t>> uids;
  std::optional<std::vector<SelectTile>> tiles;
  std::optional<std::vector<SelectSummonObj>> so;
  int32_t cardFrom = 0;
  bool isOpponentCard = false;
  std::optional<std::vector<int32_t>> ci;
  int32_t counterCardId = 0;
  int32_t counterUId = 0;
  int32_t counterSkillId = 0;
  std::optional<std::vector<SelectSkill>> sk;
  std::optional<std::vector<SelectSkill>> skHand;
};

// The earlier form, with the range shape in place of the tiles.
struct SelectTargetParamOld {
  int32_t skillId = 0;
  int32_t type = 0;
  std::optional<std::vector<int32_t>> ids;
  std::optional<std::vector<int32_t>> uids;
  int32_t r = 0;
  int32_t shap = 0;
  int32_t s1 = 0;
  int32_t s2 = 0;
  std::optional<std::vector<SelectSummonObj>> so;
  bool nc = false;
  std::optional<std::vector<int32_t>> ci;
  int32_t rn = 0;
  std::optional<std::vector<SelectSkill>> sk;

  bool IsSelectShapeNone() const { return shap == 0; }
};

}  // namespace Vantor
