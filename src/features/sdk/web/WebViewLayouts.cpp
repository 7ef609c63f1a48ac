/*
 * Registers one prefab per web view type, all built by the same function and differing in name.
 * The builder places the browser, its allocator and the close button, and links them to the view
 * component that WebViewPresenter later works with.
 */
#include <string>

#include "assets/PathUtility.h"
#include "features/sdk/web/WebViewPresenter.h"
#include "features/sdk/web/WebViewUtility.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/services/webview/WebView.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

namespace {

// A header with the title and the close button above the page's rectangle.
void BuildWebViewFrame(eng::PrefabBuilder& b, const std::string& name) {
  eng::PrefabNode root = layouts::WindowRoot(b, name);
  auto& view = root.Add<WebView>();
  eng::PrefabNode background = root.Child("Background");
  background.Rect(eng::Anchor::StretchAll);
  background.Add<eng::ui::Image>().SetColor(eng::Color(0.05f, 0.06f, 0.1f, 0.92f));
  // The button gets no listener here, so a tap on the background closes nothing.
  background.Add<eng::ui::Button>();

  eng::PrefabNode header = root.Child("Header");
  header.Rect(eng::Anchor::TopCenter, {0, -60}, {720, 120});
  eng::PrefabNode title = header.Child("Title");
  title.Rect(eng::Anchor::StretchAll);
  auto& titleText = title.Add<eng::ui::Text>();
  // The title stretches over the whole header, including the close button's place, so it must not
  // take touches.
  titleText.raycastTarget = false;
  titleText.SetAlignment(eng::ui::TextAnchor::MiddleCenter);
  view.m_Title = &titleText;
  CommonButtonViewItem& close = layouts::LabelledButton(header, "CloseButton", {280, 0}, {140, 72});
  close.m_Label->SetText("×");
  close.m_Button->onClick.AddPersistentListener(view, &WebView::OnPressClose);

  eng::PrefabNode page = root.Child("WebViewRect");
  // With a centred pivot this leaves 20 units at the sides and bottom and 140 at the top, which
  // clears the 120-unit header.
  page.Rect(eng::Anchor::StretchAll, {0, -60}, {-40, -160});
  auto& web = page.Add<plat::webview::WebView>();
  // Sits on the page's own object because it measures its own transform to place the browser.
  auto& allocator = page.Add<WebViewRectAllocator>();
  allocator.m_WebViewObject = &web;
  view.m_WebViewObject = &web;
  view.m_WebViewRectAllocator = &allocator;
}

}  // namespace

void RegisterWebViewLayouts(eng::PrefabRegistry& registry) {
  // The bounds are inclusive and assume consecutive enum values; a type added after AntiAddiction
  // needs the upper bound moved.
  for (int32_t i = static_cast<int32_t>(WebViewUIType::FullScreen); i <= static_cast<int32_t>(WebViewUIType::AntiAddiction);
       ++i) {
    const std::string name = WebViewUtility::GetUIPath(static_cast<WebViewUIType>(i));
    const std::string path = PathUtility::GetLocalUIPrefabPath(name);
    // The Contains test makes a repeated registration harmless and skips a type whose name falls
    // back to one already taken. The builder copies the name because the loop's string ends with
    // its iteration.
    if (!registry.Contains(path)) registry.Add(path, [name](eng::PrefabBuilder& b) { BuildWebViewFrame(b, name); });
  }
}

}  // namespace Vantor
