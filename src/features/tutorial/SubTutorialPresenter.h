#pragma once
// The one-time help page of a feature (SubTutorial). This form shows the page and closes with no answer when
// the player leaves it; reporting the page read to the server comes with the help pages themselves.

#include "features/tutorial/SubTutorialType.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class SubTutorialView : public eng::ComponentT<SubTutorialView, ViewBase> {
 public:
  void Setup() {}
  // Bound to the page's close button.
  void OnPressClose() { m_OnPressClose.Invoke(); }

  eng::ui::Event<> m_OnPressClose;
};

class SubTutorialPresenter : public UIPresenter<SubTutorialView> {
 public:
  using UIPresenter::UIPresenter;

  // Loads the page of the type and opens.
  void Setup(SubTutorialType type);
  // An opener that names no page gets the None page, so that it still sees the screen close.
  void OnUpdateState() override;
  void OnLoaded(SubTutorialView& view) override;

  SubTutorialType subTutorialType = SubTutorialType::None;

 private:
  bool m_SetupCalled = false;
};

// The SubTutorial row and the page templates ("UISubTutorial_…" and "None" under the UI asset path, a close button
// each).
void RegisterSubTutorialScreen();
void RegisterSubTutorialLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
