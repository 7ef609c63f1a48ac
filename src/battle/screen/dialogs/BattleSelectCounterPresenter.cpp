/*
 * Offers the cards that can counter an opposing action and answers the battle server with one of
 * them or with a decline. OnLoaded builds the model from the offer, preselects the first candidate
 * and opens the detail of the provoking card. Row events travel as indexes from the scroll view
 * through the view to the presenter, where Choose updates selectedSkill. The buttons and the end
 * of the turn only raise flags; OnUpdateSelect turns a flag into a state, and entering that state
 * sends the answer and closes. Closing or killing the dialog stops the countdown sound and the
 * card detail.
 */
#include "battle/screen/dialogs/BattleSelectCounterPresenter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/SoundManager.h"
#include "battle/flow/BattleController.h"
#include "battle/rules/BattleCard.h"
#include "battle/rules/BattleCardData.h"
#include "battle/rules/BattleEventSubscription.h"
#include "battle/rules/BattleFieldManager.h"
#include "battle/rules/FieldPermanent.h"
#include "battle/screen/BattleHandPresenter.h"
#include "battle/screen/BattlePlayerPresenter.h"
#include "battle/screen/BattleUIPresenter.h"
#include "battle/screen/dialogs/BattleCardDetailModel.h"
#include "battle/screen/dialogs/BattleSkillChoice.h"
#include "battle/tutorial/BattleGuide.h"
#include "battle/tutorial/NavigationTarget.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "platform/engine/core/Time.h"

