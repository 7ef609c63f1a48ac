/*
 * Drives the screens behind a pack's panel: the panel, the card list, the pickup cards and a help
 * screen. Presses do not open screens directly; listeners record them on the presenter, and
 * OnUpdateSelect takes them up in its waiting state, opens a child screen on entering the next
 * state and returns when CloseWatch reports the close. Card faces load asynchronously, so their
 * callbacks check that the owner and the wanted card are still current. Listeners hold references
 * that can come up empty, and then do nothing.
 */
#include "features/shop/ShopPackContents.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/shop/ShopPackLayouts.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "ui/screens/UIController.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

using Display = ConstDefines::CardDisplayType;
using Place = ConstDefines::CardDetailPlace;

// Null without a VM. Callers then create no screen, and watching no screen counts as closed, so
// their state returns at once instead of hanging.
UIController* ControllerOf(UIPresenterBase& presenter) {
  VM* owner = presenter.vm();
  return owner ? owner->uiController.get() : nullptr;
}

void ShowPart(eng::Component* part, bool on) {
  if (part) part->sceneObject().SetActive(on);
}

// A face of the shop's cards: the card back left out.
CardViewModel ShopFace(const std::shared_ptr<MasterData::MCard>& card, int32_t num, Display size) {
  CardViewModel face;
  face.card = card;
  face.num = num;
  face.ignoreCardBack = true;
  face.size = size;
  return face;
}

// Loads `card` into `handle` and sets its face up for the shop once it is there; no card releases the face. The
// face's own button takes the taps on it: they go to `onTap` (none: nowhere).
template <class Owner>
void LoadShopFace(Owner& owner, ManagedCard& handle, const std::shared_ptr<MasterData::MCard>& card, int32_t num,
                  Display size, void (Owner::*onTap)() = nullptr) {
  if (!card) {
    handle.Release();
    return;
  }
  eng::Ref<Owner> self(&owner);
  // Both callers pass a handle that their own object holds, so the callback may use this pointer
  // only after the check on self.
  ManagedCard* target = &handle;
  handle.LoadAsync(owner, card, [self, target, card, num, size, onTap] {
    if (!self) return;
    // A later load of another card replaced this one.
    if (target->card() != card) return;
    CardView* face = target->entity();
    if (!face) return;
    face->Setup(Place::SHOP, ShopFace(card, num, size));
    // The face may be set up more than once, and listeners left from before would make one tap
    // call onTap several times.
    face->onPressCard().RemoveAllListeners();
    if (onTap)
      face->onPressCard().AddListener([self, onTap](CardDetailViewModel&) {
        if (Owner* o = self.get()) (o->*onTap)();
      });
  });
}

}  // namespace

// ---- contents panel

void ShopExpansionPackagePresenter::Setup(int32_t _expansionId) {
  // Kept before the load starts, since OnLoaded and the child screens read the pack id from here.
  expansionId = _expansionId;
  // Every pack's panel comes from the one template builder.
  if (eng::Engine::HasCurrent())
    RegisterShopExpansionPanelLayout(eng::Engine::Current().Service<eng::PrefabRegistry>(), expansionId);
  LoadViewAsync(PathUtility::GetExpansionPrefab(expansionId));
  Open(false);
}

// Reads and clears one bit, so a press is acted on once. For a flag of value 1 the bit is 2: a
// stored 6 returns true and becomes 4, leaving the other press waiting.
bool ShopExpansionPackagePresenter::OneTimeFlag(Flag f) {
  const uint32_t bit = 1u << static_cast<uint32_t>(f);
  const bool had = (flag & bit) != 0;
  flag &= ~bit;
  return had;
}

ShopExpansionPackageViewModel ShopExpansionPackagePresenter::BuildViewModel(int32_t expansionId) {
  ShopExpansionPackageViewModel model;
  model.expansionId = expansionId;
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return model;
  std::shared_ptr<MasterData::MGacha> gacha;
  // The loop does not stop at a match, so if several rows share the id the last one counts.
  for (const auto& row : master->GetGachaList())
    if (row && row->id == expansionId) gacha = row;
  if (!gacha) return model;
  if (auto rows = master->GetPickupList(gacha->pickup_group_id)) {
    std::vector<PickupCard> cards;
    for (const auto& row : *rows) {
      if (!row) continue;
      // A row naming no master card has nothing to show.
      auto card = master->GetCard(row->m_card_id);
      if (card) cards.push_back({std::move(card), row->description.value_or("")});
    }
    // The optional stays unset for an empty list, so having a value means there is at least one
    // pickup card.
    if (!cards.empty()) model.pickupCards = std::move(cards);
  }
  return model;
}

