#pragma once
// The in-app web view screen (UIType::WebView): shows one page of the game's web site inside the game over
// the rectangle its view asset reserves, lets the page talk back ("close", "open_browser") and closes itself
// on the close button, on the page's "close" or after reporting a load error.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/korvet/nsFlag.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/webview/WebView.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/screens/UIController.h"
#include "ui/view/ViewBase.h"

namespace Vantor {

// Places the browser view over the rectangle it sits on: margins from the device screen's edges, redone when
// the rectangle or the screen changes; shown only while every canvas group above has alpha 1 or more and
// this component is enabled.
class WebViewRectAllocator : public eng::ComponentT<WebViewRectAllocator, eng::Behaviour> {
 public:
  eng::Ref<plat::webview::WebView> m_WebViewObject;

  // The margins (left, top, right, bottom) for corners 0 and 2 on the game's screen (bottom-left origin).
  static plat::webview::Margins ComputeMargins(eng::Vector2 corner0, eng::Vector2 corner2, eng::Vector2 screen,
                                               eng::Vector2 device);
  // Every canvas group on the object and above it has alpha 1 or more.
  static bool GroupsOpaque(const eng::SceneObject& object);

  // Places the view now.
  void Apply();
  // Whether the view may be shown now.
  bool Showable() const;

 protected:
  void OnLatePass() override;
  void OnDisabled() override;

 private:
  bool placed_ = false;
  eng::Vector3 lastCorner0_;
  eng::Vector3 lastCorner2_;
  eng::Vector2 lastScreen_;
  int shown_ = -1;  // -1: not applied yet
};

class WebView : public eng::ComponentT<WebView, ViewBase> {
 public:
  eng::Ref<plat::webview::WebView> m_WebViewObject;
  eng::Ref<WebViewRectAllocator> m_WebViewRectAllocator;
  eng::Ref<eng::ui::Text> m_Title;
  eng::ui::Event<> m_OnPressClose;

  // Bound to the close button by the layout.
  void OnPressClose() { m_OnPressClose.Invoke(); }
};

class WebViewPresenter : public UIPresenter<WebView> {
 public:
  enum class Flag : int32_t { OnLoaded = 0, OnError = 1 };
  enum class State : int32_t { WaitLoad = 0, WaitSelect = 1, Error = 2 };
  using Handler = std::function<void(const std::vector<std::string>&)>;

  WebViewPresenter(IBehaviour* parent, eng::Transform* transform, UISetting setting);
  ~WebViewPresenter() override;

  // The final URL (url + "?" + the information version, then the pending banner's "&info_id="), then the
  // view asset under the local UI folder; opens the screen.
  void Setup(const std::string& url, const std::string& uiPath);
  // The full-screen frame.
  void Setup(const std::string& url);
  static bool GetEnableWKWebView() { return false; }

  // The URL a Setup(url) loads.
  std::string BuildURL(const std::string& url);
  // One message the page posted: parsed and handed to its handler, or logged and dropped.
  void OnMessage(const std::string& message);

  const std::string& url() const { return m_Url; }
  const std::string& error() const { return m_Error; }
  const std::string& uiPath() const { return m_UiPath; }
  Korvet::nsFlag<Flag>& flag() { return m_Flag; }

  void OnLoaded(WebView& view) override;
  void OnUpdateSelect(SubState& state) override;
  void OnKill() override;

 private:
  // The page shown has the web base's scheme, host and port.
  bool PageUnderBase() const;

  std::map<std::string, Handler> jsHandlingTableByName;
  Korvet::nsFlag<Flag> m_Flag;
  std::string m_Url;
  std::string m_Error;
  std::string m_UiPath;
  UIPresenterRef loadingPresenter;
  bool m_CloseRequested = false;
};

// The factory row of the web view screen, and its layouts when an engine runs.
void RegisterWebViewScreen();
// Every frame of the page catalogue ("UIWebView", "UIWebView_Gacha", ...) under the local UI path.
void RegisterWebViewLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
