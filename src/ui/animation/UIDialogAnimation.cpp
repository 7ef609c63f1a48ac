/*
 * Splits a root object into a dialog and two full-size overlays, then animates the dialog's alpha
 * and local y. Initialize does the building and leaves everything inactive; In activates all three
 * objects and queues the entrance, Out queues the exit and deactivates what is still on. The
 * "Black" overlay is on during In alone, while "Panel" stays until Out has finished.
 */
#include "ui/animation/UIDialogAnimation.h"

#include <utility>

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/UiTweens.h"
#include "ui/animation/WindowTweens.h"

namespace Vantor {

namespace {
void SetActiveIf(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

// Anchors at the parent's corners with zero offsets make the child follow the parent's size; the
// scale then enlarges it from there.
eng::SceneObject& UIDialogAnimation::StretchedChild(const char* name, eng::Vector3 scale) {
  eng::SceneObject& child = eng::CreateObject(name, &transform(), true);
  eng::RectTransform& rect = child.ConvertToRectTransform();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
  rect.SetLocalPosition(eng::Vector3(0, 0, 0));
  rect.SetLocalScale(scale);
  return child;
}

void UIDialogAnimation::Initialize() {
  // On this early return the references stay unset, which is why later uses of the objects check
  // them first.
  if (transform().parent() != nullptr || transform().childCount() == 0) return;
  eng::SceneObject& dialogObject = transform().GetChild(0).sceneObject();
  dialog = &dialogObject;
  dialogCanvasGroup = &Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(dialogObject);
  dialogCanvasGroup->alpha = 0.0f;
  const eng::Vector3 local = dialogObject.transform().localPosition();
  // x and z are kept; with the default moveY of 60 the dialog waits at y -60, and In brings it to
  // 0.
  dialogPotision = eng::Vector3(local.x, -moveY, local.z);
  dialogObject.transform().SetLocalPosition(dialogPotision);
  dialogObject.SetActive(false);

  eng::SceneObject& blackObject = StretchedChild("Black", eng::Vector3(1.1f, 1.1f, 1.0f));
  blackObject.AddComponent<eng::ui::Image>().SetColor(eng::Color(0, 0, 0, 0.5f));
  black = &blackObject;
  panel = &StretchedChild("Panel", eng::Vector3(1, 1, 1));

  // The overlays were created after the dialog, so it is moved behind them in sibling order to be
  // drawn on top. From here on the first child is no longer the dialog, so Initialize must not
  // build a second time.
  dialogObject.transform().SetAsLastSibling();
  SetActiveIf(black, false);
  SetActiveIf(panel, false);
  SetActiveIf(dialog, false);
}

void UIDialogAnimation::SetupInAnimation(Callback onComplete) {
  SetActiveIf(black, true);
  SetActiveIf(panel, true);
  SetActiveIf(dialog, true);
  eng::Ref<eng::Transform> dialogTransform(dialog ? &dialog->transform() : nullptr);
  tw::Sequence sequence = tw::NewSequence();
  // Fade and rise share the same delay and length, so both run from 0.1 to 0.6 seconds.
  sequence.Insert(kInDelay, tw::Fade(dialogCanvasGroup, 1.0f, kInDuration));
  sequence.Insert(kInDelay, WindowTweens::LocalY(dialogTransform, 0.0f, kInDuration, tw::Ease::OutExpo));
  // The completion holds its own reference to the overlay and does not need `this`.
  eng::Ref<eng::SceneObject> overlay = black;
  sequence.OnComplete([overlay, callback = std::move(onComplete)] {
    SetActiveIf(overlay, false);
    if (callback) callback();
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

void UIDialogAnimation::SetupOutAnimation(Callback onComplete) {
  eng::Ref<eng::Transform> dialogTransform(dialog ? &dialog->transform() : nullptr);
  tw::Sequence sequence = tw::NewSequence();
  sequence.Append(tw::Fade(dialogCanvasGroup, 0.0f, kOutDuration));
  sequence.Join(WindowTweens::LocalY(dialogTransform, -moveY, kOutDuration, tw::Ease::OutExpo));
  eng::Ref<eng::SceneObject> overlay = panel;
  eng::Ref<eng::SceneObject> window = dialog;
  sequence.OnComplete([overlay, window, callback = std::move(onComplete)] {
    // Switched off before the callback runs, so a callback that opens the dialog again is not
    // undone.
    SetActiveIf(overlay, false);
    SetActiveIf(window, false);
    if (callback) callback();
  });
  Enqueue(std::move(sequence), WaitMode::WAIT);
}

}  // namespace Vantor
