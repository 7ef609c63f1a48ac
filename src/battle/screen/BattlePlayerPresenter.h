#pragma once
// One side's player panel as the field reaches it: the side's reactive numbers and its hand.

#include <memory>

#include "battle/screen/BattlePlayerModel.h"

namespace Vantor {

class BattleHandPresenter;

class BattlePlayerPresenter {
 public:
  virtual ~BattlePlayerPresenter() = default;

  std::shared_ptr<BattlePlayerModel> playerModel;
  BattleHandPresenter* handPresenter = nullptr;
};

}  // namespace Vantor
