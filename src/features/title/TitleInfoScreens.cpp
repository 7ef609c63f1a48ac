/*
 * Drives three screens of the title: the maintenance notice, the announcement page and the support
 * menu. In each, Setup stores or fetches what the view needs, starts the view load and opens, and
 * OnLoaded later connects the view's events to the presenter. Listeners mostly just record a press
 * as a flag or a close request, and OnUpdateSelect acts on it in a later pass, so browser opens,
 * child screens and closes happen from the update step. Listeners hold the presenter through a
 * NodeRef and check it first, because an event or a web answer can come after the presenter is
 * gone.
 */
#include "features/title/TitleInfoScreens.h"

#include <utility>

#include "assets/AssetBundleManager.h"
#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/ConstDefines.h"
#include "core/app/VM.h"
#include "core/korvet/Debug.h"
#include "core/korvet/nsBrowser.h"
#include "data/player/PlayerPrefsController.h"
#include "features/home/menu/MenuLanguagePresenter.h"
#include "features/home/support/SupportScreens.h"
#include "features/sdk/web/WebViewUtility.h"
#include "features/title/TitleScreenParts.h"
#include "features/title/account/AccountSwitchScreens.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/WeakListener.h"
#include "platform/services/web/WebRequest.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/screens/CreateScreen.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/substates/UISubState.h"
#include "ui/toast/ToastData.h"

