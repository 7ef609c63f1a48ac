#pragma once
// One side's player panel as the field reaches it: the side's reactive numbers and its hand.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  // This form has no view: the calls it takes are written down in `calls`.
  virtual void SetTurnEndButton(bool on) { calls.push_back(on ? "SetTurnEndButton:on" : "SetTurnEndButton:off"); }
  virtual void UpdateSpecialGauge() { calls.emplace_back("UpdateSpecialGauge"); }
  // The opponent's timer gauge, shown or hidden, with its end time as the server's timestamp.
  virtual void SetOpponentTimer(bool show, int64_t timestamp) {
    calls.push_back(std::string("SetOpponentTimer:") + (show ? "show:" : "hide:") + std::to_string(timestamp));
  }

  std::shared_ptr<BattlePlayerModel> playerModel;
  BattleHandPresenter* handPresenter = nullptr;
  std::vector<std::string> calls;
};

}  // namespace Vantor
