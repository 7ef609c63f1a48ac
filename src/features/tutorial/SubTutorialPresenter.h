#pragma once
// The one-time help page of a feature (SubTutorial). Leaving a page not yet read marks it read on the server
// ("sub_tutorial/read"); the page closes with no answer either way, and a failed report leaves it unread.

#include "core/korvet/nsFlag.h"
#include "features/home/support/SupportStates.h"
#include "core/app/SubTutorialType.h"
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
  enum class Flag : int32_t { OnPressClose = 0 };

  using UIPresenter::UIPresenter;

  // Loads the page of the type and opens.
  void Setup(SubTutorialType type);
  // An opener that names no page gets the None page, so that it still sees the screen close.
  void OnUpdateState() override;
  void OnLoaded(SubTutorialView& view) override;
  void OnUpdateSelect(SubState& state) override;
  // The player data holds the page as read; the None page counts as read (there is nothing to mark).
  bool IsRead() const;

  SubTutorialType subTutorialType = SubTutorialType::None;
  Korvet::nsFlag<Flag> flag;
  NodeRef<SubTutorialReadState> connectionStateBase;

 private:
  bool m_SetupCalled = false;
};

// The SubTutorial row and the page templates ("UISubTutorial_…" and "None" under the UI asset path, a close button
// each).
void RegisterSubTutorialScreen();
void RegisterSubTutorialLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