namespace Vantor {

namespace {

// Goes into the request's timeout, so a server that stays silent does not hold the now-loading
// screen without end.
constexpr int kAnnouncementTimeoutSeconds = 30;

// "Present" is about the text object, not the value: a layout without that text is skipped, while
// a missing value still writes an empty string over whatever the layout had there.
void SetIfPresent(eng::ui::Text* text, const std::optional<std::string>& value) {
  if (text) text->SetText(value.value_or(""));
}

}  // namespace

// Turns a recorded close press into one Close call. The request is cleared before closing, so it
// cannot be taken twice, and true tells the caller to leave its update at once instead of running
// states on a closing screen.
bool TakeCloseRequest(UIPresenterBase& screen, bool& requested) {
  if (!requested) return false;
  requested = false;
  screen.Close(nullptr, false);
  return true;
}

// ---- maintenance ---------------------------------------------------------------------------------------------

void MaintenanceView::Setup(const ConnectionDatas::TitleMaintenance::Result& data) {
  SetIfPresent(m_NoticeText.get(), data.notice_text);
  SetIfPresent(m_StartText.get(), data.start_text);
  SetIfPresent(m_EndText.get(), data.end_text);
  SetIfPresent(m_PeriodText.get(), data.period_text);
}

void MaintenanceView::OnLinkSelection(const std::string& linkID) {
  m_OnPressWebBrowser.Invoke(WebViewUtility::ConvertBrowserURL(linkID));
}

// Shares the browser event with OnLinkSelection, so the presenter needs one listener for both, but
// this address goes out without ConvertBrowserURL.
void MaintenanceView::OnPressQuestionnaire() { m_OnPressWebBrowser.Invoke(ConstDefines::OBTQuestionnaireUrl()); }

void MaintenancePresenter::Setup(const ConnectionDatas::TitleMaintenance::Result& data) {
  // Kept as a member because the view is loaded asynchronously and OnLoaded reads it after this
  // call has returned.
  m_Data = data;
  m_ViewPath = PathUtility::GetLocalUIPrefabPath(PathUtility::GetMaintenancePrefab(static_cast<MaintenanceWindowType>(data.window_type)));
  LoadViewAsync(m_ViewPath);
  Open(false);
}

void MaintenancePresenter::OnLoaded(MaintenanceView& view) {
  view.Setup(m_Data);
  NodeRef<MaintenancePresenter> self(this);
  // Both browser sources write the same m_Url and raise the same flag. Two presses before the next
  // update therefore open one page, that of the later press.
  view.m_OnPressTwitter.AddListener([self] {
    if (MaintenancePresenter* p = self.get()) {
      p->m_Url = ConstDefines::TwitterUrl();
      p->m_Flag.AddFlag(Flag::OnPressBrowser);
    }
  });
  view.m_OnPressWebBrowser.AddListener([self](std::string url) {
    if (MaintenancePresenter* p = self.get()) {
      p->m_Url = std::move(url);
      p->m_Flag.AddFlag(Flag::OnPressBrowser);
    }
  });
  view.m_OnPressClose.AddListener([self] {
    if (MaintenancePresenter* p = self.get()) p->m_CloseRequested = true;
  });
}

void MaintenancePresenter::OnUpdateSelect(SubState& state) {
  // Checked ahead of the states, so a close wins over a browser press recorded in the same pass.
  if (TakeCloseRequest(*this, m_CloseRequested)) return;
  switch (state.GetState()) {
    case 0:
      if (m_Flag.OneTimeFlag(Flag::OnPressBrowser)) state.SetState(1);
      break;
    case 1:
      // State 1 lasts for its entry only: it opens the page and goes back to 0, ready for the next
      // press.
      if (state.IsOnEnter()) {
        Korvet::nsBrowser::Open(m_Url);
        state.SetState(0);
      }
      break;
    default:
      break;
  }
}

// ---- announcement --------------------------------------------------------------------------------------------

AnnouncementPresenter::~AnnouncementPresenter() = default;

std::string AnnouncementPresenter::DocumentName(AnnouncementType type) {
  switch (type) {
    case AnnouncementType::Anti_Addiction_Title: return "r1.txt";
    case AnnouncementType::Anti_Addiction_Common: return "r2.txt";
    case AnnouncementType::Anti_Addiction_Register: return "r3.txt";
  }
  // Reached for a value outside the enumerators, such as a number cast to the type; Setup then
  // leaves `url` as it was.
  return {};
}

// Three ways lead to LoadAndOpen: at once when there is no address, or from the request's callback
// after a success or a failure. The page therefore opens even without a document. A known type
// replaces `url`, and an empty announcement base makes it empty, which also drops an address set
// earlier.
void AnnouncementPresenter::Setup(AnnouncementType type) {
  if (const std::string name = DocumentName(type); !name.empty())
    url = ConstDefines::AnnouncementUrl().empty() ? std::string() : WebViewUtility::Combine(ConstDefines::AnnouncementUrl(), name);
  if (url.empty()) {
    LoadAndOpen();
    return;
  }
  loadingPresenter = OpenSimpleNowloading(vm(), "AnnouncementPresenter");
  m_Request = plat::web::WebRequest::Get(url);
  m_Request->timeout = kAnnouncementTimeoutSeconds;
  NodeRef<AnnouncementPresenter> self(this);
  // The callback belongs to the request's own operation, so it holds the request weakly; a strong
  // pointer here would let the request keep itself alive.
  std::weak_ptr<plat::web::WebRequest> weak = m_Request;
  m_Request->SendWebRequest()->OnCompleted([self, weak](eng::AsyncOperation&) {
    AnnouncementPresenter* p = self.get();
    auto request = weak.lock();
    if (!p || !request) return;
    if (request->result() == plat::web::WebResult::Success) {
      p->content = request->downloadHandler().text();
    } else {
      Debug::LogWarning("AnnouncementPresenter: the announcement could not be fetched (" +
                        std::to_string(request->responseCode()) + ")");
      p->content.clear();
    }
    // The local `request` still owns the object, so dropping the member does not destroy the
    // request in the middle of its own callback.
    p->m_Request.reset();
    CloseSimpleNowloading(p->loadingPresenter);
    p->LoadAndOpen();
  });
}

void AnnouncementPresenter::LoadAndOpen() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

// Runs after the fetch has ended, since the load starts in LoadAndOpen, so `content` is final
// here. Setup does not fill `title`; it is shown as the owner left it.
void AnnouncementPresenter::OnLoaded(AnnouncementView& view) {
  if (eng::ui::Text* t = view.m_Title.get()) t->SetText(title);
  if (eng::ui::Text* t = view.m_Content.get()) t->SetText(content);
  NodeRef<AnnouncementPresenter> self(this);
  view.m_OnPressClose.AddListener([self] {
    if (AnnouncementPresenter* p = self.get()) p->m_CloseRequested = true;
  });
}

void AnnouncementPresenter::OnUpdateSelect(SubState&) { TakeCloseRequest(*this, m_CloseRequested); }

// Covers a kill while the fetch is still running: the request is aborted and the now-loading
// screen is closed with its owner. m_Request is empty when no fetch was started or it has already
// finished, hence the check.
void AnnouncementPresenter::OnKill() {
  if (m_Request) m_Request->Abort();
  CloseSimpleNowloading(loadingPresenter);
  UIPresenter::OnKill();
}

// ---- support menu --------------------------------------------------------------------------------------------

void CustomerSupportPresenter::Setup() {
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

// Called straight from the button listener, without a flag or a state. The bundles go first, then
// the stored hash, abnormal-end flag and progress that describe them, so no download state
// outlives the files. Without a VM only the stored values are cleared, and the toast is started
// all the same.
void CustomerSupportPresenter::DeleteCache() {
  if (VM* owner = vm()) {
    if (AssetBundleManager* bundles = owner->assetBundles.get()) bundles->Delete();
    owner->ResetPersistentManager();
  }
  PlayerPrefsController::ClearAssetBundleHash();
  PlayerPrefsController::ClearAssetBundleDownloadAbnormalTermFlag();
  PlayerPrefsController::ClearAssetBundleDownloadProgress();
  StartSubState(ToastData::Build(ToastType::CommonImpossible, UI::T::_("CustomerSupport_DeleteCacheTitle"),
                                 UI::T::_("CustomerSupport_DeleteCacheDescription"))
                    ->SubState(*this));
}

void CustomerSupportPresenter::OnLoaded(CustomerSupportView& view) {
  NodeRef<CustomerSupportPresenter> self(this);
  view.m_OnPressCustomerSupport.AddListener([self](CustomerSupportView::Type type) {
    CustomerSupportPresenter* p = self.get();
    if (!p) return;
    switch (type) {
      case CustomerSupportView::Type::CacheDelete: p->DeleteCache(); break;
      case CustomerSupportView::Type::Reacquisition: p->m_Flag.AddFlag(Flag::OnPressReacquisition); break;
      case CustomerSupportView::Type::AccountSwitch: p->m_Flag.AddFlag(Flag::OnPressAccountSwitch); break;
      case CustomerSupportView::Type::Contact: p->m_Flag.AddFlag(Flag::OnPressContact); break;
      case CustomerSupportView::Type::Language: p->m_Flag.AddFlag(Flag::OnPressLanguage); break;
    }
  });
  // Only raises the flag; state 5 of OnUpdateSelect opens the page.
  view.m_OnPressTwitter.AddListener(eng::WeakRelay(self, &CustomerSupportPresenter::m_Flag, Flag::OnPressTwitter));
  view.m_OnPressCancel.AddListener([self] {
    if (CustomerSupportPresenter* p = self.get()) p->m_CloseRequested = true;
  });
}

// Called on entry to a child state, which then idles until the child's close listener moves the
// menu on. Every path must therefore end in a new state or a close request, or the menu would stay
// stuck; that is why a screen that could not be created goes back to state 0 here.
void CustomerSupportPresenter::OpenChild(UIType type, bool closeOnSelect) {
  IUIPresenter* screen = CreateScreen(vm(), type);
  if (!screen) {
    if (SubState* s = selectState()) s->SetState(0);
    return;
  }
  if (auto* accountSwitch = dynamic_cast<AccountSwitchPresenter*>(screen)) accountSwitch->Setup();
  if (auto* language = dynamic_cast<MenuLanguagePresenter*>(screen)) language->Setup();
  SetupSupportScreen(*screen);
  NodeRef<CustomerSupportPresenter> self(this);
  screen->onClose().AddListener([self, closeOnSelect](const UIAnswerPtr& answer) {
    CustomerSupportPresenter* p = self.get();
    if (!p) return;
    // Gives null for an empty answer or one of another kind, which then counts as a plain close.
    auto dialog = std::dynamic_pointer_cast<UIAnswer::SystemDialog>(answer);
    // With Select01 the contact screen (true) closes the menu as well: the state stays 3, but the
    // next update takes the close request before it looks at the state. The language screen
    // (false) with the same answer returns to state 0.
    if (closeOnSelect && dialog && dialog->answerType == UIAnswer::SystemDialog::AnswerType::Select01) {
      p->m_CloseRequested = true;
    } else if (SubState* s = p->selectState()) {
      s->SetState(0);
    }
  });
}

void CustomerSupportPresenter::OnUpdateSelect(SubState& state) {
  if (TakeCloseRequest(*this, m_CloseRequested)) return;
  switch (state.GetState()) {
    case 0:
      // One press is taken per pass and the rest keep their flags. With Contact and Language both
      // raised, state 3 runs first, and Language leads to state 4 once the menu is back in 0,
      // unless the contact screen closed the menu.
      if (m_Flag.OneTimeFlag(Flag::OnPressReacquisition)) {
        state.SetState(1);
      } else if (m_Flag.OneTimeFlag(Flag::OnPressAccountSwitch)) {
        state.SetState(2);
      } else if (m_Flag.OneTimeFlag(Flag::OnPressContact)) {
        state.SetState(3);
      } else if (m_Flag.OneTimeFlag(Flag::OnPressLanguage)) {
        state.SetState(4);
      } else if (m_Flag.OneTimeFlag(Flag::OnPressTwitter)) {
        state.SetState(5);
      }
      break;
    case 1:
      // Opening on entry only keeps later passes in this state from creating a second child.
      if (state.IsOnEnter()) OpenChild(UIType::Menu_AssetReacquisition, true);
      break;
    case 2:
      if (state.IsOnEnter()) OpenChild(UIType::Menu_Account_Switch, false);
      break;
    case 3:
      if (state.IsOnEnter()) OpenChild(UIType::Menu_Contact, true);
      break;
    case 4:
      if (state.IsOnEnter()) OpenChild(UIType::Menu_Language, false);
      break;
    case 5:
      if (state.IsOnEnter()) {
        Korvet::nsBrowser::Open(ConstDefines::TwitterUrl());
        state.SetState(0);
      }
      break;
    default:
      break;
  }
}

void RegisterTitleInfoScreens() {
  UIPresenterFactory::Register<MaintenancePresenter>(UIType::Maintenance);
  UIPresenterFactory::Register<AnnouncementPresenter>(UIType::Announcement);
  UIPresenterFactory::Register<CustomerSupportPresenter>(UIType::CustomerSupport);
  // The factory rows need no engine, but the layouts go into its prefab registry.
  // RegisterTitleLayouts calls the same layout function with the registry it is given.
  if (eng::Engine::HasCurrent()) RegisterTitleInfoLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
