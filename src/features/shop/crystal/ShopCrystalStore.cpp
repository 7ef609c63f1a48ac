/*
 * Drives the crystal store as a state machine: button presses only set flags or remember the
 * chosen product, and OnUpdateSelect turns them into state changes. Init brings up the purchaser,
 * Setup merges master data with the store client's products into the view model, and Wait starts a
 * confirmation, a web page or a recovery. Child screens are followed through m_Screen, while the
 * purchase and recovery nodes are polled for their result. Paid receipts gather on one shared
 * vector, which Wait looks at before the buttons. The dialogs at the end report to their opener by
 * closing, with or without an answer.
 */
#include "features/shop/crystal/ShopCrystalStore.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/Format.h"
#include "core/korvet/TimeData.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "data/player/PlayerPrefsController.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/shop/ShopUtility.h"
#include "platform/services/iap/StoreClient.h"
#include "ui/bars/HeaderItemPresenter.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/UIController.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

namespace {

constexpr int32_t kCrystalStoreItemId = 1001;

// Missing player data and a missing item record both read as 0, so callers cannot tell them from
// an empty balance.
int32_t HeldCrystals() {
  auto players = PlayerDataManager::PlayerDataSet();
  auto item = players ? players->GetItem(kCrystalStoreItemId) : nullptr;
  return item ? item->num : 0;
}

void SetCrystalLabel(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
  if (eng::ui::Text* t = text.get()) t->SetText(value);
}

}  // namespace

// ---- models -----------------------------------------------------------------------------------------------

ShopCrystalProductScrollCellData ShopCrystalProductScrollCellData::Of(IPurchaseModelPtr model) {
  ShopCrystalProductScrollCellData cell;
  // Has to be read before the pointer is moved into the cell on the next line. A null model counts
  // as not limited.
  cell.isSale = model && model->limitType() != MasterData::LimitType::NONE;
  cell.purchaseModel = std::move(model);
  return cell;
}

void ShopCrystalStoreViewModel::Build() {
  crystal = HeldCrystals();
  purchases.clear();
  noItem = false;
}

void ShopCrystalStoreViewModel::Build(const std::vector<plat::iap::Product>& products) {
  // Set before the early return, so missing master data also ends in the empty-list indicator. It
  // stays true when products are found, which does no harm because the view reads it only while
  // purchases is empty.
  noItem = true;
  crystal = HeldCrystals();
  purchases.clear();
  auto master = MasterDataManager::MasterDataSet();
  if (!master) return;
  for (const auto& record : master->GetPurchaseList(TimeData::CreateTimeDataFromNow())) {
    if (!record) continue;
    const int32_t allowed = ShopUtility::GetLimitAmount(record);
    // Only an allowance of exactly 0 drops the record; other values go on to the model as its
    // limit.
    if (allowed == 0) continue;
    const std::string id = record->product_id.value_or("");
    // A record the store client does not know is still listed, with a null product. The Setup
    // state relies on this when it has no collection and passes an empty vector: the purchasable
    // records then all appear without store data.
    auto product = std::find_if(products.begin(), products.end(), [&](const plat::iap::Product& p) { return p.definition.id == id; });
    purchases.push_back(PurchaseModel::Build(record, product == products.end() ? nullptr : &*product, allowed));
  }
}

// ---- list -------------------------------------------------------------------------------------------------