void ShopExpansionPackagePresenter::OnLoaded(ShopExpansionPackageView& v) {
  // Needed before hasPickupCards is set below, and later read by the state that opens the pickup
  // screen.
  pickupCards = BuildViewModel(expansionId).pickupCards;
  if (v.m_CardListButton) v.m_CardListButton->Setup(UI::T::_("CardShop_CardListButton"));
  if (v.m_RateButton) v.m_RateButton->Setup(UI::T::_("CardShop_GachaRateButton"));
  if (v.m_RecommendButton) {
    v.m_RecommendButton->Setup(UI::T::_("CardShop_PickupCardButton"));
    // Starts hidden even for a pack with pickups; ShopExpansionPickupReveal turns it on after it
    // sees hasPickupCards.
    v.m_RecommendButton->sceneObject().SetActive(false);
  }
  v.hasPickupCards = pickupCards.has_value();
  NodeRef<ShopExpansionPackagePresenter> self(this);
  // Only notes the press as a flag. A press made while a child screen is open stays noted until
  // state 0 comes round again.
  v.onPressPackSelect.AddListener([self](PackSelectType type) {
    ShopExpansionPackagePresenter* p = self.get();
    if (!p) return;
    switch (type) {
      case PackSelectType::Display: p->AddFlag(Flag::OnPressDisplay); break;
      case PackSelectType::Rate: p->AddFlag(Flag::OnPressRate); break;
      case PackSelectType::Pickup: p->AddFlag(Flag::OnPressPickup); break;
      default: break;
    }
  });
}

// State 0 waits for a press; 1 is the card list, 2 the rate page and 3 the pickup cards, and each
// of them returns to 0 when its screen closes.
void ShopExpansionPackagePresenter::OnUpdateSelect(SubState& state) {
  const int current = state.GetState();
  if (current == 0) {
    // At most one flag is taken per call, in the order display, rate, pickup. If rate and pickup
    // are both set, the rate page opens first and pickup follows after it closes.
    if (OneTimeFlag(Flag::OnPressDisplay)) {
      state.SetState(1, true);
    } else if (OneTimeFlag(Flag::OnPressRate)) {
      state.SetState(2, true);
    } else if (OneTimeFlag(Flag::OnPressPickup)) {
      state.SetState(3, true);
    }
    return;
  }
  if (state.IsOnEnter()) {
    UIController* controller = ControllerOf(*this);
    IUIPresenter* screen = nullptr;
    if (current == 1 && controller) {
      screen = controller->Create(UIType::Shop_CardList, false);
      if (auto* typed = dynamic_cast<ShopPackCardListPresenter*>(screen)) typed->Setup(expansionId);
    } else if (current == 2 && controller) {
      screen = controller->Create(UIType::WebView, false);
      if (auto* typed = dynamic_cast<WebViewPresenter*>(screen))
        typed->Setup(WebViewUtility::GetGachaURL(expansionId), WebViewUtility::GetUIPath(WebViewUIType::GachaRate));
    } else if (current == 3 && controller && pickupCards) {
      // Only a pack with pickups opens them.
      screen = controller->Create(UIType::Shop_PickupCards, false);
      if (auto* typed = dynamic_cast<ShopPickupCardPresenter*>(screen)) typed->Setup(*pickupCards);
    }
    // Also called with null, for instance in state 3 for a pack without pickups; the check below
    // then goes straight back to state 0.
    m_Child.Watch(screen);
  }
  if (m_Child.TakeClosed()) state.SetState(0, true);
}

// Shows the button once and then stays idle, so a later change to its visibility is not
// overwritten on the next frame. Until the view reports pickup cards it keeps checking.
void ShopExpansionPickupReveal::OnFrameUpdate() {
  if (m_Done) return;
  ShopExpansionPackageView* view = m_View.get();
  if (!view || !view->hasPickupCards) return;
  m_Done = true;
  ShowPart(view->m_RecommendButton.get(), true);
}

// ---- card list

void ShopPackCardListView::SetupHeader(int32_t gachaId) {
  if (m_Title) m_Title->SetText(UI::T::_("CardShop_CardList"));
  const std::string icon = PathUtility::GetExpansionSelectIcon(gachaId);
  // The header is set up on load and again when the cards arrive; the test avoids a second load of
  // the same icon.
  if (m_PackIcon.image() && !m_PackIcon.IsLoaded(icon)) m_PackIcon.LoadAsync(*this, icon, false);
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("CardShop_CardListCloseButton"));
}

