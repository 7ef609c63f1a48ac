/*
 * Shows one side's cemetery as a scrolling list of card faces and opens the detail of a pressed
 * card. The presenter takes a snapshot of the side's cards once the view has loaded, and the view
 * turns it into shared cells for the list. A press travels from the item through the list and the
 * view to the presenter, which marks the cell and asks the parent HUD for the detail. Selection
 * lives in the shared cells, not in the pooled items that draw them.
 */
#include "battle/screen/dialogs/BattleCemeteryPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "battle/flow/BattleController.h"
#include "battle/rules/BattleData.h"
#include "battle/rules/BattleDataManager.h"
#include "battle/screen/BattleCardSettings.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/dialogs/BattleCardDetailModel.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "ui/widgets/PoolScrollContent.h"

namespace Vantor {

// ---- cell

void BattleCemeteryScrollViewItem::Setup(const BattleCemeteryCellPtr& cell) {
  // Stored before any early return, because OnPressCard and the load callback below both go by the
  // cell the item holds now.
  m_Cell = cell;
  if (!m_CardAnchor || !cell) return;
  // Made on the first cell that needs it and reused whenever the pool gives this item another one.
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  const auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<const ICard> card = master ? master->GetCard(cell->cardData.CardId) : nullptr;
  if (!card) return;
  CardViewModel model;
  model.card = card;
  model.num = 0;
  model.size = BattleCardSettings::Size::cemeteryCard;
  model.ignoreCardBack = true;
  eng::Ref<BattleCemeteryScrollViewItem> self(this);
  ManagedCard* handle = m_CardPrefab.get();
  // The raw handle belongs to the item, so the callback may touch it only after the check that the
  // item is still alive. Cell and model are captured by value and outlast this call.
  handle->LoadAsync(*this, card, [self, handle, model, cell] {
    BattleCemeteryScrollViewItem* item = self.get();
    // A pooled cell may have been given another card while this one loaded.
    if (!item || item->m_Cell != cell) return;
    item->m_CardView = handle->entity();
    if (CardView* face = item->m_CardView.get()) {
      face->Setup(ConstDefines::CardDetailPlace::BATTLE, model);
      // The selection may have changed while the face was loading, so it is applied again here.
      item->OnSelected();
    }
  });
}

void BattleCemeteryScrollViewItem::OnPressCard() {
  if (!m_Cell) return;
  CardDetailViewModel model = CardDetailViewModel::Build(m_Cell->cardData.CardId, ConstDefines::CardDisplayType::Type_03, false);
  m_OnPressCard.Invoke(*m_Cell, model);
}

void BattleCemeteryScrollViewItem::OnSelected() {
  CardView* face = m_CardView.get();
  if (!face) return;
  if (m_Cell && m_Cell->selected)
    face->SetSelectState();
  else
    face->SetUnSelectState();
}

void BattleCemeteryScrollView::OnCreateUIItem(BattleCemeteryScrollViewItem* item) {
  if (!item) return;
  eng::Ref<BattleCemeteryScrollView> self(this);
  // Captures a weak reference to the list, so a press that arrives after the list is gone does
  // nothing.
  item->onPressCard().AddListener([self](BattleCemeteryScrollCellData& cell, CardDetailViewModel& model) {
    if (self) self->m_OnPressCard.Invoke(cell, model);
  });
}

// ---- view

void BattleCemeteryView::Setup(const BattleCemeteryViewModel& viewModel) {
  if (eng::ui::Text* title = m_TitleText.get())
    title->SetText(UI::T::_(viewModel.isYour ? "Battle_MyCemeteryList" : "Battle_TargetCemeteryList"));
  // The number comes from the side's own count, not from the size of the card list.
  if (eng::ui::Text* count = m_CemeteryNumText.get()) count->SetText(std::to_string(viewModel.cemeteryNum));
  const bool any = !viewModel.cards.empty();
  if (BattleCemeteryScrollView* list = m_ScrollView.get()) {
    if (!any) {
      scrollDatas.clear();
      list->Reset(true, "");
    } else {
      scrollDatas.clear();
      for (const CemeteryCardData& card : viewModel.cards)
        scrollDatas.push_back(std::make_shared<BattleCemeteryScrollCellData>(card));
      // Cards come in the order of arrival, so A, B, C is shown as C, B, A.
      std::reverse(scrollDatas.begin(), scrollDatas.end());
      eng::Ref<BattleCemeteryView> self(this);
      list->onPressCard().AddListener([self](BattleCemeteryScrollCellData& cell, CardDetailViewModel& model) {
        if (self) self->OnPressCard(cell, model);
      });
      list->Setup(this, scrollDatas);
    }
  }
  // Both areas follow one rule, whether there is a card at all; the scroll position plays no part.
  if (eng::SceneObject* prev = m_PrevArea.get()) prev->SetActive(any);
  if (eng::SceneObject* next = m_NextArea.get()) next->SetActive(any);
}

// ---- presenter

void BattleCemeteryPresenter::Setup(BattleController* battleController, const BattleData* side) {
  // Both pointers are set before the load starts because OnLoaded reads them. They are not owned
  // and are read again on a card press, so they must outlive the presenter.
  controller = battleController;
  battleData = side;
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleCemeteryView::kViewAsset));
  Open(false);
}

