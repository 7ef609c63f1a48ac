#pragma once
// The reconnecting or recovering overlay (Battle_Reversion) with its text. Until its own view is built it
// is the pending screen showing that text.

#include <string>

#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class BattleReversionPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(const std::string& message);
  void OnLoaded(PendingView& view) override;

  std::string text;
};

// The battle's versus cut-in and reversion overlay rows of the screen factory.
void RegisterBattleOverlayScreens();

}  // namespace Vantor
