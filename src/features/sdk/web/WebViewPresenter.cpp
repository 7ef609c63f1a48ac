/*
 * Shows a web page inside a game screen and keeps the browser view aligned with the interface
 * around it. Setup fixes the URL and starts loading the view asset; OnLoaded then connects the
 * browser's callbacks, initialises it and loads the page. Load and error callbacks just raise
 * flags, which OnUpdateSelect turns into state changes. Messages from the page go through
 * OnMessage, which checks their form, their name and the page's origin before a handler runs.
 * Meanwhile the allocator's late pass follows the rectangle and the canvas groups above it.
 */
#include "features/sdk/web/WebViewPresenter.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/app/ApplicationManager.h"
#include "core/app/ConstDefines.h"
#include "core/app/SharedObject.h"
#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "core/korvet/nsBrowser.h"
#include "data/master/ServerConst.h"
#include "features/home/HomeBannerCache.h"
#include "features/sdk/web/WebViewMessage.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/services/web/WebEncoding.h"
#include "ui/loading/SimpleNowloadingPresenter.h"
#include "ui/screens/UICamera.h"
#include "ui/screens/UIPresenterFactory.h"
#include "ui/toast/ToastData.h"
#include "ui/presenter/WeakClose.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

// ---- the rectangle allocator ---------------------------------------------------------------------------------

plat::webview::Margins WebViewRectAllocator::ComputeMargins(eng::Vector2 corner0, eng::Vector2 corner2,
                                                            eng::Vector2 screen, eng::Vector2 device) {
  // The ratios turn game-screen pixels into device pixels; a zero screen size gives ratio 1
  // instead of a division by zero. For a 1000 x 2000 screen on a 1500 x 3000 device, corners (20,
  // 40) and (980, 1800) give left 30, right 30, top 300 and bottom 60.
  const float rx = screen.x != 0 ? device.x / screen.x : 1.0f;
  const float ry = screen.y != 0 ? device.y / screen.y : 1.0f;
  plat::webview::Margins m;
  m.left = static_cast<int>(std::trunc(corner0.x * rx));
  m.right = static_cast<int>(std::trunc((screen.x - corner2.x) * rx));
  m.top = static_cast<int>(std::trunc((screen.y - corner2.y) * ry));
  m.bottom = static_cast<int>(std::trunc(corner0.y * ry));
  return m;
}

// Walks from the object up to the root. One group at 0.99 is enough to fail, so the page stays
// away during a fade and returns when the fade has finished; no groups at all counts as opaque.
bool WebViewRectAllocator::GroupsOpaque(const eng::SceneObject& object) {
  for (const eng::Transform* t = &object.transform(); t; t = t->parent()) {
    for (const eng::ui::CanvasGroup* group : t->sceneObject().GetComponents<eng::ui::CanvasGroup>())
      if (group->alpha < 1.0f) return false;
  }
  return true;
}

bool WebViewRectAllocator::Showable() const { return isActiveAndEnabled() && GroupsOpaque(sceneObject()); }

void WebViewRectAllocator::Apply() {
  plat::webview::WebView* web = m_WebViewObject.get();
  auto* rect = dynamic_cast<eng::RectTransform*>(&transform());
  // Leaves placed_ as it was, so a first placement that could not be made is tried again in the
  // late pass.
  if (!web || !rect) return;
  const auto corners = rect->GetWorldCorners();
  eng::Camera* camera = nullptr;
  if (UICamera* ui = SharedObject::uiCamera.get()) camera = ui->camera();
  const eng::Vector2 c0 = eng::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  const eng::Vector2 c2 = eng::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  const eng::Vector2 screen = ApplicationManager::GetScreenSize();
  // Until the application manager reports a positive device width, the game's screen stands in for
  // the device and the scale is 1.
  eng::Vector2 device = screen;
  if (ApplicationManager* app = ApplicationManager::Instance(); app && app->GetDeviceScreenSize().x > 0)
    device = app->GetDeviceScreenSize();
  const plat::webview::Margins m = ComputeMargins(c0, c2, screen, device);
  web->SetMargins(m.left, m.top, m.right, m.bottom, false);
  // These are the world corners, not the projected points, because OnLatePass compares them before
  // doing any projection.
  lastCorner0_ = corners[0];
  lastCorner2_ = corners[2];
  lastScreen_ = screen;
  placed_ = true;
}