void BattleCemeteryPresenter::OnLoaded(BattleCemeteryView& view) {
  BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  // Starts from defaults, so without battle data the view shows the opponent's title, a count of 0
  // and an empty list.
  viewModel = BattleCemeteryViewModel{};
  if (battleData) {
    viewModel.isYour = data && battleData->IsPlayerID(data->GetPlayerID(false));
    viewModel.cemeteryNum = battleData->CemeteryNum();
    viewModel.cards = battleData->cemeteryList();
  }
  view.Setup(viewModel);
  NodeRef<BattleCemeteryPresenter> self(this);
  view.onPressCard().AddListener([self](BattleCemeteryScrollCellData& cell, CardDetailViewModel& model) {
    if (self) self->OnPressCard(cell, model);
  });
  view.onPressClose().AddListener([self] {
    if (self) self->OnPressClose();
  });
  view.onPressScreen().AddListener([self] {
    if (self) self->OnPressScreen();
  });
}

// Cells are compared by address, so null matches none and clears the whole selection. Cells
// scrolled out of sight are updated too, since their state is read when they come back.
void BattleCemeteryPresenter::SelectCell(BattleCemeteryScrollCellData* selected) {
  BattleCemeteryView* v = view();
  if (!v || v->scrollDatas.empty()) return;
  for (const BattleCemeteryCellPtr& cell : v->scrollDatas)
    if (cell) cell->selected = cell.get() == selected;
  if (BattleCemeteryScrollView* list = v->scrollView())
    if (PoolScrollContent* content = list->scrollContent()) content->OnChangedAll();
}

void BattleCemeteryPresenter::OnPressCard(BattleCemeteryScrollCellData& cell, CardDetailViewModel& model) {
  // A second press on the selected card skips the redraw but still opens the detail again.
  if (!cell.selected) SelectCell(&cell);
  BattleUIPresenter* hud = dynamic_cast<BattleUIPresenter*>(parent());
  if (!hud) return;
  BattleDataManager* data = controller ? controller->battleDataManager : nullptr;
  // Without a data manager or battle data the side counts as the enemy's.
  const bool own = data && battleData && data->IsPlayer(battleData->GetPlayerID());
  const auto type = own ? BattleCardDetailType::FieldYour : BattleCardDetailType::FieldEnemy;
  hud->OpenCardDetail(BattleCardDetailViewModel::Build(BattleCardDetailModel::Build(type, cell.cardData.UID, model.card), false),
                      false);
}

void BattleCemeteryPresenter::OnPressClose() {
  if (auto* hud = dynamic_cast<BattleUIPresenter*>(parent())) hud->CloseCardDetail();
  // Closed by its own button: the close event tells the HUD.
  Close(UIAnswerPtr(), false);
}

void BattleCemeteryPresenter::OnPressScreen() {
  // Unlike the close button, this leaves the list open and just drops the selection and the
  // detail.
  SelectCell(nullptr);
  if (auto* hud = dynamic_cast<BattleUIPresenter*>(parent())) hud->CloseCardDetail();
}

}  // namespace Vantor
