/*
 * Turns the cards of a finished draw into a grouped list and runs the small state machine behind
 * the screen: waiting, card detail, amount dialog and crystal shortage. Setup stores the draw,
 * starts the prefab loads and opens the view; OnLoaded then builds the view model and connects the
 * view's events. The card and purchase listeners only record the choice and raise a flag bit, and
 * the waiting state acts on that bit, so states change in the update step and not inside a press.
 * A confirmed purchase leaves an order in the cache and changes to the Gacha sequence.
 */
#include "features/shop/GachaResultPresenter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/TimeData.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "features/deck/detail/CardDetailPresenter.h"
#include "features/home/ItemToastModel.h"
#include "features/home/ItemToastPresenter.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/PackPurchaseCheck.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

using RowType = CardListScrollViewItemDataType;

struct RarityGroup {
  RareType rare;
  RowType heading;
};
// The array order is the display order, and both the row builder and the preload walk it. A card
// of a rarity not listed here would get no heading, no row and no preload.
constexpr std::array<RarityGroup, 4> kResultGroups = {{{RareType::LEGENDARY, RowType::Legend},
                                                        {RareType::RARE, RowType::Rare},
                                                        {RareType::UNCOMMON, RowType::Uncommon},
                                                        {RareType::COMMON, RowType::Common}}};

}  // namespace

void GachaResultView::Setup(std::shared_ptr<GachaResultViewModel> _model) {
  model = std::move(_model);
  if (!model) return;
  if (m_Title) m_Title->SetText(UI::T::_("GachaResult"));
  if (m_PackIcon.image()) m_PackIcon.LoadAsync(*this, PathUtility::GetExpansionSelectIcon(model->expansionId), false);
  // The view works on its own copy, so the cell face set below leaves the model's items unchanged.
  m_Rows = model->items;
  // The portrait grid's cells hold faces of one size.
  for (CardListScrollViewItemData& row : m_Rows) row.cardListDisplayType = layouts::kPortraitCardFace;
  if (CardListScrollView* list = m_CardListScrollView.get()) {
    list->Setup(this, m_Rows);
    eng::Ref<GachaResultView> self(this);
    list->onPressCard().AddListener([self](CardDetailViewModel& card) {
      if (self) self->OnPressCard(card);
    });
  }
  if (m_BuyButtonAnchor) {
    m_BuyButtonList->Clear();
    if (model->expansion) {
      eng::Ref<GachaResultView> self(this);
      m_BuyButtonList->Build(*this, nullptr, m_BuyButtonAnchor.get(), *model->expansion, [self](int32_t id) {
        if (self) self->OnPressBuyPack(id);
      });
    }
  }
  // With a null expansion nothing is built after the Clear, so the size is 0 and the whole area is
  // hidden.
  if (m_BuyButtonArea) m_BuyButtonArea->SetActive(m_BuyButtonList->size() > 0);
  if (m_CloseButton) m_CloseButton->Setup(UI::T::_("GachaResult_CloseButton"));
}

