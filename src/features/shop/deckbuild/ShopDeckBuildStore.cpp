/*
 * Fills the pre-built deck store's widgets and runs its select states. A buy press climbs by
 * relays from the product line through the list and the view to the presenter, which stores the
 * choice and raises a flag that Wait consumes. Detail then opens the purchase screen for that
 * choice, and its answer leads either to Acquisition or back to Wait. selectExpansion and
 * selectDeckBuild hold ids, not products, and are looked up in the current viewModel at each use,
 * so they stay usable when the model is built again.
 */
#include "features/shop/deckbuild/ShopDeckBuildStore.h"

#include <string>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "data/player/DeckOrgData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "features/shop/deckbuild/ShopDeckBuildAcquisition.h"
#include "features/shop/deckbuild/ShopDeckBuildDetail.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

void DeckBuildShowEach(const std::vector<eng::Ref<eng::SceneObject>>& objects, bool shown) {
  for (const auto& object : objects)
    if (object) object->SetActive(shown);
}

std::string DeckBuildTextOf(const std::optional<std::string>& text) { return text ? *text : std::string(); }

}  // namespace

// ---- summary

void ShopDeckBuildPartsDetailViewItem::Setup(IBehaviour* parent, const ShopDeckBuildPartsDetailViewItemModel& model) {
  const DeckBuildModel* product = model.deckBuildModel.get();
  const MasterData::MDeckBuild* record = product ? product->mdeckBuild.get() : nullptr;
  // Without a master record nothing is written and the widgets keep what they showed; the lines
  // below use record and product without further checks.
  if (!record) return;
  if (m_ItemName) m_ItemName->SetText(DeckBuildTextOf(record->name));
  if (m_ItemDescription) m_ItemDescription->SetText(DeckBuildTextOf(record->description));
  if (DeckDetailOrgViewItem* orgs = m_OrgViewItem.get())
    orgs->Setup(parent, DeckOrgData(record->GetOrg1(), record->GetOrg2(), record->GetOrg3()));
  // Sums copies, not entries: one minion entry with num 3 and another with num 2 show 5. An entry
  // without its card record counts nowhere.
  int32_t minions = 0, spells = 0, relics = 0;
  for (const DeckBuildModel::DeckBuildCard& card : product->cardList) {
    if (!card.mcard) continue;
    if (card.mcard->IsMinion()) minions += card.num;
    if (card.mcard->IsSpell()) spells += card.num;
    if (card.mcard->IsRelic()) relics += card.num;
  }
  if (m_MinionNum) m_MinionNum->SetText(std::to_string(minions));
  if (m_SpellNum) m_SpellNum->SetText(std::to_string(spells));
  if (m_RelicNum) m_RelicNum->SetText(std::to_string(relics));
  // An offer without a box picture loads none.
  if (m_BoxIconAnchor && !DeckBuildTextOf(record->asset_path).empty()) {
    // The holder is made once and reused, so later pictures load into the same anchor; its parent
    // stays the one given when it was made.
    if (!*m_BoxIcon) *m_BoxIcon = std::make_unique<ManagedPrefab<eng::SceneObject>>(parent, false, m_BoxIconAnchor.get());
    (*m_BoxIcon)->LoadAsync(*this, DeckBuildTextOf(record->asset_path), nullptr);
  }
  if (m_DeckId) m_DeckId->SetText(UI::T::_("DeckBuildShop_PartsDetailDeckId", {product->GetDeckCode()}));
}

// ---- carousel

std::string ShopDeckBuildExpansionScrollItem::GetPrefabPath() {
  // A cell without an expansion has id 0, and the path is then built for 0.
  return PathUtility::GetDeckBuildExpansionSelectIcon(data().id());
}

void ShopDeckBuildExpansionScrollItem::OnSetup() {
  if (m_ExpansionImage.image()) m_ExpansionImage.LoadAsync(*this, GetPrefabPath(), false);
}

