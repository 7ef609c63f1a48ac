#pragma once
// The deck list (UIType Deck_List): the player's decks as tiles, ten to a page, and the one screen through
// which every flow picks one of the player's decks. The opener names the place it is used in and passes the
// decks, their card rows and the place's banned cards. From the list the player opens a deck's detail,
// starts a new deck through the new-deck menu and the editor, and opens the place's help page. The list
// answers SelectDeck with the chosen deck, EditDeck in the copy place, or the default answer when closed.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/MaskFlag.h"
#include "data/player/TDeck.h"
#include "data/player/TDeckCard.h"
#include "features/deck/decks/DeckItemPresenter.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "core/app/SubTutorialType.h"
#include "data/connection/ConnectionStateBase.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

struct DeckListViewModel {
  enum class Mode : int32_t { Normal = 0, ChangePlacement = 1, DeleteMultipleDeck = 2 };

  ConstDefines::DeckSelectPlace place = ConstDefines::DeckSelectPlace::UNKNOWN;
  int32_t currentPage = 1;
  int32_t pageMax = 1;
  Mode mode = Mode::Normal;
  SubTutorialType subTutorialType = SubTutorialType::None;
};

// What the list does in a place beyond the shared tables of the client constants.
struct DeckListPlace {
  ConstDefines::DeckDetailPlace detailPlace = ConstDefines::DeckDetailPlace::DECK_SELECT;
  bool isFinal = false;
  // The new-deck tile and the reorder and multi-delete buttons.
  bool offersEditing = true;

  static DeckListPlace Of(ConstDefines::DeckSelectPlace place);
};

class DeckListView : public eng::ComponentT<DeckListView, AnimatorView> {
 public:
  static constexpr int32_t itemMax = 10;
  enum class DeckListMenuEvent : int32_t {
    ChangePlacement = 0,
    DecisionPlacement = 1,
    CancelPlacement = 2,
    DeleteDeck = 3,
    DecisionDeleteDeck = 4,
    CancelDeleteDeck = 5,
  };
  using Mode = DeckListViewModel::Mode;

  DeckListView() = default;
  DeckListView(const DeckListView& other);

  // Texts, labels, paging and the buttons of the model's mode.
  void Setup(const std::shared_ptr<DeckListViewModel>& model);

  void OnPressClose() { m_OnPressClose.Invoke(); }
  void OnPressNext() { RequestPage(+1); }
  void OnPressPrev() { RequestPage(-1); }
  void OnPressSubTutorial() { m_OnPressSubTutorial.Invoke(); }
  void OnPressChangePlacement() { m_OnPressDeckListMenu.Invoke(DeckListMenuEvent::ChangePlacement); }
  void OnPressDecisionPlacement() { m_OnPressDeckListMenu.Invoke(DeckListMenuEvent::DecisionPlacement); }
  void OnPressCancelPlacement() { m_OnPressDeckListMenu.Invoke(DeckListMenuEvent::CancelPlacement); }
  void OnPressDeleteDeck() { m_OnPressDeckListMenu.Invoke(DeckListMenuEvent::DeleteDeck); }
  void OnPressDecisionDeleteDeck() { m_OnPressDeckListMenu.Invoke(DeckListMenuEvent::DecisionDeleteDeck); }
  void OnPressCancelDeleteDeck() { m_OnPressDeckListMenu.Invoke(DeckListMenuEvent::CancelDeleteDeck); }

  // The page indicators, the one of the current page on.
  const std::vector<eng::Ref<eng::ui::Toggle>>& toggles() const { return *m_Toggles; }

  eng::Fresh<std::shared_ptr<DeckListViewModel>> model;
  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<eng::ui::Text> m_MainText;
  ManagedAtlasSprite m_PlaceIcon;
  eng::Ref<eng::Transform> m_DeckAnchor;
  std::vector<eng::Ref<eng::Transform>> m_DeckBgAreas;
  eng::Ref<eng::SceneObject> m_PrevObj;
  eng::Ref<eng::SceneObject> m_NextObj;
  eng::Ref<eng::SceneObject> m_DeckPlacemenbBg;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<eng::SceneObject> m_SubTutorialObj;
  eng::Ref<CommonButtonViewItem> m_deckChangePlacementButton;
  eng::Ref<CommonButtonViewItem> m_deckDecisionPlacementButton;
  eng::Ref<CommonButtonViewItem> m_deckCancelPlacementButton;
  eng::Ref<CommonButtonViewItem> m_deckMultipleDeleteButton;
  eng::Ref<CommonButtonViewItem> m_deckDecisionMultipleDeleteButton;
  eng::Ref<CommonButtonViewItem> m_deckCancelMultipleDeleteButton;
  eng::Ref<eng::ui::ToggleGroup> m_ToggleGroup;
  eng::Ref<eng::ui::Toggle> m_ToggleTemplate;

  eng::Fresh<eng::ui::Event<int32_t>> m_OnSelectPageIndex;
  eng::Fresh<eng::ui::Event<>> m_OnPressClose;
  eng::Fresh<eng::ui::Event<DeckListMenuEvent>> m_OnPressDeckListMenu;
  eng::Fresh<eng::ui::Event<>> m_OnPressSubTutorial;

