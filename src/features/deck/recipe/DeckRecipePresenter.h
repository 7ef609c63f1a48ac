/*
 * Declares the model, cell, list, view and presenter that make up the shared deck browser. The
 * cell, the list and the view declare matching events for like, favourite, card and add-share
 * presses, so a press can climb from cell to view with its arguments unchanged. The presenter
 * holds one shared model, a mask of flags for what has been pressed or asked for, and fields that
 * remember which deck, cell or card was meant. Its states have update methods that all work on the
 * same SubState.
 */
#pragma once
// The shared deck browser (Deck_Recipe), the only screen of the DeckRecipe sequence: shared decks in three
// menus (all, the player's favourites, the player's own), narrowed by a keyword, a card or a player, with the
// filter and sort popups, each deck a cell with like and favourite buttons and its key cards. A request left
// in the cross-screen cache (DeckRecipeCache) chooses the menu and search it opens on; it is taken once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedCard.h"
#include "cards/CardDetailViewModel.h"
#include "core/korvet/MaskFlag.h"
#include "data/player/TDeck.h"
#include "features/deck/recipe/DeckRecipeConnectionStates.h"
#include "features/deck/recipe/DeckRecipeContentViewItem.h"
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"
#include "features/deck/recipe/DeckRecipeSearchData.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

struct DeckRecipeViewModel {
  // List, the NEWEST search, no rows, no no-item panel yet.
  static std::shared_ptr<DeckRecipeViewModel> Build();

  DeckRecipeMenuType menuType = DeckRecipeMenuType::List;
  // Setting a keyword, a card or a player clears the other two in the same call:
  // SetSearchCardId(5) leaves the keyword empty and the player id 0. Go through those setters when
  // changing the search.
  std::shared_ptr<DeckRecipeSearchData> searchData;
  // None before the first result and while a fetch runs.
  std::optional<std::vector<DeckRecipeScrollCellData>> scrollDatas;
  // Separate from scrollDatas, where an empty optional means there is no result and an empty
  // vector means a result without rows.
  bool isNoItem = false;
};

using UIEvent::DeckRecipeScrollViewItemActionData;
using DeckRecipeCardEvent = eng::ui::Event<const DeckRecipeModelPtr&, CardDetailViewModel&>;
using DeckRecipeActionEvent = eng::ui::Event<const DeckRecipeScrollViewItemActionData&>;

class DeckRecipeScrollViewItem
    : public eng::ComponentT<DeckRecipeScrollViewItem, ScrollItemBase<DeckRecipeScrollCellData>> {
 public:
  DeckRecipeScrollViewItem() = default;
  // Copies the two references and nothing else of its own. The four events and bound_ are missing
  // from the initialiser list, so they start from their defaults: listeners added to the source
  // cell do not fire for the copy, which has to be wired for itself.
  DeckRecipeScrollViewItem(const DeckRecipeScrollViewItem& other)
      : ComponentT(other), m_ContentItem(other.m_ContentItem), m_AddArea(other.m_AddArea) {}

  void OnSetup(const DeckRecipeScrollCellData& data) override;
  void SetLike(const DeckRecipeContentViewItemModel& data);
  void SetFavorite(const DeckRecipeContentViewItemModel& data, bool anim);
  void OnPressAddShareFrame() { onPressAddShareFrame.Invoke(); }

  eng::Ref<DeckRecipeContentViewItem> m_ContentItem;
  eng::Ref<eng::SceneObject> m_AddArea;
  DeckRecipeActionEvent onPressLike;
  DeckRecipeActionEvent onPressFavorite;
  DeckRecipeCardEvent onPressCard;
  eng::ui::Event<> onPressAddShareFrame;

 private:
  eng::Transient<bool> bound_;
};

