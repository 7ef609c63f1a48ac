#pragma once
// The room lobby screen (screen type Lobby) as the lobby sequence drives it: set up with the battle
// connection's event handler and the lobby's state, it closes with a BattleLobbyAnswer. Until its own view
// and room traffic land, it keeps what it was given and opens no view.

#include <cstdint>
#include <memory>

#include "features/entry/LobbyCache.h"
#include "ui/presenter/IUIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class BattleMessageEventHandler;

class BattleLobbyAnswer : public IUIAnswer {
 public:
  enum class Type : int32_t { BattleStart = 0, Dismiss = 1, Exit = 2, Kicked = 3, Disconnect = 4 };
  Type result = Type::BattleStart;
};

class BattleLobbyPresenter : public UIPresenter<ViewBase> {
 public:
  using UIPresenter::UIPresenter;

  virtual void Setup(BattleMessageEventHandler* eventHandler, std::shared_ptr<LobbyData> lobbyData) {
    m_EventHandler = eventHandler;
    m_LobbyData = std::move(lobbyData);
    Open(false);
  }

 protected:
  BattleMessageEventHandler* m_EventHandler = nullptr;
  std::shared_ptr<LobbyData> m_LobbyData;
};

}  // namespace Vantor