void ShopCrystalProductScrollViewItemDispData::Setup(const IPurchaseModel& model, IManagedResourceUser& user) {
  SetCrystalLabel(m_CrystalName, model.name());
  SetCrystalLabel(m_CrystalAmount, UI::T::_("CrystalShop_CrystalAmount", {model.crystalNum()}));
  SetCrystalLabel(m_Price, model.priceString());
  // Without an image component or an atlas path nothing is loaded, and the image stays as it was.
  if (m_Image.image() && !model.atlasPath().empty()) m_Image.LoadAsync(user, model.atlasPath(), model.imagePath(), false);
  SetCrystalLabel(m_Description, model.description());
  // An end time of 0 means no time limit. The object is switched both ways, so setting the same
  // cell up again with an unlimited product hides the limit of the one before.
  if (eng::SceneObject* limit = m_TimeLimitObject.get()) limit->SetActive(model.endAt() != 0);
  if (model.endAt() != 0) {
    const std::string date =
        TimeData::CreateTimeData(model.endAt()).ToDatetimeString(UI::T::_("CrystalShop_TimeLimitDateFormat"));
    SetCrystalLabel(m_TimeLimitText, UI::T::_("CrystalShop_TimeLimit", {date}));
  }
  if (eng::ui::Text* limitNum = m_LimitNumText.get()) {
    // Same test as the cell's isSale, so in a list cell the amount shows in the sale look and not
    // in the base look.
    const bool limited = model.limitType() != MasterData::LimitType::NONE;
    limitNum->sceneObject().SetActive(limited);
    if (limited) limitNum->SetText(UI::T::_("CrystalShop_LimitAmount", {model.limitAmount()}));
  }
}

void ShopCrystalProductScrollViewItem::OnSetup(const ShopCrystalProductScrollCellData& data) {
  ShopCrystalProductScrollViewItemDispData* shown = data.isSale ? m_SaleData.get() : m_BaseData.get();
  ShopCrystalProductScrollViewItemDispData* hidden = data.isSale ? m_BaseData.get() : m_SaleData.get();
  // The other look goes off before the null check on the wanted one: a cell that lacks the wanted
  // look shows neither, instead of the wrong one.
  if (hidden) hidden->sceneObject().SetActive(false);
  if (!shown) return;
  shown->sceneObject().SetActive(true);
  if (data.purchaseModel) shown->Setup(*data.purchaseModel, *this);
}

void ShopCrystalStoreView::Setup(IBehaviour* parent, const ShopCrystalStoreViewModel& model) {
  SetCrystalLabel(m_CrystalAmount, std::to_string(model.crystal));
  ShopCrystalProductScrollView* list = m_ShopCrystalProductScrollView.get();
  if (!list) return;
  // Setup runs on load and again each time the Setup state is entered, but the list's press event
  // must be bound once. Without the flag, a press after the load and one Setup state would invoke
  // m_OnPressBuyCrystal twice.
  if (!m_Bound) {
    m_Bound = true;
    eng::Ref<ShopCrystalStoreView> self(this);
    list->onPressItem().AddListener([self](const ShopCrystalProductScrollCellData& cell) {
      if (self) self->m_OnPressBuyCrystal.Invoke(cell);
    });
  }
  if (model.purchases.empty()) {
    list->Reset(model.noItem, "");
    return;
  }
  std::vector<ShopCrystalProductScrollCellData> cells;
  for (const IPurchaseModelPtr& p : model.purchases) cells.push_back(ShopCrystalProductScrollCellData::Of(p));
  list->Setup(parent, cells);
}

// ---- store ------------------------------------------------------------------------------------------------

void ShopCrystalStorePresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopCrystalStorePresenter::OnLoaded(ShopCrystalStoreView& v) {
  // The first fill shows just the held crystals. The products follow when the Setup state builds
  // the model again from the purchaser's collection.
  viewModel.Build();
  v.Setup(this, viewModel);
  NodeRef<ShopCrystalStorePresenter> self(this);
  v.m_OnPressBuyCrystal.AddListener(eng::WeakForward(self, &ShopCrystalStorePresenter::OnPressBuyCrystal));
  // Law, trade and close presses only raise a flag; acting on it is left to the Wait state, so a
  // press made during another state cannot interrupt it.
  v.m_OnPressViewEvent.AddListener([self](ShopCrystalStoreView::ViewEvent e) {
    if (ShopCrystalStorePresenter* p = self.get())
      p->m_ShopFlag.AddFlag(e == ShopCrystalStoreView::ViewEvent::Law ? ShopFlag::OnPressLaw : ShopFlag::OnPressTrade);
  });
  v.m_OnPressClose.AddListener(eng::WeakRelay(self, &ShopCrystalStorePresenter::m_ShopFlag, ShopFlag::OnPressClose));
}

