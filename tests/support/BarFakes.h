#pragma once
// Stand-ins for the screens and managers the shared bars talk to: an invitation manager whose answer a
// test sets, a profile screen that counts its set-ups and is closed by the test, and a plain screen that
// stays until it is closed (for the crystal shop).

#include <memory>

#include "features/entry/InviteManager.h"
#include "features/home/MenuProfilePresenter.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace test_support {

class FakeInviteManager : public Vantor::InviteManager {
 public:
  using InviteManager::InviteManager;
  bool HasInvite() const override { return hasInvite; }
  bool hasInvite = false;
};

class FakeMenuProfilePresenter : public Vantor::MenuProfilePresenter {
 public:
  using MenuProfilePresenter::MenuProfilePresenter;
  void Setup(std::shared_ptr<PlayerData::TPlayer> record) override {
    ++setups;
    player = record;
    MenuProfilePresenter::Setup(std::move(record));
  }
  int setups = 0;
  std::shared_ptr<PlayerData::TPlayer> player;
};

// Never opens its view; a Close with an answer raises the close event, a forced one kills it.
class WaitingScreen : public Vantor::UIPresenter<Vantor::ViewBase> {
 public:
  using UIPresenter::UIPresenter;
};

}  // namespace test_support
