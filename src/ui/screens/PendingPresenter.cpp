/*
 * Serves screen types without a presenter of their own with one shared notice window. A press
 * travels from the button to PendingView::OnPressClose, through its event to a flag in the
 * presenter, and is acted on in the select phase. The layout must be registered under the path
 * that Setup loads, and both build that path from kViewAsset.
 */
#include "ui/screens/PendingPresenter.h"

#include "assets/PathUtility.h"
#include "assets/T.h"
#include "core/korvet/Format.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/WidgetLayouts.h"
#include "ui/layouts/WindowLayouts.h"
#include "ui/screens/UIPresenterFactory.h"

namespace Vantor {

void PendingView::Setup(const std::string& message) {
  if (m_MessageText) m_MessageText->SetText(message);
  if (m_CloseButton)
    if (eng::ui::Text* label = m_CloseButton->Label()) label->SetText(UI::T::_("Common_Close"));
}

void PendingView::OnPressClose() { m_OnPressClose.Invoke(); }

void PendingPresenter::Setup() {
  if (m_SetupCalled) return;
  // Set before loading, so a second call, or the first update after an explicit call, does not
  // load and open again.
  m_SetupCalled = true;
  LoadViewAsync(PathUtility::GetLocalUIPrefabPath(kViewAsset));
  Open(false);
}

// A type named Header with value 1 gives "未実装: Header (1)"; a value without a name, say 7, gives
// "未実装: 7".
std::string PendingPresenter::NoticeText(UIType type) {
  std::string_view name = Korvet::EnumMemberName(type);
  const std::string number = std::to_string(static_cast<int32_t>(type));
  return "未実装: " + (name.empty() ? number : std::string(name) + " (" + number + ")");
}

void PendingPresenter::OnUpdateState() {
  // Openers of a pending type know nothing of this class, so it starts itself.
  if (!m_SetupCalled) Setup();
  UIPresenter::OnUpdateState();
}

void PendingPresenter::OnLoaded(PendingView& view) {
  view.Setup(NoticeText(uiType()));
  NodeRef<PendingPresenter> self(this);
  view.m_OnPressClose.AddListener([self] {
    // Only noted here, so a press made before the select phase waits for OnUpdateSelect.
    if (PendingPresenter* presenter = self.get()) presenter->m_Pressed = true;
  });
}

void PendingPresenter::OnUpdateSelect(SubState& state) {
  if (m_Pressed) {
    m_Pressed = false;
    Close(UIAnswer::closeOneSelf, false);
  }
}

// A type listed twice is returned once, because its first pass already gave it a factory row.
std::vector<UIType> RegisterPendingPresenters(const std::vector<UIType>& types) {
  std::vector<UIType> registered;
  for (UIType type : types) {
    if (UIPresenterFactory::Has(type)) continue;
    UIPresenterFactory::Register<PendingPresenter>(type);
    registered.push_back(type);
  }
  return registered;
}

void RegisterPendingLayouts(eng::PrefabRegistry& registry) {
  const std::string path = PathUtility::GetLocalUIPrefabPath(PendingPresenter::kViewAsset);
  // Makes a repeated call harmless: the path keeps its first builder.
  if (registry.Contains(path)) return;
  registry.Add(path, [](eng::PrefabBuilder& b) {
    eng::PrefabNode root = layouts::WindowRoot(b, PendingPresenter::kViewAsset);
    auto& view = root.Add<PendingView>();
    // The dimmed area swallows the touches meant for the screens below.
    eng::PrefabNode dim = root.Child("ClickArea");
    dim.Rect(eng::Anchor::StretchAll);
    dim.Add<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
    dim.Add<eng::ui::Button>();
    eng::PrefabNode window = root.Child("Window");
    window.Rect(eng::Anchor::MiddleCenter, {0, 0}, {640, 360});
    window.Add<eng::ui::Image>();
    eng::PrefabNode message = window.Child("Message");
    message.Rect(eng::Anchor::MiddleCenter, {0, 60}, {600, 160});
    view.m_MessageText = &layouts::OutlinedLabel(message);
    CommonButtonViewItem& close = layouts::LabelledButton(window, "CloseButton", {0, -110});
    view.m_CloseButton = &close;
    // Binds to the view, not the presenter, since the presenter subscribes only in OnLoaded.
    close.m_Button->onClick.AddPersistentListener(view, &PendingView::OnPressClose);
  });
}

}  // namespace Vantor
