#pragma once
// The replay control panel (ReplayController) and the short toast of a replay control event
// (ReplayControllToast). Until their own views are built they are the pending screen.

#include "features/entry/ReplayControllEventType.h"
#include "ui/screens/PendingPresenter.h"

namespace Vantor {

class ReplayControllPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(bool oldVersion) {
    isOldVersion = oldVersion;
    PendingPresenter::Setup();
  }

  bool isOldVersion = false;
};

class ReplayControllToastPresenter : public PendingPresenter {
 public:
  using PendingPresenter::PendingPresenter;

  void Setup(ReplayControllEventType type) {
    eventType = type;
    PendingPresenter::Setup();
  }

  ReplayControllEventType eventType = ReplayControllEventType::Pause;
};

}  // namespace Vantor
