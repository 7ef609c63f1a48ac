#pragma once
// The own deck pane of the room lobby (UIType Lobby_YourDeck): the deck the server accepted, or the
// not-selected item; choosing and changing the deck through the deck list, and its contents. The chosen
// deck goes to the lobby screen through `onSelectDeck`; the pane shows it once the server sends it back.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/korvet/MaskFlag.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "features/entry/BattleLobbyDeckViewItem.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

class DeckDetailViewModel;

struct BattleLobbyDeckViewModel {
  enum class State : int32_t { NotSelect = 0, Selected = 1 };
  State state = State::NotSelect;
  std::shared_ptr<DeckDetailViewModel> deckDetailViewModel;
};

class BattleLobbyDeckView : public eng::ComponentT<BattleLobbyDeckView, ViewBase> {
 public:
  static constexpr const char* kWaitTrigger = "Wait";
  static constexpr const char* kReadyTrigger = "Ready";
  static constexpr const char* kLockTrigger = "lock";
  static constexpr const char* kUnlockTrigger = "unlock";

  void Setup(std::shared_ptr<BattleLobbyDeckViewModel> model);
  void Lock(bool locked);

  // Bound to the three deck buttons on the asset.
  void OnPressDeckSelect();
  void OnPressDeckChange();
  void OnPressDeckCheck();

  std::shared_ptr<BattleLobbyDeckViewModel> model;
  bool locked = false;
  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<BattleLobbyDeckViewItem> m_NotSelectDeckViewItem;
  eng::Ref<BattleLobbyDeckViewItem> m_SelectedDeckViewItem;
  eng::Ref<eng::anim::Animator> m_Animator;
  UIEvent::OnPressBattleLobbyDeck m_OnPressBattleLobbyDeck;
};

class BattleLobbyDeckPresenter : public UIPresenter<BattleLobbyDeckView> {
 public:
  static constexpr const char* kViewAsset = "UIBattle_LobbyDeck";
  enum class Flag : uint32_t { None = 0, OnPressDeckSelect = 1, OnPressDeckChange = 2, OnPressDeckCheck = 4 };
  using BattleLobbyDeckPresenterFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t { Wait = 0, DeckSelect = 1, DeckChange = 2, DeckCheck = 3 };
  using Cards = std::vector<std::shared_ptr<PlayerData::TDeckCard>>;
  // None when the player is left without a deck.
  using OnSelectDeck = eng::ui::Event<std::shared_ptr<PlayerData::TDeck>>;

  using UIPresenter::UIPresenter;

  void Setup(std::shared_ptr<PlayerData::TDeck> deck, Cards deckCards);
  // The deck the server accepted (none before it has accepted one).
  void Update(std::shared_ptr<PlayerData::TDeck> deck, Cards deckCards);
  void OnLoaded(BattleLobbyDeckView& view) override;
  void OnUpdateSelect(SubState& state) override;
  bool IsEmpty() const { return !deck; }

  std::shared_ptr<PlayerData::TDeck> deck;
  Cards deckCards;
  OnSelectDeck onSelectDeck;
  BattleLobbyDeckPresenterFlag flags;

 private:
  void ShowDeck();
  void BackToWait();
  void OpenDeckList();
  void OpenDeckContents();

  bool m_HeldDeleted = false;
  bool m_HeldUpdated = false;
};

}  // namespace Vantor
