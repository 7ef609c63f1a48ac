/*
 * Runs the ranking presenter's Setup when the screen is one; another screen is left untouched.
 */
#include "features/entry/SeasonRankingSequence.h"

#include "features/entry/SeasonRankingPresenter.h"

namespace Vantor {

void SeasonRankingSequence::SetupScreen(IUIPresenter& screen) {
  if (auto* ranking = dynamic_cast<SeasonRankingPresenter*>(&screen)) ranking->Setup();
}

}  // namespace Vantor
