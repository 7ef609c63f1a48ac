/*
 * Switches the talk bubbles and transition covers on and off and runs the tweens of the next
 * cursor. Bubbles and covers are picked by using the enum value as an index into a list, with a
 * range and null check. The cursor keeps two sequences, and each Play method kills both through
 * Dispose before it builds new ones, so an old animation does not pull against a new one.
 */
#include "features/story/scene/StoryViewItems.h"

#include "core/korvet/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

void StoryTalkViewItem::SetTalkBubble(Orn::TalkBubbleType type) {
  if (m_TalkBubbleList.empty() || type == nowTalkBubbleType) return;
  const int count = static_cast<int>(m_TalkBubbleList.size());
  const int now = static_cast<int>(nowTalkBubbleType);
  const int next = static_cast<int>(type);
  // Values outside the list show no bubble but are still remembered: with three bubbles, going
  // from 1 to 5 hides bubble 1, shows none and stores 5.
  if (now >= 0 && now < count && m_TalkBubbleList[static_cast<size_t>(now)])
    m_TalkBubbleList[static_cast<size_t>(now)]->sceneObject().SetActive(false);
  if (next >= 0 && next < count && m_TalkBubbleList[static_cast<size_t>(next)])
    m_TalkBubbleList[static_cast<size_t>(next)]->sceneObject().SetActive(true);
  nowTalkBubbleType = type;
}

// The running sequences are not copied, so disposing of the copy cannot kill the original's
// tweens.
StoryNextButtonViewItem::StoryNextButtonViewItem(const StoryNextButtonViewItem& other)
    : ComponentT(other), m_CanvasGroup(other.m_CanvasGroup), m_ButtonRectTransform(other.m_ButtonRectTransform) {}

StoryNextButtonViewItem::~StoryNextButtonViewItem() { Dispose(); }

eng::RectTransform* StoryNextButtonViewItem::rectTransform() {
  if (!m_RectTransform) m_RectTransform = sceneObject().rectTransform();
  return m_RectTransform.get();
}

void StoryNextButtonViewItem::Reset() {
  if (m_CanvasGroup) m_CanvasGroup->alpha = 0;
  if (m_ButtonRectTransform) m_ButtonRectTransform->SetAnchoredPosition({0, 0});
}

void StoryNextButtonViewItem::PlayTapWait() {
  Dispose();
  Reset();
  nextButtonSequence_ = tw::NewSequence();
  if (m_CanvasGroup) nextButtonSequence_.Append(tw::Fade(m_CanvasGroup, 1, 0.25f));
  nextButtonSequence_.Play();
  // The bounce has a sequence of its own because it loops without end, while the fade-in must run
  // once.
  nextButtonCursorSequence_ = tw::NewSequence();
  if (m_ButtonRectTransform) {
    eng::Ref<eng::RectTransform> cursor = m_ButtonRectTransform;
    nextButtonCursorSequence_.Append(tw::AnchorJump(cursor, {0, 0}, 25, 1, 0.8f).SetEase(tw::Ease::Linear));
    nextButtonCursorSequence_.OnStepComplete([cursor] {
      if (cursor) cursor->SetAnchoredPosition({0, 0});
    });
  }
  nextButtonCursorSequence_.SetLoops(-1).Play();
}

void StoryNextButtonViewItem::PlayNext(float duration) {
  Dispose();
  nextButtonSequence_ = tw::NewSequence();
  if (m_CanvasGroup) nextButtonSequence_.Append(tw::Fade(m_CanvasGroup, 0, duration));
  if (m_ButtonRectTransform) {
    eng::Ref<eng::RectTransform> cursor = m_ButtonRectTransform;
    // Joined, so the drop runs alongside the fade. The target is y = -30, not 30 below the present
    // place: a cursor caught at 12 in its bounce moves down by 42.
    nextButtonSequence_.Join(tw::To<float>([cursor] { return cursor ? cursor->anchoredPosition().y : 0.0f; },
                                           [cursor](float y) {
                                             if (cursor) cursor->SetAnchoredPosition({cursor->anchoredPosition().x, y});
                                           },
                                           -30.0f, duration)
                                 .SetEase(tw::Ease::InOutCubic));
  }
  nextButtonSequence_.Play();
}

void StoryNextButtonViewItem::Dispose() {
  nextButtonSequence_.Kill(false);
  nextButtonCursorSequence_.Kill(false);
  // Empty handles replace the killed ones, so a second Dispose, as from OnDisabled and then the
  // destructor, has nothing left to kill.
  nextButtonSequence_ = tw::Sequence();
  nextButtonCursorSequence_ = tw::Sequence();
}

void StoryNextButtonViewItem::OnEnabled() {
  if (m_CanvasGroup) m_CanvasGroup->alpha = 0;
}

void StoryNextButtonViewItem::OnDisabled() { Dispose(); }

StoryTransitionViewItem::StoryTransitionViewItem()
    : animeOpenTriggerId(eng::anim::Animator::StringToHash("open")),
      animeCloseTriggerId(eng::anim::Animator::StringToHash("close")) {}

eng::anim::Animator* StoryTransitionViewItem::animator() {
  if (!m_Animator) m_Animator = GetComponent<eng::anim::Animator>();
  return m_Animator.get();
}

void StoryTransitionViewItem::Play(Orn::ScreenTransitionType type, bool isOut) {
  // Every cover is hidden first, so a type without a usable cover ends with none on screen.
  for (auto& cover : m_CanvasGroupList)
    if (cover) {
      cover->alpha = 0;
      cover->sceneObject().SetActive(false);
    }
  const int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(m_CanvasGroupList.size())) {
    Debug::LogWarningFormat("設定されていないトランジション StoryTransitionType={0}", type);
    return;
  }
  const auto& cover = m_CanvasGroupList[static_cast<size_t>(index)];
  if (!cover) {
    Debug::LogWarningFormat("トランジションがnull StoryTransitionType={0}", type);
    return;
  }
  cover->alpha = 1;
  cover->sceneObject().SetActive(true);
  if (eng::anim::Animator* a = animator()) a->SetTrigger(isOut ? animeOpenTriggerId : animeCloseTriggerId);
}

}  // namespace Vantor
