#pragma once
// What the ui's own parts ask of the features above them: the word filter set up with the ui controller,
// the platform SDK's exit behind the back key, the footer's invite mark, the profile screen and the crystal
// shop the header opens. The ui holds none of their types; UIHost() is defined where the subsystems are
// wired.

#include <functional>
#include <memory>

#include "core/tree/IBehaviour.h"

namespace eng {
class Transform;
}

namespace PlayerData {
struct TPlayer;
}

namespace Vantor {

class IUIPresenter;
class NUIBehaviour;
class UIPresenterBase;
class VM;

class IUIHost {
 public:
  virtual ~IUIHost() = default;

  // Loads the sensitive word list the text inputs are checked with.
  virtual void InitializeWordFilter() = 0;

  // Whether the platform SDK is up.
  virtual bool PlatformSdkReady() = 0;
  // Asks the platform SDK to close the game: true when the client shows its own exit dialog now, false
  // when the SDK confirms first and calls `onConfirmed` (maybe on a thread of its own).
  virtual bool PlatformSdkExit(std::function<void()> onConfirmed) = 0;

  // Whether a friend's battle invite waits (the footer marks the battle tab).
  virtual bool HasInvite(VM* vm) = 0;

  // `screen` when it is the player's profile screen, else null.
  virtual UIPresenterBase* ProfileScreen(IUIPresenter* screen) = 0;
  // Hands the profile screen the player; `onGuideTutorialBattle` runs when it leaves for the tutorial battle.
  virtual void SetUpProfile(UIPresenterBase& profile, std::shared_ptr<PlayerData::TPlayer> player,
                            std::function<void()> onGuideTutorialBattle) = 0;

  // Makes the crystal shop's flow under `owner`; `onEnd` runs once when its screen closes.
  virtual NodeRef<NUIBehaviour> OpenCrystalShop(IBehaviour& owner, eng::Transform* transform,
                                                std::function<void()> onEnd) = 0;
};

IUIHost& UIHost();

}  // namespace Vantor
