/*
 * Runs the deck editor's dialogs: choosing factions, confirming a faction change, faction help,
 * naming a deck to save, the card count alert and auto fill. Setup on a presenter stores its
 * input, starts loading the view and opens the screen; OnLoaded then fills in the texts and
 * subscribes to the buttons. A choice leaves a dialog through the answer given to Close, except in
 * the faction change confirmation, which raises an event to the screen that opened it. The faction
 * screen also runs a small state machine, fed by flags that its button handlers set. The builders
 * at the end register the view templates under the same asset paths that the Setup methods load.
 */
#include "features/deck/editor/DeckEditModals.h"

#include "platform/engine/core/WeakListener.h"
#include "ui/layouts/ReadableLayouts.h"

#include <algorithm>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "data/master/ServerConst.h"
#include "features/deck/decks/DeckContentsPresenter.h"
#include "features/deck/detail/CardDetailLayoutParts.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/common/StandInFrames.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/presenter/UIAnswer.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

using Answer = UIAnswer::SystemDialog::AnswerType;

// Closes the screen with a dialog answer once; a second press while it closes does nothing.
void CloseModalWith(UIPresenterBase& screen, Answer type) {
  if (screen.IsClosing()) return;
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  screen.Close(answer, false);
}

// Closes with a null answer, so whoever receives it must check for null before reading an answer
// type. While the screen is already closing the call does nothing, which keeps an answer given
// earlier from being followed by an empty one.
void CloseModalPlain(UIPresenterBase& screen) {
  if (!screen.IsClosing()) screen.Close(nullptr, false);
}

// Takes text keys, not finished texts. The cancel button has no parameter because it carries the
// same label in each of these dialogs.
CommonScreenModalViewModel ModalFrame(const char* title, const char* main, const char* sub, const char* warning,
                                      const char* decide) {
  // A null or empty key becomes an empty string without a text lookup, so a dialog leaves out a
  // line by passing nullptr. The help dialog does so for sub, warning and decide, and gets three
  // empty texts.
  auto text = [](const char* key) { return key && *key ? UI::T::_(key) : std::string(); };
  CommonScreenModalViewModel frame;
  frame.titleText = text(title);
  frame.mainText = text(main);
  frame.subText = text(sub);
  frame.warningText = text(warning);
  frame.decideButtonText = text(decide);
  frame.cancelButtonText = UI::T::_("Common_Cancel");
  return frame;
}

// Subscribes decide and cancel of the frame to the screen, which must outlive neither.
template <class P, class Decide, class Cancel>
void BindModal(P& screen, DeckScreenModalView& view, Decide decide, Cancel cancel) {
  // The listeners hold a weak reference and look the screen up at the moment of the press. A raw
  // pointer or reference here would dangle if the view's event outlived the screen.
  NodeRef<P> self(&screen);
  view.m_OnPressDecide.AddListener([self, decide] {
    if (P* p = self.get()) decide(*p);
  });
  view.m_OnPressCancel.AddListener([self, cancel] {
    if (P* p = self.get()) cancel(*p);
  });
}

// The factions that have a toggle, walked when the view loads and again on reset. A faction added
// here also needs a case in ToggleOf, a toggle in the template and a menu event in
// OnPressInfluenceType; without the case, the loops skip it silently.
const Org kInfluenceOrgs[] = {Org::ZUZADA, Org::REZA_ZUVAV, Org::RAZEVUR};

}  // namespace

// Without a modal block linked to the view, the frame is dropped and the texts stay as the
// template made them.
void DeckScreenModalView::SetupFrame(const CommonScreenModalViewModel& frame) {
  if (CommonScreenModalViewItem* modal = m_commonScreenModalViewItem.get()) modal->Setup(this, frame);
}

// ---- faction choice --------------------------------------------------------------------------------------------

DeckInfluenceSelectView::DeckInfluenceSelectView(const DeckInfluenceSelectView&) = default;

