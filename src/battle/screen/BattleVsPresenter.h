#pragma once
// The versus cut-in (Battle_VS) of both players before the mulligan. Until its own view and animation are
// built it is the pending screen: the cut-in counts as played once that view is in.

#include <functional>

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleData;

class BattleVsPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(const BattleData& own, const BattleData& opponent, bool isFirst, std::function<void()> onComplete);
  void OnLoaded(PendingView& view) override;

  const BattleData* player = nullptr;
  const BattleData* opponent = nullptr;
  bool isFirst = false;

 private:
  std::function<void()> m_OnComplete;
};

}  // namespace Vantor