class DeckRecipeScrollView
    : public eng::ComponentT<DeckRecipeScrollView, ScrollViewBase<DeckRecipeScrollViewItem, DeckRecipeScrollCellData>> {
 public:
  // These four events have the same types as the cell's, so a cell's event can be passed on
  // without converting its arguments.
  DeckRecipeActionEvent onPressLike;
  DeckRecipeActionEvent onPressFavorite;
  DeckRecipeCardEvent onPressCard;
  eng::ui::Event<> onPressAddShareFrame;

 protected:
  void OnCreateUIItem(DeckRecipeScrollViewItem* item) override;
};

class DeckRecipeView : public eng::ComponentT<DeckRecipeView, ViewBase> {
 public:
  // One event, onPressSearchType, serves five controls, and this value tells them apart. Entering
  // and clearing a keyword have events of their own, since the first must carry the text.
  enum class SearchType : int32_t { Sort = 0, Filter = 1, SearchCard = 2, SearchCardClear = 3, SearchUserClear = 4 };

  DeckRecipeView() = default;
  DeckRecipeView(const DeckRecipeView& other);

  void Setup(const DeckRecipeViewModel& model);
  void SetSortButton(DeckSortType sort);
  // The search data puts its card id back to 0 when a keyword or a player is set, so 0 there means
  // no card search.
  void SetSearchCard(int32_t cardId);
  void SetSearchUser(int64_t userId);
  // The face of the searched card, once loaded.
  CardView* searchCardView() const { return m_SearchCard ? m_SearchCard->entity() : nullptr; }

  void OnPressDeckShare() { onPressDeckShare.Invoke(); }
  void OnPressSort() { onPressSearchType.Invoke(SearchType::Sort); }
  void OnPressFilter() { onPressSearchType.Invoke(SearchType::Filter); }
  void OnPressSearchCard() { onPressSearchType.Invoke(SearchType::SearchCard); }
  void OnPressSearchCardClear() { onPressSearchType.Invoke(SearchType::SearchCardClear); }
  void OnPressSearchUserClear() { onPressSearchType.Invoke(SearchType::SearchUserClear); }
  void OnPressKeywordClear() { onPressKeywordClear.Invoke(); }
  void OnPressSubTutorial() { onPressSubTutorial.Invoke(); }
  void OnPressClose() { onPressClose.Invoke(); }

  eng::Ref<DeckRecipeScrollView> m_ScrollView;
  eng::Ref<eng::ui::InputField> m_KeywordInput;
  eng::Ref<eng::SceneObject> m_KeywordClearArea;
  eng::Ref<eng::ui::Text> m_SortText;
  ManagedAtlasSprite m_SortIcon;
  eng::Ref<eng::Transform> m_SearchCardAnchor;
  eng::Ref<eng::SceneObject> m_SearchCardClearArea;
  eng::Ref<eng::SceneObject> m_SearchUserClearArea;
  std::vector<eng::Ref<eng::ui::Toggle>> m_MenuToggles;

  eng::Fresh<eng::ui::Event<>> onPressDeckShare;
  eng::Fresh<eng::ui::Event<SearchType>> onPressSearchType;
  eng::Fresh<eng::ui::Event<std::string>> onPressSearchKeyword;
  eng::Fresh<eng::ui::Event<>> onPressKeywordClear;
  eng::Fresh<eng::ui::Event<DeckRecipeMenuType>> onChangedMenuType;
  eng::Fresh<eng::ui::Event<const DeckRecipeModelPtr&>> onPressContent;
  eng::Fresh<DeckRecipeActionEvent> onPressLike;
  eng::Fresh<DeckRecipeActionEvent> onPressFavorite;
  eng::Fresh<DeckRecipeCardEvent> onPressCard;
  eng::Fresh<eng::ui::Event<>> onPressAddShareFrame;
  eng::Fresh<eng::ui::Event<>> onPressSubTutorial;
  eng::Fresh<eng::ui::Event<>> onPressClose;

 private:
  // The list's and the controls' events reach this view's events once.
  void Listen();
  // Adding the listeners a second time would raise the view's events twice for one press, so the
  // wiring needs a mark that outlives a single Setup.
  eng::Transient<bool> listening_;
  // Owned by the view. searchCardView() returns null while this is empty, and what it returns
  // otherwise is a borrowed pointer, so callers must check it and not delete it.
  eng::Fresh<std::unique_ptr<ManagedCard>> m_SearchCard;
};