 private:
  void RequestPage(int32_t step);
  void MakeToggles();
  void TurnOnToggle(int32_t page);

  eng::Transient<std::vector<eng::Ref<eng::ui::Toggle>>> m_Toggles;
};

class DeckListPresenter : public UIPresenter<DeckListView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_DeckList";
  using Decks = std::vector<std::shared_ptr<PlayerData::TDeck>>;
  using Cards = std::vector<std::shared_ptr<PlayerData::TDeckCard>>;
  using Mode = DeckListViewModel::Mode;
  using Place = ConstDefines::DeckSelectPlace;
  enum class Flag : uint32_t {
    None = 0,
    OnPressNewDeck = 1,
    OnPressExistDeck = 2,
    OnPressChangePlacement = 4,
    OnPressDeleteDeck = 8,
    OnPressDecisionPlacement = 16,
    OnPressCancelPlacement = 32,
    OnPressDecisionDeleteDeck = 64,
    OnPressCancelDeleteDeck = 128,
    OnPressSubTutorial = 256,
  };
  enum class ChangePlacemenState : int32_t { Init = 0, Main = 1, DecisionPlacement = 2, CancelPlacement = 3 };
  enum class DeleteDeckState : int32_t { Init = 0, Main = 1, DecisionDeleteDeck = 2, CancelDeleteDeck = 3 };
  enum class State : int32_t {
    SubTutorial = 0,
    WaitSelect = 1,
    CreateDeck = 2,
    EditDeck = 3,
    ConfirmDeck = 4,
    DeleteDeck = 5,
    ChangePlacement = 6,
  };

  using UIPresenter::UIPresenter;

  // Decks ordered by `sort` (ties keep their order), each deck's rows in their given order; no banned ids
  // means none are banned.
  void Setup(Place place, const Decks& decks, const Cards& deckCards, std::optional<std::vector<int32_t>> bannedCardIds);
  void OnLoaded(DeckListView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // Closes answering SelectDeck with the deck's model, as a choice in the deck's detail does.
  void SelectDeck(int64_t deckId);
  // ⌈min(decks + 1, MAX_DECK) / 10⌉, at least 1.
  static int32_t PageMax(size_t deckCount);
  // The tiles of `pageIndex` in `mode` under `anchor`.
  void CreateDeckItems(Mode mode, int32_t pageIndex, eng::Transform* anchor);
  // Closes every tile of the list.
  void CloseChildAll();
  void OnPressDeckItem(const DeckItemViewModelPtr& model);

  std::shared_ptr<UIAnswer::EditDeck> editDeck;
  Place place = Place::UNKNOWN;
  Decks decks;
  Decks backUpDecks;
  std::map<int64_t, Cards> cardDict;
  std::shared_ptr<DeckListViewModel> model;
  DeckItemViewModelPtr selectDeckItemViewModel;
  // The multi-delete marks: deck ids in marking order, each once. Tiles are redrawn from it, so a mark
  // outlives page changes and deck updates.
  std::vector<int64_t> selectDeleteDeckIds;
  Cards selectDeckCards;
  std::vector<NodeRef<DeckItemPresenter>> deckItemPresenters;
  NodeRef<ConnectionStateBase> deckConnection;
  std::optional<std::vector<int32_t>> bannedCardIds;
  Korvet::MaskFlag<Flag> flag;
  // What the deck detail is opened over: every deck's model and the pressed one's.
  std::vector<std::shared_ptr<DeckDetailViewModel>> deckDetailViewModels;
  std::shared_ptr<DeckDetailViewModel> selectDeckDetailViewModel;

 private:
  void SetDecks(const Decks& given);
  void GroupCards(const Cards& rows);
  void OnMenu(DeckListView::DeckListMenuEvent e);
  void OnSelectPage(int32_t page);
  void OnUpdateDecks(const Decks& updated);
  bool HasBanCard(const Cards& rows) const;

  void UpdateSubTutorial(SubState& state);
  void UpdateWaitSelect(SubState& state);
  void UpdateCreateDeck(SubState& state);
  void UpdateEditDeck(SubState& state);
  void UpdateConfirmDeck(SubState& state);
  // The child machines of the two modes; true once the mode has ended.
  bool UpdateDeleteDeck(SubState& child);
  bool UpdateChangePlacement(SubState& child);
  // The list in `mode`: the view set up again and the current page's tiles made anew.
  void ShowMode(Mode mode);
  void OnPressDeleteTile(DeckItemPresenter& tile);
  void OnBeginDragTile(DeckItemPresenter& tile);
  void OnDragTile(DeckItemPresenter& tile, const DeckItemPresenter::Hits& hits);
  void OnEndDragTile();
  void SetGridLayout(bool on);
  void RefreshDeleteDecision();
  void ToWaitSelect(SubState& state) { state.SetState(static_cast<int>(State::WaitSelect), true); }

  ScreenAnswer m_Child;
  // The deck of the tile being dragged and the deck the last move went to.
  std::shared_ptr<PlayerData::TDeck> m_DragStartDeck;
  std::shared_ptr<PlayerData::TDeck> m_DragTargetDeck;
};

// The deck list's template under the full UI view path.
void RegisterDeckListLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