// Each part is tested before use, so a template that lacks a text, button or toggle still loads
// and simply shows less.
void DeckInfluenceSelectView::Setup() {
  if (m_TitleText) m_TitleText->SetText(UI::T::_("Influence_SelectTitle"));
  if (m_MainText) m_MainText->SetText(UI::T::_("Influence_SelectDescription"));
  if (CommonButtonViewItem* b = m_deckResetButton.get()) b->Setup(UI::T::_("Common_Reset"));
  if (CommonButtonViewItem* b = m_deckCreateButton.get()) b->Setup(UI::T::_("Influence_SelectButtonDecide"));
  if (CommonButtonViewItem* b = m_deckHelpButton.get()) b->Setup(UI::T::_("Common_Help"));
  if (CommonButtonViewItem* b = m_CloseButton.get()) b->Setup(UI::T::_("Common_Close"));
  if (CommonToggleViewItem* t = m_deckInfluenceSelectZuzadaToggle.get())
    t->Setup(UI::T::_("Influence_ZuzAda"), UI::T::_("Influence_ZuzAdaDescription"));
  if (CommonToggleViewItem* t = m_deckInfluenceSelectRezaZuvavToggle.get())
    t->Setup(UI::T::_("Influence_RezaZuvav"), UI::T::_("Influence_RezaZuvavDescription"));
  if (CommonToggleViewItem* t = m_deckInfluenceSelectRazevurToggle.get())
    t->Setup(UI::T::_("Influence_Razevur"), UI::T::_("Influence_RazevurDescription"));
}

void DeckInfluenceSelectView::SetupOrg(const DeckOrgData& deckOrgData) {
  if (DeckDetailOrgViewItem* org = m_OrgViewItem.get()) org->Setup(this, deckOrgData);
}

// Gives null both for a faction without a toggle and for a toggle that isn't linked, so callers
// test the result before using it.
CommonToggleViewItem* DeckInfluenceSelectView::ToggleOf(Org org) const {
  switch (org) {
    case Org::ZUZADA: return m_deckInfluenceSelectZuzadaToggle.get();
    case Org::REZA_ZUVAV: return m_deckInfluenceSelectRezaZuvavToggle.get();
    case Org::RAZEVUR: return m_deckInfluenceSelectRazevurToggle.get();
    default: return nullptr;
  }
}

