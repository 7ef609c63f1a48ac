/*
 * Lets the player craft a card or break one down: a button part showing the price, a modal showing
 * the counts before and after, and the server call with its toasts. A press is noted by the part
 * and picked up by its update loop, which opens the modal and waits in Confirm until the modal's
 * close listener reports back. In the modal a decision only sets a flag; the call is then held in
 * connectionStateBase, which blocks cancelling until PollCall releases it. Both directions share
 * this code, with Direction() choosing texts, limits and prices. The templates at the end are
 * registered under the parts path that the presenters load from.
 */
#include "features/deck/detail/CardCountParts.h"

#include <stdexcept>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "cards/CardView.h"
#include "cards/CardViewModel.h"
#include "core/app/SubscriptionManager.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/ServerConst.h"
#include "features/sdk/SDKManager.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "ui/layouts/ReadableLayouts.h"
#include "ui/connection/ConnectionHookSteps.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// Tells whether one more card can be crafted or broken down from a holding of num. Crafting stops
// once num reaches the possession limit, and breaking down needs at least one copy: with num 0 the
// second is refused, with num 1 it is allowed.
bool CanStepCardCount(int32_t num, CardCountDirection direction) {
  return direction == CardCountDirection::Craft ? num < ServerConst::MAX_CARD_POSSESSED() : num > 0;
}

namespace {

void ShowCountPart(eng::SceneObject* part, bool on) {
  if (part) part->SetActive(on);
}

// Without a colour the text keeps the one it has, which is how the "before" counts stay neutral
// while the "after" counts are tinted.
void SetCountText(eng::ui::Text* text, int32_t value, std::optional<TextColor::Type> color = std::nullopt) {
  if (!text) return;
  text->SetText(std::to_string(value));
  if (color) text->SetColor(TextColor::Get(*color));
}

}  // namespace

// ---- button part view ---------------------------------------------------------------------------------------

CardPointButtonView::CardPointButtonView(const CardPointButtonView& other)
    : ComponentT(other), m_Button(other.m_Button), m_NumberArea(other.m_NumberArea), m_CannotText(other.m_CannotText) {}

// Two separate conditions meet here. The available argument picks what is shown, the price or the
// refusal text, while interactable only decides whether the button can be pressed. A card that can
// be crafted in principle but not right now therefore still shows its price on a disabled button.
void CardPointButtonView::SetupButton(bool available, const std::string& labelKey, const std::string& subKey,
                                      int32_t point, const std::string& refusalKey, bool interactable) {
  CommonButtonViewItem* button = m_Button.get();
  if (!button) return;
  ShowCountPart(m_NumberArea.get(), available);
  if (m_CannotText) {
    m_CannotText->sceneObject().SetActive(!available);
    if (!available) m_CannotText->SetText(UI::T::_(refusalKey));
  }
  // The label is emptied when the refusal text is up, because the template places both in the
  // middle of the part and they would overlap.
  if (available)
    button->Setup(UI::T::_(labelKey), UI::T::_(subKey), std::to_string(point));
  else
    button->Setup("");
  button->SetInteractable(interactable);
}

// Needs model.card to be set, as it is read without a test. Reload and OnLoaded of the part
// presenter check it before they call SetupView.
void CardPointButtonView::Setup(const CardDetailViewModel& model, CardCountDirection direction) {
  if (direction == CardCountDirection::Craft)
    SetupButton(model.card->IsBuy(), "Card_ButtonGenerate", "Common_UseSoulNum", model.card->GetBuyPoint(),
                "Card_CanNotGenerate", model.CanGenerateCard());
  else
    SetupButton(model.card->IsSell(), "Card_ButtonDisassembly", "Common_GetSoulNum", model.card->GetSellPoint(),
                "Card_CanNotDisassembly", model.CanDisassemblyCard());
}

// ---- count modal view ---------------------------------------------------------------------------------------

CardCountConfirmView::CardCountConfirmView(const CardCountConfirmView&) = default;

// Made on first use, with the anchor the view holds at that moment; later calls reuse the same
// card. SetupCounts therefore asks for it only after testing m_CardAnchor.
ManagedCard& CardCountConfirmView::cardPrefab() {
  if (!m_CardPrefab) m_CardPrefab = std::make_unique<ManagedCard>(this, false, m_CardAnchor.get());
  return *m_CardPrefab;
}