// Turns the carousel's cell events into events that carry only the expansion id, which is what the
// store view and the presenter work with.
void ShopDeckBuildExpansionScrollView::OnWake() {
  CommonFooterScrollView::OnWake();
  eng::Ref<ShopDeckBuildExpansionScrollView> self(this);
  m_OnPressItem.AddListener([self](const ShopDeckBuildExpansionScrollItemData& item) {
    if (self) self->m_OnPressExpansionIcon.Invoke(item.id());
  });
  m_OnActiveItem.AddListener([self](const ShopDeckBuildExpansionScrollItemData& item) {
    if (self) self->m_OnActiveExpansionIcon.Invoke(item.id());
  });
}

// ---- product lines

void ShopDeckBuildProductScrollViewItem::Setup(const ShopDeckBuildProductScrollCellData& cell) {
  const DeckBuildModel* product = cell.deckBuildModel.get();
  // Only the first payment option is priced on the line, and OnPressBuyPassport sends the same
  // one, so the price shown and the option bought agree.
  const DeckBuildModel::Consumption* option = product ? product->FirstConsumption() : nullptr;
  if (ShopDeckBuildPartsDetailViewItem* detail = m_DetailItem.get()) detail->Setup(this, {cell.deckBuildModel});
  if (option) {
    auto master = MasterDataManager::MasterDataSet();
    // A payment item the master data lacks leaves the icon as it was.
    LoadItemIcon(*this, m_PaymentImage, master ? master->GetItem(option->itemId).get() : nullptr);
  } else {
    // Lines are filled again for other products; without the release, the previous product's
    // payment icon would stay beside an empty price.
    m_PaymentImage.Release();
  }
  if (m_PaymentCost) m_PaymentCost->SetText(option ? std::to_string(option->num) : std::string());
  // One of the two object groups is on and the other off. A cell without a product counts as not
  // bought.
  const bool bought = product && product->isPurchased;
  DeckBuildShowEach(m_PaymentObjects, !bought);
  DeckBuildShowEach(m_PurchasedObjects, bought);
}

void ShopDeckBuildProductScrollViewItem::OnPressBuyPassport() {
  const DeckBuildModel* product = data().deckBuildModel.get();
  const DeckBuildModel::Consumption* option = product ? product->FirstConsumption() : nullptr;
  if (!option) return;
  // Only ids are sent. The event passes this local by reference, so a listener that needs it after
  // the call must copy it, as the presenter does.
  UIEvent::DeckBuildPaymentData payment;
  payment.deckBuildId = product->id;
  payment.paymentId = option->id;
  m_OnPressBuyDeckBuild.Invoke(payment);
}

// The forward is added when a line is created rather than when it is filled; Setup may run many
// times on one line, and each press must still be forwarded once.
void ShopDeckBuildProductScrollView::OnCreateUIItem(ShopDeckBuildProductScrollViewItem* item) {
  eng::Ref<ShopDeckBuildProductScrollView> self(this);
  item->m_OnPressBuyDeckBuild.AddListener([self](UIEvent::DeckBuildPaymentData& data) {
    if (self) self->m_OnPressBuyDeckBuild.Invoke(data);
  });
}

// ---- store view

void ShopDeckBuildStoreView::Setup(IBehaviour* parent, const std::shared_ptr<ShopDeckBuildStoreViewModel>& viewModel) {
  model = viewModel;
  // Kept as a plain pointer because SetupExpansion needs it later, on carousel events; the parent
  // must outlive those calls. The presenter passes itself.
  parent_ = parent;
  std::vector<ShopDeckBuildExpansionScrollItemData> cells;
  // Without a model the carousel is set up with no cells, which clears what it held.
  if (model)
    for (const auto& expansion : model->expansions) cells.push_back({expansion});
  if (ShopDeckBuildExpansionScrollView* carousel = m_ShopDeckBuildSelectScrollView.get()) carousel->Setup(parent, cells);
}

