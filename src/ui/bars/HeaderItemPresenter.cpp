/*
 * Keeps the player's crystal, gold, dust and stamina numbers, shows them in the header item bar
 * and leads from its buy button to the crystal shop. Setup takes the starting values, subscribes
 * to changes and starts loading the voice and the view. Changes that arrive before the view are
 * kept in the fields, and OnLoaded draws them. A press sets a flag, which OnUpdateSelect turns
 * into the CrystalShop state; the end of the shop returns the state to WaitSelect.
 */
#include "ui/bars/HeaderItemPresenter.h"

#include <exception>

#include "assets/ManagedVoice.h"
#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "assets/T.h"
#include "core/app/ActionLimitType.h"
#include "core/app/Core.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/TimeData.h"
#include "core/tree/NUIBehaviour.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/screens/UIHost.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "ui/widgets/ViewItemData.h"

namespace Vantor {

namespace {

// The item ids behind the three amounts; Setup and OnUpdateItem must agree on them, and other
// items are ignored.
constexpr int32_t kCrystalId = 1001;
constexpr int32_t kGoldId = 2001;
constexpr int32_t kDustId = 3001;

}  // namespace

HeaderItemPresenter::HeaderItemPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : HeaderFooterPresenter(parent, transform, std::move(setting)) {}

HeaderItemPresenter::~HeaderItemPresenter() = default;

void HeaderItemPresenter::Setup(const std::vector<std::shared_ptr<PlayerData::TItem>>& items,
                                std::shared_ptr<PlayerData::TStoryStatus> storyStatus) {
  // Takes the first item with the id, skips null entries and gives 0 when there is none. A list
  // holding just item 2001 with num 500 sets gold to 500 and crystal and dust to 0.
  auto amountOf = [&items](int32_t itemId) {
    for (const auto& item : items)
      if (item && item->m_item_id == itemId) return item->num;
    // Spelled as int32_t because all returns of the lambda must deduce the same type as `num`.
    return int32_t{0};
  };
  crystalAmount = amountOf(kCrystalId);
  goldAmount = amountOf(kGoldId);
  dustAmount = amountOf(kDustId);
  // A missing status keeps the previous stamina point, unlike the amounts, which fall to 0.
  if (storyStatus) staminaPoint = storyStatus->stamina_point;
  // Follows the assignments above, so an update delivered from here on is not overwritten by the
  // starting values.
  Subscribe();
  VareridVoice().LoadAsync(*this, kVoiceCueSheet, kVoiceAcbFile, nullptr);
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewName));
  Open(false);
}

void HeaderItemPresenter::Subscribe() {
  VM* vm = BarOwnerVM(*this);
  SubscriptionManager* hub = vm ? vm->subscription.get() : nullptr;
  if (!hub) return;
  NodeRef<HeaderItemPresenter> self(this);
  Using("Item",
        hub->OnUpdateItemDataAsObservable().Subscribe(eng::WeakForward(self, &HeaderItemPresenter::OnUpdateItem)));
  Using("StoryStatus", hub->OnUpdateStoryStatusAsObservable().Subscribe(
                           eng::WeakForward(self, &HeaderItemPresenter::OnUpdateStoryStatus)));
}

HeaderItemViewModel HeaderItemPresenter::Model() const {
  HeaderItemViewModel model;
  model.dust = dustAmount;
  model.gold = goldAmount;
  model.crystal = crystalAmount;
  model.staminaPoint = staminaPoint;
  return model;
}

void HeaderItemPresenter::Refresh() {
  if (HeaderItemView* itemView = view()) itemView->Setup(Model());
}

// The item's `num` is the new total and replaces the amount; it is not added to it. A null item or
// another id changes no amount, though the view is still redrawn.
void HeaderItemPresenter::OnUpdateItem(const std::shared_ptr<PlayerData::TItem>& item) {
  if (item) {
    switch (item->m_item_id) {
      case kCrystalId: crystalAmount = item->num; break;
      case kDustId: dustAmount = item->num; break;
      case kGoldId: goldAmount = item->num; break;
      default: break;
    }
  }
  Refresh();
}

void HeaderItemPresenter::OnUpdateStoryStatus(const std::shared_ptr<PlayerData::TStoryStatus>& status) {
  if (status) staminaPoint = status->stamina_point;
  Refresh();
}

void HeaderItemPresenter::Update(HeaderFlag value) {
  m_HeaderFlag = value;
  ApplyFlags(value);
}