// Fills the whole modal from plain values. The texts do not depend on the card face, so the counts
// still appear when the master data has no such card or is not there.
void CardCountConfirmView::SetupCounts(const std::string& mainText, const Counts& counts) {
  if (m_MainText) m_MainText->SetText(mainText);
  SetCountText(m_BeforeCardNumText.get(), counts.beforeCardNum);
  SetCountText(m_AfterCardNumText.get(), counts.afterCardNum, counts.afterCardColor);
  SetCountText(m_BeforeDustNumText.get(), counts.beforeDustNum);
  SetCountText(m_AfterDustNumText.get(), counts.afterDustNum, counts.afterDustColor);
  const auto master = MasterDataManager::MasterDataSet();
  if (auto card = master ? master->GetCard(counts.cardId) : nullptr; card && m_CardAnchor) {
    CardViewModel face;
    face.card = card;
    face.size = ConstDefines::CardDisplayType::Type_05;
    face.ignoreCardBack = true;
    // The load may finish after this function has returned, so the callback carries its own copy
    // of the face and looks up the view and its card again instead of relying on this or on local
    // references.
    eng::Ref<CardCountConfirmView> self(this);
    cardPrefab().LoadAsync(*this, card, [self, face] {
      CardCountConfirmView* view = self.get();
      CardView* shown = view && view->m_CardPrefab ? view->m_CardPrefab->entity() : nullptr;
      if (shown) shown->Setup(ConstDefines::CardDetailPlace::CARD_GENERATE, face);
    });
  }
  if (m_CancelButton) m_CancelButton->Setup(UI::T::_("Common_Cancel"));
  if (m_DecideButton) m_DecideButton->Setup(UI::T::_("Common_Decide"));
  SetDecideInteractable(counts.decideInteractable);
}

// Turns the model into display values. Crafting with beforeCardNum 1, afterCardNum 2 and
// afterDustNum -100 gives Attention for the card count, Warning for the dust and a disabled decide
// button.
void CardCountConfirmView::Setup(const CardCountModel& model, CardCountDirection direction) {
  Counts counts;
  counts.cardId = model.cardId;
  counts.beforeCardNum = model.beforeCardNum;
  counts.afterCardNum = model.afterCardNum;
  counts.beforeDustNum = model.beforeDustNum;
  counts.afterDustNum = model.afterDustNum;
  const bool craft = direction == CardCountDirection::Craft;
  // Equal counts mean the step changes nothing, so the figure keeps the primary colour; a real
  // change is highlighted.
  counts.afterCardColor =
      model.beforeCardNum == model.afterCardNum ? TextColor::Type::Primary : TextColor::Type::Attention;
  // Dust follows the colour of the card count unless crafting would take it below zero. Exactly
  // zero is still affordable and gets no warning.
  counts.afterDustColor = craft && model.afterDustNum < 0 ? TextColor::Type::Warning : counts.afterCardColor;
  // OnPressDecide makes the same two tests, so a change to one of these rules has to be made in
  // both places.
  counts.decideInteractable = CanStepCardCount(model.beforeCardNum, direction) && (!craft || model.afterDustNum >= 0);
  SetupCounts(UI::T::_(craft ? "Card_GenerateConfirm_Main" : "Card_DisassemblyConfirm_Main", {model.point}), counts);
}

void CardCountConfirmView::SetDecideInteractable(bool on) {
  if (m_DecideButton) m_DecideButton->SetInteractable(on);
}

// ---- button part presenter ----------------------------------------------------------------------------------

void CardPointPartPresenter::Setup(ModelPtr _model) {
  // Kept before the view load starts, since OnLoaded draws from it.
  model = std::move(_model);
  LoadViewAsync(PathUtility::GetUIPrefabPartsPath(ViewAsset()));
  VM* owner = vm();
  // With no VM or no subscription hub the part still opens, but it then shows the model it was
  // given until someone calls Reload.
  if (SubscriptionManager* hub = owner ? owner->subscription.get() : nullptr) {
    NodeRef<CardPointPartPresenter> self(this);
    Using("CardDetail",
          hub->OnChangeCardDetailAsObservable().Subscribe([self](const SubscriptionManager::CardDetail& m) {
            if (CardPointPartPresenter* presenter = self.get(); presenter && m) presenter->Reload(m);
          }));
  }
  Open(false);
}

// The model is replaced even while the view is not loaded yet; OnLoaded then draws the newer one.
// The view is redrawn only when there is both a view and a card.
void CardPointPartPresenter::Reload(ModelPtr _model) {
  model = std::move(_model);
  if (CardPointButtonView* v = view(); v && model && model->card) SetupView(*v);
}