void ShopCrystalStorePresenter::OnKill() {
  // The loading overlay is a presenter of its own, so a store killed before the purchaser reports
  // would leave it up. After a finished Init this is a second call on the same reference.
  CloseSimpleNowloading(loadingPresenter);
  UIPresenter::OnKill();
}

// Remembers the product and raises the purchase flag. The press is dropped while an earlier one is
// pending or while a confirmation or purchase runs, so selectPurchase cannot change under them. A
// press during Recovery is kept and leads to the confirmation once Wait is back.
void ShopCrystalStorePresenter::OnPressBuyCrystal(const ShopCrystalProductScrollCellData& cell) {
  SubState* s = selectState();
  if (!s || m_ShopFlag.HasFlag(ShopFlag::OnPressPurchase) || !cell.purchaseModel) return;
  if (s->IsState(static_cast<int>(State::Confirm)) || s->IsState(static_cast<int>(State::Purchase))) return;
  selectPurchase = cell.purchaseModel;
  m_ShopFlag.AddFlag(ShopFlag::OnPressPurchase);
}

// Keeps one entry per transaction id: a second receipt with id "A" is dropped while the first is
// still on the stack. Receipts with an empty id cannot be compared, so they are always added. A
// running recovery node was given the same vector and shares what is pushed here.
void ShopCrystalStorePresenter::PushReceipt(const PaymentPostData& receipt) {
  auto& stack = *recoveryPaymentPostData;
  const bool known = !receipt.transaction_id.empty() &&
                     std::any_of(stack.begin(), stack.end(),
                                 [&](const PaymentPostData& p) { return p.transaction_id == receipt.transaction_id; });
  if (known) return;
  Debug::Log("unfinished transaction: " + receipt.product_id + " " + receipt.product_name);
  stack.push_back(receipt);
}

// Sorts receipts between the running purchase and recovery. One whose transaction id equals the
// purchase's order id is left to the purchase; outside the Purchase state, or while there is no
// order id, it goes on the stack, and the next Wait starts a recovery.
void ShopCrystalStorePresenter::OnBuyContinue(const PaymentPostData& receipt) {
  // The running purchase's own receipt (or a repeat of it) is the purchase's, whatever its state.
  SubState* s = selectState();
  const bool purchasing = s && s->IsState(static_cast<int>(State::Purchase));
  if (CrystalPurchaseState* purchase = crystalPurchaseState.get(); purchasing && purchase && purchase->orderId() &&
                                                                   receipt.transaction_id == *purchase->orderId())
    return;
  PushReceipt(receipt);
}

// Takes 0 for the opening voice, 1 for the purchase voice and any other value for the closing
// voice. If the VM, its controller or the header is missing, the call does nothing.
void ShopCrystalStorePresenter::PlayVoice(int which) {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  HeaderItemPresenter* header = controller ? controller->GetHeaderItem() : nullptr;
  if (!header) return;
  switch (which) {
    case 0: header->PlayShopOpenVoice(); break;
    case 1: header->PlayShopPurchaseVoice(); break;
    default: header->PlayShopCloseVoice(); break;
  }
}