void ShopPackCardListView::Setup(const ShopPackCardListViewModel& model) {
  SetupHeader(model.gachaId);
  m_Shown.clear();
  std::vector<CardListScrollViewItemData> entries;
  for (const auto& card : model.cards) {
    if (!card.mCard || !card.mCard->IsDisplay()) continue;
    // Filled in step with the entries, so the same index means the same card in both.
    m_Shown.push_back(card);
    CardListScrollViewItemData entry;
    entry.card = card.mCard;
    entry.num = 1;
    entry.hasCard = card.hasCard;
    entry.sleeveId = model.sleeveId;
    entry.cardListDisplayType = Display::Type_10;
    entry.cardDetailDisplayType = Display::Type_11;
    entries.push_back(std::move(entry));
  }
  if (CardListScrollView* list = m_CardListScrollView.get()) {
    list->Setup(this, entries);
    // Setup can run again on the same list, and a second listener would report each press twice.
    if (!m_ListBound) {
      m_ListBound = true;
      eng::Ref<ShopPackCardListView> self(this);
      list->onPressCard().AddListener([self](CardDetailViewModel& card) {
        if (self) self->OnPressCard(card);
      });
    }
  }
  if (m_OwnedCount) m_OwnedCount->SetActive(true);
  // Both numbers cover the whole model, including cards that the display filter above leaves out
  // of the list.
  if (m_CurrentText) m_CurrentText->SetText(std::to_string(model.currentCardNum));
  if (m_MaxText) m_MaxText->SetText(std::to_string(model.cards.size()));
}

void ShopPackCardListPresenter::Setup(int32_t _gachaId) {
  gachaId = _gachaId;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopPackCardListPresenter::OnLoaded(ShopPackCardListView& v) {
  v.SetupHeader(gachaId);
  // The counter stays hidden until Setup has real numbers for it.
  if (v.m_OwnedCount) v.m_OwnedCount->SetActive(false);
  NodeRef<ShopPackCardListPresenter> self(this);
  v.onPressCard.AddListener([self](const CardDetailViewModel& card) {
    if (ShopPackCardListPresenter* p = self.get()) {
      // Keeps a copy of the pressed card, because the listener gets only a reference and the
      // detail opens on a later update.
      p->selectCard = std::make_shared<CardDetailViewModel>(card);
      p->onSelectCard = true;
    }
  });
  v.onPressClose.AddListener(WeakClose(self));
}

// Joins the pack's card ids with the master and player data. Ids without a master card are
// dropped, so with three ids, one unknown and one held, the model has 2 cards and a currentCardNum
// of 1.
ShopPackCardListViewModel ShopPackCardListPresenter::BuildModel(int32_t gachaId, const std::vector<int32_t>& cardIds) {
  ShopPackCardListViewModel model;
  model.gachaId = gachaId;
  auto master = MasterDataManager::MasterDataSet();
  auto players = PlayerDataManager::PlayerDataSet();
  if (master)
    if (auto gacha = master->GetGacha(gachaId)) model.sleeveId = gacha->normal_sleeve_id;
  for (int32_t id : cardIds) {
    const auto card = master ? master->GetCard(id) : nullptr;
    if (!card) continue;
    ShopPackCardListViewCardModel row;
    row.mCard = card;
    // The holding is asked for by image id, not card id; without player data it is 0 and the card
    // counts as not held.
    row.num = players ? players->HasCardNumByImageId(card->image_id) : 0;
    row.hasCard = row.num > 0;
    model.currentCardNum += row.hasCard ? 1 : 0;
    model.cards.push_back(std::move(row));
  }
  return model;
}

// State 0 fetches the pack's cards, 1 waits for a card press and 2 shows the detail until it
// closes. The fetch happens only on entry to 0, so closing a detail returns to 1 and the list is
// not loaded again.
void ShopPackCardListPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0: {
      if (state.IsOnEnter()) fetchGachaProductData = MakeNode<FetchGachaProductData>(*this, gachaId);
      FetchGachaProductData* fetch = fetchGachaProductData.get();
      // Nothing to poll without a fetch node, as after a failure has dropped it.
      if (!fetch) return;
      if (fetch->IsFailed()) {
        fetch->Kill();
        fetchGachaProductData.Reset();
        // A failed fetch ends this state flow and closes the screen without an answer.
        state.Term();
        Close(nullptr, false);
      } else if (fetch->IsSucceed()) {
        const std::vector<int32_t> ids = fetch->data ? fetch->data->card_ids.value_or(std::vector<int32_t>{})
                                                     : std::vector<int32_t>{};
        const ShopPackCardListViewModel model = BuildModel(gachaId, ids);
        cards.clear();
        // BuildModel leaves out null cards, which lets state 2 read each card's id without a
        // check.
        for (const auto& row : model.cards) cards.push_back(row.mCard);
        if (ShopPackCardListView* v = view()) v->Setup(model);
        fetch->Kill();
        fetchGachaProductData.Reset();
        state.SetState(1, true);
      }
      break;
    }
    case 1:
      if (onSelectCard) {
        // Cleared before the detail opens, or the return to this state would open the same card
        // again.
        onSelectCard = false;
        state.SetState(2, true);
      }
      break;
    case 2:
      if (state.IsOnEnter()) {
        UIController* controller = ControllerOf(*this);
        IUIPresenter* detail = controller ? controller->Create(UIType::Card_Detail, false) : nullptr;
        if (auto* typed = dynamic_cast<CardDetailPresenter*>(detail)) {
          // The detail gets the pressed card together with a model for every card of the pack, in
          // list order.
          std::vector<CardDetailPresenter::ModelPtr> all;
          for (const auto& card : cards)
            all.push_back(std::make_shared<CardDetailViewModel>(
                CardDetailViewModel::Build(card->id, 1, Display::Type_11, false)));
          typed->Setup(Place::PACK_CARDS, selectCard, std::move(all));
        }
        m_Child.Watch(detail);
      }
      if (m_Child.TakeClosed()) state.SetState(1, true);
      break;
    default: break;
  }
}