void ShopDeckBuildStoreView::SetupExpansion(int32_t expansionId) {
  // Searches the model stored by Setup, so Setup must come first; before it, any id takes the
  // empty branch.
  const auto expansion = model ? model->Find(expansionId) : nullptr;
  ShopDeckBuildProductScrollView* list = m_ShopDeckBuildProductScrollView.get();
  if (!expansion) {
    if (m_ExpansionText) m_ExpansionText->SetText("");
    if (eng::ui::Image* image = m_ExpansionImage.image()) image->SetEnabled(false);
    if (list) list->Reset(true, "");
    return;
  }
  const MasterData::MDeckBuildExpansion* record = expansion->mdeckBuildExpansion.get();
  // An expansion can lack its master record: the text is then blank, but the image and the
  // products are still shown.
  if (m_ExpansionText) m_ExpansionText->SetText(record ? DeckBuildTextOf(record->description) : std::string());
  if (m_ExpansionImage.image())
    m_ExpansionImage.LoadAsync(*this, PathUtility::GetDeckBuildExpansionSelectIcon(expansionId), false);
  if (!list) return;
  std::vector<ShopDeckBuildProductScrollCellData> cells;
  for (const auto& product : expansion->deckBuilds) cells.push_back({product});
  list->Setup(parent_ ? parent_ : this, cells);
  // Set after each fill so that the scroll offset of the previous expansion does not carry over to
  // the new list.
  if (list->m_ScrollRect) list->m_ScrollRect->SetVerticalNormalizedPosition(1);
}

// Only moves the carousel. The selected id and the product list change in the presenter's
// active-icon listener, not here.
void ShopDeckBuildStoreView::SelectNextExpansion(bool next) {
  ShopDeckBuildExpansionScrollView* carousel = m_ShopDeckBuildSelectScrollView.get();
  if (!carousel) return;
  if (next)
    carousel->SelectNextCell();
  else
    carousel->SelectPrevCell();
}

// ---- store presenter

void ShopDeckBuildStorePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopDeckBuildStorePresenter::OnLoaded(ShopDeckBuildStoreView& v) {
  viewModel = CreateViewModel();
  v.Setup(this, viewModel);
  // With an empty list the id keeps its initial -1.
  if (!viewModel->expansions.empty() && viewModel->expansions.front()) selectExpansion = viewModel->expansions.front()->id;
  // Called directly because the carousel listeners are attached only below; an active event raised
  // during v.Setup would not reach the presenter.
  v.SetupExpansion(selectExpansion);
  eng::Ref<ShopDeckBuildStoreView> view(&v);
  if (ShopDeckBuildExpansionScrollView* carousel = v.m_ShopDeckBuildSelectScrollView.get()) {
    carousel->m_OnPressExpansionIcon.AddListener([view](int32_t id) {
      if (view) view->OnSelectExpansion(id);
    });
    carousel->m_OnActiveExpansionIcon.AddListener([view](int32_t id) {
      if (view) view->OnActiveExpansion(id);
    });
  }
  if (ShopDeckBuildProductScrollView* list = v.m_ShopDeckBuildProductScrollView.get())
    list->m_OnPressBuyDeckBuild.AddListener([view](UIEvent::DeckBuildPaymentData& data) {
      if (view) view->OnPressBuyDeckBuild(data);
    });
  NodeRef<ShopDeckBuildStorePresenter> self(this);
  // A press only records the id. The products are redrawn by the active-icon listener below, once
  // that expansion becomes the active one.
  v.m_OnPressExpansionIcon.AddListener([self](int32_t id) {
    if (ShopDeckBuildStorePresenter* p = self.get()) p->selectExpansion = id;
  });
  v.m_OnActiveExpansionIcon.AddListener([self](int32_t id) {
    ShopDeckBuildStorePresenter* p = self.get();
    if (!p) return;
    p->selectExpansion = id;
    if (ShopDeckBuildStoreView* store = p->view()) store->SetupExpansion(id);
  });
  v.m_OnPagerActionExpansion.AddListener([self](ShopDeckBuildStoreView::PageAction action) {
    if (ShopDeckBuildStorePresenter* p = self.get(); p && p->view())
      p->view()->SelectNextExpansion(action == ShopDeckBuildStoreView::PageAction::Next);
  });
  v.m_OnPressBuyDeckBuild.AddListener([self](UIEvent::DeckBuildPaymentData& data) {
    if (ShopDeckBuildStorePresenter* p = self.get()) {
      // The payment is copied before the flag goes up: the flag is acted on in a later update,
      // when the event's reference is no longer valid.
      p->selectDeckBuild = data;
      p->m_ShopFlag.AddFlag(ShopFlag::OnPressPurchase);
    }
  });
  v.m_OnPressClose.AddListener(WeakClose(self));
}