void ShopCrystalStorePresenter::EnterInit(SubState&) {
  PlayVoice(0);
  loadingPresenter = OpenSimpleNowloading(vm(), "ShopCrystalStorePresenter");
  std::vector<plat::iap::ProductDefinition> definitions;
  if (auto master = MasterDataManager::MasterDataSet()) {
    // Unlike the view model's list, this one is not filtered by the remaining limit, so a product
    // the player has used up is still among the definitions.
    for (const auto& record : master->GetPurchaseList(TimeData::CreateTimeDataFromNow())) {
      if (!record) continue;
      const std::string id = record->product_id.value_or("");
      Debug::Log(Korvet::Format("Coin Product {0} {1}", id, "Consumable"));
      definitions.push_back({id, "", plat::iap::ProductType::Consumable});
    }
  }
  // Paid orders an earlier run could not hand over are posted first.
  for (const KeptCrystalOrder& kept : KeptCrystalOrders::Load()) {
    auto master = MasterDataManager::MasterDataSet();
    auto record = master ? master->GetPurchaseByProductId(kept.productId) : nullptr;
    // The order is pushed even if master data no longer has its product; only the name is then
    // empty.
    PushReceipt(PaymentPostData(kept.productId, record && record->name ? *record->name : std::string(), kept.orderId, ""));
  }
  purchaser = MakeNode<Purchaser>(*this, refTransform());
  NodeRef<ShopCrystalStorePresenter> self(this);
  purchaser->onInitDone.AddListener([self] {
    ShopCrystalStorePresenter* p = self.get();
    if (!p) return;
    Debug::Log("Shop:Ready");
    CloseSimpleNowloading(p->loadingPresenter);
    // The one thing that lets Init move on to Setup. After a failed start it stays false, and the
    // screen is left through the toast or the direct close below.
    p->m_Ready = true;
  });
  purchaser->onInitFailed.AddListener([self](std::string error) {
    ShopCrystalStorePresenter* p = self.get();
    if (!p) return;
    Debug::Log("Shop:" + error);
    CloseSimpleNowloading(p->loadingPresenter);
    VM* owner = p->vm();
    bool shown = false;
    try {
      auto toast = ToastData::Build(ToastType::CommonImpossible, UI::T::_("CrystalShop_Title"),
                                    UI::T::_("Download_GetCrystalListFailed"));
      toast->CloseListener(WeakClose(self));
      shown = owner && toast->Presenter(*owner);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
    // Reached with shown still false when there is no VM, the toast was not presented or building
    // it threw. Closing here is needed because the state machine is still in Init, where the
    // view's close button is not read.
    if (!shown) p->Close(nullptr, false);
  });
  purchaser->onBuyContinue.AddListener(eng::WeakForward(self, &ShopCrystalStorePresenter::OnBuyContinue));
  // Cancel and failure are only logged here. The state machine learns the outcome from IsCanceled
  // and IsFailed on the purchase node.
  purchaser->onBuyCancel.AddListener([](std::string productId) { Debug::LogError("购买取消:" + productId); });
  purchaser->onBuyFailed.AddListener([](std::string productId, std::string message) {
    Debug::LogError("购买失败:" + productId + " message: " + message);
  });
  // Comes last so that the listeners above are in place even if a result arrives during this call.
  purchaser->Init(definitions);
}

// Both pages use the same web view screen and differ only in URL and UI path. Watching the screen
// is what lets the Law and Trade states notice its closing and return to Wait.
void ShopCrystalStorePresenter::OpenWebPage(bool law) {
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(UIType::WebView, false) : nullptr;
  m_Screen.Watch(screen);
  if (auto* page = dynamic_cast<WebViewPresenter*>(screen))
    page->Setup(WebViewUtility::GetURL(law ? WebViewType::Law : WebViewType::Trade),
                WebViewUtility::GetUIPath(law ? WebViewUIType::Law : WebViewUIType::Trade));
}

// Runs one step of the state machine. States that open a screen or create a node do so on entry
// and then poll for the end on this and later calls. The branches lead back to Wait, either
// directly or through Setup when the product list has to be refreshed.
void ShopCrystalStorePresenter::OnUpdateSelect(SubState& s) {
  const bool entered = s.IsOnEnter();
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  switch (static_cast<State>(s.GetState())) {
    case State::Init:
      if (entered) EnterInit(s);
      // Tested after EnterInit in the same pass, so a purchaser that reports at once needs no
      // second update.
      if (m_Ready) GoTo(s, State::Setup);
      break;
    case State::Setup:
      if (!entered) break;
      // Also entered after a successful purchase, because the rebuild reads the crystal balance
      // and the remaining limits again.
      if (Purchaser* p = purchaser.get(); p && p->GetProductCollection()) {
        viewModel.Build(*p->GetProductCollection());
      } else {
        viewModel.Build(std::vector<plat::iap::Product>{});
      }
      if (ShopCrystalStoreView* v = view()) v->Setup(this, viewModel);
      GoTo(s, State::Wait);
      break;
    case State::Wait:
      // The order is the priority, and one branch runs per pass. Receipts go before presses, and
      // closing goes before buying. With both purchase and law flagged, the confirmation opens
      // first and the law flag is left for the next Wait.
      if (!recoveryPaymentPostData->empty()) {
        GoTo(s, State::Recovery);
      } else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressClose)) {
        PlayVoice(2);
        Close(nullptr, false);
      } else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressPurchase)) {
        GoTo(s, State::Confirm);
      } else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressLaw)) {
        GoTo(s, State::Law);
      } else if (m_ShopFlag.OneTimeFlag(ShopFlag::OnPressTrade)) {
        GoTo(s, State::Trade);
      }
      break;
    case State::Confirm:
      if (entered) {
        IUIPresenter* screen = controller ? controller->Create(UIType::Shop_BuyCrystalConfirm, false) : nullptr;
        m_Screen.Watch(screen);
        if (auto* confirm = dynamic_cast<ShopBuyCrystalConfirmPresenter*>(screen)) confirm->Setup(selectPurchase, viewModel.crystal);
      }
      // Closing without a BuyCrystal answer counts as a cancel. Only the answer's type matters
      // here; the product bought is selectPurchase.
      if (m_Screen.TakeClosed())
        GoTo(s, dynamic_cast<const UIAnswer::BuyCrystal*>(m_Screen.answer().get()) ? State::Purchase : State::Wait);
      break;
    case State::Purchase: {
      if (entered) crystalPurchaseState = MakeNode<CrystalPurchaseState>(*this, refTransform(), selectPurchase, purchaser);
      CrystalPurchaseState* purchase = crystalPurchaseState.get();
      if (!purchase) {
        GoTo(s, State::Wait);
        break;
      }
      // Every outcome kills the node and clears the reference, so the next entry into Purchase
      // starts with a new one.
      if (purchase->IsSucceed()) {
        purchase->Kill();
        crystalPurchaseState.Reset();
        PlayVoice(1);
        // The thanks screen records that it was shown when it is killed, so this choice depends on
        // ShopCrystalThanksPresenter::OnKill. Both ways end in Setup.
        GoTo(s, PlayerPrefsController::IsCrystalFirstPurchase() ? State::Thanks : State::Setup);
      } else if (purchase->IsFailed() || purchase->IsCanceled()) {
        purchase->Kill();
        crystalPurchaseState.Reset();
        GoTo(s, State::Wait);
      }
      break;
    }
    case State::Thanks:
      if (entered) {
        IUIPresenter* screen = controller ? controller->Create(UIType::Shop_CrystalThanks, false) : nullptr;
        m_Screen.Watch(screen);
        if (auto* thanks = dynamic_cast<ShopCrystalThanksPresenter*>(screen)) thanks->Setup();
      }
      if (m_Screen.TakeClosed()) GoTo(s, State::Setup);
      break;
    case State::Law:
    case State::Trade:
      if (entered) OpenWebPage(s.IsState(static_cast<int>(State::Law)));
      if (m_Screen.TakeClosed()) GoTo(s, State::Wait);
      break;
    case State::Recovery: {
      if (entered) {
        if (recoveryPaymentPostData->empty()) {
          GoTo(s, State::Wait);
          break;
        }
        crystalRecoveryState = MakeNode<CrystalRecoveryState>(*this, refTransform(), recoveryPaymentPostData, purchaser);
      }
      CrystalRecoveryState* recovery = crystalRecoveryState.get();
      // Success and failure both return to Wait, which enters Recovery again as long as the stack
      // is not empty. Presses are therefore handled only once the recovery has taken its receipts
      // off the stack.
      if (!recovery || recovery->IsSucceed() || recovery->IsFailed()) {
        if (recovery) recovery->Kill();
        crystalRecoveryState.Reset();
        GoTo(s, State::Wait);
      }
      break;
    }
  }
}

