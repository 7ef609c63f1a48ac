#pragma once
// The parts of the story screen: the talk window, the next cursor and the transition cover.

#include <cstdint>
#include <vector>

#include "features/story/orn/OrnEnums.h"
#include "features/story/scene/UIStoryTextPlayer.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"

namespace Vantor {

class StoryTalkViewItem : public eng::ComponentT<StoryTalkViewItem, eng::Behaviour> {
 public:
  // Shows the bubble frame of the type (None shows none); asking for the one shown does nothing.
  void SetTalkBubble(Orn::TalkBubbleType type);

  eng::Ref<eng::ui::CanvasGroup> m_TalkBubbleCanvasGroup;
  eng::Ref<eng::ui::Image> m_TalkBlurImage;
  eng::Ref<eng::Transform> m_TalkBubbleAnchor;
  std::vector<eng::Ref<eng::Transform>> m_TalkBubbleList;  // by TalkBubbleType value
  eng::Ref<eng::ui::CanvasGroup> m_CharacterNameCanvasGroup;
  eng::Ref<UIStoryTextPlayer> m_CharacterNameTextPlayer;
  eng::Ref<eng::RectTransform> m_Line;
  eng::Ref<UIStoryTextPlayer> m_SerifTextPlayer;
  Orn::TalkBubbleType nowTalkBubbleType = Orn::TalkBubbleType::None;
};

class StoryNextButtonViewItem : public eng::ComponentT<StoryNextButtonViewItem, eng::Behaviour> {
 public:
  StoryNextButtonViewItem() = default;
  StoryNextButtonViewItem(const StoryNextButtonViewItem& other);
  ~StoryNextButtonViewItem() override;

  // Hidden, the cursor at its rest.
  void Reset();
  // Fades in and bounces the cursor until the next call.
  void PlayTapWait();
  // Fades out while the cursor drops 30.
  void PlayNext(float duration);
  // Kills both sequences without completing them.
  void Dispose();

  eng::RectTransform* rectTransform();
  const tw::Sequence& nextButtonSequence() const { return nextButtonSequence_; }
  const tw::Sequence& nextButtonCursorSequence() const { return nextButtonCursorSequence_; }

  eng::Ref<eng::ui::CanvasGroup> m_CanvasGroup;
  eng::Ref<eng::RectTransform> m_ButtonRectTransform;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  tw::Sequence nextButtonSequence_;
  tw::Sequence nextButtonCursorSequence_;
  eng::Ref<eng::RectTransform> m_RectTransform;
};

class StoryTransitionViewItem : public eng::ComponentT<StoryTransitionViewItem, eng::Behaviour> {
 public:
  StoryTransitionViewItem();
  StoryTransitionViewItem(const StoryTransitionViewItem& other) = default;

  // Shows the cover of the type and fires "open" (isOut) or "close" on the animator.
  void Play(Orn::ScreenTransitionType type, bool isOut);
  eng::anim::Animator* animator();

  int32_t animeOpenTriggerId = 0;
  int32_t animeCloseTriggerId = 0;
  std::vector<eng::Ref<eng::ui::CanvasGroup>> m_CanvasGroupList;  // by ScreenTransitionType value

 private:
  eng::Ref<eng::anim::Animator> m_Animator;
};

}  // namespace Vantor
