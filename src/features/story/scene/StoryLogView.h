/*
 * Declares the data, the entry widget and the screen of the backlog. The presenter passes a
 * StoryLogViewModel to StoryLogView, which keeps a copy and fills one StoryLogViewItem per log. A
 * close press travels the other way, through the view's event to the listener the presenter adds.
 */
#pragma once
// The backlog screen's model and view: one entry per collected line, oldest first, scrolled to the newest.

#include <vector>

#include "features/story/scene/StoryLog.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "core/tree/UIBaseBehaviour.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

struct StoryLogViewModel {
  std::vector<StoryLog> logs;
};

class StoryLogViewItem : public eng::ComponentT<StoryLogViewItem, UIBaseBehaviour> {
 public:
  void Setup(const StoryLog& log);

  eng::Ref<eng::ui::Text> m_Tag;
  eng::Ref<eng::ui::Text> m_Serif;
};

class StoryLogView : public eng::ComponentT<StoryLogView, AnimatorView> {
 public:
  StoryLogView() = default;
  // Lists its members by hand, so a new field has to be added there as well or copies lose it.
  StoryLogView(const StoryLogView& other);

  void Setup(const StoryLogViewModel& model);
  void OnPressClose() { m_OnPressClose.Invoke(); }
  eng::ui::Event<>& onPressClose() { return m_OnPressClose; }

  StoryLogViewModel viewModel;
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  eng::Ref<eng::Transform> m_ScrollContent;
  // Copies are switched on after they are made, so the prefab itself may be inactive.
  eng::Ref<eng::SceneObject> m_LogItemPrefab;
  eng::Ref<CommonButtonViewItem> m_CloseButton;

 private:
  eng::ui::Event<> m_OnPressClose;
};

}  // namespace Vantor
