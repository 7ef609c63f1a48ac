/*
 * Decides whether a pack can be bought with one payment option and opens what the decision calls
 * for. Run fills a result with the outcome, the refusal texts and the records a later dialog
 * needs; Toast and OpenConfirm work from it. CloseWatch turns a screen's close event into a flag
 * that code run on updates can poll, and CrystalLackStep chains two waits, first for the dialog
 * and then for the crystal store.
 */
#include "features/shop/PackPurchaseCheck.h"

#include <algorithm>

#include "assets/T.h"
#include "core/app/VM.h"
#include "data/master/MasterDataManager.h"
#include "features/shop/CrystalShopState.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/presenter/UIPresenter.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "features/shop/ShopBuyPackConfirm.h"
#include "ui/dialog/SystemDialogPresenter.h"
#include "ui/dialog/SystemDialogViewModel.h"
#include "ui/screens/UIController.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

// The one paying item whose shortage leads to CrystalLack; a shortage of another item is Refused
// with a text naming it.
constexpr int32_t kPackCrystalItemId = 1001;

}  // namespace

void CloseWatch::Watch(IUIPresenter* screen) {
  // A fresh Seen for each watch: the listener of a former screen holds only a weak pointer to the
  // old one, so its late close cannot mark the new screen as closed.
  m_Seen = std::make_shared<Seen>();
  if (!screen) {
    m_Seen->closed = true;
    return;
  }
  std::weak_ptr<Seen> seen = m_Seen;
  screen->onClose().AddListener([seen](const UIAnswerPtr& answer) {
    if (auto s = seen.lock()) {
      s->closed = true;
      s->answer = answer;
    }
  });
}

IUIPresenter* CloseWatch::Open(const IBehaviour& owner, UIType type) {
  VM* vm = owner.vm();
  UIController* controller = vm ? vm->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(type, false) : nullptr;
  Watch(screen);
  return screen;
}

// Clears the flag but keeps the answer, which can still be read after this returns true, until the
// next Watch.
bool CloseWatch::TakeClosed() {
  if (!m_Seen || !m_Seen->closed) return false;
  m_Seen->closed = false;
  return true;
}

void CrystalLackStep::Enter(UIPresenterBase& owner) {
  m_Shop.Reset();
  // A new flag for each entry, so an end notice from an earlier store cannot end this round.
  m_Ended = std::make_shared<bool>(false);
  VM* vm = owner.vm();
  UIController* controller = vm ? vm->uiController.get() : nullptr;
  m_Dialog.Watch(controller ? controller->Create(UIType::Shop_CrystalLack, false) : nullptr);
}

bool CrystalLackStep::Update(UIPresenterBase& owner, SubState& state) {
  if (!state.IsOnEnter()) return Poll(owner);
  Enter(owner);
  return false;
}

bool CrystalLackStep::Poll(UIPresenterBase& owner) {
  if (m_Shop) {
    // A crystal store gone without its end notice ends too.
    if (!*m_Ended && !m_Shop.killed()) return false;
    // The reference is moved out first, so the step no longer holds a store while Kill runs.
    NodeRef<CrystalShopState> done = std::move(m_Shop);
    m_Shop.Reset();
    if (CrystalShopState* node = done.get(); node && !node->killed()) node->Kill();
    return true;
  }
  if (!m_Dialog.TakeClosed()) return false;
  auto* dialog = dynamic_cast<const UIAnswer::SystemDialog*>(m_Dialog.answer().get());
  // No answer, or one other than Select01, ends the road without opening the store.
  if (!dialog || dialog->answerType != UIAnswer::SystemDialog::AnswerType::Select01) return true;
  m_Shop = MakeNode<CrystalShopState>(owner, owner.refTransform());
  std::weak_ptr<bool> ended = m_Ended;
  // The listener only raises the flag; the store is killed by a later Poll and not from inside its
  // own end event.
  m_Shop->m_OnEnd.AddListener([ended] {
    if (auto e = ended.lock()) *e = true;
  });
  return false;
}