// ---- pickup cards

ShopPickupScrollViewItem::ShopPickupScrollViewItem(const ShopPickupScrollViewItem& other)
    : ComponentT(other), m_SelectedMarker(other.m_SelectedMarker), m_CardAnchor(other.m_CardAnchor) {}

// Made on first use, under this item's own anchor. The copy constructor leaves the handle out, so
// a copied item builds its own instead of sharing a face with its source.
ManagedCard& ShopPickupScrollViewItem::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

// A null entry turns the marker off and loads nothing.
void ShopPickupScrollViewItem::OnSetup(const ShopPickupScrollViewEntry& entry) {
  if (m_SelectedMarker) m_SelectedMarker->SetActive(entry && entry->isSelected);
  if (!entry || !m_CardAnchor) return;
  LoadShopFace(*this, cardPrefab(), entry->pickupCard.card, 0, Display::Type_06,
               &ShopPickupScrollViewItem::OnPressSmallCard);
}

// Sets the active items up again with the data they already hold, which is how a changed
// isSelected reaches their markers.
void ShopPickupScrollView::RefreshItems() {
  for (const auto& item : items())
    if (item && item->sceneObject().activeSelf()) item->Setup(this, item->data());
}

void ShopPickupCardSkillView::Setup(const std::string& title, const std::string& skillName,
                                    const std::string& description) {
  if (m_TitleText) m_TitleText->SetText(title);
  if (m_SkillNameText) m_SkillNameText->SetText(skillName);
  if (m_DescriptionText) m_DescriptionText->SetText(description);
}

// Copies the references to the view's parts only. The card handle, the model, the selection and
// the bound flag belong to one instance and are not taken over.
ShopPickupCardView::ShopPickupCardView(const ShopPickupCardView& other)
    : ComponentT(other),
      m_CardName(other.m_CardName),
      m_CardAnchor(other.m_CardAnchor),
      m_DetailButton(other.m_DetailButton),
      m_Description(other.m_Description),
      m_ScrollView(other.m_ScrollView),
      m_SkillView(other.m_SkillView),
      m_CloseButton(other.m_CloseButton) {}

ManagedCard& ShopPickupCardView::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

void ShopPickupCardView::Setup(std::shared_ptr<ShopPickupCardViewModel> model) {
  m_Model = std::move(model);
  // Dropped before the null check, so a detail press after a Setup without a model finds no
  // selection.
  m_SelectItemData.reset();
  if (!m_Model) return;
  ShowPickup(m_Model->pickupCard);
  if (m_DetailButton) m_DetailButton->Setup(UI::T::_("CardShop_PickupCardDetailButton"));
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("CardShop_CardListCloseButton"));
  std::vector<ShopPickupScrollViewEntry> entries;
  for (size_t i = 0; i < m_Model->pickupCards.size(); ++i) {
    auto entry = std::make_shared<ShopPickupScrollViewItemData>();
    entry->pickupCard = m_Model->pickupCards[i];
    entry->isSelected = static_cast<int32_t>(i) == m_Model->selectIndex;
    // The list and m_SelectItemData share this object, so a change to its mark is seen by the
    // list's item on the next refresh.
    if (entry->isSelected) m_SelectItemData = entry;
    entries.push_back(std::move(entry));
  }
  if (ShopPickupScrollView* list = m_ScrollView.get()) {
    list->Setup(this, entries);
    if (!m_ListBound) {
      m_ListBound = true;
      eng::Ref<ShopPickupCardView> self(this);
      list->onPressItem().AddListener([self](const ShopPickupScrollViewEntry& entry) {
        if (self) self->OnPressItem(entry);
      });
    }
  }
}