// Opens the modal for the current model. The caller must have checked model and model->card.
// Returns null when there is no UI controller or the created screen is not a
// CardCountConfirmPresenter, and the caller treats that as nothing opened.
IUIPresenter* CardPointPartPresenter::OpenConfirm() {
  const CardCountDirection direction = Direction();
  const bool craft = direction == CardCountDirection::Craft;
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen =
      controller ? controller->CreateChild(static_cast<IUIPresenter&>(*this),
                                           craft ? UIType::Card_GenerateConfirm : UIType::Card_DisassemblyConfirm)
                 : nullptr;
  auto* confirm = dynamic_cast<CardCountConfirmPresenter*>(screen);
  if (!confirm) return nullptr;
  CardCountModel counts;
  counts.cardId = model->card->GetId();
  counts.point = craft ? model->card->GetBuyPoint() : model->card->GetSellPoint();
  // The counts are worked out once from the dust and copies held at this moment and passed on to
  // the modal. A later Reload of this part does not alter them.
  SetCardCounts(counts, model->dust, model->num, counts.point, direction);
  confirm->Setup(counts);
  return confirm;
}

void CardPointPartPresenter::OnLoaded(CardPointButtonView& v) {
  if (model && model->card) SetupView(v);
  // The listener goes through a node reference, so a press does not rely on a raw pointer to this
  // presenter.
  NodeRef<CardPointPartPresenter> self(this);
  v.m_OnPressDecide.AddListener(eng::WeakListener(self, &CardPointPartPresenter::RaisePress));
}

void CardPointPartPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitSelect:
      // Reading the press also clears it, so one press opens one modal and returning to WaitSelect
      // does not open it again.
      if (std::exchange(m_Pressed, false)) state.SetState(static_cast<int>(State::Confirm), true);
      break;
    case State::Confirm:
      if (state.IsOnEnter()) {
        // Cleared before the modal opens. A true left over from the previous round would end this
        // state at once, with the new modal still on screen.
        m_ConfirmClosed = false;
        IUIPresenter* confirm = model && model->card ? OpenConfirm() : nullptr;
        // Nothing was opened, so no close listener would ever fire; going straight back to
        // WaitSelect keeps the part usable.
        if (!confirm) {
          state.SetState(static_cast<int>(State::WaitSelect));
          break;
        }
        confirmPresenter = confirm;
        NodeRef<CardPointPartPresenter> self(this);
        // Closing only notes the fact and hands the answer to OnConfirmClosed. The state itself is
        // changed further down by the update loop, which is the one place that owns the SubState.
        confirm->onClose().AddListener([self](const UIAnswerPtr& answer) {
          CardPointPartPresenter* presenter = self.get();
          if (!presenter) return;
          presenter->m_ConfirmClosed = true;
          presenter->OnConfirmClosed(answer);
        });
      }
      if (m_ConfirmClosed) state.SetState(static_cast<int>(State::WaitSelect));
      break;
  }
}

// ---- count modal presenter ----------------------------------------------------------------------------------

void CardCountConfirmPresenter::Setup(const CardCountModel& _model) {
  model = _model;
  LoadViewAsync(PathUtility::GetUIPrefabPartsPath(ViewAsset()));
  Open(false);
}

// Tests the possession limit before the dust, so one toast appears even when both fail: crafting
// at the limit with afterDustNum -50 reports the limit. An accepted press only sets m_Decided and
// sends nothing from here.
void CardCountConfirmPresenter::OnPressDecide() {
  const bool craft = Direction() == CardCountDirection::Craft;
  if (!CanStepCardCount(model.beforeCardNum, Direction()))
    Refuse(craft ? "Card_Generate_Title" : "Card_Disassembly_Title",
           craft ? "Card_Generate_ErrorCardPossessionLimit" : "Card_Disassembly_ErrorCardNotEnough");
  else if (craft && model.afterDustNum < 0)
    Refuse("Card_Generate_Title", "Card_Generate_ErrorSoulNotEnough");
  else
    m_Decided = true;
}

void CardCountConfirmPresenter::OnLoaded(CardCountConfirmView& v) {
  SetupView(v);
  NodeRef<CardCountConfirmPresenter> self(this);
  v.m_OnPressDecide.AddListener(eng::WeakListener(self, &CardCountConfirmPresenter::OnPressDecide));
  // Cancel does nothing while a call is held, so the modal stays until PollCall has seen the
  // result and let the call go. Otherwise it closes with CountAnswer().
  v.m_OnPressCancel.AddListener([self] {
    if (CardCountConfirmPresenter* presenter = self.get(); presenter && !presenter->connectionStateBase)
      presenter->Close(presenter->CountAnswer(), false);
  });
}