// ---- confirmation -----------------------------------------------------------------------------------------

void ShopBuyCrystalConfirmView::Setup(IBehaviour* parent, const IPurchaseModelPtr& purchase, int32_t crystalNum) {
  const std::string name = purchase ? purchase->name() : std::string();
  // Added in 64 bits, since a held amount near the 32-bit maximum plus the product's crystals
  // would overflow. Holding 500 and buying 120 gives 620.
  const int64_t after = static_cast<int64_t>(crystalNum) + (purchase ? purchase->crystalNum() : 0);
  SetCrystalLabel(m_Description, UI::T::_("CrystalShop_BuyConfirmCrystalBuyTitle", {name}));
  SetCrystalLabel(m_PreAmount, UI::T::_("CrystalShop_BuyConfirmPreAmount", {crystalNum}));
  SetCrystalLabel(m_AfterAmount, UI::T::_("CrystalShop_BuyConfirmAfterAmount", {after}));
  // Reuses the list's cell, so a limited product has its sale look in the dialog too.
  if (ShopCrystalProductScrollViewItem* item = m_ProductItem.get(); item && purchase)
    item->Setup(parent, ShopCrystalProductScrollCellData::Of(purchase));
  if (CommonButtonViewItem* decide = m_DecideButton.get()) decide->SetInteractable(true);
}

