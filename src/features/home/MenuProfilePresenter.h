#pragma once
// The player's profile screen (screen type Menu_Profile). Its view and actions come with the menu; for
// now it keeps the player record and stays open until it is closed. Its close answers a
// UIAnswer::ProfileSwitched when the player switched profile data.

#include <memory>

#include "data/player/TPlayer.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class MenuProfilePresenter : public UIPresenter<ViewBase> {
 public:
  using UIPresenter::UIPresenter;

  virtual void Setup(std::shared_ptr<PlayerData::TPlayer> player);

  std::shared_ptr<PlayerData::TPlayer> player;
  // Raised when the player chooses the tutorial battle in the guide opened from this screen.
  eng::ui::Event<> m_OnGuideTutorialBattle;
};

// The factory row of the profile screen.
void RegisterMenuProfileScreen();

}  // namespace Vantor
