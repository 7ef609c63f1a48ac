/*
 * Runs the pack store: the view fills itself from the chosen pack, while the presenter keeps
 * selectExpansionId, the contents panel and a small state machine. OnLoaded builds the model and
 * wires the events; the purchase, help and roulette presses only set flags, which UpdateIdle turns
 * into states on an update. The other states open a child screen on entry and return to Idle once
 * it has closed. A purchase goes through PackPurchaseCheck first, may show a notice and check
 * again, and when confirmed ends in HandOff, which puts the order in the cache and switches to the
 * Gacha sequence.
 */
#include "features/shop/ShopPackStore.h"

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
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/sdk/SDKManager.h"
#include "features/shop/GachaCaches.h"
#include "features/shop/ShopPackContents.h"
#include "features/shop/ShopUtility.h"
#include "features/shop/roulette/ShopPackStoreRouletteDetail.h"
#include "features/tutorial/SubTutorialPresenter.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"
#include "platform/engine/core/WeakListener.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

namespace {

// SubState carries these as plain ints, so each SetState casts to int and OnUpdateSelect casts
// back.
enum class StoreState : int32_t { Help = 0, Idle = 1, Purchase = 2, CrystalLack = 3, LegendHelp = 4, Roulette = 5 };

// Null for a null model or an id that no pack has; null entries in the list are skipped.
std::shared_ptr<ExpansionPack> PackOfId(const ShopPackStoreViewModel* model, int32_t id) {
  if (!model) return nullptr;
  for (const auto& pack : model->expansions)
    if (pack && pack->id == id) return pack;
  return nullptr;
}

// Without player data the help counts as unread, so the store then starts with the help page and
// no contents panel.
bool HasReadPackHelp() {
  auto players = PlayerDataManager::PlayerDataSet();
  return players && players->IsReadSubTutorial(ShopPackStorePresenter::kShopPackHelp);
}

}  // namespace

// ---- view

void ShopPackStoreView::Setup(IBehaviour* parent, std::shared_ptr<ShopPackStoreViewModel> _model, int32_t selection) {
  model = std::move(_model);
  m_Parent = parent;
  if (!model) return;
  if (m_LegendCounterTitle) m_LegendCounterTitle->SetText(UI::T::_("CardShop_LegendCountTitle"));
  if (ShopPackSelectScrollView* scroll = m_ScrollView.get()) {
    std::vector<ShopPackSelectScrollItemData> items;
    // One cell per entry, in the list's order and with nothing filtered out, so an index into
    // expansions is also the cell's index.
    for (const auto& pack : model->expansions) items.push_back({pack});
    scroll->Setup(parent, std::move(items));
    // `selection` is an index, not a pack id. For 0 or a negative value no jump is made.
    if (selection > 0) scroll->UpdateSelection(selection, true);
  }
  if (m_ShortcutToggle) {
    // Set without notifying, so that showing the stored value does not count as the player
    // changing the setting.
    m_ShortcutToggle->SetIsOnWithoutNotify(model->shortcut);
    m_ShortcutToggle->Setup(UI::T::_("CardShop_EffectSkip"));
  }
  if (m_NoItem) m_NoItem->SetActive(model->expansions.empty());
}