void WebViewRectAllocator::OnLatePass() {
  plat::webview::WebView* web = m_WebViewObject.get();
  if (!web) return;
  auto* rect = dynamic_cast<eng::RectTransform*>(&transform());
  if (rect) {
    const auto corners = rect->GetWorldCorners();
    // The comparison is exact, so a sliding rectangle is placed anew on each pass, while one at
    // rest causes no further SetMargins calls.
    if (!placed_ || corners[0] != lastCorner0_ || corners[2] != lastCorner2_ ||
        ApplicationManager::GetScreenSize() != lastScreen_)
      Apply();
  }
  // The value is an int because shown_ starts at -1: the first pass then differs from both 0 and 1
  // and sends the visibility once. After that, just the changes are sent.
  const int shown = Showable() ? 1 : 0;
  if (shown != shown_) {
    shown_ = shown;
    web->SetVisibility(shown == 1);
  }
}

void WebViewRectAllocator::OnDisabled() {
  // A disabled allocator takes the page away at once; its late pass no longer runs.
  if (plat::webview::WebView* web = m_WebViewObject.get()) web->SetVisibility(false);
  // Recording the hidden state lets the first late pass after enabling see a change from 0 to 1
  // and show the page again.
  shown_ = 0;
}

// ---- the presenter -------------------------------------------------------------------------------------------

WebViewPresenter::WebViewPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting)
    : UIPresenter(parent, transform, std::move(setting)) {
  // This table is the full list of what a page may ask for; a name that is missing here is dropped
  // by OnMessage.
  NodeRef<WebViewPresenter> self(this);
  jsHandlingTableByName["close"] = WeakClose(self);
  jsHandlingTableByName["open_browser"] = [](const std::vector<std::string>& args) {
    Korvet::nsBrowser::Open(args.empty() ? std::string() : args.front());
  };
}

WebViewPresenter::~WebViewPresenter() = default;

std::string WebViewPresenter::BuildURL(const std::string& url) {
  std::string out = url + "?" + std::to_string(ServerConst::INFORMATION_VERSION());
  VM* owner = vm();
  if (owner && owner->cache) {
    if (auto banner = owner->cache->GetOnce<HomeBannerCache>(CacheKey::HomeBanner)) {
      // An id of 0 or less adds nothing. For a plain address, version 7 and id 42 append
      // "?7&info_id=42".
      const int32_t infoId = banner->GetSubParamToInt();
      if (infoId > 0) out += "&info_id=" + std::to_string(infoId);
    }
  }
  return out;
}

void WebViewPresenter::Setup(const std::string& url, const std::string& uiPath) {
  // Set before the asset load starts, because OnLoaded reads it to load the page.
  m_Url = BuildURL(url);
  m_UiPath = uiPath;
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(uiPath));
  Open(false);
}

void WebViewPresenter::Setup(const std::string& url) { Setup(url, WebViewUtility::GetUIPath(WebViewUIType::FullScreen)); }

// Asks the browser for its current address instead of using m_Url, so a page reached by following
// a link elsewhere loses its handlers. The path is not compared; the same host under another
// scheme or port is refused, and so is an address that does not parse.
bool WebViewPresenter::PageUnderBase() const {
  const WebView* v = view();
  const plat::webview::WebView* web = v ? v->m_WebViewObject.get() : nullptr;
  if (!web) return false;
  const auto page = plat::web::ParseUrl(web->url());
  const auto base = plat::web::ParseUrl(ConstDefines::GameUrl());
  return page && base && page->scheme == base->scheme && page->host == base->host && page->port == base->port;
}

void WebViewPresenter::OnMessage(const std::string& message) {
  const auto parsed = WebViewMessage::Parse(message);
  if (!parsed) {
    // Page text: only its length is logged.
    Debug::LogError("WebView: message not understood (" + std::to_string(message.size()) + " bytes)");
    return;
  }
  const auto handler = jsHandlingTableByName.find(parsed->func);
  if (handler == jsHandlingTableByName.end()) {
    // The name is still the page's own text at this point, so its length is logged in its place.
    Debug::LogError("WebView: unknown message (" + std::to_string(parsed->func.size()) + " bytes)");
    return;
  }
  if (!PageUnderBase()) {
    // The name can be logged here because the lookup has already matched it to one of the table's
    // keys.
    Debug::LogError("WebView: message " + parsed->func + " refused: the page is not under the web base");
    return;
  }
  handler->second(parsed->args);
}