namespace Vantor {

// ---- model

BattleSelectCounterViewModel BattleSelectCounterViewModel::Build(BattleController* controller,
                                                                 const SelectCounter& selectCounter) {
  // Field candidates are added before hand candidates, and that order decides both the row and the
  // preselected card. A model without controller, player or lists is still usable: the parts that
  // cannot be filled keep their defaults.
  BattleSelectCounterViewModel model;
  model.timeLimit = static_cast<float>(selectCounter.limit);
  BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr;
  BattlePlayerPresenter* own = hud ? hud->playerPresenter : nullptr;
  if (BattlePlayerModel* player = own ? own->playerModel.get() : nullptr) {
    model.manaNum = player->mana.Value();
    model.manaMax = player->maxMana.Value();
  }
  const auto master = MasterDataManager::MasterDataSet();
  BattleFieldManager* field = controller ? controller->battleFieldManager : nullptr;
  if (selectCounter.fieldUIds && master && field)
    for (const SelectSkill& candidate : *selectCounter.fieldUIds) {
      FieldPermanent* unit = field->FindFieldByUID(candidate.u);
      std::shared_ptr<MasterData::MCard> card = unit ? master->GetCard(unit->GetCardID()) : nullptr;
      std::shared_ptr<MasterData::MCardSkill> skill = card ? master->GetCardSkill(candidate.s) : nullptr;
      // A field candidate needs its unit, its card and its skill; if one is missing it is left
      // out, so row indexes count the shown candidates and not the entries of the offer.
      if (!skill) continue;
      // On the field the cost is that of the skill used; for a hand card further down it is the
      // card's own current cost.
      model.counterCards.push_back(std::make_shared<BattleSelectCounterCard>(BattleSelectCounterCard{card, skill->cost, candidate}));
    }
  BattleHandPresenter* hand = own ? own->handPresenter.get() : nullptr;
  if (selectCounter.handUIds && hand)
    for (const SelectSkill& candidate : *selectCounter.handUIds) {
      BattleCard* card = hand->Find(candidate.u);
      if (!card || !card->GetBattleCardData()) continue;
      model.counterCards.push_back(
          std::make_shared<BattleSelectCounterCard>(BattleSelectCounterCard{card->GetBattleCardData(), card->GetCost(), candidate}));
    }
  return model;
}

// ---- cell

CardView* BattleSelectCounterScrollItem::cardView() const {
  // Null until a handle exists, which OnSetup creates on first use.
  ManagedCard* handle = cardPrefab();
  return handle ? handle->entity() : nullptr;
}

void BattleSelectCounterScrollItem::OnSetup() {
  const std::shared_ptr<const BattleSelectCounterCard>& counterCard = data().counterCard;
  if (!counterCard) return;
  if (m_CardAnchor && counterCard->mcard) {
    // The cell is reused for other candidates, so the handle is created once and then loads one
    // face after another.
    if (!*m_CardPrefab) *m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
    CardViewModel model;
    model.card = counterCard->mcard;
    model.num = 0;
    model.size = ConstDefines::CardDisplayType::Type_12;
    model.ignoreCardBack = true;
    eng::Ref<BattleSelectCounterScrollItem> self(this);
    ManagedCard* handle = m_CardPrefab->get();
    // The capture copies the shared pointer although counterCard is a reference here. That lets
    // the callback compare the candidate it was started for with the one the cell holds by then.
    handle->LoadAsync(*this, counterCard->mcard, [self, handle, model, counterCard] {
      BattleSelectCounterScrollItem* cell = self.get();
      // A recycled cell may show another candidate by now.
      if (!cell || cell->data().counterCard != counterCard) return;
      if (CardView* face = handle->entity()) face->Setup(ConstDefines::CardDetailPlace::BATTLE, model);
    });
  }
  if (eng::ui::Text* cost = m_ManaCost.get()) cost->SetText(std::to_string(counterCard->cost));
  if (m_CardTypeImage.image() && counterCard->mcard)
    m_CardTypeImage.LoadAsync(*this, PathUtility::UIAtlasCardPartsPath,
                              PathUtility::GeUIRareIconName(counterCard->mcard->GetCardType(), counterCard->mcard->GetRareType()),
                              true);
}

// ---- row

int32_t BattleSelectCounterScrollView::IndexOf(const BattleSelectCounterScrollItemData& item) const {
  const auto& items = ItemsSource();
  auto it = std::find(items.begin(), items.end(), item);
  // An item that is no longer in the source gives -1, which is passed on as it is; the presenter's
  // Candidate turns it into null and the event has no effect.
  return it == items.end() ? -1 : static_cast<int32_t>(it - items.begin());
}

void BattleSelectCounterScrollView::OnWake() {
  CommonFooterScrollView::OnWake();
  eng::Ref<BattleSelectCounterScrollView> self(this);
  // Translates item events into index events, so that the view and the presenter need not know the
  // row's item type.
  m_OnPressItem.AddListener([self](const BattleSelectCounterScrollItemData& item) {
    if (self) self->m_OnPressCard.Invoke(self->IndexOf(item));
  });
  m_OnActiveItem.AddListener([self](const BattleSelectCounterScrollItemData& item) {
    if (self) self->m_OnActiveCard.Invoke(self->IndexOf(item));
  });
}

// ---- view

void BattleSelectCounterView::Setup(const BattleSelectCounterViewModel& model) {
  if (eng::ui::Text* num = m_ManaNum.get()) num->SetText(std::to_string(model.manaNum));
  if (eng::ui::Text* max = m_ManaMax.get()) max->SetText(std::to_string(model.manaMax));
  if (BattleSelectCounterScrollView* row = m_ScrollView.get()) {
    eng::Ref<BattleSelectCounterView> self(this);
    // The listeners are attached before the row is filled, so events raised while it fills already
    // reach the view.
    row->onPressCard().AddListener([self](int32_t index) {
      if (self) self->OnSelectItem(index);
    });
    row->onActiveCard().AddListener([self](int32_t index) {
      if (self) self->OnActiveItem(index);
    });
    std::vector<BattleSelectCounterScrollItemData> items;
    for (const auto& card : model.counterCards) items.push_back({card});
    row->Setup(this, std::move(items));
  }
  Progress(1);
}

void BattleSelectCounterView::Progress(float progress) {
  if (eng::ui::Image* gauge = m_LimitGuageImage.get()) gauge->SetFillAmount(progress);
}

// ---- presenter

BattleSelectCounterPresenter::~BattleSelectCounterPresenter() = default;

void BattleSelectCounterPresenter::Setup(BattleController* battleController, std::shared_ptr<SelectCounter> offer) {
  controller = battleController;
  // Stored before the load, because OnLoaded builds the whole model from the offer.
  selectCounter = std::move(offer);
  LoadViewAsync(PathUtility::GetUIPrefabPath(BattleSelectCounterView::kViewAsset));
  Open(false);
}

float BattleSelectCounterPresenter::Gauge() const {
  const float limit = model.timeLimit;
  // The gauge runs over limit - 1, so a limit of 1 or less would divide by zero or a negative
  // number; it shows as empty instead.
  if (limit <= 1) return 0;
  // The gauge is empty one second before the limit. With a limit of 11 it is 1 at the start, 0.5
  // after 5 seconds and 0 from 10 seconds on, where the clamp holds it.
  return std::clamp(1 - timer / (limit - 1), 0.0f, 1.0f);
}

void BattleSelectCounterPresenter::OnLoaded(BattleSelectCounterView& view) {
  if (selectCounter) model = BattleSelectCounterViewModel::Build(controller, *selectCounter);
  selectedSkill.reset();
  // The first candidate is selected without any event from the row, so the decide button works at
  // once. With no candidates selectedSkill stays empty and OnPressActive does nothing.
  if (!model.counterCards.empty()) selectedSkill = model.counterCards.front()->selectSkill;
  view.Setup(model);
  // Replaces the full gauge that view.Setup has just set, which matters for a limit of 1 or less.
  view.Progress(Gauge());
  // Tells the guide where the counter button stands, using its actual position in the loaded view.
  if (IBattleGuide* navigation = controller ? controller->commandViewManager : nullptr)
    if (eng::Transform* anchor = view.counterButtonAnchor())
      navigation->AddUIPosition(NavigationTargetUIId::CounterButton, anchor->position());
  NodeRef<BattleSelectCounterPresenter> self(this);
  view.onPressDecide().AddListener([self] {
    if (self) self->OnPressActive();
  });
  view.onPressCancel().AddListener([self] {
    if (self) self->OnPressCancel();
  });
  view.onPressItem().AddListener([self](int32_t index) {
    if (self) self->OnPressItem(index);
  });
  view.onActiveItem().AddListener([self](int32_t index) {
    if (self) self->OnActiveItem(index);
  });
  view.onPagerActionItem().AddListener([self](UIEvent::PageAction action) {
    if (self) self->OnPagerAction(action);
  });
  // The end of the turn declines. It raises the flag directly and does not go through
  // OnPressCancel, so the guide's check cannot hold it back.
  if (BattleEventSubscription* hub = controller ? controller->subscription : nullptr)
    Using("TurnEnd", hub->OnEndPhaseAsObservable().Subscribe([self](rx::Unit) {
      if (self) self->flag.AddFlag(Flag::OnPressCancel);
    }));
  const auto master = MasterDataManager::MasterDataSet();
  std::shared_ptr<MasterData::MCard> provoking = master && selectCounter ? master->GetCard(selectCounter->cardId) : nullptr;
  // Kept in a member because Choose shows it again beside each candidate the player selects.
  enemyCardDetailViewModel =
      BattleCardDetailModel::Build(BattleCardDetailType::FieldEnemy, selectCounter ? selectCounter->uid : 0, provoking);
  if (BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr)
    hud->OpenCardDetail(BattleCardDetailViewModel::Build(enemyCardDetailViewModel, true), false);
}

void BattleSelectCounterPresenter::OnPressActive() {
  const auto id = static_cast<int32_t>(NavigationTargetUIId::CounterButton);
  // The guide can restrict which button may be pressed; a refused press is logged and leaves no
  // flag behind.
  if (!BattleSkillChoice::CanNavigation(controller, NavigationTarget::Build(NavigationTargetType::UI, id, 0, 0))) {
    Debug::Log(Korvet::Format("ナビゲーションの対象が違います UI={0}", id));
    return;
  }
  // An offer without a candidate that can be shown leaves only the decline.
  if (selectedSkill) flag.AddFlag(Flag::OnPressActive);
}

void BattleSelectCounterPresenter::OnPressCancel() {
  const auto id = static_cast<int32_t>(NavigationTargetUIId::CancelButton);
  if (!BattleSkillChoice::CanNavigation(controller, NavigationTarget::Build(NavigationTargetType::UI, id, 0, 0))) {
    Debug::Log(Korvet::Format("ナビゲーションの対象が違います UI={0}", id));
    return;
  }
  // Only a request: the answer is sent from OnUpdateSelect. Unlike the decide button, this needs
  // no selected candidate.
  flag.AddFlag(Flag::OnPressCancel);
}

const BattleSelectCounterCard* BattleSelectCounterPresenter::Candidate(int32_t index) const {
  // Guards against -1 from the row's IndexOf as well as an index past the end.
  if (index < 0 || index >= static_cast<int32_t>(model.counterCards.size())) return nullptr;
  return model.counterCards[static_cast<size_t>(index)].get();
}

bool BattleSelectCounterPresenter::IsSelected(const BattleSelectCounterCard& candidate) const {
  // Both the unit and the skill must match, so two skills of the same unit count as different
  // candidates.
  return selectedSkill && selectedSkill->u == candidate.selectSkill.u && selectedSkill->s == candidate.selectSkill.s;
}

void BattleSelectCounterPresenter::Choose(const BattleSelectCounterCard& candidate) {
  // Set before the check for the hud, so the choice holds even when there is no detail to show.
  selectedSkill = candidate.selectSkill;
  BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr;
  if (!hud) return;
  auto own = BattleCardDetailModel::Build(BattleCardDetailType::FieldYour, candidate.selectSkill.u, candidate.mcard);
  hud->OpenCardDetail(BattleCardDetailViewModel::Build(own, enemyCardDetailViewModel, false), false);
}

void BattleSelectCounterPresenter::OnPressItem(int32_t index) {
  const BattleSelectCounterCard* candidate = Candidate(index);
  // Pressing the selected card again changes nothing and does not reopen its detail.
  if (!candidate || IsSelected(*candidate)) return;
  flag.AddFlag(Flag::OnPressItem);
  Choose(*candidate);
}

void BattleSelectCounterPresenter::OnActiveItem(int32_t index) {
  const BattleSelectCounterCard* candidate = Candidate(index);
  if (!candidate) return;
  // A press on another card has already chosen it, so when the row then reports that card as
  // active only the press flag is cleared. A card that becomes active without being pressed, for
  // instance by paging, is chosen here.
  if (IsSelected(*candidate))
    flag.DelFlag(Flag::OnPressItem);
  else
    Choose(*candidate);
}

void BattleSelectCounterPresenter::OnPagerAction(UIEvent::PageAction action) {
  BattleSelectCounterView* v = view();
  BattleSelectCounterScrollView* row = v ? v->scrollView() : nullptr;
  if (!row) return;
  // An action other than Next steps back. The selection itself is not touched here; it follows
  // when the row reports its new active cell.
  if (action == UIEvent::PageAction::Next)
    row->SelectNextCell();
  else
    row->SelectPrevCell();
}

void BattleSelectCounterPresenter::Answer(const SkillTargetRequest& request) {
  BattleSkillChoice::Send(vm(), MessageHandlerID::Counter, request);
  Close(false);
}

void BattleSelectCounterPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      // The countdown starts on entering Wait, and the handle is kept so that StopAndCloseDetail
      // can stop it. While it is held, no second one is started.
      if (state.IsOnEnter() && !se) {
        VM* owner = vm();
        if (SoundManager* sound = owner ? owner->soundManager.get() : nullptr) se = sound->ExPlayBattleSE("countdown");
      }
      // If both flags are up in the same update, using the counter wins over declining, even when
      // the decline came from the end of the turn.
      if (flag.OneTimeFlag(Flag::OnPressActive))
        state.SetState(static_cast<int32_t>(State::Active), true);
      else if (flag.OneTimeFlag(Flag::OnPressCancel))
        state.SetState(static_cast<int32_t>(State::Cancel), true);
      break;
    case State::Active:
      // Answering only on entry keeps later updates in this state from sending the request again.
      if (state.IsOnEnter() && selectedSkill) {
        SkillTargetRequest request;
        request.Uids = std::vector<int32_t>{selectedSkill->u};
        request.SkillId = selectedSkill->s;
        Answer(request);
      }
      break;
    case State::Cancel:
      if (state.IsOnEnter()) {
        SkillTargetRequest request;
        // A decline carries only the Cancel mark; no unit or skill is filled in.
        request.Cancel = true;
        Answer(request);
      }
      break;
  }
  // Runs in each state and drives only the gauge: reaching the limit sends no answer. The time is
  // capped at the limit, after which this block is skipped.
  if (timer < model.timeLimit) {
    timer = std::min(model.timeLimit, timer + eng::Time::deltaTime());
    if (BattleSelectCounterView* v = view()) v->Progress(Gauge());
  }
}

void BattleSelectCounterPresenter::StopAndCloseDetail() {
  if (se) {
    se->Stop();
    // Dropping the handle lets this run from both OnClose and OnKill without stopping the sound
    // twice.
    se.reset();
  }
  if (BattleUIPresenter* hud = controller ? controller->uiPresenter : nullptr) hud->CloseCardDetail();
}

void BattleSelectCounterPresenter::OnClose() {
  StopAndCloseDetail();
  UIPresenter::OnClose();
}

void BattleSelectCounterPresenter::OnKill() {
  StopAndCloseDetail();
  UIPresenter::OnKill();
}

}  // namespace Vantor