// Refills all that depends on the chosen pack. It runs again on every pack change, so each part
// must be set both ways, shown and hidden, or the last pack's state would stay on screen.
void ShopPackStoreView::SetupExpansion(int32_t expansionId) {
  const auto pack = PackOfId(model.get(), expansionId);
  if (!pack || !pack->mgacha) {
    if (m_LegendCounter) m_LegendCounter->SetActive(false);
    m_BuyButtonList->Clear();
    return;
  }
  const MasterData::MGacha& gacha = *pack->mgacha;
  if (m_LegendCounter) m_LegendCounter->SetActive(pack->useLegendCounter);
  if (m_LegendCounterText) m_LegendCounterText->SetText(UI::T::_("CardShop_LegendCountAmount", {pack->legendCount}));
  if (m_LimitText) {
    // A pack on sale without a limit has no limit line (its figures would read "0, -10 bought").
    m_LimitText->sceneObject().SetActive(gacha.GetLimitType() != MasterData::LimitType::NONE);
    // The middle figure is the number bought, worked out from what is left: with a limit of 10 and
    // 3 left, the line gets 10, 7 and 10.
    const int32_t left = ShopUtility::GetLimitAmount(pack->mgacha);
    m_LimitText->SetText(
        UI::T::_("CardShop_GachaLimit", {gacha.limit_amount, gacha.limit_amount - left, gacha.limit_amount}));
  }
  // The last pack's buttons go first, so that they neither pile up nor stay when there is no
  // anchor to build under.
  m_BuyButtonList->Clear();
  if (m_BuyButtonAnchor) {
    eng::Ref<ShopPackStoreView> self(this);
    m_BuyButtonList->Build(*this, m_Parent, m_BuyButtonAnchor.get(), *pack, [self](int32_t id) {
      if (self) self->OnPressBuyPack(id);
    });
  }
  if (LimitTimer* timer = m_LimitTimer.get()) {
    const int64_t now = TimeData::NowTimestamp();
    // A distant end of sale shows no timer: it appears only when less than kTimerHiddenFrom
    // remains, and at exactly that distance it is still hidden.
    if (gacha.end_at - now >= kTimerHiddenFrom) {
      timer->sceneObject().SetActive(false);
    } else {
      timer->sceneObject().SetActive(true);
      timer->Setup(UI::T::_("Shop_LimitTimer"), UI::T::_("Shop_EndOfSale"), gacha.end_at);
    }
  }
  if (ShopPackStoreRouletteItem* roulette = m_RouletteItem.get()) {
    auto master = MasterDataManager::MasterDataSet();
    const auto reward = master ? master->GetGachaReward(gacha.id) : nullptr;
    const auto wheel = master ? master->GetRouletteByGachaId(gacha.id) : nullptr;
    // The roulette entry needs a reward and a wheel for this gacha, and the reward opened by now.
    // `open` also implies that master is not null, since both were read through it.
    const bool open = reward && wheel && reward->IsOpened(TimeData::NowTimestamp());
    roulette->sceneObject().SetActive(open);
    if (open) {
      auto players = PlayerDataManager::PlayerDataSet();
      const auto held = players ? players->GetItem(wheel->consumption_id) : nullptr;
      // A player without a record of the wheel's item is shown as holding 0.
      roulette->Setup(m_Parent, master->GetItem(wheel->consumption_id), held ? held->num : 0);
    }
  }
}

void ShopPackStoreView::SelectNextExpansion(bool next) {
  ShopPackSelectScrollView* scroll = m_ScrollView.get();
  if (!scroll) return;
  if (next)
    scroll->SelectNextCell();
  else
    scroll->SelectPrevCell();
}

// ---- presenter