// Building the toast may throw a logic error. It is logged and the modal stays open, so a missing
// toast does not end the screen; other exceptions pass through.
void CardCountConfirmPresenter::Refuse(const std::string& titleKey, const std::string& textKey) {
  try {
    StartSubState(
        ToastData::Build(ToastType::CommonImpossible, UI::T::_(titleKey), UI::T::_(textKey))->SubState(*this));
  } catch (const std::logic_error& error) {
    Debug::LogError(std::string("The card toast cannot be built: ") + error.what());
  }
}

// Takes over the call and turns the decide button off, so a second press cannot start another
// while this one runs. The held state also blocks cancelling.
void CardCountConfirmPresenter::StartCall(NodeRef<ConnectionStateBase> state) {
  connectionStateBase = std::move(state);
  if (CardCountConfirmView* v = view()) v->SetDecideInteractable(false);
}

// Meant to be polled. It gives None when no call is held and Running while one is under way. The
// final outcome is reported once: a call that succeeds yields Running, Succeeded, then None,
// because the reference is dropped on the way, so the caller has to act on the result when it gets
// it.
CardCountConfirmPresenter::CallOutcome CardCountConfirmPresenter::PollCall() {
  ConnectionStateBase* call = connectionStateBase.get();
  if (!call) return CallOutcome::None;
  CallOutcome outcome = CallOutcome::Running;
  if (call->IsSucceed())
    outcome = CallOutcome::Succeeded;
  else if (call->IsFailed() || call->IsCanceled())
    outcome = CallOutcome::Failed;
  if (outcome == CallOutcome::Running) return outcome;
  // The outcome has been read by now, which matters because the state is killed and its reference
  // cleared here.
  call->Kill();
  connectionStateBase = {};
  // Only a failed or cancelled call turns the button back on, letting the player try again. After
  // a success it stays off.
  if (outcome == CallOutcome::Failed)
    if (CardCountConfirmView* v = view()) v->SetDecideInteractable(true);
  return outcome;
}

void CardCountConfirmPresenter::SendEvent(DataEventType type, const std::vector<SDKEventValue>& values) {
  SDKManager::UserUpdate(type, values);
}

// ---- call ---------------------------------------------------------------------------------------------------

CardCallState::CardCallState(IBehaviour* parent, std::shared_ptr<ConnectionBase> record, int32_t _cardId, Texts texts)
    : ConnectionStateBase(parent, std::move(record), true), cardId(_cardId), m_Texts(texts) {}

void CardCallState::LogUnreadable(const std::string& method, const std::exception& error) {
  Debug::LogError(method + " reply not readable: " + error.what());
}

// Returns what the toast step returns, so the hook ends when that step says so. m_Texts holds
// phrase keys, which are translated here and not when the call is created.
bool CardCallState::CompleteAction(SubState& child) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonSuccess, UI::T::_(m_Texts.title),
                                    UI::T::_(m_Texts.success));
}

// The response status is ignored: each failure that reaches this hook shows the same failed text.
bool CardCallState::ErrorAction(SubState& child, ResponseStatus) {
  return ConnectionHookSteps::Toast(*this, child, ToastType::CommonFailed, UI::T::_(m_Texts.title),
                                    UI::T::_(m_Texts.failed));
}

// ---- templates ----------------------------------------------------------------------------------------------

