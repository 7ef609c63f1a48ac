#pragma once
// The owned-card browser (Deck_CardList): every card the player may see, owned or not, in master sort order,
// with the search text, the owned-only or all-cards switch and the card filter; a tapped card opens the card
// detail, where cards are crafted and disassembled. In the shared-deck search mode it answers the card to
// search decks for. Also the one-card screen (Card), which nothing opens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/Format.h"
#include "core/korvet/MaskFlag.h"
#include "features/deck/card/CardCellTurn.h"
#include "features/deck/card/DeckCardFilterViewModel.h"
#include "features/deck/card/DeckEditCardListFilterViewItem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

enum class CardListType : int32_t { LIST = 1, SEARCH_RECIPE = 2 };
KORVET_ENUM_NAMES(CardListType, {CardListType::LIST, "LIST"}, {CardListType::SEARCH_RECIPE, "SEARCH_RECIPE"})

struct CardListTypeExtension {
  static ConstDefines::CardDetailPlace GetCardDetailPlace(CardListType type);
  static std::string GetTitleText(CardListType type);
  static std::string GetTitleSubText(CardListType type);
};

struct DeckCardListViewModel {
  std::vector<std::shared_ptr<DeckEditCardViewItemData>> cardListItems;
  MainFilterType mainFilter = MainFilterType::HasCard;
  CardListType cardListType = CardListType::LIST;
};

using DeckCardListEntry = std::shared_ptr<DeckEditCardViewItemData>;

// One cell: the card with its owned count (grey without copies) over the back of sleeve 1.
class DeckCardListScrollViewItem : public eng::ComponentT<DeckCardListScrollViewItem, CardFaceCell<DeckCardListEntry>> {
 public:
  using ScrollItemBase::Setup;
  void OnSetup(const DeckCardListEntry& entry) override { Setup(entry); }
  void Setup(const DeckCardListEntry& entry);
};

class DeckCardListScrollView
    : public eng::ComponentT<DeckCardListScrollView, ScrollViewBase<DeckCardListScrollViewItem, DeckCardListEntry>> {};

class DeckCardListView : public eng::ComponentT<DeckCardListView, AnimatorView> {
 public:
  void Setup(const DeckCardListViewModel& model, bool isRefreshInputFieldView, bool isFilterEanble);
  // Bound to the buttons.
  void OnPressClose() { onPressClose.Invoke(); }
  void OnPressSubTutorial() { onPressSubTutorial.Invoke(); }

  eng::Ref<eng::ui::Text> m_titleText;
  eng::Ref<eng::ui::Text> m_titleSubText;
  eng::Ref<DeckCardListScrollView> m_CardListScrollView;
  eng::Ref<DeckEditCardListFilterViewItem> m_DeckEditCardListFilterViewItem;
  eng::Ref<eng::SceneObject> m_SubTutorialObj;
  eng::ui::Event<> onPressClose;
  eng::ui::Event<> onPressSubTutorial;
};

class DeckCardListPresenter : public UIPresenter<DeckCardListView> {
 public:
  static constexpr const char* kViewAsset = "UIDeck_CardList";
  enum class Flag : uint32_t {
    None = 0,
    OnPressCardDetail = 1,
    OnPressHasCardDisplayFilter = 2,
    OnPressAllCardDisplayFilter = 4,
    OnPressFilterMenu = 8,
    OnPressResetSearch = 16,
    OnPressSubTutorial = 32,
  };
  using DeckCardListPresenterFlag = Korvet::MaskFlag<Flag>;
  enum class State : int32_t {
    SubTutorial = 0,
    WaitSelect = 1,
    CardDetail = 2,
    HasCardDisplayFilter = 3,
    AllCardDisplayFilter = 4,
    FilterMenu = 5,
    ResetSearch = 6,
  };

  using UIPresenter::UIPresenter;

  void Setup(CardListType type);
  void OnLoaded(DeckCardListView& view) override;
  void OnUpdateSelect(SubState& state) override;

  // Every master card in table order with its owned count and printed cost, filtered, then by sort (stable).
  std::shared_ptr<DeckCardListViewModel> CreateDeckCardListViewModel(MainFilterType mainFilter,
                                                                     const DeckCardFilterViewModel& filter,
                                                                     CardListType type) const;
  // In the shared-deck search only normal cards, with the signed type hidden from the filter screen.
  static std::shared_ptr<DeckCardFilterViewModel> CreateDeckCardFilterViewModel(CardListType type);

  std::shared_ptr<CardDetailViewModel> selectCardDetailViewModel;
  CardListType cardListType = CardListType::LIST;
  std::vector<std::shared_ptr<CardDetailViewModel>> cardDetailModels;
  std::shared_ptr<DeckCardListViewModel> deckCardListViewModel;
  ConstDefines::CardDetailPlace cardDetailPlace = ConstDefines::CardDetailPlace::DECK_CARDLIST;
  std::shared_ptr<DeckCardFilterViewModel> deckCardFilterViewModel;
  std::string searchText;
  DeckCardListPresenterFlag flag;

 private:
  // Builds the list again with the main filter and sets the view up, keeping the search input.
  void Rebuild(MainFilterType mainFilter);
  void OnCardChanged(int32_t cardId);
  void OpenSubTutorial(SubState& state);
  void OpenCardDetail();
  void OpenFilterMenu(SubState& state);
  void ToWaitSelect();
};

// The one-card screen: a card face loaded as the screen's view.
class CardPresenter : public UIPresenter<CardView> {
 public:
  using UIPresenter::UIPresenter;

  void Setup(ConstDefines::CardDetailPlace place, const CardViewModel& model);
  void OnLoaded(CardView& view) override;

  ConstDefines::CardDetailPlace place = ConstDefines::CardDetailPlace::HOME;
  CardViewModel model;
  eng::ui::Event<> onLoaded;
  UIEvent::OnPressCard onPressCard;
};

// "UIDeck_CardList" under the UI asset path.
void RegisterDeckCardListLayout(eng::PrefabRegistry& registry);

}  // namespace Vantor