class DeckRecipePresenter : public UIPresenter<DeckRecipeView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_Recipe";
  // Each value but None is a single bit, so several requests can wait in one mask: OnPressLike
  // with OnPressCard is 64 + 256 = 320. A new flag needs the next free power of two, 2048.
  enum class Flag : uint32_t {
    None = 0,
    OnFetchData = 1,
    OnPressDeckShare = 2,
    OnPressFilter = 4,
    OnPressSort = 8,
    OnPressSearchCard = 16,
    OnPressContent = 32,
    OnPressLike = 64,
    OnPressFavorite = 128,
    OnPressCard = 256,
    OnPressAddShareFrame = 512,
    OnPressSubTutorial = 1024,
  };
  // To() casts these numbers to int for SubState::SetState, so they must stay distinct. They are
  // plain numbers and not bits, unlike Flag.
  enum class State : int32_t {
    SubTutorial = 0,
    Fetch = 1,
    Wait = 2,
    DeckShareSelect = 3,
    DeckShare = 4,
    Filter = 5,
    Sort = 6,
    SearchCard = 7,
    Detail = 8,
    Like = 9,
    Favorite = 10,
    CardDetail = 11,
    AddShareFrame = 12,
  };

  using UIPresenter::UIPresenter;

  void Setup();
  void OnLoaded(DeckRecipeView& view) override;
  void OnUpdateSelect(SubState& state) override;

  std::shared_ptr<DeckRecipeViewModel> model;
  NodeRef<FetchDeckSharedData> fetchDeckSharedData;
  NodeRef<FetchDeckMySharedData> fetchDeckMySharedData;
  // Like and favourite each keep an exchange of their own, though both are driven by the one
  // method UpdateExchange.
  DeckRecipeExchange deckLikeStateBase;
  DeckRecipeExchange deckFavoriteStateBase;
  std::shared_ptr<PlayerData::TDeck> shareDeck;
  // A flag says that something was pressed but not what. This field and the ones for the cell and
  // the card keep the target until the state that handles the press reads it.
  DeckRecipeModelPtr selectContentModel;
  eng::Ref<DeckRecipeScrollViewItem> selectScrollViewItem;
  std::optional<CardDetailViewModel> selectCardModel;
  Korvet::MaskFlag<Flag> flag;

 private:
  void Subscribe(DeckRecipeView& view);
  void OnPressDeckShare();
  void OnPressSearchType(DeckRecipeView::SearchType type);
  void ClearTextSearch();
  // Like and favourite events carry the same data type, so one method can take both; the caller
  // names the flag to raise.
  void SelectAction(const DeckRecipeScrollViewItemActionData& action, Flag raised);
  void CloseBrowser();
  void To(SubState& state, State next) { state.SetState(static_cast<int>(next), true); }

  void UpdateSubTutorial(SubState& state);
  void UpdateFetch(SubState& state);
  void UpdateWait(SubState& state);
  void UpdateDeckShareSelect(SubState& state);
  void UpdateDeckShare(SubState& state);
  void UpdateFilter(SubState& state);
  void UpdateSort(SubState& state);
  void UpdateSearchCard(SubState& state);
  void UpdateDetail(SubState& state);
  // The states Like and Favorite have no update methods of their own. The exchange and its kind
  // come in as arguments, so a change made here affects both.
  void UpdateExchange(SubState& state, DeckRecipeExchange& exchange, DeckRecipeExchange::Kind kind);
  void UpdateCardDetail(SubState& state);

  // Holds the wait for a child screen's answer. A state hands it the screen on entry with Await
  // and then asks Take until the answer is there, as the share presenter does for its help screen.
  ScreenAnswer m_Child;
};

// "UIDeck_Recipe" under the UI view path: the list of cells with three key card slots, the search controls,
// the menu toggles and the buttons.
void RegisterDeckRecipeLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
