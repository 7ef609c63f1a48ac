#pragma once
// The stand-in screen of every screen type whose presenter has not been built yet: a notice naming the
// type and a close button; it closes with UIAnswer::closeOneSelf.

#include <string>
#include <vector>

#include "core/screen/UIType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class PendingView : public eng::ComponentT<PendingView, ViewBase> {
 public:
  void Setup(const std::string& message);
  // Bound to the close button by the layout.
  void OnPressClose();

  eng::Ref<eng::ui::Text> m_MessageText;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::ui::Event<> m_OnPressClose;
};

class PendingPresenter : public UIPresenter<PendingView> {
 public:
  static constexpr const char* kViewAsset = "UIPending";

  using UIPresenter::UIPresenter;

  // Loads the view and opens; runs by itself in the first frame when the opener did not call it.
  void Setup();
  // "未実装: <type name> (<number>)".
  static std::string NoticeText(UIType type);

  void OnUpdateState() override;
  void OnLoaded(PendingView& view) override;
  void OnUpdateSelect(SubState& state) override;

 private:
  bool m_SetupCalled = false;
  bool m_Pressed = false;
};

// Registers the pending presenter for each type that has no factory row yet; types already served keep
// their row. Returns the types it registered.
std::vector<UIType> RegisterPendingPresenters(const std::vector<UIType>& types);
// "UIPending" under the local UI asset path.
void RegisterPendingLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
