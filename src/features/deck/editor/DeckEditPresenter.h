#pragma once
// The deck editor screen (Deck_Edit): one private copy of a deck, its factions, the card list pages, the moves of
// cards between the list and the deck, renaming, the server's auto fill, and saving. It answers its opener with
// UIAnswer::SystemDialog: Select01 once the deck was saved, Cancel when it was left unsaved. The player's decks
// change only through the save reply.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/CardDetailViewModel.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/MaskFlag.h"
#include "data/player/DeckOrgData.h"
#include "features/deck/card/DeckCardFilterViewModel.h"
#include "features/deck/detail/CardDisassembly.h"
#include "features/deck/detail/CardGenerate.h"
#include "features/deck/editor/DeckEditCardListPresenter.h"
#include "features/deck/editor/DeckEditView.h"
#include "features/deck/editor/DeckEditViewModel.h"
#include "features/deck/model/DeckDetailViewModel.h"
#include "data/connection/ConnectionStateBase.h"
#include "ui/presenter/ScreenAnswer.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class DeckEditPresenter : public UIPresenter<DeckEditView>, public IDeckEditPresenter {
 public:
  static constexpr const char* kViewAsset = "UIDeck_Edit";
  enum class State : int32_t {
    SubTutorial = 0,
    WaitSelect = 1,
    SelectInfluence = 2,
    ChangeInfluence = 3,
    AutoEditConfirm = 4,
    AutoEdit = 5,
    EditDiscard = 6,
    SaveDeckConfirm = 7,
    SaveDeck = 8,
    CopyedRecipe = 9,
    SimpleCardDetail = 10,
    CardDetail = 11,
    NameEdit = 12,
    Confirm = 13,
    DeckToCardList = 14,
    CardListToDeck = 15,
    HasCardDisplayFilter = 16,
    AllCardDisplayFilter = 17,
    OrgCostDisplayFilter = 18,
    OriginalCostDisplayFilter = 19,
    FilterMenu = 20,
    ResetSearch = 21,
  };
  enum class Flag : uint32_t {
    None = 0,
    OnPressChangeInfluence = 1,
    OnPressAutoEdit = 2,
    OnPressEditDiscard = 4,
    OnPressSaveDeckConfirm = 8,
    OnPressSimpleCardDetail = 16,
    OnPressCardDetail = 32,
    OnPressNameEdit = 64,
    OnPressConfirm = 128,
    OnPressDeckToCardList = 256,
    OnPressCardListToDeck = 512,
    OnDragDeckCard = 1024,
    OnPressHasCardDisplayFilter = 2048,
    OnPressAllCardDisplayFilter = 4096,
    OnPressOrgCostDisplayFilter = 8192,
    OnPressOriginalCostDisplayFilter = 16384,
    OnPressFilterMenu = 32768,
    OnPressResetSearch = 65536,
    OnPressSubTutorial = 131072,
    ReqSelectInfluence = 262144,
    ReqAutoEdit = 524288,
    ReqSaveDeck = 1048576,
  };
  using DeckEditPresenterFlag = Korvet::MaskFlag<Flag>;
  using Item = DeckEditViewModel::Item;
  using PagingType = DeckEditView::PagingType;
  using InAnimationType = DeckEditCardListViewModel::InAnimationType;
  using Mode = ConstDefines::DeckEditMode;

  using UIPresenter::UIPresenter;

  // Edits a copy of `model` (left untouched; none is a new empty deck).
  void Setup(Mode mode, const std::shared_ptr<DeckDetailViewModel>& model);
  void OnLoaded(DeckEditView& view) override;
  void OnUpdateSelect(SubState& state) override;
  bool CanAddDeckCard(int32_t cardId) override { return edit.CanAddDeckCard(cardId); }

  void CreateCardListItems(InAnimationType inAnimationType, int32_t pageIndex, eng::Transform* anchor);
  void UpdateSelectCard(const Item& data);
  void OnUpdateDeckView(const DeckEditViewModel& model, bool isOverrideCurrentPage, const Item& overrideItem,
                        bool isRefreshInputFieldView);
  void CloseChildAll(PagingType pagingType, const std::function<void()>& onAction);
  void CloseDeckEditCardDetaillViewItem();
  // Brings the model and the views up to date after the owned count of `cardId` changed; `onCloseChildAll`
  // runs once the card list is.
  void ReloadView(int32_t cardId, const std::function<void()>& onCloseChildAll);

  const DeckOrgData& deckOrgData() const { return edit.deckOrgData; }
  const std::string& deckName() const { return edit.deckName; }
  const std::shared_ptr<DeckEditViewModel>& deckEditViewModel() const { return edit.deckEditViewModel; }
  const Item& selectCellData() const { return edit.selectItem; }

  std::shared_ptr<DeckDetailViewModel> selectDeckDetailViewModel;
  NodeRef<ConnectionStateBase> deckConnection;
  Mode mode = Mode::CREATE;
  NodeRef<DeckEditCardListPresenter> deckEditCardListPresenter;
  int32_t backupDeckSort = 0;
  uint32_t backupCRC = 0;
  std::shared_ptr<DeckCardFilterViewModel> deckCardFilterViewModel;
  std::shared_ptr<DeckEditCardDetailViewItemModel> deckEditCardDetailModel;
  DeckEditPresenterFlag flag;
  // The panel's craft and disassemble parts, made at the first panel fill and reused.
  NodeRef<CardGeneratePresenter> cardGeneratePresenter;
  NodeRef<CardDisassemblyPresenter> cardDisassemblyPresenter;
  // The selection and its side, the factions, the name, the search text, the banned ids and the model drawn last.
  DeckEditSession edit;

 private:
  void SubscribeView(DeckEditView& view);
  void SubscribePage(DeckEditCardListPresenter& page);
  void OnPressItem(const Item& item, ConstDefines::CardDetailPlace place);
  void OnDragItem(const Item& item, ConstDefines::CardDetailPlace place);
  void OnDropItem(const Item& item, ConstDefines::CardDetailPlace place, Flag move);
  void OnSelectPage(int32_t page, PagingType type);
  void OnMenu(DeckEditView::DeckEditMenuEvent e);

  DeckCardFilterViewModel& Filter();
  // The view drawn from the current model, with the filter mark.
  void SetupView(bool isRefreshInputFieldView);
  // A fresh model of `mainFilter` on page 1, drawn; the old page sent away and page 1 shown.
  void RebuildFirstPage(MainFilterType mainFilter, SubState& state);
  void ShowFirstPage();
  void RefreshCurrentPage();
  void ApplyFactions(const DeckOrgData& org);
  // Changes the deck's faction slots only: the cards stay.
  void TrimFactions(const DeckOrgData& org);
  void CloseWith(UIAnswer::SystemDialog::AnswerType type);
  void ToWaitSelect(SubState& state) { state.SetState(static_cast<int>(State::WaitSelect)); }

  // A screen opened by a state: its close answer is kept until the state takes it.
  // The help page when it is unread or its button was pressed; back to the wait once it has closed.
  void UpdateSubTutorial(SubState& state);
  bool OpenChild(IUIPresenter* screen);
  std::optional<UIAnswerPtr> TakeChildAnswer();
  static std::optional<UIAnswer::SystemDialog::AnswerType> DialogAnswer(const UIAnswerPtr& answer);

  void UpdateSelectInfluence(SubState& state, bool first);
  void UpdateAutoEditConfirm(SubState& state);
  void UpdateAutoEdit(SubState& state);
  void UpdateEditDiscard(SubState& state);
  void UpdateSaveDeckConfirm(SubState& state);
  void UpdateSaveDeck(SubState& state);
  void UpdateCopyedRecipe(SubState& state);
  void UpdateNameEdit(SubState& state);
  void UpdateConfirm(SubState& state);
  void UpdateDeckToCardList(SubState& state);
  void UpdateCardListToDeck(SubState& state);
  void UpdateCostDisplay(SubState& state, bool dispOriginCost);
  void UpdateFilterMenu(SubState& state);
  void UpdateSimpleCardDetail(SubState& state);
  void UpdateCardDetail(SubState& state);
  void SetupCardParts(DeckEditView& view);
  // The panel drawn from the selected item with `num` copies.
  void SetupPanel(int32_t num);
  void OnGenerateCard(int32_t cardId, int32_t count, bool fromPanel);
  void OnDisassemblyCard(int32_t cardId, int32_t count);
  void OnChangeCard(const std::shared_ptr<CardDetailViewModel>& model);

  // Lists of the deck copy's rows: card ids and counts in row order.
  std::pair<std::vector<int32_t>, std::vector<int32_t>> DeckRows() const;
  int32_t DeckCount() const;

  ScreenAnswer m_Child;
  uint32_t m_FilterCRC = 0;
  // A deck made from a shared one reports its copy after it was saved; the shared deck's id.
  int64_t m_CopiedSharedDeckId = 0;
};

}  // namespace Vantor
