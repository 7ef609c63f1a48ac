#pragma once
// The mulligan card action as the battle flow stops it: the dealt hand, the mulligan dialog and the cards
// going back. This form deals nothing and opens no dialog: it has nothing left to cancel once finished.

#include "battle/direction/BattleCardActionBase.h"

namespace Vantor {

class BattleCardMulliganAction : public BattleCardActionBase {
 public:
  using BattleCardActionBase::BattleCardActionBase;

  // Aborts a mulligan still running (its dialog closes); false when it had already finished.
  virtual bool Cancel() {
    if (m_Finished) return false;
    m_Finished = true;
    return true;
  }

 protected:
  bool m_Finished = false;
};

}  // namespace Vantor