void GachaResultPresenter::Setup(int32_t expansionId, std::vector<GachaSpin::GachaSpinResult> _results,
                                 std::optional<BonusItem> _bonusItem) {
  // The draw has to be stored first: Preload reads these members at once, and OnLoaded builds the
  // view model from them later.
  selectExpansion = expansionId;
  results = std::move(_results);
  bonusItem = std::move(_bonusItem);
  Preload();
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void GachaResultPresenter::PreloadPrefabResource(const std::string& path) {
  // One load per path. The map owns the handle, so a prefab's resource is held as long as its
  // entry stays in the map.
  if (preloadResources.count(path)) return;
  auto handle = std::make_unique<ManagedResource>();
  handle->LoadAsync<eng::Prefab>(*this, path);
  preloadResources.emplace(path, std::move(handle));
}

// Tests each rarity group against the drawn ids, so a rarity adds its paths once however many of
// its cards were drawn. Three Common cards and one Rare give the Rare paths and then the Common
// ones. Without master data no rarity can be looked up and the list is empty.
std::vector<std::string> GachaResultPreloadPaths(const std::vector<GachaSpin::GachaSpinResult>& drawn,
                                                 const SleeveOfRarity& sleeveOf) {
  std::vector<std::string> paths;
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return paths;
  for (const RarityGroup& group : kResultGroups) {
    const bool shown = std::any_of(drawn.begin(), drawn.end(), [&](const GachaSpin::GachaSpinResult& r) {
      const auto card = master->GetCard(r.product_id);
      return card && card->GetRareType() == group.rare;
    });
    if (!shown) continue;
    if (const auto sleeve = master->GetSleeve(sleeveOf(group.rare)))
      paths.push_back(PathUtility::GetUIPrefabSleevePath(sleeve->asset_id));
    // The frame does not depend on the sleeve row: a rarity whose sleeve the master lacks still
    // adds this path.
    paths.push_back(PathUtility::GetUIPrefabRareSleevePath(group.heading));
  }
  return paths;
}

// Works in two passes: the first merges equal ids into counted rows, the second copies those rows
// under their headings. With card 7 Common and card 9 Rare, the draw 7, 9, 7 gives a Rare heading
// of 1, card 9, a Common heading of 2, and card 7 with a count of 2.
std::vector<CardListScrollViewItemData> GachaResultRows(const std::vector<GachaSpin::GachaSpinResult>& drawn,
                                                        const SleeveOfRarity& sleeveOf) {
  auto master = MasterDataManager::MasterDataSet();
  // One row per card id, in the order of first appearance; the first copy's new mark stays.
  std::vector<CardListScrollViewItemData> rows;
  for (const auto& result : drawn) {
    auto same = std::find_if(rows.begin(), rows.end(), [&](const CardListScrollViewItemData& row) {
      return row.card && row.card->id == result.product_id;
    });
    if (same != rows.end()) {
      ++same->num;
      continue;
    }
    const auto card = master ? master->GetCard(result.product_id) : nullptr;
    // Keeps every stored row's card non-null, which the grouping pass below relies on when it
    // reads the rarity. Without master data each result ends here and the list comes back empty.
    if (!card) continue;
    CardListScrollViewItemData row;
    row.isNew = result.is_new;
    row.card = card;
    row.sleeveId = sleeveOf(card->GetRareType());
    row.num = 1;
    rows.push_back(std::move(row));
  }
  std::vector<CardListScrollViewItemData> items;
  for (const RarityGroup& group : kResultGroups) {
    CardListScrollViewItemData heading;
    heading.type = group.heading;
    // The total counts copies, not rows: two rows with counts 2 and 1 give 3. A rarity that was
    // not drawn sums to 0 and gets no heading.
    for (const auto& row : rows)
      if (row.card->GetRareType() == group.rare) heading.num += row.num;
    if (heading.num == 0) continue;
    items.push_back(heading);
    for (const auto& row : rows)
      if (row.card->GetRareType() == group.rare) items.push_back(row);
  }
  return items;
}

namespace {

// The returned function captures the shared pointer, so the master row stays alive for calls made
// after this returns. Preload and the view model both use it with the same id, which keeps the
// preloaded sleeves in step with the rows shown. A missing row is passed on as null.
SleeveOfRarity SleevesOfGacha(int32_t gachaId) {
  auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<const MasterData::MGacha> gacha = master ? master->GetGacha(gachaId) : nullptr;
  return [gacha](RareType rare) { return GachaSleeveOfRarity(gacha.get(), rare); };
}

}  // namespace

void GachaResultPresenter::Preload() {
  for (const std::string& path : GachaResultPreloadPaths(results, SleevesOfGacha(selectExpansion)))
    PreloadPrefabResource(path);
}

std::shared_ptr<GachaResultViewModel> GachaResultPresenter::CreateGachaResultViewModel(
    int32_t expansionId, const std::vector<GachaSpin::GachaSpinResult>& drawn) {
  auto model = std::make_shared<GachaResultViewModel>();
  model->expansionId = expansionId;
  model->items = GachaResultRows(drawn, SleevesOfGacha(expansionId));
  model->expansion = ExpansionPack::Build(expansionId);
  return model;
}

void GachaResultPresenter::OnLoaded(GachaResultView& v) {
  viewModel = CreateGachaResultViewModel(selectExpansion, results);
  v.Setup(viewModel);
  // The listeners hold a NodeRef and resolve it on each call, so a press that arrives after the
  // presenter is gone does nothing.
  NodeRef<GachaResultPresenter> self(this);
  v.m_OnPressCard.AddListener([self](const CardDetailViewModel& card) {
    if (GachaResultPresenter* p = self.get()) {
      // The event passes only a reference, so the card is copied to last until the detail state
      // reads it.
      p->selectCard = std::make_shared<CardDetailViewModel>(card);
      p->AddFlag(Flag::OnSelectCard);
    }
  });
  v.m_OnPressPurchase.AddListener([self](int32_t id) {
    if (GachaResultPresenter* p = self.get()) {
      p->selectPaymentId = id;
      p->AddFlag(Flag::OnPressPurchase);
    }
  });
  v.m_OnPressClose.AddListener(WeakClose(self));
}

void GachaResultPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect: UpdateWaitSelect(state); break;
    case State::CardDetail: UpdateCardDetail(state); break;
    case State::ConfirmAmount: UpdateConfirmAmount(state); break;
    case State::NotEnoughCrystal: UpdateNotEnoughCrystal(state); break;
  }
}

