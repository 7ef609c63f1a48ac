#pragma once
// One side's player panel as the field reaches it: the side's reactive numbers and its hand.

#include <memory>

#include "battle/screen/BattlePlayerModel.h"

namespace Vantor {

class BattleData;
class BattleHandPresenter;

class BattlePlayerPresenter {
 public:
  virtual ~BattlePlayerPresenter() = default;

  // Whether the panel's view has loaded (this form has none).
  virtual bool IsLoadingDone() const { return false; }
  // The side's special gauge changed.
  virtual void OnSpecialChanged(const BattleData& /*side*/) {}

  std::shared_ptr<BattlePlayerModel> playerModel;
  BattleHandPresenter* handPresenter = nullptr;
};

}  // namespace Vantor
