#pragma once
// The room lobby screen (UIType Lobby): follows the room messages of the battle connection, keeps the
// lobby's state, fills its three panes (own player, opponent, own deck), sends the deck choice, ready,
// cancel and kick, asks before leaving, tells of a kick, a dissolved room or a lost connection, prepares the
// battle data and changes to the Battle sequence when the server starts the battle. It closes with a
// BattleLobbyAnswer whenever the player leaves the room.

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/flow/Room.h"
#include "core/korvet/MaskFlag.h"
#include "features/entry/BattleLobbyDeckPresenter.h"
#include "features/entry/BattleLobbyPlayerPanes.h"
#include "features/entry/BattleResultConnectionStates.h"
#include "features/entry/LobbyCache.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "ui/events/UIEvent.h"
#include "core/screen/IUIAnswer.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/toast/ToastType.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

struct BattleMessageData;
class BattleMessageEventHandler;
struct WebSocketState;

class BattleLobbyAnswer : public IUIAnswer {
 public:
  enum class Type : int32_t { BattleStart = 0, Dismiss = 1, Exit = 2, Kicked = 3, Disconnect = 4 };
  Type result = Type::BattleStart;
};

class BattleLobbyView : public eng::ComponentT<BattleLobbyView, ViewBase> {
 public:
  enum class State : int32_t { Wait = 0, Ready = 1, ReadyForEachOther = 2 };
  using Action = UIEvent::BattleLobbyAction;

  // The dismiss button's label and the state's trigger.
  void Setup(State _state, bool isHost);
  // Bound to the buttons on the asset.
  void OnPressReady() { Press(Action::Ready, m_OnPressReady); }
  void OnPressCancel() { Press(Action::Cancel, m_OnPressCancel); }
  void OnPressDismiss() { Press(Action::Dismiss, m_OnPressDismiss); }
  void OnPressSubTutorial() { m_OnPressSubTutorial.Invoke(); }

  State state = State::Wait;
  eng::Ref<eng::Transform> m_YourViewAnchor;
  eng::Ref<eng::Transform> m_OppnentViewAnchor;
  eng::Ref<eng::Transform> m_DeckViewAnchor;
  eng::Ref<CommonButtonViewItem> m_DismissButton;
  eng::Ref<eng::anim::Animator> m_Animator;
  UIEvent::OnPressBattleLobby m_OnPressBattleLobby;
  eng::ui::Event<> m_OnPressReady;
  eng::ui::Event<> m_OnPressCancel;
  eng::ui::Event<> m_OnPressDismiss;
  UIEvent::OnPressSubTutorial m_OnPressSubTutorial;

 private:
  void Press(Action action, eng::ui::Event<>& plain) {
    m_OnPressBattleLobby.Invoke(action);
    plain.Invoke();
  }
};

class BattleLobbyPresenter : public UIPresenter<BattleLobbyView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_Lobby";
  enum class LobbyFlag : uint32_t {
    None = 0,
    Ready = 1,
    ReadyOpponent = 2,
    OnPressDismiss = 4,
    OnKicked = 8,
    OnPressSubTutorial = 16,
    OnRoomDissolution = 32,
    Disconnect = 64,
  };
  using BattleLobbyPresenterLobbyFlag = Korvet::MaskFlag<LobbyFlag>;
  enum class State : int32_t { SubTutorial = 0, Wait = 1, ConfirmDismiss = 2, Kicked = 3, RoomDissolution = 4, Disconnect = 5 };

  using UIPresenter::UIPresenter;

  // Follows the room streams of `eventHandler` and the connection state from now on, then loads the view.
  virtual void Setup(BattleMessageEventHandler* eventHandler, std::shared_ptr<LobbyData> lobbyData);
  void OnLoaded(BattleLobbyView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnChangeActive(bool active) override;

  void OnReadyPlayer(bool ready);
  void OnReadyOpponent(bool ready);
  void SetupBattleResource(int32_t battleResourceId);
  bool SetupFirstMatch(const PlayerFirstMatchInfo::Result& result);
  BattleLobbyView::State GetLobbyState() const;

  // The room handlers, each for one message.
  void OnMatching(const Room& room);
  void OnSetDeck(const Room& room);
  void OnRoomMatch(const Room& room);
  void OnKickPlayer(const Room& room);
  void OnExitGame(const Room& room);
  void OnReady(const Room& room);
  void OnBattleStart(const BattleMessageData& message);
  void OnConnectionChanged(const WebSocketState& change);

  // The button actions.
  void OnPressReady();
  void OnPressCancel();
  void OnSelectDeck(const std::shared_ptr<PlayerData::TDeck>& deck);

  std::shared_ptr<LobbyData> lobbyData;
  NodeRef<BattleLobbyYourPresenter> yourLobbyPresenter;
  NodeRef<BattleLobbyOpponentPresenter> opponentLobbyPresenter;
  NodeRef<BattleLobbyDeckPresenter> playerDeckPresenter;
  NodeRef<PlayerFirstMatchInfoConnectionState> firstMatchInfo;
  BattleLobbyPresenterLobbyFlag lobbyFlag;

 private:
  bool isHost() const { return lobbyData && lobbyData->isHost; }
  // This player's entry in the room, and the first other one.
  std::shared_ptr<Player> Own(const Room& room) const;
  std::shared_ptr<Player> Other(const Room& room) const;
  void StartFirstMatch(int64_t opponentId);
  void ShowLobbyState();
  void UpdateDeckPane(bool ready);
  // False, after the refusing toast, while no Matching message has named this player yet.
  bool PlayerKnown();
  // Shows a toast while the screen takes its presses; dropped otherwise.
  void Toast(ToastType type, const std::string& title, const std::string& text);
  template <class Body>
  bool Send(int32_t handlerId, const Body& body);
  // The answer's dialog, awaited in m_Dialog.
  void OpenDialog(std::shared_ptr<SystemDialogViewModel> dialog);
  void ExitAndClose(BattleLobbyAnswer::Type type, bool release);

  void UpdateSubTutorial(SubState& state);
  void UpdateWait(SubState& state);
  void UpdateConfirmDismiss(SubState& state);
  void UpdateLeaveDialog(SubState& state, BattleLobbyAnswer::Type type, bool release);

  ScreenAnswer m_Dialog;
};

}  // namespace Vantor