namespace detail_layouts {

// The add callback puts the concrete view on the root and returns it as the shared base, so one
// template serves both directions. An asset already registered is left alone.
void RegisterPointButtonLayout(eng::PrefabRegistry& registry, const std::string& asset, AddPointView add) {
  const std::string path = PathUtility::GetUIPrefabPartsPath(asset);
  if (registry.Contains(path)) return;
  // The name and the callback are captured by value because the registry keeps the builder beyond
  // this call.
  registry.Add(path, [asset, add](eng::PrefabBuilder& b) {
    eng::PrefabNode root = b.Root(asset);
    root.Rect(eng::Anchor::StretchAll);
    CardPointButtonView& view = add(root);
    view.m_Button = &Button(root, "Button", eng::Anchor::MiddleCenter, {0, 0}, {300, 90}, view,
                            &CardPointButtonView::OnPressButton);
    // A coloured button: what it does on the upper line, the dust it costs or gives under it.
    view.m_Button->m_ButtonImage->SetColor(layouts::kButtonColor);
    view.m_Button->m_Label->SetFontSize(22);
    view.m_Button->m_Label->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
    for (eng::ui::Text* sub : {view.m_Button->m_SubLabel.get(), view.m_Button->m_Sub2Label.get()}) {
      sub->SetFontSize(16);
      sub->SetAlignment(eng::ui::TextAnchor::MiddleCenter);
    }
    view.m_NumberArea = &Area(root, "NumberArea", eng::Anchor::BottomCenter, {0, 10}, {300, 24}).object();
    // Lies in the centre, over the button. SetupButton shows it only when the card cannot be
    // crafted or broken down at all.
    view.m_CannotText = &Label(root, "CannotText", eng::Anchor::MiddleCenter, {0, 0}, {300, 40});
  });
}

// Same scheme as the point button: add supplies the concrete view, and everything below fills in
// the fields of the shared base.
void RegisterCountConfirmLayout(eng::PrefabRegistry& registry, const std::string& asset, AddCountView add) {
  const std::string path = PathUtility::GetUIPrefabPartsPath(asset);
  if (registry.Contains(path)) return;
  registry.Add(path, [asset, add](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, asset);
    root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
    CardCountConfirmView& view = add(root);
    // A window of its own over the dimmed card detail: the question, the card, the counts before and after
    // with their captions, and the two labelled buttons.
    using eng::ui::TextAnchor;
    layouts::Ground(root, "Dim", layouts::kDimColor, true);
    eng::PrefabNode panel = Area(root, "Panel", eng::Anchor::MiddleCenter, {0, 0}, {640, 760});
    panel.Add<eng::ui::Image>().SetColor(layouts::kWindowColor);
    view.m_MainText = &layouts::ReadableText(panel, "MainText", eng::Anchor::TopCenter, {0, -50}, {580, 60}, 22,
                                           TextAnchor::MiddleCenter);
    view.m_CardAnchor = &Area(panel, "CardAnchor", eng::Anchor::MiddleCenter, {0, 110}, {250, 350}).transform();
    // Makes one line of caption, old value, arrow and new value at height y, and writes the two
    // value texts into the view fields passed in. The name shapes the node names: "CardNum" gives
    // CardNumCaption, BeforeCardNumText, CardNumArrow and AfterCardNumText.
    const auto row = [&](const char* name, const char* phrase, float y, eng::Ref<eng::ui::Text>& before,
                         eng::Ref<eng::ui::Text>& after) {
      const std::string n(name);
      layouts::ReadableText(panel, n + "Caption", eng::Anchor::BottomLeft, {110, y}, {180, 36}, 18, TextAnchor::MiddleLeft,
                          phrase);
      before = &layouts::ReadableText(panel, "Before" + n + "Text", eng::Anchor::BottomLeft, {300, y}, {120, 36}, 22,
                                    TextAnchor::MiddleRight);
      layouts::ReadableText(panel, n + "Arrow", eng::Anchor::BottomLeft, {390, y}, {40, 36}, 22, TextAnchor::MiddleCenter)
          .SetText(">");
      after = &layouts::ReadableText(panel, "After" + n + "Text", eng::Anchor::BottomLeft, {480, y}, {120, 36}, 22,
                                   TextAnchor::MiddleLeft);
    };
    // The heights count up from the panel's bottom edge, so the copies at 230 stand above the dust
    // at 180. Rows are 36 high, which leaves 14 between them.
    row("CardNum", "Card_CountConfirm_Copies", 230, view.m_BeforeCardNumText, view.m_AfterCardNumText);
    row("DustNum", "Common_HasSoulNum", 180, view.m_BeforeDustNumText, view.m_AfterDustNumText);
    // The two buttons mirror each other, 170 in from the left and right edges. They get no phrase
    // here because SetupCounts sets their labels.
    view.m_CancelButton = &layouts::StyleLabelledButton(Button(panel, "CancelButton", eng::Anchor::BottomLeft, {170, 70},
                                                               {240, 72}, view, &CardCountConfirmView::OnPressCancelButton));
    view.m_DecideButton = &layouts::StyleLabelledButton(Button(panel, "DecideButton", eng::Anchor::BottomRight, {-170, 70},
                                                               {240, 72}, view, &CardCountConfirmView::OnPressDecideButton));
  });
}

}  // namespace detail_layouts

}  // namespace Vantor