void ShopBuyCrystalConfirmPresenter::Setup(IPurchaseModelPtr _purchase, int32_t _crystalNum) {
  // Both values are stored before the load starts because OnLoaded reads them from the members.
  purchase = std::move(_purchase);
  crystalNum = _crystalNum;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopBuyCrystalConfirmPresenter::OnLoaded(ShopBuyCrystalConfirmView& v) {
  v.Setup(this, purchase, crystalNum);
  NodeRef<ShopBuyCrystalConfirmPresenter> self(this);
  v.m_OnPressDecide.AddListener([self] {
    ShopBuyCrystalConfirmPresenter* p = self.get();
    if (!p) return;
    auto answer = std::make_shared<UIAnswer::BuyCrystal>();
    answer->productId = p->purchase ? p->purchase->productId() : std::string();
    p->Close(answer, false);
  });
  v.m_OnPressCancel.AddListener(WeakClose(self));
}

// ---- lack and thanks --------------------------------------------------------------------------------------

void ShopCrystalLackPresenter::Setup() {
  // Setup may be called by the opener and is also called from OnUpdateState if it was not; the
  // flag keeps the view from being loaded and opened twice.
  if (m_SetupCalled) return;
  m_SetupCalled = true;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopCrystalLackPresenter::OnUpdateState() {
  if (!m_SetupCalled) Setup();
  UIPresenter::OnUpdateState();
}

void ShopCrystalLackPresenter::OnLoaded(ShopCrystalButtonsView& v) {
  NodeRef<ShopCrystalLackPresenter> self(this);
  v.m_OnPressDecide.AddListener([self] {
    if (ShopCrystalLackPresenter* p = self.get()) {
      auto answer = std::make_shared<UIAnswer::SystemDialog>();
      answer->answerType = UIAnswer::SystemDialog::AnswerType::Select01;
      p->Close(answer, false);
    }
  });
  v.m_OnPressClose.AddListener(WeakClose(self));
}

void ShopCrystalThanksPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void ShopCrystalThanksPresenter::OnLoaded(ShopCrystalButtonsView& v) {
  NodeRef<ShopCrystalThanksPresenter> self(this);
  // Both buttons close without an answer, as the store only waits for the screen to be gone.
  auto close = WeakClose(self);
  v.m_OnPressClose.AddListener(close);
  v.m_OnPressDecide.AddListener(close);
}

void ShopCrystalThanksPresenter::OnKill() {
  // Saved when the screen goes away, not when it opens, so a thanks screen cut off by the app
  // ending is not counted as shown.
  PlayerPrefsController::SaveCrystalFirstPurchase(1);
  UIPresenter::OnKill();
}

}  // namespace Vantor
