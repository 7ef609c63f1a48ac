// The ui's host: the features behind the bars, the back key and the ui controller, wired here above them all
// (the interface is the ui's).

#include "ui/screens/UIHost.h"

#include <utility>

#include "core/app/VM.h"
#include "data/player/TPlayer.h"
#include "features/entry/InviteManager.h"
#include "features/home/MenuProfilePresenter.h"
#include "features/sdk/FilterSensitiveWords.h"
#include "features/sdk/SDKManager.h"
#include "features/shop/CrystalShopState.h"

namespace Vantor {

namespace {

// Where a screen comes in as a base type, the concrete class is found by a cast, and a mismatch is
// passed over quietly.
class GameUIHost final : public IUIHost {
 public:
  void InitializeWordFilter() override { FilterSensitiveWords::Initialize(); }

  bool PlatformSdkReady() override { return SDKManager::IsInited(); }
  bool PlatformSdkExit(std::function<void()> onConfirmed) override { return SDKManager::Exit(std::move(onConfirmed)); }

  // No VM or no invite manager counts as no invite.
  bool HasInvite(VM* vm) override {
    InviteManager* invites = vm ? vm->inviteManager.get() : nullptr;
    return invites && invites->HasInvite();
  }

  // Null when the screen is not the profile presenter, so it also serves as a test of the screen's
  // class.
  UIPresenterBase* ProfileScreen(IUIPresenter* screen) override { return dynamic_cast<MenuProfilePresenter*>(screen); }

  void SetUpProfile(UIPresenterBase& profile, std::shared_ptr<PlayerData::TPlayer> player,
                    std::function<void()> onGuideTutorialBattle) override {
    auto* menu = dynamic_cast<MenuProfilePresenter*>(&profile);
    // For another presenter both the player and the callback are dropped, and the callback will
    // never run.
    if (!menu) return;
    menu->Setup(std::move(player));
    menu->m_OnGuideTutorialBattle.AddListener(std::move(onGuideTutorialBattle));
  }

  NodeRef<NUIBehaviour> OpenCrystalShop(IBehaviour& owner, eng::Transform* transform,
                                        std::function<void()> onEnd) override {
    NodeRef<CrystalShopState> shop = MakeNode<CrystalShopState>(owner, transform);
    // Attached after the node is made, so an end raised while it is being made would not reach the
    // callback.
    shop->m_OnEnd.AddListener(std::move(onEnd));
    return shop;
  }
};

}  // namespace

// Created on the first call; later calls return the same object.
IUIHost& UIHost() {
  static GameUIHost host;
  return host;
}

}  // namespace Vantor
