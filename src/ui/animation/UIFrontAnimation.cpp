/*
 * Slides four parts of a screen between an offset and anchor position 0 while one canvas group
 * fades the whole. Initialize supplies the group and must come before In or Out. In measures the
 * parts, places them at their offsets and queues the tweens to 0; Out sends them back using the
 * sizes that In measured. The parts are looked up through accessors, each with its own cache.
 */
#include "ui/animation/UIFrontAnimation.h"

#include <utility>

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/tween/UiTweens.h"
#include "ui/animation/WindowTweens.h"

namespace Vantor {

eng::RectTransform* UIFrontAnimation::header() { return WindowTweens::RectOr(m_Header, headerCache, *this); }
eng::RectTransform* UIFrontAnimation::contents() { return WindowTweens::RectOr(m_Contents, contentsCache, *this); }
eng::RectTransform* UIFrontAnimation::footer() { return WindowTweens::RectOr(m_Footer, footerCache, *this); }
eng::RectTransform* UIFrontAnimation::backBtnArea() {
  return WindowTweens::RectOr(m_BackBtnArea, backBtnAreaCache, *this);
}

void UIFrontAnimation::Initialize() {
  if (!BaseCanvasGroup)
    BaseCanvasGroup = &Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(sceneObject());
  BaseCanvasGroup->alpha = 0.0f;
}

// These two sizes serve as travel distances; contents and footer use the fixed adjust values
// instead.
void UIFrontAnimation::Reset() {
  headerSize = WindowTweens::SizeOf(header());
  backAreaSize = WindowTweens::SizeOf(backBtnArea());
}

void UIFrontAnimation::SetupInAnimation(Callback onComplete) {
  Reset();
  // Each part is set to its offset before the tweens are built, so a repeated In starts from the
  // same place. A header 80 high starts at y 80, a back area 100 wide at x -100, the footer at
  // -200 and the contents at -120.
  WindowTweens::SetAnchorY(header(), headerSize.y);
  WindowTweens::SetAnchorY(footer(), footerAdjustPosY);
  WindowTweens::SetAnchorY(contents(), adjustPosY);
  WindowTweens::SetAnchorX(backBtnArea(), -backAreaSize.x);
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Fade(BaseCanvasGroup, 1.0f, openDuration));
  // Inserted at time 0, the moves run together with the fade; Append would play them one after
  // another.
  sequence.Insert(0, WindowTweens::AnchorY(header(), 0.0f, openDuration, openEasingType));
  sequence.Insert(0, WindowTweens::AnchorY(footer(), 0.0f, openDuration, openEasingType));
  sequence.Insert(0, WindowTweens::AnchorY(contents(), 0.0f, openDuration, openEasingType));
  sequence.Insert(0, WindowTweens::AnchorX(backBtnArea(), 0.0f, openDuration, openEasingType));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

// Does not measure again, so it relies on an earlier In or Reset for the header and back-area
// distances.
void UIFrontAnimation::SetupOutAnimation(Callback onComplete) {
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Fade(BaseCanvasGroup, 0.0f, closeDuration));
  sequence.Insert(0, WindowTweens::AnchorY(header(), headerSize.y, closeDuration, closeEasingType));
  sequence.Insert(0, WindowTweens::AnchorY(contents(), adjustPosY, closeDuration, closeEasingType));
  // With the defaults these two take 0.4 seconds against 0.3 for the rest, so the completion comes
  // at 0.4.
  sequence.Insert(0, WindowTweens::AnchorY(footer(), footerAdjustPosY, openDuration, openEasingType));
  sequence.Insert(0, WindowTweens::AnchorX(backBtnArea(), -backAreaSize.x, openDuration, openEasingType));
  WindowTweens::CompleteWith(sequence, std::move(onComplete));
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

}  // namespace Vantor
