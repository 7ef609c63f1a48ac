/*
 * Gathers the parts of the story screen behind one component and turns its button presses into a
 * single event. Each OnPress method invokes that event with its own StoryTalkEvent value, so a
 * listener added through onStoryTalkEvent() can handle them all in one place. Other code reaches
 * the parts through accessors, while Setup prepares the buttons.
 */
#pragma once
// The story screen's view: talk window, filters, character and effect layers, the narration layer, the
// next cursor, the transition cover and the Log, Skip and Auto buttons.

#include <cstdint>

#include "features/story/scene/StoryViewItems.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Image.h"
#include "ui/view/AnimatorView.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

// Each value also has a row in the name table below; a new value needs one too, or it has no name
// to be looked up by.
enum class StoryTalkEvent : int32_t { Next = 0, Skip = 1, Log = 2, Auto = 3 };
KORVET_ENUM_NAMES(StoryTalkEvent, {StoryTalkEvent::Next, "Next"}, {StoryTalkEvent::Skip, "Skip"},
                  {StoryTalkEvent::Log, "Log"}, {StoryTalkEvent::Auto, "Auto"})

class StoryView : public eng::ComponentT<StoryView, AnimatorView> {
 public:
  StoryView() = default;
  // A memberwise copy is enough here: the class holds references and an event but no running
  // tween, unlike StoryNextButtonViewItem, which writes its copy constructor by hand.
  StoryView(const StoryView& other) = default;

  // Labels the buttons; the prologue shows no Log and no Auto.
  void Setup(bool isPrologue);
  void OnPressNext() { m_OnStoryTalkEvent.Invoke(StoryTalkEvent::Next); }
  void OnPressSkip() { m_OnStoryTalkEvent.Invoke(StoryTalkEvent::Skip); }
  void OnPressLog() { m_OnStoryTalkEvent.Invoke(StoryTalkEvent::Log); }
  void OnPressAuto() { m_OnStoryTalkEvent.Invoke(StoryTalkEvent::Auto); }

  // The accessors hand out plain pointers that are null when the reference is not set, so test
  // them before use.
  eng::ui::Image* bgFilter() const { return m_BgFilter.get(); }
  eng::Transform* characterAnchor() const { return m_CharacterAnchor.get(); }
  eng::Transform* effectLayer() const { return m_EffectLayer.get(); }
  eng::ui::Image* characterFilter() const { return m_CharacterFilter.get(); }
  eng::ui::Image* screenFilter() const { return m_ScreenFilter.get(); }
  StoryTalkViewItem* storyTalkViewItem() const { return m_StoryTalkViewItem.get(); }
  eng::RectTransform* narrationLayer() const { return m_NarrationLayer.get(); }
  StoryNextButtonViewItem* storyNextButtonViewItem() const { return m_StoryNextButtonViewItem.get(); }
  CommonButtonViewItem* logButton() const { return m_LogButton.get(); }
  CommonButtonViewItem* skipButton() const { return m_SkipButton.get(); }
  CommonButtonViewItem* autoButton() const { return m_AutoButton.get(); }
  StoryTransitionViewItem* transitionViewItem() const { return m_transitionViewItem.get(); }
  eng::ui::Event<StoryTalkEvent>& onStoryTalkEvent() { return m_OnStoryTalkEvent; }

  // Nothing in this class assigns these references; Setup skips buttons that are not set.
  eng::Ref<eng::ui::Image> m_BgFilter;
  eng::Ref<eng::Transform> m_CharacterAnchor;
  eng::Ref<eng::Transform> m_EffectLayer;
  eng::Ref<eng::ui::Image> m_CharacterFilter;
  eng::Ref<eng::ui::Image> m_ScreenFilter;
  eng::Ref<StoryTalkViewItem> m_StoryTalkViewItem;
  eng::Ref<eng::RectTransform> m_NarrationLayer;
  eng::Ref<StoryNextButtonViewItem> m_StoryNextButtonViewItem;
  eng::Ref<CommonButtonViewItem> m_LogButton;
  eng::Ref<CommonButtonViewItem> m_SkipButton;
  eng::Ref<CommonButtonViewItem> m_AutoButton;
  eng::Ref<StoryTransitionViewItem> m_transitionViewItem;

 private:
  eng::ui::Event<StoryTalkEvent> m_OnStoryTalkEvent;
};

}  // namespace Vantor
