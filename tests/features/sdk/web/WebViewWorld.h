/*
 * Sets up what the web view needs and opens it the way the app does: the constructor registers
 * layouts and screens, the controller creates the presenter by its type, and Setup hands over
 * address and frame before a frame runs. Tests then advance the host and read the outcome through
 * Select, Gone and Count.
 */
#pragma once
// The web view screen over a screen controller: the toast and loading screens, the cache, the texts of the
// error toast, and page loads answered by the test (FakePage) unless it asks for the HTTP backing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/korvet/CacheManager.h"
#include "features/home/HomeBannerCache.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Engine.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakePage.h"
#include "ui/dialog/DialogWorld.h"
#include "ui/loading/LoadingScreens.h"
#include "ui/screens/UIPresenterFactory.h"

namespace webview_test {

using Vantor::UIType;
using Vantor::WebViewPresenter;
using State = WebViewPresenter::State;

// Ends in a slash, so tests append a page name directly.
inline constexpr const char* kBase = "http://127.0.0.1:8080/";

inline const char* kToastRows = R"({"settings": [
  {"toastTypeStr": "CommonImpossible", "toastType": 3, "toastIconType": "Exclamation", "toastColorType": "Warning"},
  {"toastTypeStr": "CommonSuccess", "toastType": 1, "toastIconType": 0, "toastColorType": 0},
  {"toastTypeStr": "CommonFailed", "toastType": 2, "toastIconType": 1, "toastColorType": "Warning"}
]})";

struct WebViewWorld : dialog_test::DialogWorld {
  explicit WebViewWorld(bool fakePages = true) : DialogWorld(dialog_test::kDialogRows, kToastRows) {
    vm->cache = std::make_shared<Vantor::CacheManager>();
    auto& registry = eng::Engine::Current().Service<eng::PrefabRegistry>();
    Vantor::layouts::RegisterLoadingLayouts(registry);
    Vantor::RegisterLoadingScreens();
    Vantor::RegisterWebViewScreen();
    texts->texts["Common_Error"] = "エラー";
    texts->texts["Common_WebLoadFailed"] = "読み込めませんでした";
    // The returned object is dropped; the call matters because it puts the fake pages in place
    // before the first Open.
    if (fakePages) host.pages();
    host.device();
  }
  // The factory is reached through static calls, so these registrations are not tied to the
  // world's lifetime and are taken back here.
  ~WebViewWorld() {
    Vantor::UIPresenterFactory::Unregister(UIType::WebView);
    Vantor::UIPresenterFactory::Unregister(UIType::NowLoading_Simple);
  }

  // The controller keeps the presenter; a caller that runs frames past its close needs a NodeRef.
  WebViewPresenter& Open(const std::string& url, Vantor::WebViewUIType frame = Vantor::WebViewUIType::FullScreen) {
    auto* p = dynamic_cast<WebViewPresenter*>(controller->Create(UIType::WebView));
    EXPECT_NE(p, nullptr);
    p->Setup(url, Vantor::WebViewUtility::GetUIPath(frame));
    return *p;
  }
  void Banner(std::optional<std::string> subParam) {
    auto cache = std::make_shared<Vantor::HomeBannerCache>();
    cache->subParam = std::move(subParam);
    vm->cache->Set(Vantor::CacheKey::HomeBanner, cache);
  }
  // Gives -1 while there is no select state.
  static int32_t Select(WebViewPresenter& p) { return p.selectState() ? p.selectState()->GetState() : -1; }
  bool Gone(WebViewPresenter& p, int frames = 600) {
    // Starting to close is enough, so the presenter may still exist when this returns true.
    Vantor::NodeRef<WebViewPresenter> ref(&p);
    return host.RunUntil([ref] { return !ref || ref->IsClosing(); }, frames);
  }
  // A screen that has begun to close is left out, even if it is still in the controller's list.
  int Count(UIType type) const {
    int n = 0;
    for (const Vantor::UIPresenterRef& p : controller->presenters())
      if (p && !p.killed() && !p->IsClosing() && p->uiType() == type) ++n;
    return n;
  }
  plat::webview::FakePage& pages() { return host.pages(); }
};

}  // namespace webview_test