void GachaResultPresenter::UpdateWaitSelect(SubState& state) {
  // This state is entered again after each dialog, so the entry test alone would repeat the toast.
  // The bit is read with HasFlag, which leaves it set, unlike the press bits below.
  if (state.IsOnEnter() && bonusItem && !HasFlag(Flag::DispGachaBonus)) {
    VM* owner = vm();
    if (UIController* controller = owner ? owner->uiController.get() : nullptr) {
      IUIPresenter* toast = controller->Create(UIType::ItemToast, false);
      if (auto* typed = dynamic_cast<ItemToastPresenter*>(toast))
        typed->Setup(ItemToastModel::BuildForGachaBonus(bonusItem->item, bonusItem->num));
    }
    AddFlag(Flag::DispGachaBonus);
  }
  // OneTimeFlag clears the bit it reads, so one press causes one change. If both bits are set, the
  // purchase goes first and the card's bit stays up until this state runs again.
  if (OneTimeFlag(Flag::OnPressPurchase)) {
    state.SetState(static_cast<int>(State::ConfirmAmount), true);
  } else if (OneTimeFlag(Flag::OnSelectCard)) {
    state.SetState(static_cast<int>(State::CardDetail), true);
  }
}

// The entering step opens the detail screen, and later steps wait for its close. The amount dialog
// uses the same m_Child, which works because only one of the two states is current at a time.
void GachaResultPresenter::UpdateCardDetail(SubState& state) {
  if (state.IsOnEnter()) {
    VM* owner = vm();
    UIController* controller = owner ? owner->uiController.get() : nullptr;
    IUIPresenter* detail = controller ? controller->Create(UIType::Card_Detail, false) : nullptr;
    if (auto* typed = dynamic_cast<CardDetailPresenter*>(detail))
      typed->Setup(ConstDefines::CardDetailPlace::GACHA_RESULT, selectCard);
    m_Child.Watch(detail);
    return;
  }
  if (m_Child.TakeClosed()) state.SetState(static_cast<int>(State::WaitSelect), true);
}

void GachaResultPresenter::UpdateConfirmAmount(SubState& state) {
  if (state.IsOnEnter()) {
    // The check runs at the press with the current time, because the expansion in the view model
    // dates from when the view loaded.
    const auto check = PackPurchaseCheck::Run(viewModel ? viewModel->expansion.get() : nullptr, selectPaymentId,
                                              nullptr, TimeData::NowTimestamp());
    VM* owner = vm();
    UIController* controller = owner ? owner->uiController.get() : nullptr;
    switch (check.outcome) {
      case PackPurchaseCheck::Outcome::Confirm: {
        confirmPresenter = controller ? check.OpenConfirm(*controller, *this) : nullptr;
        m_Child.Watch(confirmPresenter.get());
        // Returns past the SetState below, so this state stays current and its later steps wait
        // for the dialog.
        return;
      }
      case PackPurchaseCheck::Outcome::CrystalLack:
        state.SetState(static_cast<int>(State::NotEnoughCrystal), true);
        return;
      case PackPurchaseCheck::Outcome::Refused: check.Toast(*this); break;
      default: break;
    }
    // A refusal or an unhandled outcome opens no dialog to wait for, so the list takes presses
    // again at once.
    state.SetState(static_cast<int>(State::WaitSelect), true);
    return;
  }
  if (!m_Child.TakeClosed()) return;
  // The cast gives null for a missing answer as well as for another type, so a cancelled dialog
  // falls through to WaitSelect.
  auto* buy = dynamic_cast<const UIAnswer::BuyPack*>(m_Child.answer().get());
  VM* owner = vm();
  if (buy && owner && owner->cache && owner->sequence) {
    auto order = std::make_shared<GachaCache>();
    order->gachaId = buy->expansionId;
    order->amount = buy->num;
    order->consumeId = selectPaymentId;
    // The order must be in the cache before the sequence changes, because GachaSequence looks it
    // up under this key on entry and goes back to the shop when it finds none.
    owner->cache->Set(CacheKey::Gacha, order);
    SequenceManager& manager = *owner->sequence;
    manager.ChangeSequence(SequenceType::Gacha, manager.GetSequenceChangeScreenEffectType(SequenceType::Gacha), true);
    if (SoundManager* sound = owner->soundManager.get()) sound->FadeOutBgm(1.0f);
    return;
  }
  state.SetState(static_cast<int>(State::WaitSelect), true);
}

void GachaResultPresenter::UpdateNotEnoughCrystal(SubState& state) {
  if (state.IsOnEnter()) {
    m_CrystalLack.Enter(*this);
    return;
  }
  if (m_CrystalLack.Poll(*this)) state.SetState(static_cast<int>(State::WaitSelect), true);
}

}  // namespace Vantor
