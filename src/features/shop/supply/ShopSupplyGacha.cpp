/*
 * Shows a supply gacha's pool and its ways of paying, confirms a purchase and runs the spin up to
 * the slot machine. A buy button reports its position, which the list view turns back into the
 * consumption row for its event. UpdateSupplyGachaConfirm checks such a row, opens the
 * confirmation and moves the calling screen on according to the answer. SupplyGachaSpin needs
 * Enter before Poll; Poll turns a good reply into a SlotSequenceCache, leaves it in the VM's cache
 * and then changes the sequence.
 */
#include "features/shop/supply/ShopSupplyGacha.h"

#include <unordered_map>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "sequence/SequenceManager.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/ExpansionPack.h"
#include "features/shop/ShopConfirmAnswers.h"
#include "features/shop/ShopPackStoreRouletteItem.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/World.h"
#include "ui/presenter/UIAnswer.h"

namespace Vantor {

namespace {

// Missing player data and a missing item row both count as holding none.
int32_t SupplyHeldCount(int32_t itemId) {
  auto players = PlayerDataManager::PlayerDataSet();
  const auto row = players ? players->GetItem(itemId) : nullptr;
  return row ? row->num : 0;
}

std::string SupplyItemName(const MasterData::MItem* item) { return item && item->name ? *item->name : std::string(); }

}  // namespace

// ---- pool entry

void ShopSupplyGachaItem::Setup(IBehaviour* parent, const std::shared_ptr<SupplyGachaModel>& data,
                                std::function<void()> onLoad) {
  Attach(parent);
  // The old picture goes before the new reward is looked at, so an entry set up again with no data
  // or an unknown kind does not keep the previous one.
  if (*m_Prefab) {
    (*m_Prefab)->Release();
    m_Prefab->reset();
  }
  // The list is filled on the first call only. Every frame is switched off first, so at most the
  // one matching the reward kind is on afterwards.
  if (m_Objects->empty()) *m_Objects = {m_AvatarObject, m_SleeveObject, m_IconObject};
  for (const auto& object : *m_Objects)
    if (object) object->SetActive(false);
  const MasterData::MSupplyGachaReward* reward = data ? data->reward.get() : nullptr;
  auto master = MasterDataManager::MasterDataSet();
  eng::SceneObject* shown = nullptr;
  eng::Transform* anchor = nullptr;
  std::string path;
  switch (reward ? reward->GetRewardType() : RewardType{}) {
    case RewardType::ICON: {
      shown = m_IconObject.get();
      anchor = m_IconAnchor.get();
      // A reward id without a master row leaves the path empty: the frame is still shown, but
      // without a picture. The sleeve and avatar cases work the same way.
      const auto icon = master ? master->GetIcon(reward->reward_id) : nullptr;
      if (icon) path = PathUtility::GetUserIconPrefabPath(icon->icon_id);
      break;
    }
    case RewardType::SLEEVE: {
      shown = m_SleeveObject.get();
      anchor = m_SleeveAnchor.get();
      const auto sleeve = master ? master->GetSleeve(reward->reward_id) : nullptr;
      if (sleeve) path = PathUtility::GetUIPrefabSleevePath(sleeve->asset_id);
      break;
    }
    case RewardType::AVATAR: {
      shown = m_AvatarObject.get();
      anchor = m_AvatarAnchor.get();
      const auto avatar = master ? master->GetAvatar(reward->reward_id) : nullptr;
      if (avatar) path = PathUtility::GetCharaStandPrefabPath(avatar->asset_id);
      break;
    }
    default:
      break;
  }
  if (shown) shown->SetActive(true);
  // onLoad runs only from this load. With no data, another reward kind, no master row or no anchor
  // nothing is loaded and it is not called, so a caller must not depend on it arriving.
  if (anchor && !path.empty()) {
    *m_Prefab = std::make_unique<ManagedPrefab<eng::SceneObject>>(this, false, anchor);
    (*m_Prefab)->LoadAsync(*this, path, [onLoad = std::move(onLoad)] {
      if (onLoad) onLoad();
    });
  }
  if (m_HasItem) m_HasItem->SetActive(data && data->hasItem);
}

void MakeSupplyGachaBuyButtons(IManagedResourceUser& user, const CommonGachaBuyViewItem* prefab, eng::Transform* anchor,
                               const std::vector<SupplyGachaConsumptionPtr>& consumptions,
                               std::function<void(int32_t)> onPress) {
  if (!prefab) return;
  // All buttons share one handler. Each listener holds a share of it, so it outlives this call for
  // as long as a button still needs it.
  auto shared = std::make_shared<std::function<void(int32_t)>>(std::move(onPress));
  for (size_t i = 0; i < consumptions.size(); ++i) {
    const auto& row = consumptions[i];
    if (!row) continue;
    ExpansionPack::Consumption option;
    option.haveAmount = SupplyHeldCount(row->consumption_id);
    // The id is the position in the list, not the row's own id. Skipped null rows still count: for
    // a list of row, null, row the two buttons carry 0 and 2, so the caller can index its own list
    // directly.
    option.id = static_cast<int32_t>(i);
    option.itemId = row->consumption_id;
    option.num = row->consumption_num;
    option.packSpinNum = 1;
    CommonGachaBuyViewItem& button = eng::Instantiate(*prefab, anchor);
    button.sceneObject().SetActive(true);
    button.Setup(user, CommonGachaBuyViewItemModel::BuildForSupply(option));
    button.onPressPurchase().AddListener([shared](int32_t position) {
      if (*shared) (*shared)(position);
    });
  }
}

// ---- pool list

void ShopSupplyGachaProductScrollViewItem::OnSetup(const ShopSupplyGachaProductScrollCellData& data) {
  if (m_SupplyGachaItem) m_SupplyGachaItem->Setup(this, data.model, nullptr);
}

void ShopSupplyGachaProductScrollView::Setup(IBehaviour* parent, const ShopSupplyGachaProductScrollViewModel& model) {
  ScrollViewBase::Setup(parent, model.cells);
  if (m_NumText) m_NumText->SetText(std::to_string(model.num));
  if (m_MaxNumText) m_MaxNumText->SetText(std::to_string(model.max));
  if (eng::Transform* anchor = m_BuyButtonAnchor.get()) {
    // Goes from the last child to the first, so a removal cannot shift the index of a child still
    // to be visited.
    for (int i = anchor->childCount() - 1; i >= 0; --i) eng::Destroy(anchor->GetChild(i).sceneObject());
    eng::Ref<ShopSupplyGachaProductScrollView> self(this);
    // The handler keeps its own copy of the rows, because it runs long after the model reference
    // has ended. The positions were given out from this same list, so they match even if the model
    // has since changed.
    const std::vector<SupplyGachaConsumptionPtr> rows = model.consumptions;
    MakeSupplyGachaBuyButtons(*this, m_BuyButtonPrefab.get(), anchor, rows, [self, rows](int32_t position) {
      if (self && position >= 0 && position < static_cast<int32_t>(rows.size()))
        self->m_OnPressBuySupplyGacha.Invoke(rows[static_cast<size_t>(position)]);
    });
  }
}

// ---- confirmation

ShopSupplyGachaConfirmViewModel ShopSupplyGachaConfirmViewModel::Build(const MasterData::MSupplyGachaConsumption& consumption,
                                                                      int32_t expansionId) {
  ShopSupplyGachaConfirmViewModel model;
  auto master = MasterDataManager::MasterDataSet();
  model.item = master ? master->GetItem(consumption.consumption_id) : nullptr;
  // Read when the model is built; the confirmation shows this count and does not follow later
  // changes.
  model.itemNum = SupplyHeldCount(consumption.consumption_id);
  model.price = consumption.consumption_num;
  // The rate reads as price, item name and 1, that is, the cost of a single spin.
  model.exchangeRate = UI::T::_("SupplyShop_ItemExchangeRate", {model.price, SupplyItemName(model.item.get()), 1});
  model.imagePath = PathUtility::GetSupplyExpansionSelectIcon(expansionId);
  return model;
}

void ShopSupplyGachaConfirmView::Setup(const ShopSupplyGachaConfirmViewModel& model) {
  const std::string name = SupplyItemName(model.item.get());
  if (m_Title) m_Title->SetText(UI::T::_("SupplyShop_BuyConfirm", {name}));
  if (m_Description) m_Description->SetText(UI::T::_("SupplyShop_BuyConfirmCostItemTitle", {name}));
  if (m_ExpansionImage.image()) m_ExpansionImage.LoadAsync(*this, model.imagePath, false);
  LoadItemIcon(*this, m_ItemImage, model.item.get());
  if (m_AmountDescription) m_AmountDescription->SetText(UI::T::_("SupplyShop_BuyConfirmResultAmountTitle", {name}));
  if (m_PreAmount) m_PreAmount->SetText(std::to_string(model.itemNum));
  // Subtracted in 64 bits, so no pair of 32-bit values can overflow. Holding 5 at a price of 3
  // shows 2; a price above the held count would show a negative number.
  if (m_AfterAmount) m_AfterAmount->SetText(std::to_string(static_cast<int64_t>(model.itemNum) - model.price));
  if (m_ExchangeRate) m_ExchangeRate->SetText(model.exchangeRate);
  if (m_PurchaseButton) m_PurchaseButton->Setup(UI::T::_("SupplyShop_BuyConfirmPurchaseButton"));
}

void ShopSupplyGachaConfirmPresenter::Setup(ShopSupplyGachaConfirmViewModel _model) {
  // Stored before the load is requested, because OnLoaded fills the view from it.
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopSupplyGachaConfirmPresenter::OnLoaded(ShopSupplyGachaConfirmView& v) {
  v.Setup(model);
  // The answer's type alone carries the decision: UpdateSupplyGachaConfirm tests for BuySupply and
  // reads none of its fields.
  CloseOnDecideOrCancel<ShopSupplyGachaConfirmPresenter>(
      *this, v.m_OnPressDecide, v.m_OnPressCancel,
      [](ShopSupplyGachaConfirmPresenter&) -> UIAnswerPtr { return std::make_shared<UIAnswer::BuySupply>(); });
}

void UpdateSupplyGachaConfirm(UIPresenterBase& owner, SubState& state, CloseWatch& watch,
                              const SupplyGachaConsumptionPtr& way, int32_t expansionId,
                              const std::function<bool(const SupplyModel::Consumption&, int&)>& validate, int bought,
                              int wait) {
  // The entering update validates and opens; every later one only polls the watch until the
  // confirmation has closed.
  if (!state.IsOnEnter()) {
    if (!watch.TakeClosed()) return;
    // Cancelling leaves no answer, so the cast gives null and the screen goes back to its waiting
    // state.
    const bool buy = dynamic_cast<const UIAnswer::BuySupply*>(watch.answer().get()) != nullptr;
    state.SetState(buy ? bought : wait, true);
    return;
  }
  // Starts as the waiting state, so a null way returns there without calling validate. A failed
  // check may overwrite it to send the screen elsewhere.
  int fallback = wait;
  if (!way || !validate({way->id, way->consumption_id, way->consumption_num}, fallback)) {
    state.SetState(fallback, true);
    return;
  }
  IUIPresenter* confirm = watch.Open(owner, UIType::SupplyGachaConfirm);
  if (auto* typed = dynamic_cast<ShopSupplyGachaConfirmPresenter*>(confirm))
    typed->Setup(ShopSupplyGachaConfirmViewModel::Build(*way, expansionId));
}

// ---- spin

void SupplyGachaSpin::Enter(UIPresenterBase& owner, std::shared_ptr<ExpansionSupplyGacha> expansion,
                            int32_t consumptionId) {
  // Kept until the reply arrives, because HandOver needs the pool to turn the reply's entry ids
  // into rewards.
  m_Expansion = std::move(expansion);
  call = MakeNode<FetchShopSupplyGachaPurchase>(owner, m_Expansion ? m_Expansion->id : 0, consumptionId);
}

SupplyGachaSpin::Outcome SupplyGachaSpin::Poll(UIPresenterBase& owner, bool force) {
  FetchShopSupplyGachaPurchase* request = call.get();
  // The call is dropped once it has ended, so a further Poll reports Failed even after a success.
  // The caller has to act on the first outcome that is not Running.
  if (!request) return Outcome::Failed;
  if (!request->IsSucceed() && !request->IsFailed()) return Outcome::Running;
  // A call that succeeded but carries no result counts as failed, since there would be nothing to
  // hand over.
  const bool succeeded = request->IsSucceed() && request->result;
  if (succeeded) {
    VM* vm = owner.vm();
    // Stored before the sequence change, so the hand-over is already in the cache when the slot
    // machine sequence starts.
    if (vm && vm->cache) vm->cache->Set(CacheKey::Slot, HandOver(m_Expansion, *request->result));
    if (vm && vm->sequence) {
      SequenceManager& manager = *vm->sequence;
      manager.ChangeSequence(SequenceType::SupplyGacha,
                             manager.GetSequenceChangeScreenEffectType(SequenceType::SupplyGacha), force);
    }
  }
  // Ended only after HandOver has read the result, which is passed by reference from the request.
  request->Kill();
  call.Reset();
  return succeeded ? Outcome::HandedOver : Outcome::Failed;
}

std::shared_ptr<SlotSequenceCache> SupplyGachaSpin::HandOver(const std::shared_ptr<ExpansionSupplyGacha>& expansion,
                                                             const ShopSupplySpin::Result& result) {
  auto cache = std::make_shared<SlotSequenceCache>();
  cache->expansion = expansion;
  cache->rewardId = result.reward_id;
  cache->hasItem = result.duplicated > 0;
  if (result.replace_reward)
    for (const auto& item : *result.replace_reward)
      if (item) cache->compensationItems.push_back(item);
  // Indexes the pool by entry id for the lookups below. Entries without a reward are left out, and
  // the first of two entries with the same id is kept.
  std::unordered_map<int32_t, std::shared_ptr<MasterData::MSupplyGachaReward>> pool;
  if (expansion)
    for (const auto& entry : expansion->supplies)
      if (entry && entry->reward) pool.emplace(entry->id, entry->reward);
  const int32_t expansionId = expansion ? expansion->id : 0;
  // Only logged: rewardId stays in the hand-over as the reply gave it, unlike reel entries, which
  // are dropped.
  if (!pool.count(result.reward_id))
    Debug::LogWarning(Korvet::Format("Supply gacha {0}: the drawn entry {1} is not in the pool", expansionId, result.reward_id));
  if (result.slot_items)
    for (int32_t id : *result.slot_items) {
      // Order and repeats are preserved. With a pool of 3 and 4, reel ids 3, 9, 3 give the reward
      // of entry 3 twice and one warning for 9, so the reel can be shorter than the reply's list.
      auto found = pool.find(id);
      if (found == pool.end()) {
        Debug::LogWarning(Korvet::Format("Supply gacha {0}: reel entry {1} is not in the pool, dropped", expansionId, id));
        continue;
      }
      cache->slotItems.push_back(found->second);
    }
  return cache;
}

}  // namespace Vantor