void HeaderItemPresenter::OnLoaded(HeaderItemView& itemView) {
  itemView.Setup(Model());
  NodeRef<HeaderItemPresenter> self(this);
  itemView.m_OnPressBuyCrystal.AddListener(eng::WeakListener(self, &HeaderItemPresenter::OnPressBuyCrystal));
  // Repeats the last flags now that the view exists; ApplyFlags skips the show or hide while there
  // is none.
  Update(m_HeaderFlag);
}

// Created on the first call with the sound manager found at that moment, which may be null; one
// that appears later is not handed to the existing voice.
ManagedVoice& HeaderItemPresenter::VareridVoice() {
  if (!m_VareridVoice) {
    VM* vm = BarOwnerVM(*this);
    m_VareridVoice = std::make_unique<ManagedVoice>(vm ? vm->soundManager.get() : nullptr);
  }
  return *m_VareridVoice;
}

// Reads the member instead of calling VareridVoice(), so a request to play does not create the
// voice. Nothing is played while it is still loading or when the list is empty.
void HeaderItemPresenter::PlayVoice(const std::vector<std::string>& names) {
  if (!m_VareridVoice || !m_VareridVoice->IsLoadingDone() || names.empty()) return;
  // Relies on Range leaving out its upper bound: three names give Range(0, 3), so the index is 0,
  // 1 or 2.
  m_VareridVoice->Play(names[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(names.size())))]);
}

void HeaderItemPresenter::PlayShopOpenVoice() { PlayVoice(openVoiceNames); }
void HeaderItemPresenter::PlayShopPurchaseVoice() { PlayVoice(purchaseVoiceNames); }
void HeaderItemPresenter::PlayShopCloseVoice() { PlayVoice(closeVoiceNames); }

// An action limit found for the current time replaces the shop with a toast. Without master data
// no limit is found, and the press goes through.
void HeaderItemPresenter::OnPressBuyCrystal() {
  const auto master = ViewItemData::Master();
  std::shared_ptr<MasterData::MActionLimit> limit =
      master ? master->GetActionLimit(ActionLimitType::SHOP_CRYSTAL, TimeData::CreateTimeDataFromNow()) : nullptr;
  if (limit) {
    try {
      ToastDataPtr toast = ToastData::Build(ToastType::CommonImpossible, UI::T::_("ActionLimit_ShopCrystal"),
                                            limit->toast_text.value_or(""));
      StartSubState(toast->SubState(*this));
    } catch (const std::exception& e) {
      // A toast that fails is just logged; the return below still keeps the shop closed.
      Debug::LogException(e);
    }
    return;
  }
  Debug::Log("クリスタル購入がクリックされました");
  // Just marks the press. The shop is opened later by OnUpdateSelect, which looks at this flag in
  // the WaitSelect state alone.
  flag.AddFlag(HeaderItemFlag::OnPressCrystal);
}

void HeaderItemPresenter::OnUpdateSelect(SubState& s) {
  switch (static_cast<State>(s.GetState())) {
    case State::WaitSelect:
      if (flag.OneTimeFlag(HeaderItemFlag::OnPressCrystal)) s.SetState(static_cast<int>(State::CrystalShop), true);
      break;
    case State::CrystalShop:
      // Limited to the entering update; otherwise every update spent in this state would open
      // another shop.
      if (s.IsOnEnter()) OpenCrystalShop();
      break;
  }
}

void HeaderItemPresenter::OpenCrystalShop() {
  NodeRef<HeaderItemPresenter> self(this);
  // The reference is kept so that OnCrystalShopEnd can kill the shop.
  m_CrystalShopState =
      UIHost().OpenCrystalShop(*this, refTransform(), eng::WeakListener(self, &HeaderItemPresenter::OnCrystalShopEnd));
}

void HeaderItemPresenter::OnCrystalShopEnd() {
  // The member is emptied before Kill, so if killing the shop led back here, there would be
  // nothing left to kill a second time.
  NodeRef<NUIBehaviour> shop = std::move(m_CrystalShopState);
  m_CrystalShopState.Reset();
  if (NUIBehaviour* s = shop.get(); s && !s->killed()) s->Kill();
  // Back to WaitSelect, where the next press is read.
  if (SubState* select = selectState()) select->SetState(static_cast<int>(State::WaitSelect));
}

}  // namespace Vantor