void ShopPackStorePresenter::Setup(std::shared_ptr<PlayerLocalDataManager> manager) {
  // The config must be in place before the view is requested, because OnLoaded reads the shortcut
  // setting from it. `notify` exists only with a config and a subscription, and is held until
  // OnClose.
  localDataManager = std::move(manager);
  config = localDataManager ? localDataManager->GetConfig() : nullptr;
  VM* owner = vm();
  if (config && owner && owner->subscription)
    notify = std::make_unique<PlayerLocalData::Config::Notify>(*owner->subscription, config, false);
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// The pointer is borrowed from viewModel, which owns the pack; don't keep it past a change of the
// model.
const ExpansionPack* ShopPackStorePresenter::SelectedPack() const {
  return PackOfId(viewModel.get(), selectExpansionId).get();
}

// Builds the panel for the current selectExpansionId, so set that first. It does not remove an
// earlier panel: ExpansionChange does so before calling it. Without a view or controller nothing
// is created and expansionPresenter stays as it was.
void ShopPackStorePresenter::CreateExpansionPanel() {
  ShopPackStoreView* v = view();
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  if (!v || !controller) return;
  IUIPresenter* panel = controller->CreateChild(static_cast<IUIPresenter&>(*this), UIType::Shop_ExpansionPackage, v->m_ExpansionAnchor.get());
  // The panel is part of the store: it keeps the store's footer rule (Single shows the footer, the card shop not).
  if (auto* base = dynamic_cast<UIPresenterBase*>(panel)) base->SetFooterFlag(uiSetting().footerFlag);
  if (auto* typed = dynamic_cast<ShopExpansionPackagePresenter*>(panel)) typed->Setup(selectExpansionId);
  expansionPresenter = panel;
}

void ShopPackStorePresenter::OnLoaded(ShopPackStoreView& v) {
  const bool shortcut = config && config->systemConfig() && config->systemConfig()->shortcutGacha;
  viewModel = ShopPackStoreViewModel::Build(shortcut);
  VM* owner = vm();
  // Despite the function's name the result is used as an index into expansions, hence the range
  // check below before it is turned into a pack id.
  const int32_t index =
      ShopPackStoreViewModel::GetSelectedExpansionsId(owner ? owner->cache.get() : nullptr, viewModel->expansions);
  v.Setup(this, viewModel, index);
  const bool any = !viewModel->expansions.empty();
  if (any && index >= 0 && index < static_cast<int32_t>(viewModel->expansions.size()))
    selectExpansionId = viewModel->expansions[static_cast<size_t>(index)]->id;
  // Called directly, since the carousel selects silently on set-up and no event would fill in the
  // first pack.
  v.SetupExpansion(selectExpansionId);
  NodeRef<ShopPackStorePresenter> self(this);
  if (ShopPackSelectScrollView* scroll = v.m_ScrollView.get()) {
    scroll->onPressExpansionIcon.AddListener([self](int32_t id) {
      if (ShopPackStoreView* view = self ? self->view() : nullptr) view->OnSelectExpansion(id);
    });
    scroll->onActiveExpansionIcon.AddListener([self](int32_t id) {
      if (ShopPackStoreView* view = self ? self->view() : nullptr) view->OnActiveExpansion(id);
    });
  }
  // A press only moves the selected id; the panel and the view's details change in
  // ExpansionChange, when the pack becomes active.
  v.onPressExpansionIcon.AddListener([self](int32_t id) {
    if (ShopPackStorePresenter* p = self.get()) p->selectExpansionId = id;
  });
  v.onActiveExpansionIcon.AddListener([self](int32_t id) {
    if (ShopPackStorePresenter* p = self.get()) p->ExpansionChange(id);
  });
  v.onPagerActionExpansion.AddListener([self](UIEvent::PageAction action) {
    if (ShopPackStoreView* view = self ? self->view() : nullptr) view->SelectNextExpansion(action == UIEvent::PageAction::Next);
  });
  // The payment id is stored along with the flag, because the flag alone can't tell UpdatePurchase
  // which button was pressed.
  v.onPressPurchase.AddListener([self](int32_t id) {
    if (ShopPackStorePresenter* p = self.get()) {
      p->selectPaymentId = id;
      p->AddFlag(ShopFlag::OnPressPurchase);
    }
  });
  v.onChangedGachaShortcut.AddListener(eng::WeakForward(self, &ShopPackStorePresenter::OnChangedGachaShortcut));
  v.onPressLegendCount.AddListener(
      eng::WeakListener(self, &ShopPackStorePresenter::AddFlag, ShopFlag::OnPressLegendCount));
  v.onPressSubTutorial.AddListener(
      eng::WeakListener(self, &ShopPackStorePresenter::AddFlag, ShopFlag::OnPressSubTutorial));
  v.onPressRouletteDetail.AddListener(
      eng::WeakListener(self, &ShopPackStorePresenter::AddFlag, ShopFlag::OnPressRouletteDetail));
  v.onPressClose.AddListener(WeakClose(self));
  // With the help still unread the panel waits, and UpdateHelp creates it after the help page
  // closes.
  if (any && HasReadPackHelp()) CreateExpansionPanel();
}

// The id is set first because CreateExpansionPanel reads it. The old panel's reference is moved
// out and the field reset before the kill, so expansionPresenter never points at the dying panel,
// even if no new one can be made.
void ShopPackStorePresenter::ExpansionChange(int32_t id) {
  selectExpansionId = id;
  UIPresenterRef old = std::move(expansionPresenter);
  expansionPresenter.Reset();
  if (IUIPresenter* panel = old.get(); panel && !old.killed())
    if (auto* node = dynamic_cast<NUIBehaviour*>(&panel->node())) node->Kill();
  CreateExpansionPanel();
  if (ShopPackStoreView* v = view()) v->SetupExpansion(id);
}

void ShopPackStorePresenter::OnChangedGachaShortcut(UIEvent::ConfigToggleType type, bool on) {
  if (type != UIEvent::ConfigToggleType::GachaShortcut || !config || !config->systemConfig()) return;
  VM* owner = vm();
  if (!owner || !owner->subscription) {
    config->systemConfig()->shortcutGacha = on;
    return;
  }
  // The setting is written between the Notify's construction and its Dispose, so keep this order;
  // without a subscription it is simply written.
  PlayerLocalData::Config::Notify change(*owner->subscription, config, false);
  config->systemConfig()->shortcutGacha = on;
  change.Dispose();
}

void ShopPackStorePresenter::OnClose() {
  if (notify) {
    // The config is applied before `notify` is disposed, and the base class closes last.
    if (localDataManager) localDataManager->ApplyConfig(config);
    notify->Dispose();
    notify.reset();
  }
  UIPresenter::OnClose();
}

// Passes the confirmed purchase to the Gacha sequence. The order has to be in the cache before the
// sequence changes, as that is how the amount and the payment id travel; a draw of 10 also sends
// 10 as the event's value.
void ShopPackStorePresenter::HandOff(const UIAnswer::BuyPack& answer) {
  VM* owner = vm();
  if (!owner) return;
  if (owner->cache) {
    auto order = std::make_shared<GachaCache>();
    order->gachaId = answer.expansionId;
    order->amount = answer.num;
    order->consumeId = selectPaymentId;
    owner->cache->Set(CacheKey::Gacha, order);
  }
  SendEvent(DataEventType::player_extract_card, {static_cast<int64_t>(answer.num)});
  if (owner->sequence) {
    SequenceManager& manager = *owner->sequence;
    manager.ChangeSequence(SequenceType::Gacha, manager.GetSequenceChangeScreenEffectType(SequenceType::Gacha), false);
  }
  if (SoundManager* sound = owner->soundManager.get()) sound->FadeOutBgm(1.0f);
}

void ShopPackStorePresenter::SendEvent(DataEventType type, const std::vector<SDKEventValue>& values) {
  SDKManager::UserAdd(type, values);
}

IUIPresenter* ShopPackStorePresenter::OpenAndNoteClose(UIType type) { return m_Child.Open(*this, type); }

// Called with the current state; each handler does its opening work when IsOnEnter is true and
// only waits on later calls.
void ShopPackStorePresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<StoreState>(state.GetState())) {
    case StoreState::Help: UpdateHelp(state); break;
    case StoreState::Idle: UpdateIdle(state); break;
    case StoreState::Purchase: UpdatePurchase(state); break;
    case StoreState::CrystalLack: UpdateCrystalLack(state); break;
    case StoreState::LegendHelp: UpdateOpenThenIdle(state, UIType::Shop_PackHelpLegendCount); break;
    case StoreState::Roulette: UpdateOpenThenIdle(state, UIType::RouletteDetail); break;
  }
}

