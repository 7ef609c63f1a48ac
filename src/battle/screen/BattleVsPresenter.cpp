#include "battle/screen/BattleVsPresenter.h"

#include <utility>

namespace Vantor {

void BattleVsPresenter::Setup(const BattleData& own, const BattleData& other, bool first,
                              std::function<void()> onComplete) {
  player = &own;
  opponent = &other;
  isFirst = first;
  m_OnComplete = std::move(onComplete);
  PendingPresenter::Setup();
}

void BattleVsPresenter::OnLoaded(PendingView& view) {
  PendingPresenter::OnLoaded(view);
  // The callback may end this screen's owner: it runs last.
  std::function<void()> done = std::move(m_OnComplete);
  m_OnComplete = nullptr;
  Close(UIAnswer::closeOneSelf, false);
  if (done) done();
}

}  // namespace Vantor
