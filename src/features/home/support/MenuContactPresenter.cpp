/*
 * Runs the support menu and its opinion form as small state machines stepped by OnUpdateSelect.
 * Except for closing, a button press does not act at once: the view raises an event, a listener
 * stores a flag, and an update in Wait turns that flag into the next state. The menu fetches the
 * inquiry settings first; after that an entry state opens a screen or a link, and the answer a
 * screen closes with decides whether the menu goes back to Wait or ends as well. Setup comes first
 * on each presenter, since it starts the loading of the view.
 */
#include "features/home/support/MenuContactPresenter.h"

#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/VM.h"
#include "core/korvet/Format.h"
#include "core/korvet/nsBrowser.h"
#include "sequence/SequenceManager.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/support/MenuSupportPopups.h"
#include "features/home/support/SupportStates.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/title/TitleFetchStates.h"
#include "features/title/account/AccountScreenParts.h"
#include "platform/engine/core/Log.h"
#include "platform/services/device/Device.h"
#include "ui/screens/CreateScreen.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// Reads all five values anew on each call, so callers take them at the moment of sending. Mind the
// field names: os holds the platform's name, os_name the device model and os_version the operating
// system. Both users in this code pass them on in this same order.
InquiryValues InquiryValues::OfDevice() {
  using plat::device::DeviceInfo;
  InquiryValues values;
  values.display_id = PlayerPrefsController::GetPlayerDisplayId();
  values.app_version = DeviceInfo::applicationVersion();
  values.os = DeviceInfo::platformName();
  values.os_name = DeviceInfo::deviceModel();
  values.os_version = DeviceInfo::operatingSystem();
  return values;
}

// Select01 stands for acceptance: OnEntryClosed tests the answer with IsSelect01, and only an
// accepted re-download or opinion ends the menu.
UIAnswerPtr SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType type) {
  auto answer = std::make_shared<UIAnswer::SystemDialog>();
  answer->answerType = type;
  return answer;
}

// The check runs before Open, so a refused URL never reaches the browser. False means either that
// the link was refused here or that Open itself returned false; `who` only labels the log line.
bool OpenSupportLink(const std::string& url, const char* who) {
  if (!Korvet::nsBrowser::ValidateURL(url)) {
    eng::Log::Write(eng::LogType::Warning, Korvet::Format("[{0}] Not an http or https link ({1} bytes); nothing opened",
                                                          who, static_cast<int64_t>(url.size())));
    return false;
  }
  return Korvet::nsBrowser::Open(url);
}

// ---- contact menu

void MenuContactView::Setup(const MenuContactViewModel& model) {
  // Called from OnLoaded and again from UpdateFetch when settings arrive, so it must stay
  // repeatable. A label that is not bound is skipped.
  if (m_UseVersion) m_UseVersion->SetText(model.useVersion);
  if (m_NewestVersion) m_NewestVersion->SetText(model.newestVersion);
}

void MenuContactPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuContactPresenter::OnLoaded(MenuContactView& v) {
  model.useVersion = plat::device::DeviceInfo::applicationVersion();
  // Stands in for the version number; a fetch that fails or carries no app_ver does not replace
  // it.
  model.newestVersion = UI::T::_("Contact_NotNewestAppVersion");
  v.Setup(model);
  // The listeners hold a NodeRef rather than `this` and look the presenter up at each event, so a
  // press that finds no presenter does nothing.
  NodeRef<MenuContactPresenter> self(this);
  v.m_OnPressViewEvent.AddListener([self](MenuContactView::ViewEvent e) {
    // The view's events and the flags share their numbers.
    if (MenuContactPresenter* p = self.get()) p->m_Flag.AddFlag(static_cast<Flag>(static_cast<int32_t>(e)));
  });
  v.m_OnPressClose.AddListener([self] {
    // The IsClosing test keeps a second press from closing the menu twice. The null answer says
    // that nothing was chosen.
    if (MenuContactPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

// Polls the node made on the first update of the state and returns while it has neither succeeded
// nor failed. Every outcome then leads to Wait, so the menu stays usable without the settings:
// titleInquireData is simply left empty, and the opinion form gets kDefaultWordLimit, 400.
void MenuContactPresenter::UpdateFetch(SubState& state) {
  if (state.IsOnEnter()) fetchTitleInquireData = MakeNode<FetchTitleInquireData>(*this, true);
  FetchTitleInquireData* fetch = fetchTitleInquireData.get();
  if (fetch && !fetch->IsSucceed() && !fetch->IsFailed()) return;
  if (fetch && fetch->IsSucceed() && fetch->data()) {
    // Kept as a shared pointer, so the settings outlive the fetch node killed below; the opinion
    // entry reads its word limit from them later.
    titleInquireData = fetch->data();
    if (titleInquireData->app_ver) model.newestVersion = *titleInquireData->app_ver;
    if (MenuContactView* v = view()) v->Setup(model);
  }
  if (fetch) fetch->Kill();
  fetchTitleInquireData.Reset();
  state.SetState(static_cast<int>(State::Wait), true);
}

// Fetch is polled on each update and Wait looks for presses, but an entry state acts only on its
// first update. After that the menu idles there until OnEntryClosed moves it on, so an entry that
// opens no screen has to set Wait itself.
void MenuContactPresenter::OnUpdateSelect(SubState& state) {
  const State current = static_cast<State>(state.GetState());
  switch (current) {
    case State::Fetch:
      UpdateFetch(state);
      return;
    case State::Wait: {
      // The order decides which press wins when several flags are set. With FAQ and Inquiry both
      // pressed, FAQ opens first and the Inquiry flag, not yet tested, is still there when the
      // menu is back in Wait. Presses made during Fetch are kept in the same way.
      constexpr Flag order[] = {Flag::OnPressFAQ,    Flag::OnPressHelp,    Flag::OnPressTroubles,
                                Flag::OnPressReacquisition, Flag::OnPressOpinion, Flag::OnPressCaution,
                                Flag::OnPressInquiry};
      // For example, OnPressOpinion is 4 and State::FAQ is 2, which gives state 6, Opinion. A new
      // entry therefore needs the same position in ViewEvent, Flag and State, or presses open the
      // wrong screen.
      for (Flag f : order)
        if (m_Flag.OneTimeFlag(f)) {
          // Each entry state follows its flag's number by two.
          state.SetState(static_cast<int>(f) + static_cast<int>(State::FAQ), true);
          return;
        }
      return;
    }
    default:
      if (state.IsOnEnter()) EnterEntry(state, current);
      return;
  }
}

namespace {

// Ties an entry state to its web page and layout. An entry that needs nothing but a web view only
// takes a row in the table below; one with its own screen or action needs a case in EnterEntry.
struct ContactPage {
  MenuContactPresenter::State state;
  WebViewType page;
  WebViewUIType layout;
};
constexpr ContactPage kContactPages[] = {
    {MenuContactPresenter::State::FAQ, WebViewType::FAQ, WebViewUIType::FAQ},
    {MenuContactPresenter::State::Help, WebViewType::Help, WebViewUIType::Help},
    {MenuContactPresenter::State::Troubles, WebViewType::Troubles, WebViewUIType::Troubles},
    {MenuContactPresenter::State::Caution, WebViewType::ContactNotes, WebViewUIType::ContactNotes},
};

}  // namespace

void MenuContactPresenter::EnterEntry(SubState& state, State entry) {
  for (const ContactPage& page : kContactPages)
    if (page.state == entry) {
      // When OpenOver returns null it has already put the state back to Wait. The cast of a null
      // pointer is null too, so Setup is skipped and nothing more has to be done here.
      if (auto* web = dynamic_cast<WebViewPresenter*>(OpenOver(state, UIType::WebView)))
        web->Setup(WebViewUtility::GetURL(page.page), WebViewUtility::GetUIPath(page.layout));
      return;
    }
  switch (entry) {
    case State::Reacquisition:
      if (auto* popup = dynamic_cast<MenuAssetReacquisitionPresenter*>(OpenOver(state, UIType::Menu_AssetReacquisition)))
        popup->Setup();
      return;
    case State::Opinion:
      if (auto* form = dynamic_cast<MenuOpinionPresenter*>(OpenOver(state, UIType::Menu_Opinion)))
        form->Setup(titleInquireData ? titleInquireData->inquire_word_limit : kDefaultWordLimit);
      return;
    case State::Inquiry: {
      const InquiryValues values = InquiryValues::OfDevice();
      OpenSupportLink(WebViewUtility::GetContactFormURL(values.display_id, values.app_version, values.os,
                                                        values.os_name, values.os_version),
                      "MenuContactPresenter");
      // Nothing reports back from the browser, so the menu returns to Wait at once, whether or not
      // the link was opened.
      state.SetState(static_cast<int>(State::Wait));
      return;
    }
    // The table and the cases above cover all entry states, and Fetch and Wait are handled by the
    // caller. Going to Wait keeps a value without a case from leaving the menu stuck.
    default:
      state.SetState(static_cast<int>(State::Wait));
      return;
  }
}

// Call it while `state` still holds the entry, because that value is read here and handed to the
// close listener.
IUIPresenter* MenuContactPresenter::OpenOver(SubState& state, UIType type) {
  IUIPresenter* screen = CreateScreen(vm(), type, false);
  if (!screen) {
    state.SetState(static_cast<int>(State::Wait));
    return nullptr;
  }
  const State entry = static_cast<State>(state.GetState());
  NodeRef<MenuContactPresenter> self(this);
  // The entry is captured by value, so OnEntryClosed can compare it with the state at closing
  // time.
  screen->onClose().AddListener([self, entry](const UIAnswerPtr& answer) {
    if (MenuContactPresenter* p = self.get(); p && !p->IsKilled()) p->OnEntryClosed(entry, answer);
  });
  return screen;
}

void MenuContactPresenter::OnEntryClosed(State entry, const UIAnswerPtr& answer) {
  SubState* select = selectState();
  // Drops an answer that comes after the select state has gone or moved to something else; without
  // this a late close could pull the menu out of another entry.
  if (!select || !select->IsState(static_cast<int>(entry))) return;
  const bool accepted = IsSelect01(answer);
  if (entry == State::Reacquisition && accepted) {
    VM* owner = vm();
    SequenceManager* manager = owner ? owner->sequence.get() : nullptr;
    SequenceBase* current = manager ? manager->currentSequence().get() : nullptr;
    // At the title the title itself goes on with the mark; elsewhere the title is entered anew.
    if (!manager || (current && current->sequenceType == SequenceType::Title)) {
      // The accepted answer is passed on, so whoever opened the menu at the title learns that the
      // re-download was confirmed.
      if (!IsClosing()) Close(SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType::Select01), false);
    } else {
      manager->ChangeSequence(SequenceType::Title, manager->GetSequenceChangeScreenEffectType(SequenceType::Title),
                              false);
    }
    // Ends the select state in both branches, so the menu does not fall through to Wait and take
    // more presses while it is being left.
    select->Term();
    return;
  }
  // A sent opinion closes the menu together with the form. A form closed without sending, or after
  // a failed send, brings a null answer and the menu goes on in Wait.
  if (entry == State::Opinion && accepted) {
    if (!IsClosing()) Close(SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType::Select01), false);
    select->Term();
    return;
  }
  select->SetState(static_cast<int>(State::Wait));
}

// ---- opinion form

void MenuOpinionView::Setup(int32_t limitCount) {
  // A limit of zero or less leaves the input field and the maximum label untouched; the counter is
  // still set to 0.
  if (limitCount > 0) {
    if (Korvet::nsInputFieldView* field = m_InputFieldView.get()) {
      field->Clear();
      field->Setup(UI::T::_("Contact_Opinion_Placeholder", {static_cast<int64_t>(limitCount)}), limitCount,
                   eng::ui::InputField::ContentType::Standard);
    }
    if (m_InputMax) m_InputMax->SetText(UI::T::_("Contact_Opinion_InputCountMax", {static_cast<int64_t>(limitCount)}));
  }
  if (m_InputCount) m_InputCount->SetText(UI::T::_("Contact_Opinion_InputCountNum", {static_cast<int64_t>(0)}));
}

// Counts UTF-16 units rather than bytes: a three-byte UTF-8 character adds 1, and one outside the
// basic plane, such as most emoji, adds 2.
void MenuOpinionView::OnValueChangedSendText(std::string text) {
  if (m_InputCount)
    m_InputCount->SetText(
        UI::T::_("Contact_Opinion_InputCountNum", {static_cast<int64_t>(Korvet::Utf16Length(text))}));
}

void MenuOpinionPresenter::Setup(int32_t limit) {
  // Stored before the load starts, because OnLoaded needs it when the view arrives.
  wordLimit = limit;
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuOpinionPresenter::OnLoaded(MenuOpinionView& v) {
  v.Setup(wordLimit);
  NodeRef<MenuOpinionPresenter> self(this);
  v.m_OnPressDecide.AddListener(eng::WeakForward(self, &MenuOpinionPresenter::OnPressDecide));
  v.m_OnPressClose.AddListener([self] {
    if (MenuOpinionPresenter* p = self.get(); p && !p->IsClosing()) p->Close(nullptr, false);
  });
}

// Empty text only shows a toast and sets no flag, so the form stays in Wait. Otherwise the text is
// kept in sendText, from where the Send state takes it on a later update.
void MenuOpinionPresenter::OnPressDecide(const std::string& text) {
  sendText = text;
  if (sendText.empty()) {
    StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("Contact_Opinion_NoTextTitle"),
                                   UI::T::_("Contact_Opinion_NoTextDescription"))
                      ->SubState(*this));
    return;
  }
  m_Flag.AddFlag(Flag::OnPressDecide);
}

void MenuOpinionPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::Wait:
      if (m_Flag.OneTimeFlag(Flag::OnPressDecide)) state.SetState(static_cast<int>(State::Send), true);
      return;
    case State::Send: {
      // The send node is made once, on entry; later updates only poll it.
      if (state.IsOnEnter()) {
        const InquiryValues values = InquiryValues::OfDevice();
        connectionState = MakeNode<OpinionSendState>(*this, values.display_id, values.app_version, values.os,
                                                     values.os_name, values.os_version, sendText);
      }
      OpinionSendState* send = connectionState.get();
      if (!send) {
        state.SetState(static_cast<int>(State::Wait));
        return;
      }
      if (send->IsSucceed() || send->IsFailed()) {
        // Read before Kill and Reset, since the node must not be used after them.
        const bool sent = send->IsSucceed();
        send->Kill();
        connectionState.Reset();
        // Success and failure both close the form; only success carries Select01, which also
        // closes the contact menu behind it.
        if (!IsClosing())
          Close(sent ? SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType::Select01) : nullptr, false);
        state.Term();
      } else if (send->IsCanceled()) {
        // A cancelled send keeps the form open with its text, so the player can press decide
        // again.
        send->Kill();
        connectionState.Reset();
        state.SetState(static_cast<int>(State::Wait));
      }
      return;
    }
  }
}

// ---- opinion confirmation

void MenuOpinionConfirmPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

void MenuOpinionConfirmPresenter::OnLoaded(MenuOpinionConfirmView& v) {
  v.Setup();
  NodeRef<MenuOpinionConfirmPresenter> self(this);
  // Unlike the opinion form, this screen answers both ways: decide gives Select01 and close gives
  // Cancel, never null.
  v.m_OnPressDecide.AddListener([self] {
    if (MenuOpinionConfirmPresenter* p = self.get(); p && !p->IsClosing())
      p->Close(SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType::Select01), false);
  });
  v.m_OnPressClose.AddListener([self] {
    if (MenuOpinionConfirmPresenter* p = self.get(); p && !p->IsClosing())
      p->Close(SupportDialogAnswer(UIAnswer::SystemDialog::AnswerType::Cancel), false);
  });
}

}  // namespace Vantor