void WebViewPresenter::OnLoaded(WebView& view) {
  NodeRef<WebViewPresenter> self(this);
  if (plat::webview::WebView* web = view.m_WebViewObject.get()) {
    plat::webview::Callbacks callbacks;
    callbacks.onMessage = eng::WeakForward(self, &WebViewPresenter::OnMessage);
    // Shared by load errors and HTTP errors. It stores the text and raises the flag, leaving the
    // toast and the state change to OnUpdateSelect; a later error overwrites the text.
    auto keepError = [self](const std::string& error) {
      if (WebViewPresenter* p = self.get()) {
        p->m_Error = error;
        p->m_Flag.AddFlag(Flag::OnError);
      }
    };
    callbacks.onError = keepError;
    callbacks.onHttpError = keepError;
    callbacks.onLoaded = eng::WeakRelay(self, &WebViewPresenter::m_Flag, Flag::OnLoaded);
    // The event names only: URLs carry queries and cookies carry sessions.
    callbacks.onStarted = [](const std::string&) { Debug::Log("WebView: started"); };
    callbacks.onHooked = [](const std::string&) { Debug::Log("WebView: hooked"); };
    callbacks.onCookies = [](const std::string&) { Debug::Log("WebView: cookies"); };
    plat::webview::Options options;
    options.transparent = true;
    options.zoom = true;
    options.radius = 0;
    options.forceDarkMode = false;
    options.enableWKWebView = GetEnableWKWebView();
    options.allowLinkPreview = true;
    options.allowBackForwardNavigationGestures = true;
    options.separated = false;
    // Must come before LoadURL, so the callbacks are in place when the page starts to report
    // events.
    web->Init(std::move(callbacks), options);
  }
  // Outside the browser test, so the close button also works on a view that has no browser.
  view.m_OnPressClose.AddListener(WeakClose(self));
  if (plat::webview::WebView* web = view.m_WebViewObject.get()) web->LoadURL(m_Url);
  // Places the page now instead of leaving it at its initial margins until the next late pass.
  if (WebViewRectAllocator* allocator = view.m_WebViewRectAllocator.get()) allocator->Apply();
}

// WaitLoad leads to WaitSelect or Error, and neither of those leads back. The screen closes
// through the listeners set in OnLoaded, the page's "close" message or the error branch.
void WebViewPresenter::OnUpdateSelect(SubState& state) {
  switch (static_cast<State>(state.GetState())) {
    case State::WaitLoad:
      if (state.IsOnEnter()) loadingPresenter = OpenSimpleNowloading(vm(), "WebViewPresenter");
      // Tested before the error flag, so when both are raised by the same update the page counts
      // as loaded.
      if (m_Flag.OneTimeFlag(Flag::OnLoaded)) {
        CloseSimpleNowloading(loadingPresenter);
        state.SetState(static_cast<int>(State::WaitSelect));
      } else if (m_Flag.OneTimeFlag(Flag::OnError)) {
        CloseSimpleNowloading(loadingPresenter);
        state.SetState(static_cast<int>(State::Error));
      }
      break;
    case State::WaitSelect:
      if (state.IsOnEnter()) {
        if (WebView* v = view())
          if (plat::webview::WebView* web = v->m_WebViewObject.get()) web->SetVisibility(true);
      }
      break;
    case State::Error:
      if (state.IsOnEnter()) {
        Debug::LogWarning("WebView: the page did not load");
        NodeRef<WebViewPresenter> self(this);
        // Stays false when there is no VM, when the toast is refused or when building it throws;
        // all three end in the direct Close below.
        bool shown = false;
        try {
          // The screen stays open behind the toast, and the toast's close listener then closes it.
          auto toast =
              ToastData::Build(ToastType::CommonFailed, UI::T::_("Common_Error"), UI::T::_("Common_WebLoadFailed"))
                  ->CloseListener(WeakClose(self));
          VM* owner = vm();
          shown = owner && toast->Presenter(*owner);
        } catch (const std::exception& e) {
          Debug::LogError(std::string("WebView: the failure toast could not be shown: ") + e.what());
        }
        // Without a toast nothing would ever close the screen.
        if (!shown) Close(nullptr, false);
      }
      break;
  }
}

void WebViewPresenter::OnKill() {
  // The screen can be killed while still in WaitLoad, and the loading display would otherwise
  // outlive it.
  CloseSimpleNowloading(loadingPresenter);
  UIPresenter::OnKill();
}

void RegisterWebViewScreen() {
  UIPresenterFactory::Register<WebViewPresenter>(UIType::WebView);
  // The screen type is registered either way, but layouts need the prefab registry, which is a
  // service of a running engine.
  if (eng::Engine::HasCurrent()) RegisterWebViewLayouts(eng::Engine::Current().Service<eng::PrefabRegistry>());
}

}  // namespace Vantor