// Looks for the product only inside the selected expansion. With expansion 3 selected and
// deckBuildId 12, a product 12 of expansion 4 is not found. No model, an unknown expansion or an
// unknown product gives null.
std::shared_ptr<DeckBuildModel> ShopDeckBuildStorePresenter::SelectedProduct() const {
  const auto expansion = viewModel ? viewModel->Find(selectExpansion) : nullptr;
  return expansion ? expansion->Find(selectDeckBuild.deckBuildId) : nullptr;
}

void ShopDeckBuildStorePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // The press is acted on here, in the update, so the detail screen is not opened from inside
      // the button's callback.
      if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressPurchase)) state.SetState(static_cast<int>(State::Detail), true);
      break;
    case State::Detail: UpdateDetail(state); break;
    case State::Acquisition: UpdateAcquisition(state); break;
  }
}

void ShopDeckBuildStorePresenter::UpdateDetail(SubState& state) {
  const auto wait = static_cast<int>(State::Wait);
  // The first frame of the state opens the screen with the code below this block; later frames
  // only wait for it to close.
  if (!state.IsOnEnter()) {
    if (!m_Screen.TakeClosed()) return;
    auto* answer = dynamic_cast<const UIAnswer::SystemDialog*>(m_Screen.answer().get());
    // Only a dialog answer of Select01 counts as a purchase. Closing with no answer, or with
    // another kind of answer, goes back to Wait.
    const bool bought = answer && answer->answerType == UIAnswer::SystemDialog::AnswerType::Select01;
    state.SetState(bought ? static_cast<int>(State::Acquisition) : wait, true);
    return;
  }
  const auto product = SelectedProduct();
  const DeckBuildModel::Consumption* option = product ? product->FindConsumption(selectDeckBuild.paymentId) : nullptr;
  // Covers a missing product as well as a missing option. The option pointer belongs to the
  // product, which the local shared pointer keeps alive until Setup has run.
  if (!option) {
    state.SetState(wait, true);
    return;
  }
  auto master = MasterDataManager::MasterDataSet();
  auto players = PlayerDataManager::PlayerDataSet();
  auto mItem = master ? master->GetItem(option->itemId) : nullptr;
  auto tItem = players ? players->GetItem(option->itemId) : nullptr;
  // A player without a record for the payment item gets an empty one, so the detail screen
  // receives an object rather than null.
  if (!tItem) tItem = std::make_shared<PlayerData::TItem>();
  IUIPresenter* detail = m_Screen.Open(*this, UIType::Shop_DeckBuildDetail);
  if (auto* typed = dynamic_cast<ShopDeckBuildDetailPresenter*>(detail))
    typed->Setup(product, mItem, tItem, option->num, option->id);
  // With no screen open there would be no closing to wait for, and the state would never end.
  if (!detail) state.SetState(wait, true);
}

void ShopDeckBuildStorePresenter::UpdateAcquisition(SubState& state) {
  const auto wait = static_cast<int>(State::Wait);
  if (state.IsOnEnter()) {
    IUIPresenter* screen = m_Screen.Open(*this, UIType::Shop_DeckBuildAcquisition);
    if (auto* typed = dynamic_cast<ShopDeckBuildAcquisitionPresenter*>(screen)) typed->Setup(SelectedProduct());
    // When the screen opens, the rebuild waits for its closing. When it cannot open, control falls
    // through and rebuilds at once, because the purchase has already been made and the list must
    // show it.
    if (screen) return;
  } else if (!m_Screen.TakeClosed()) {
    return;
  }
  // A new model picks up the purchased marks. The view needs it before SetupExpansion, which
  // searches the view's own copy; the kept selectExpansion brings back the same expansion.
  viewModel = CreateViewModel();
  if (ShopDeckBuildStoreView* v = view()) {
    v->Setup(this, viewModel);
    v->SetupExpansion(selectExpansion);
  }
  state.SetState(wait, true);
}

}  // namespace Vantor