void ShopPackStorePresenter::UpdateHelp(SubState& state) {
  if (state.IsOnEnter()) {
    // Help already read is passed over at once, unless the player asked for it with the button.
    if (!HasFlag(ShopFlag::OnPressSubTutorial) && HasReadPackHelp()) {
      state.SetState(static_cast<int>(StoreState::Idle), true);
      return;
    }
    // The page is the pack store's own: without it the page is the None one, which reports nothing read.
    if (auto* page = dynamic_cast<SubTutorialPresenter*>(OpenAndNoteClose(UIType::SubTutorial)))
      page->Setup(SubTutorialType::ShopPack);
    return;
  }
  if (!m_Child.TakeClosed()) return;
  DelFlag(ShopFlag::OnPressSubTutorial);
  state.SetState(static_cast<int>(StoreState::Idle), true);
  // Only a first visit lacks the panel here; help reopened from the button finds it already in
  // place.
  if (!expansionPresenter && viewModel && !viewModel->expansions.empty()) CreateExpansionPanel();
}

void ShopPackStorePresenter::UpdateIdle(SubState& state) {
  // One request is taken per pass, the purchase before the legend help. A flag not reached in this
  // pass is not tested and waits for the next Idle.
  if (OneTimeFlag(ShopFlag::OnPressPurchase)) {
    state.SetState(static_cast<int>(StoreState::Purchase), true);
  } else if (OneTimeFlag(ShopFlag::OnPressLegendCount)) {
    state.SetState(static_cast<int>(StoreState::LegendHelp), true);
  } else {
    // Tested without being cleared: UpdateHelp needs the flag to know that the page was asked for,
    // and deletes it when the page closes.
    if (HasFlag(ShopFlag::OnPressSubTutorial)) state.SetState(static_cast<int>(StoreState::Help), true);
    if (OneTimeFlag(ShopFlag::OnPressRouletteDetail)) state.SetState(static_cast<int>(StoreState::Roulette), true);
  }
}

void ShopPackStorePresenter::UpdatePurchase(SubState& state) {
  if (state.IsOnEnter()) {
    StartPurchaseCheck(state);
    return;
  }
  // A non-null m_NoticeGone means that the notice is up, not the confirmation. It is tested before
  // m_Child, which does not watch the notice.
  if (m_NoticeGone) {
    if (!*m_NoticeGone) return;
    StartPurchaseCheck(state);  // the check again, the notice now seen
    return;
  }
  if (!m_Child.TakeClosed()) return;
  // A BuyPack answer hands off and leaves the state at Purchase, as the sequence is changing; a
  // close with another answer or none goes back to Idle.
  if (auto* buy = dynamic_cast<const UIAnswer::BuyPack*>(m_Child.answer().get())) {
    HandOff(*buy);
    return;
  }
  state.SetState(static_cast<int>(StoreState::Idle), true);
}

