#include "features/shop/ShopPackContents.h"

#include <utility>

#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "ui/T.h"
#include "ui/screens/UIController.h"

namespace Vantor {

namespace {

using Display = ConstDefines::CardDisplayType;
using Place = ConstDefines::CardDetailPlace;

UIController* ControllerOf(UIPresenterBase& presenter) {
  VM* owner = presenter.vm();
  return owner ? owner->uiController.get() : nullptr;
}

}  // namespace

// ---- contents panel

void ShopExpansionPackagePresenter::Setup(int32_t _expansionId) {
  expansionId = _expansionId;
  LoadViewAsync(PathUtility::GetExpansionPrefab(expansionId));
  Open(false);
}

bool ShopExpansionPackagePresenter::OneTimeFlag(Flag f) {
  const uint32_t bit = 1u << static_cast<uint32_t>(f);
  const bool had = (flag & bit) != 0;
  flag &= ~bit;
  return had;
}

void ShopExpansionPackagePresenter::OnLoaded(ShopExpansionPackageView& v) {
  pickupCards.reset();
  auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<MasterData::MGacha> gacha;
  if (master)
    for (const auto& row : master->GetGachaList())
      if (row && row->id == expansionId) gacha = row;
  if (gacha) {
    if (auto rows = master->GetPickupList(gacha->pickup_group_id)) {
      std::vector<PickupCard> cards;
      for (const auto& row : *rows)
        if (row) cards.push_back({master->GetCard(row->m_card_id), row->description.value_or("")});
      if (!cards.empty()) pickupCards = std::move(cards);
    }
  }
  if (v.m_CardListButton) v.m_CardListButton->Setup(UI::T::_("CardShop_CardListButton"));
  if (v.m_RateButton) v.m_RateButton->Setup(UI::T::_("CardShop_GachaRateButton"));
  if (v.m_RecommendButton) {
    v.m_RecommendButton->Setup(UI::T::_("CardShop_PickupCardButton"));
    v.m_RecommendButton->sceneObject().SetActive(false);
  }
  NodeRef<ShopExpansionPackagePresenter> self(this);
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

void ShopExpansionPackagePresenter::OnUpdateSelect(SubState& state) {
  const int current = state.GetState();
  if (current == 0) {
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
    m_Child.Watch(screen);
  }
  if (m_Child.TakeClosed()) state.SetState(0, true);
}

// ---- card list

void ShopPackCardListView::SetupHeader(int32_t gachaId) {
  if (m_Title) m_Title->SetText(UI::T::_("CardShop_CardList"));
  const std::string icon = PathUtility::GetExpansionSelectIcon(gachaId);
  if (m_PackIcon.image() && !m_PackIcon.IsLoaded(icon)) m_PackIcon.LoadAsync(*this, icon, false);
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("CardShop_CardListCloseButton"));
}

void ShopPackCardListView::Setup(const ShopPackCardListViewModel& model) {
  SetupHeader(model.gachaId);
  m_Shown.clear();
  for (const auto& card : model.cards)
    if (card.mCard && card.mCard->IsDisplay()) m_Shown.push_back(card);
  if (m_OwnedCount) m_OwnedCount->SetActive(true);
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
  if (v.m_OwnedCount) v.m_OwnedCount->SetActive(false);
  NodeRef<ShopPackCardListPresenter> self(this);
  v.onPressCard.AddListener([self](const CardDetailViewModel& card) {
    if (ShopPackCardListPresenter* p = self.get()) {
      p->selectCard = std::make_shared<CardDetailViewModel>(card);
      p->onSelectCard = true;
    }
  });
  v.onPressClose.AddListener([self] {
    if (ShopPackCardListPresenter* p = self.get()) p->Close(nullptr, false);
  });
}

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
    row.num = players ? players->HasCardNumByImageId(card->image_id) : 0;
    row.hasCard = row.num > 0;
    model.currentCardNum += row.hasCard ? 1 : 0;
    model.cards.push_back(std::move(row));
  }
  return model;
}

void ShopPackCardListPresenter::OnUpdateSelect(SubState& state) {
  switch (state.GetState()) {
    case 0: {
      if (state.IsOnEnter()) fetchGachaProductData = MakeNode<FetchGachaProductData>(*this, gachaId);
      FetchGachaProductData* fetch = fetchGachaProductData.get();
      if (!fetch) return;
      if (fetch->IsFailed()) {
        fetch->Kill();
        fetchGachaProductData.Reset();
        state.Term();
        Close(nullptr, false);
      } else if (fetch->IsSucceed()) {
        const std::vector<int32_t> ids = fetch->data ? fetch->data->card_ids.value_or(std::vector<int32_t>{})
                                                     : std::vector<int32_t>{};
        const ShopPackCardListViewModel model = BuildModel(gachaId, ids);
        cards.clear();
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
        onSelectCard = false;
        state.SetState(2, true);
      }
      break;
    case 2:
      if (state.IsOnEnter()) {
        UIController* controller = ControllerOf(*this);
        IUIPresenter* detail = controller ? controller->Create(UIType::Card_Detail, false) : nullptr;
        if (auto* typed = dynamic_cast<CardDetailPresenter*>(detail)) {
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

void ShopPickupCardView::Setup(const std::vector<PickupCard>& pickups, int32_t selectIndex) {
  m_Pickups = pickups;
  m_Selected = -1;
  if (m_DetailButton) m_DetailButton->Setup(UI::T::_("CardShop_PickupCardDetailButton"));
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("CardShop_CardListCloseButton"));
  Select(selectIndex);
}

void ShopPickupCardView::Select(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(m_Pickups.size())) return;
  m_Selected = index;
  const PickupCard& pickup = m_Pickups[static_cast<size_t>(index)];
  if (m_CardName) m_CardName->SetText(pickup.card && pickup.card->name ? *pickup.card->name : std::string());
  if (m_Description) m_Description->SetText(pickup.description);
}

void ShopPickupCardView::OnPressCardDetail() {
  if (m_Selected < 0) return;
  onPressCardDetail.Invoke(m_Pickups[static_cast<size_t>(m_Selected)].card);
}

void ShopPickupCardPresenter::Setup(std::vector<PickupCard> _pickupCards) {
  pickupCards = std::move(_pickupCards);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopPickupCardPresenter::OnLoaded(ShopPickupCardView& v) {
  v.Setup(pickupCards, 0);
  NodeRef<ShopPickupCardPresenter> self(this);
  v.onPressCardDetail.AddListener([self](std::shared_ptr<MasterData::MCard> card) {
    if (ShopPickupCardPresenter* p = self.get(); p && card) p->detailCard = std::move(card);
  });
  v.onPressClose.AddListener([self] {
    if (ShopPickupCardPresenter* p = self.get()) p->Close(nullptr, false);
  });
}

void ShopPickupCardPresenter::OnUpdateSelect(SubState& state) {
  if (state.GetState() == 0) {
    if (detailCard) state.SetState(1, true);
    return;
  }
  if (state.IsOnEnter()) {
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

void ShopPackHelpLegendCountPresenter::OnLoaded(ShopPackHelpLegendCountView& v) {
  NodeRef<ShopPackHelpLegendCountPresenter> self(this);
  v.onPressClose.AddListener([self] {
    if (ShopPackHelpLegendCountPresenter* p = self.get()) p->Close(nullptr, false);
  });
}

}  // namespace Vantor
