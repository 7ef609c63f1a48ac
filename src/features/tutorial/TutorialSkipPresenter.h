#pragma once
// The tutorial's skip button, shown on the system layer across the tutorial sequences. A press reports the
// skip to the server and publishes the TutorialSkip download notice, which the tutorial manager acts on.

#include <string>

#include "api/PlayerActionType.h"
#include "data/player/TutorialStep.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Event.h"
#include "ui/presenter/UIPresenter.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace eng {
class PrefabRegistry;
}

namespace Vantor {

class TutorialSkipView : public eng::ComponentT<TutorialSkipView, ViewBase> {
 public:
  // Bound to the skip button.
  void OnPressSkip() { m_OnPressSkip.Invoke(); }

  eng::Ref<CommonButtonViewItem> m_SkipButton;
  eng::ui::Event<> m_OnPressSkip;
};

class TutorialSkipPresenter : public UIPresenter<TutorialSkipView> {
 public:
  static constexpr const char* kViewName = "UITutorial_Skip";

  struct SkipReport {
    PlayerActionType actionType;
    std::string extra;
  };

  using UIPresenter::UIPresenter;

  // Loads the view from the shipped tutorial assets and opens.
  void Setup();
  void OnLoaded(TutorialSkipView& view) override;
  // Sends "player/notify_action" for the skip at that step, fire and forget.
  void NotifyAction(TutorialStep step);
  // The action type and extra text of a skip at that step.
  static SkipReport ReportOf(TutorialStep step);

 private:
  void OnPressSkip();
};

// The current tutorial step of the player data (Initialized without a tutorial record).
TutorialStep CurrentTutorialStep();

void RegisterTutorialSkipScreen();
void RegisterTutorialSkipLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
