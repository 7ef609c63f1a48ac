#pragma once

#include "sequence/ScreenSequence.h"

namespace Vantor {

// The season ranking: header and footer hidden at once, one screen, and back to Home when it closes.
class SeasonRankingSequence : public ScreenSequence {
 public:
  using ScreenSequence::ScreenSequence;

 protected:
  UIType ScreenType() const override { return UIType::SeasonRanking; }
  void SetupScreen(IUIPresenter& screen) override;
};

}  // namespace Vantor