// The members are set before the load starts because OnLoaded reads selectDeckOrgData. The deck
// model may be null: a decision then closes without asking for confirmation, and a request to see
// the deck's contents returns to waiting.
void DeckInfluenceSelectPresenter::Setup(ConstDefines::DeckEditMode _mode,
                                         std::shared_ptr<DeckDetailViewModel> deckDetailViewModel,
                                         const DeckOrgData& deckOrgData) {
  mode = _mode;
  selectDeckDetailViewModel = std::move(deckDetailViewModel);
  selectDeckOrgData = deckOrgData;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckInfluenceSelectPresenter::OnLoaded(DeckInfluenceSelectView& v) {
  // The toggles work in reverse: on means the faction is not chosen, off means it is. For a deck
  // with only ZUZADA, the Zuzada toggle starts off and the other two on. Setting them without
  // notification keeps this first fill from being taken for a press.
  for (Org org : kInfluenceOrgs)
    if (CommonToggleViewItem* toggle = v.ToggleOf(org)) toggle->SetIsOnWithoutNotify(!selectDeckOrgData.HasOrg(org));
  // From here on the list is the working copy that presses change, and selectDeckOrgData is
  // rebuilt from it. Both start from the same factions, so the emblems match the toggles at first
  // sight.
  selectOrgList = selectDeckOrgData.GetOrgArray();
  v.Setup();
  v.SetupOrg(selectDeckOrgData);
  NodeRef<DeckInfluenceSelectPresenter> self(this);
  v.onPressInfluenceType.AddListener(eng::WeakForward(self, &DeckInfluenceSelectPresenter::OnPressInfluenceType));
  v.onPressInfluenceSelectMenu.AddListener(eng::WeakForward(self, &DeckInfluenceSelectPresenter::OnPressMenu));
  v.onPressHelp.AddListener(eng::WeakListener(self, &DeckInfluenceSelectPresenter::OpenHelp));
  v.onPressClose.AddListener([self] {
    if (DeckInfluenceSelectPresenter* p = self.get()) CloseModalPlain(*p);
  });
}

// Events other than the three faction ones return before anything is changed, so org is a real
// faction below the switch.
void DeckInfluenceSelectPresenter::OnPressInfluenceType(MenuEvent e, bool isOn) {
  Org org = Org::NONE;
  switch (e) {
    case MenuEvent::InfluenceZuzada: org = Org::ZUZADA; break;
    case MenuEvent::InfluenceRezaZuvav: org = Org::REZA_ZUVAV; break;
    case MenuEvent::InfluenceRazevur: org = Org::RAZEVUR; break;
    default: return;
  }
  DeckInfluenceSelectView* v = view();
  CommonToggleViewItem* toggle = v ? v->ToggleOf(org) : nullptr;
  const auto at = std::find(selectOrgList.begin(), selectOrgList.end(), org);
  // Off adds the faction and on removes it, following the reversed meaning of the toggles. The
  // search keeps the list free of duplicates and makes a repeated event harmless. With {ZUZADA} in
  // the list, switching Razevur off gives {ZUZADA, RAZEVUR}; switching Zuzada on then leaves
  // {RAZEVUR}.
  if (!isOn) {
    if (at == selectOrgList.end()) selectOrgList.push_back(org);
    // Set without notification, since a notifying call from inside the change handler could bring
    // control back here.
    if (toggle) toggle->SetIsOnWithoutNotify(false);
  } else {
    if (at != selectOrgList.end()) selectOrgList.erase(at);
    if (toggle) toggle->SetIsOnWithoutNotify(true);
  }
  // Rebuilt after each change, because the emblems, the card check and the closing answer read
  // this value and not the list.
  selectDeckOrgData = DeckOrgData(selectOrgList);
  if (v) v->SetupOrg(selectDeckOrgData);
}

// Decide, leave and show deck only raise a flag, which OnUpdateSelect picks up in SelectWait.
// Reset and help act at once and don't touch the state machine.
void DeckInfluenceSelectPresenter::OnPressMenu(MenuEvent e) {
  switch (e) {
    case MenuEvent::ResetDeck:
      // Clears the list and the emblems but not selectDeckOrgData, which is rebuilt at the next
      // toggle press. Until then the list is empty, so a press on decide ends in the toast.
      selectOrgList.clear();
      if (DeckInfluenceSelectView* v = view()) {
        // All toggles go on, which here means that no faction is chosen. No events are raised, so
        // OnPressInfluenceType doesn't run for each of them.
        for (Org org : kInfluenceOrgs)
          if (CommonToggleViewItem* toggle = v->ToggleOf(org)) toggle->SetIsOnWithoutNotify(true);
        v->SetupOrg(DeckOrgData::Empty());
      }
      break;
    case MenuEvent::CreateDeck:
      // At least one faction is required. With an empty list the toast appears, no flag is set and
      // the screen goes on waiting.
      if (!selectOrgList.empty())
        flag.AddFlag(Flag::OnPressInfluenceDecide);
      else
        StartSubState(ToastData::Build(ToastType::CommonFailed, UI::T::_("Influence_AlertTitle"),
                                       UI::T::_("Influence_AlertMessage"))
                          ->SubState(*this));
      break;
    case MenuEvent::DestroyEdit: flag.AddFlag(Flag::OnPressDestroyEdit); break;
    case MenuEvent::ConfirmDeck: flag.AddFlag(Flag::OnPressConfirmDeck); break;
    case MenuEvent::Help: OpenHelp(); break;
    default: break;
  }
}

// Reached from the menu event and from the view's own help event. If the created screen isn't of
// the expected type, the cast gives null and nothing is set up.
void DeckInfluenceSelectPresenter::OpenHelp() {
  if (auto* help = dynamic_cast<DeckInfluenceHelpPresenter*>(CreateScreen(vm(), UIType::Deck_InfluenceHelp)))
    help->Setup();
}

// Ends the screen with the chosen factions, either straight from the decision state or from the
// confirmation's decide event. The confirmation is closed first if it is still open, because its
// own decide handler only raises the event and would leave it standing. The guard at the top keeps
// a second press from sending a second answer.
void DeckInfluenceSelectPresenter::CloseWithChoice() {
  if (IsClosing()) return;
  if (IUIPresenter* confirm = m_Confirm.get(); confirm && !confirm->IsClosing()) confirm->Close(true);
  auto answer = std::make_shared<UIAnswer::SelectInfluence>();
  answer->deckOrgData = selectDeckOrgData;
  Close(answer, false);
}

// SelectWait hands each request to a state of its own, and those states return to SelectWait
// unless the screen closes. Work that must happen once, such as creating a screen, sits behind
// IsOnEnter, while the tests for a closed child screen run on each update.
void DeckInfluenceSelectPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::SelectWait:
      // One request is taken per pass, with decide before leave and leave before show deck. The
      // else-if chain doesn't test the later flags once one has matched.
      if (flag.OneTimeFlag(Flag::OnPressInfluenceDecide))
        state.SetState(static_cast<int>(State::DecisionInfluenceDecide), true);
      else if (flag.OneTimeFlag(Flag::OnPressDestroyEdit))
        state.SetState(static_cast<int>(State::DestroyEdit), true);
      else if (flag.OneTimeFlag(Flag::OnPressConfirmDeck))
        state.SetState(static_cast<int>(State::ConfirmDeck), true);
      break;
    case State::DecisionInfluenceDecide:
      if (state.IsOnEnter()) {
        // Cleared on each entry; otherwise the closing of an earlier confirmation would send the
        // state straight back to SelectWait.
        m_ConfirmClosed = false;
        // With no deck model, or when the check accepts the deck's cards for the chosen factions,
        // the screen closes without asking. Only a failed check brings up the confirmation.
        if (!selectDeckDetailViewModel || selectDeckDetailViewModel->CheckOrgCardInDeck(selectDeckOrgData)) {
          CloseWithChoice();
          break;
        }
        auto* confirm = dynamic_cast<DeckChangeInfluenceComfirmPresenter*>(
            CreateScreen(vm(), UIType::Deck_ChangeInfluence_Comfirm));
        // Going back to SelectWait keeps the screen usable when no confirmation could be created.
        // Staying here would wait for a close event that nobody sends.
        if (!confirm) {
          state.SetState(static_cast<int>(State::SelectWait));
          break;
        }
        // Kept so that CloseWithChoice can close the confirmation; the listeners below are
        // attached before Setup begins loading and opening it.
        m_Confirm = UIPresenterRef(static_cast<IUIPresenter*>(confirm));
        NodeRef<DeckInfluenceSelectPresenter> self(this);
        confirm->onPressDecide.AddListener(eng::WeakListener(self, &DeckInfluenceSelectPresenter::CloseWithChoice));
        confirm->onClose().AddListener([self](const UIAnswerPtr&) {
          if (DeckInfluenceSelectPresenter* p = self.get()) p->m_ConfirmClosed = true;
        });
        confirm->Setup();
      }
      // Cancelling the confirmation leads back to the choice with the selection kept. On decide,
      // CloseWithChoice closes the confirmation as well, so the IsClosing test is needed to keep a
      // closing screen from returning to SelectWait.
      if (m_ConfirmClosed && !IsClosing()) state.SetState(static_cast<int>(State::SelectWait));
      break;
    case State::DestroyEdit:
      if (!state.IsOnEnter()) break;
      if (mode == ConstDefines::DeckEditMode::EDIT || mode == ConstDefines::DeckEditMode::CREATE)
        CloseModalPlain(*this);
      else
        // The other modes have no way out here: the screen would take no further request.
        state.SetState(static_cast<int>(State::SelectWait));
      break;
    case State::ConfirmDeck:
      if (state.IsOnEnter()) {
        // Cleared for the same reason as in the decision state: the deck contents can be opened
        // several times from one faction screen.
        m_ContentsClosed = false;
        auto* contents = selectDeckDetailViewModel
                             ? dynamic_cast<DeckContentsPresenter*>(CreateScreen(vm(), UIType::Deck_Contents))
                             : nullptr;
        // Covers both a missing deck model and a screen that couldn't be created; either way the
        // next request can still be taken.
        if (!contents) {
          state.SetState(static_cast<int>(State::SelectWait));
          break;
        }
        NodeRef<DeckInfluenceSelectPresenter> self(this);
        contents->onClose().AddListener([self](const UIAnswerPtr&) {
          if (DeckInfluenceSelectPresenter* p = self.get()) p->m_ContentsClosed = true;
        });
        contents->Setup(selectDeckDetailViewModel);
      }
      if (m_ContentsClosed) state.SetState(static_cast<int>(State::SelectWait));
      break;
  }
}

void DeckChangeInfluenceComfirmPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// Decide only invokes onPressDecide and leaves the closing to the listener, the faction screen's
// CloseWithChoice. Cancel closes here, and the faction screen learns of it through onClose.
void DeckChangeInfluenceComfirmPresenter::OnLoaded(DeckChangeInfluenceComfirmView& v) {
  v.SetupFrame(ModalFrame("Influence_ChangeConfirm_Title", "Influence_ChangeConfirm_Description",
                          "Influence_ChangeConfirm_Confirm", "Influence_ChangeConfirm_Warning",
                          "Influence_ChangeConfirm_Decide"));
  BindModal(
      *this, v, [](DeckChangeInfluenceComfirmPresenter& p) { p.onPressDecide.Invoke(); },
      [](DeckChangeInfluenceComfirmPresenter& p) { CloseModalPlain(p); });
}

void DeckInfluenceHelpPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckInfluenceHelpPresenter::OnLoaded(DeckInfluenceHelpView& v) {
  v.SetupFrame(ModalFrame("Help_Influence", "Help_InfluenceDescription", nullptr, nullptr, nullptr));
  BindModal(
      *this, v, [](DeckInfluenceHelpPresenter&) {}, [](DeckInfluenceHelpPresenter& p) { CloseModalPlain(p); });
}