// Runs on entry to Purchase and again after the notice. Outcomes that wait for a screen, or that
// set their own state, return from the switch; those that break fall through to Idle.
void ShopPackStorePresenter::StartPurchaseCheck(SubState& state) {
  m_NoticeGone.reset();
  auto progress = localDataManager ? localDataManager->GetGachaProgressData() : nullptr;
  static const std::vector<int32_t> kNoneSeen;
  // `seen` points into `progress`, which must therefore stay in scope until Run has returned; with
  // no record an empty list stands in.
  const std::vector<int32_t>* seen =
      progress && progress->showedNoticeCollaboGachaIds ? &*progress->showedNoticeCollaboGachaIds : &kNoneSeen;
  const auto check = PackPurchaseCheck::Run(SelectedPack(), selectPaymentId, seen, TimeData::NowTimestamp());
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  switch (check.outcome) {
    case PackPurchaseCheck::Outcome::Confirm:
      confirmPresenter = controller ? check.OpenConfirm(*controller, *this) : nullptr;
      m_Child.Watch(confirmPresenter.get());
      return;
    case PackPurchaseCheck::Outcome::CollaboNotice: {
      IUIPresenter* notice = owner ? check.OpenCollaboNotice(*owner) : nullptr;
      if (!notice) break;
      NodeRef<ShopPackStorePresenter> self(this);
      const int32_t gachaId = check.gacha->id;
      m_NoticeGone = std::make_shared<bool>(false);
      // The listener holds the flag weakly: once a new check has reset m_NoticeGone, a late kill
      // of the old notice finds no flag and does nothing.
      std::weak_ptr<bool> gone = m_NoticeGone;
      notice->onKill().AddListener([self, gachaId, gone](const UIAnswerPtr&) {
        ShopPackStorePresenter* p = self.get();
        auto flag = gone.lock();
        if (!p || !flag) return;
        if (p->localDataManager) {
          auto seenNow = p->localDataManager->GetGachaProgressData();
          if (seenNow) {
            // The id is added to a copy, which is then applied whole: seen ids 3 and 4 with gacha
            // 7 become 3, 4 and 7. The flag is raised only after this, so the repeated check finds
            // the id recorded.
            auto updated = std::make_shared<PlayerLocalData::GachaProgressData>(*seenNow);
            if (!updated->showedNoticeCollaboGachaIds) updated->showedNoticeCollaboGachaIds.emplace();
            updated->showedNoticeCollaboGachaIds->push_back(gachaId);
            p->localDataManager->ApplyGachaProgressData(updated);
          }
        }
        *flag = true;
      });
      return;
    }
    case PackPurchaseCheck::Outcome::CrystalLack:
      state.SetState(static_cast<int>(StoreState::CrystalLack), true);
      return;
    case PackPurchaseCheck::Outcome::Refused: check.Toast(*this); break;
    case PackPurchaseCheck::Outcome::None: break;
  }
  state.SetState(static_cast<int>(StoreState::Idle), true);
}

// m_CrystalLack runs its own steps: it is started once on entry, then polled on each update until
// it reports that it is done.
void ShopPackStorePresenter::UpdateCrystalLack(SubState& state) {
  if (state.IsOnEnter()) {
    m_CrystalLack.Enter(*this);
    return;
  }
  if (m_CrystalLack.Poll(*this)) state.SetState(static_cast<int>(StoreState::Idle), true);
}

// Shared by the legend help and the roulette detail, which have no answer to act on. The roulette
// is set up with the pack selected at the time of opening.
void ShopPackStorePresenter::UpdateOpenThenIdle(SubState& state, UIType type) {
  if (state.IsOnEnter()) {
    IUIPresenter* screen = OpenAndNoteClose(type);
    if (type == UIType::Shop_PackHelpLegendCount)
      if (auto* typed = dynamic_cast<ShopPackHelpLegendCountPresenter*>(screen)) typed->Setup();
    if (type == UIType::RouletteDetail)
      if (auto* typed = dynamic_cast<ShopPackStoreRouletteDetailPresenter*>(screen)) typed->Setup(selectExpansionId);
    return;
  }
  if (m_Child.TakeClosed()) state.SetState(static_cast<int>(StoreState::Idle), true);
}

}  // namespace Vantor