PackPurchaseCheck PackPurchaseCheck::Run(const ExpansionPack* pack, int32_t optionId,
                                         const std::vector<int32_t>* seenCollaboIds, int64_t now) {
  PackPurchaseCheck check;
  const ExpansionPack::Consumption* option = pack ? pack->Find(optionId) : nullptr;
  // An unknown option or a pack without its gacha row leaves the outcome at None, which has no
  // text to show.
  if (!option || !pack->mgacha) return check;
  check.gacha = pack->mgacha;
  check.option = *option;
  auto master = MasterDataManager::MasterDataSet();
  check.mItem = master ? master->GetItem(option->itemId) : nullptr;
  auto players = PlayerDataManager::PlayerDataSet();
  check.tItem = players ? players->GetItem(option->itemId) : nullptr;
  // A player with no row for the item gets a new one, so the comparison below and the count dialog
  // need no null case.
  if (!check.tItem) {
    check.tItem = std::make_shared<PlayerData::TItem>();
    check.tItem->m_item_id = option->itemId;
  }
  const MasterData::MGacha& gacha = *pack->mgacha;
  check.outcome = Outcome::Refused;
  // An end of 0 means no end, and a pack whose end equals now is still on sale.
  if (gacha.end_at != 0 && gacha.end_at < now) {
    check.titleKey = "Shop_EndOfSale_Title";
    check.text = UI::T::_("Shop_EndOfSale_Description");
  } else if (option->limitAmount < 1) {
    check.titleKey = "CardShop_BuyLimitAmountTitle";
    check.text = UI::T::_("CardShop_BuyLimitAmountDescription");
  } else if (check.tItem->num >= option->num) {
    const bool seen = seenCollaboIds &&
                      std::find(seenCollaboIds->begin(), seenCollaboIds->end(), gacha.id) != seenCollaboIds->end();
    // The notice takes the place of Confirm only when a seen list was given, the pack is a
    // collaboration and its id is not in that list. With seen ids 3 and 5, collaboration pack 7
    // gives CollaboNotice and pack 5 gives Confirm.
    check.outcome = seenCollaboIds && gacha.is_collabo >= 1 && !seen ? Outcome::CollaboNotice : Outcome::Confirm;
  } else if (option->itemId == kPackCrystalItemId) {
    check.outcome = Outcome::CrystalLack;
  } else {
    const std::string name = check.mItem && check.mItem->name ? *check.mItem->name : std::string();
    check.titleKey = "CardShop_BuyCostNotEnoughTitle";
    check.text = UI::T::_("CardShop_BuyCostNotEnoughDescription", {name});
  }
  return check;
}

void PackPurchaseCheck::Toast(IUIPresenter& owner) const {
  auto* presenter = dynamic_cast<UIPresenterBase*>(&owner);
  if (!presenter) return;
  presenter->StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_(titleKey), text)->SubState(owner));
}

IUIPresenter* PackPurchaseCheck::OpenConfirm(UIController& controller, IUIPresenter& owner) const {
  IUIPresenter* dialog = controller.CreateChild(owner, UIType::Shop_BuyPackConfirmAmount);
  if (auto* typed = dynamic_cast<ShopBuyPackConfirmPresenter*>(dialog))
    typed->Setup(gacha, mItem, tItem, option.num, option.limitAmount, option.packSpinNum, option.id);
  return dialog;
}

IUIPresenter* PackPurchaseCheck::OpenCollaboNotice(VM& vm) const {
  auto model = SystemDialogViewModel::Build(SystemDialogType::SubmitOK, UI::T::_("CardShop_BuyFirstCollaboNoticeTitle"),
                                            UI::T::_("CardShop_BuyFirstCollaboNoticeMessage"), "", "", "", "");
  model->enableClickArea = false;
  return model->Presenter(vm);
}

}  // namespace Vantor