// ---- saving ----------------------------------------------------------------------------------------------------

void DeckSaveComfirmPresenter::Setup(const DeckSaveComfirmViewModel& _model) {
  // Stored before the load starts, because OnLoaded reads the deck name to fill the input field.
  model = _model;
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

// A view that isn't loaded or has no input field gives an empty name, which the decide handler
// treats like a field left blank.
std::string DeckSaveComfirmPresenter::GetDeckName() const {
  const DeckSaveComfirmView* v = view();
  const Korvet::nsInputFieldView* field = v ? v->ceckNameInputFieldView() : nullptr;
  return field ? field->GetInputFieldText() : std::string();
}

void DeckSaveComfirmPresenter::OnLoaded(DeckSaveComfirmView& v) {
  v.SetupFrame(ModalFrame("Common_SaveConfirm", "Common_SaveConfirmInput", "Common_SaveConfirmInputDescription",
                          nullptr, "Common_Save"));
  if (Korvet::nsInputFieldView* field = v.ceckNameInputFieldView()) {
    // The field gets its length limit before the current name is put in. A deck without a name
    // leaves the field as Setup made it.
    field->Setup(UI::T::_("Common_InputField_DeckName"), ServerConst::MAX_DECK_NAME(),
                 eng::ui::InputField::ContentType::Standard);
    if (!model.deckName.empty()) field->SetInputFieldText(model.deckName);
  }
  BindModal(
      *this, v,
      [](DeckSaveComfirmPresenter& p) {
        // Tested before the name is read, so a press during closing neither shows the toast nor
        // builds a second answer.
        if (p.IsClosing()) return;
        std::string name = p.GetDeckName();
        // An empty name shows a toast and returns without closing, so the player can type one and
        // press again.
        if (name.empty()) {
          p.StartSubState(
              ToastData::Build(ToastType::CommonFailed, "", UI::T::_("DeckEdit_Save_FailedEmptyWord"))->SubState(p));
          return;
        }
        // Saving answers with SaveDeck and cancelling with SystemDialog, so the receiver has to
        // tell the two types apart before it reads a name.
        auto answer = std::make_shared<UIAnswer::SaveDeck>();
        answer->deckName = std::move(name);
        p.Close(answer, false);
      },
      [](DeckSaveComfirmPresenter& p) { CloseModalWith(p, Answer::Cancel); });
}

void DeckSaveAlertComfirmPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckSaveAlertComfirmPresenter::OnLoaded(DeckSaveAlertComfirmView& v) {
  v.SetupFrame(ModalFrame("Common_SaveConfirm", "Common_SaveConfirmAlertCardNum",
                          "Common_SaveConfirmAlertCardNumDescription", nullptr, "Common_Save"));
  BindModal(
      *this, v, [](DeckSaveAlertComfirmPresenter&) { Debug::Log("デッキを保存する 開始"); },
      [](DeckSaveAlertComfirmPresenter& p) { CloseModalPlain(p); });
}

// ---- auto fill -------------------------------------------------------------------------------------------------

void DeckAutoEditComformPresenter::Setup() {
  LoadViewAsync(PathUtility::GetUIPrefabPath(kViewAsset));
  Open(false);
}

void DeckAutoEditComformPresenter::OnLoaded(DeckAutoEditComformView& v) {
  v.SetupFrame(ModalFrame("DeckEdit_AutoEdit_Title", "DeckEdit_AutoEdit_ConfirmMain", nullptr, nullptr,
                          "DeckEdit_AutoEdit_ConfirmDecide"));
  // Both buttons close with the same answer type and differ only in its value: Select01 for
  // decide, Cancel for cancel. The receiver must look at answerType, since getting an answer
  // doesn't mean consent.
  BindModal(
      *this, v, [](DeckAutoEditComformPresenter& p) { CloseModalWith(p, Answer::Select01); },
      [](DeckAutoEditComformPresenter& p) { CloseModalWith(p, Answer::Cancel); });
}

// ---- templates -------------------------------------------------------------------------------------------------

namespace {

using namespace detail_layouts;

// The dimmed window with the modal block; the view is put on the root, the panel is returned for more parts.
template <class View>
struct ModalParts {
  // A reference to the component on the template's root, so the pair is meant for use within the
  // builder that asked for it.
  View& view;
  eng::PrefabNode panel;
};

// View must derive from DeckScreenModalView, which supplies the button handlers and the link to
// the modal block.
template <class View>
ModalParts<View> BuildModalFrame(eng::PrefabBuilder& b, const char* asset, eng::Vector2 size) {
  eng::PrefabNode root = layouts::WindowRoot(b, asset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<View>();
  eng::PrefabNode panel = Area(root, "ScreenModal", eng::Anchor::MiddleCenter, {0, 0}, size);
  panel.Add<eng::ui::Image>();
  auto& modal = panel.Add<CommonScreenModalViewItem>();
  // Texts are 40 narrower than the panel: 600 on the 640 wide panels built here.
  const float w = size.x - 40;
  modal.m_titleText = &Label(panel, "TitleText", eng::Anchor::TopCenter, {0, -40}, {w, 40});
  modal.m_mainText = &Label(panel, "MainText", eng::Anchor::TopCenter, {0, -120}, {w, 100});
  modal.m_subText = &Label(panel, "SubText", eng::Anchor::MiddleCenter, {0, -20}, {w, 32});
  modal.m_warningText = &Label(panel, "WarningText", eng::Anchor::MiddleCenter, {0, -60}, {w, 32});
  // The press handlers are members of the base class, so the buttons are bound through a base
  // reference and one template serves each view type.
  DeckScreenModalView& frame = view;
  modal.m_cancelButton = &Button(panel, "CancelButton", eng::Anchor::BottomLeft, {160, 60}, {240, 80}, frame,
                                 &DeckScreenModalView::OnPressCancel);
  modal.m_decideButton = &Button(panel, "DecideButton", eng::Anchor::BottomRight, {-160, 60}, {240, 80}, frame,
                                 &DeckScreenModalView::OnPressDecide);
  // SetupFrame finds the texts and buttons through this link; without it the dialog would show
  // none of its texts.
  view.m_commonScreenModalViewItem = &modal;
  return {view, panel};
}

// A path that is already registered keeps its builder. The lambda holds the asset pointer and not
// a copy of the text, so the string must still exist whenever the builder runs; the callers pass
// kViewAsset constants.
template <class View>
void AddModalLayout(eng::PrefabRegistry& registry, const char* asset) {
  const std::string path = PathUtility::GetUIPrefabPath(asset);
  if (!registry.Contains(path))
    registry.Add(path, [asset](eng::PrefabBuilder& b) { BuildModalFrame<View>(b, asset, {640, 480}); });
}

void BuildDeckSaveName(eng::PrefabBuilder& b) {
  // The panel is 560 high where the other modals use 480, which makes room for the 64 high name
  // field between the texts and the buttons.
  auto parts = BuildModalFrame<DeckSaveComfirmView>(b, DeckSaveComfirmPresenter::kViewAsset, {640, 560});
  eng::PrefabNode field = Area(parts.panel, "DeckNameInputField", eng::Anchor::MiddleCenter, {0, -110}, {520, 64});
  TextInput(field);
  parts.view.m_DeckNameInputFieldView = &field.Add<Korvet::nsInputFieldView>();
}

// Builds one faction toggle, stores its item in slot, where ToggleOf later finds it, and returns
// the toggle so that the caller can attach the matching press handler.
eng::ui::Toggle& InfluenceToggle(eng::PrefabNode parent, std::string name, eng::Vector2 position,
                                 eng::Ref<CommonToggleViewItem>& slot) {
  eng::PrefabNode node = Area(parent, std::move(name), eng::Anchor::TopLeft, position, {210, 190});
  auto& item = CheckToggleItem(node);
  node.Get<eng::ui::Image>().SetColor(layouts::kRowColor);
  // The mark is the toggle's chosen colour over its ground (a bare image would be a box naming "Check").
  if (auto* mark = dynamic_cast<eng::ui::Image*>(item.Toggle()->graphic.get())) {
    mark->SetSprite(BuiltInStandInSprite(kPlainSprite));
    mark->SetColor(layouts::kButtonColor);
  }
  eng::ui::Toggle& toggle = *item.Toggle();
  // On stands for a faction that isn't chosen, so the template starts with nothing selected until
  // OnLoaded applies the deck's factions.
  toggle.SetIsOnWithoutNotify(true);
  item.m_Label = &layouts::ReadableText(node, "Label", eng::Anchor::TopCenter, {0, -40}, {190, 40}, 24,
                                      eng::ui::TextAnchor::MiddleCenter);
  item.m_Label2 = &layouts::ReadableText(node, "Label2", eng::Anchor::BottomCenter, {0, 55}, {190, 80}, 16,
                                       eng::ui::TextAnchor::MiddleCenter);
  slot = &item;
  return toggle;
}

// A half modal over the dimmed screen under it: title and help at the top, the faction emblems, the three
// faction toggles side by side, and reset, decide and close along the bottom.
void BuildInfluenceSelect(eng::PrefabBuilder& b) {
  using eng::ui::TextAnchor;
  eng::PrefabNode root = layouts::WindowRoot(b, DeckInfluenceSelectPresenter::kViewAsset);
  root.Add<eng::anim::Animator>().SetController(layouts::StandardWindowAnimator());
  auto& view = root.Add<DeckInfluenceSelectView>();
  layouts::Ground(root, "Dim", layouts::kDimColor, true);
  eng::PrefabNode panel = Area(root, "HalfModal", eng::Anchor::StretchBottom, {0, 300}, {0, 600});
  panel.Add<eng::ui::Image>().SetColor(layouts::kWindowColor);
  view.m_TitleText = &layouts::ReadableText(panel, "TitleText", eng::Anchor::TopCenter, {0, -45}, {440, 44}, 28,
                                          TextAnchor::MiddleCenter);
  view.m_MainText = &layouts::ReadableText(panel, "MainText", eng::Anchor::TopCenter, {0, -100}, {660, 40}, 18,
                                         TextAnchor::MiddleCenter);
  view.m_OrgViewItem = &layouts::BuildOrgEmblems(Area(panel, "Org", eng::Anchor::TopCenter, {0, -160}, {200, 64}));
  using V = DeckInfluenceSelectView;
  // The toggles are 210 wide and stand 235 apart (125, 360, 595), which leaves a gap of 25 between
  // neighbours. Each is bound to its own handler, so a swapped slot or handler would change the
  // wrong faction.
  InfluenceToggle(panel, "ZuzadaToggle", {125, -300}, view.m_deckInfluenceSelectZuzadaToggle)
      .onValueChanged.AddPersistentListener(view, &V::OnPressInfluenceZuzada);
  InfluenceToggle(panel, "RezaZuvavToggle", {360, -300}, view.m_deckInfluenceSelectRezaZuvavToggle)
      .onValueChanged.AddPersistentListener(view, &V::OnPressInfluenceRezaZuvav);
  InfluenceToggle(panel, "RazevurToggle", {595, -300}, view.m_deckInfluenceSelectRazevurToggle)
      .onValueChanged.AddPersistentListener(view, &V::OnPressInfluenceRazevur);
  view.m_deckResetButton = &layouts::StyleLabelledButton(
      Button(panel, "ResetButton", eng::Anchor::BottomLeft, {130, 60}, {200, 72}, view, &V::OnPressResetDeck));
  view.m_deckCreateButton = &layouts::StyleLabelledButton(
      Button(panel, "CreateButton", eng::Anchor::BottomCenter, {0, 60}, {200, 72}, view, &V::OnPressCreateDeck));
  view.m_deckHelpButton = &layouts::StyleLabelledButton(
      Button(panel, "HelpButton", eng::Anchor::TopRight, {-70, -45}, {110, 56}, view, &V::OnPressHelp));
  view.m_CloseButton = &layouts::StyleLabelledButton(
      Button(panel, "CloseButton", eng::Anchor::BottomRight, {-130, 60}, {200, 72}, view, &V::OnPressClose));
}

}  // namespace

// Can be called again without replacing anything, since each path is looked up before it is added.
// The faction choice and the save name dialog are added by hand because they have builders of
// their own; the other four share the plain modal layout.
void RegisterDeckEditModalLayouts(eng::PrefabRegistry& registry) {
  const std::string select = PathUtility::GetUIPrefabPath(DeckInfluenceSelectPresenter::kViewAsset);
  if (!registry.Contains(select)) registry.Add(select, BuildInfluenceSelect);
  AddModalLayout<DeckChangeInfluenceComfirmView>(registry, DeckChangeInfluenceComfirmPresenter::kViewAsset);
  AddModalLayout<DeckInfluenceHelpView>(registry, DeckInfluenceHelpPresenter::kViewAsset);
  AddModalLayout<DeckSaveAlertComfirmView>(registry, DeckSaveAlertComfirmPresenter::kViewAsset);
  AddModalLayout<DeckAutoEditComformView>(registry, DeckAutoEditComformPresenter::kViewAsset);
  const std::string name = PathUtility::GetUIPrefabPath(DeckSaveComfirmPresenter::kViewAsset);
  if (!registry.Contains(name)) registry.Add(name, BuildDeckSaveName);
}

}  // namespace Vantor