void ShopPickupCardView::OnPressItem(const ShopPickupScrollViewEntry& entry) {
  if (!entry || !m_Model) return;
  // The old mark is cleared before the new one is set; in the other order, pressing the entry
  // already selected would leave it unmarked.
  if (m_SelectItemData) m_SelectItemData->isSelected = false;
  entry->isSelected = true;
  m_SelectItemData = entry;
  ShopPickupScrollView* list = m_ScrollView.get();
  // Comes after both marks have changed, so a single refresh updates the old item and the new one.
  if (list) list->RefreshItems();
  m_Model->pickupCard = entry->pickupCard;
  if (list && list->dataList()) {
    const auto& entries = *list->dataList();
    // Compares shared pointers, so it finds this very entry even if another shows the same card.
    // The third entry gives index 2.
    const auto at = std::find(entries.begin(), entries.end(), entry);
    if (at != entries.end()) m_Model->selectIndex = static_cast<int32_t>(at - entries.begin());
  }
  ShowPickup(m_Model->pickupCard);
}

// A pickup without a card shows an empty name, and its face is released.
void ShopPickupCardView::ShowPickup(const PickupCard& pickup) {
  if (m_CardName) m_CardName->SetText(pickup.card && pickup.card->name ? *pickup.card->name : std::string());
  if (m_CardAnchor) LoadShopFace(*this, cardPrefab(), pickup.card, 1, Display::Type_01);
  if (m_Description) m_Description->SetText(pickup.description);
}

// Passes on the card of the selected entry; without a selection or a card the press is dropped.
void ShopPickupCardView::OnPressCardDetail() {
  if (!m_SelectItemData || !m_SelectItemData->pickupCard.card) return;
  onPressCardDetail.Invoke(m_SelectItemData->pickupCard.card);
}

void ShopPickupCardPresenter::Setup(std::vector<PickupCard> _pickupCards) {
  pickupCards = std::move(_pickupCards);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopPickupCardPresenter::OnLoaded(ShopPickupCardView& v) {
  viewModel = std::make_shared<ShopPickupCardViewModel>();
  viewModel->selectIndex = 0;
  viewModel->pickupCards = pickupCards;
  // With no pickup cards the default pickup stays, and the view shows an empty name and no face.
  if (!pickupCards.empty()) viewModel->pickupCard = pickupCards.front();
  v.Setup(viewModel);
  NodeRef<ShopPickupCardPresenter> self(this);
  v.onPressCardDetail.AddListener([self](std::shared_ptr<MasterData::MCard> card) {
    // The stored card is itself the request to open the detail: state 0 of OnUpdateSelect waits
    // for it to be set.
    if (ShopPickupCardPresenter* p = self.get(); p && card) p->detailCard = std::move(card);
  });
  v.onPressClose.AddListener(WeakClose(self));
}

// State 0 waits for a card and state 1 shows its detail. State 1 is entered only with detailCard
// set, which is why the card's id is read below without a check.
void ShopPickupCardPresenter::OnUpdateSelect(SubState& state) {
  if (state.GetState() == 0) {
    if (detailCard) state.SetState(1, true);
    return;
  }
  if (state.IsOnEnter()) {
    // Taken out of the member, so returning to state 0 does not open the same detail again.
    std::shared_ptr<MasterData::MCard> card = std::move(detailCard);
    detailCard.reset();
    UIController* controller = ControllerOf(*this);
    IUIPresenter* detail = controller ? controller->Create(UIType::Card_Detail, false) : nullptr;
    if (auto* typed = dynamic_cast<CardDetailPresenter*>(detail))
      typed->Setup(Place::PICKUP_CARD,
                   std::make_shared<CardDetailViewModel>(CardDetailViewModel::Build(card->id, 1, Display::Type_11, false)));
    m_Child.Watch(detail);
  }
  if (m_Child.TakeClosed()) state.SetState(0, true);
}

// ---- legend counter help

void ShopPackHelpLegendCountPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// The close press is the only input handled here, and it closes the screen through WeakClose.
void ShopPackHelpLegendCountPresenter::OnLoaded(ShopPackHelpLegendCountView& v) {
  NodeRef<ShopPackHelpLegendCountPresenter> self(this);
  v.onPressClose.AddListener(WeakClose(self));
}

}  // namespace Vantor
