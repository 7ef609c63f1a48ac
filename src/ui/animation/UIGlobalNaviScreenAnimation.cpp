/*
 * Finds the screen's title, buttons, covers and decorations by child name on wake, hides the whole
 * screen through its canvas group and remembers where each button rests. The entrance puts the
 * buttons back in those places, builds one sequence of From tweens and passes it to Enqueue;
 * leaving queues a single callback that hides the group. The button, position, cover and
 * decoration lists share one index, so they must be filled together.
 */
#include "ui/animation/UIGlobalNaviScreenAnimation.h"

#include "core/korvet/ext/nsSceneObjectExtensions.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tw.h"

namespace Vantor {

namespace {
eng::Ref<eng::SceneObject> ChildObject(eng::Transform& from, const std::string& path) {
  eng::Transform* found = from.Find(path);
  return found ? eng::Ref<eng::SceneObject>(&found->sceneObject()) : eng::Ref<eng::SceneObject>{};
}
}  // namespace

// A copy takes over only the name settings here; the found objects and positions start empty and
// are filled by the copy's own OnWake, so they are not taken from the source's children.
UIGlobalNaviScreenAnimation::UIGlobalNaviScreenAnimation(const UIGlobalNaviScreenAnimation& other)
    : ComponentT(other), nameList(other.nameList), path(other.path) {}

void UIGlobalNaviScreenAnimation::OnWake() {
  AnimationBase::OnWake();
  eng::Transform& self = eng::Component::transform();
  title = ChildObject(self, "HomeTitle");
  BaseCanvasGroup = &Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(sceneObject());
  BaseCanvasGroup->alpha = 0;
  btnList.clear();
  buttonPositonList.clear();
  backGroundList.clear();
  decorationTopList.clear();
  for (const std::string& name : nameList) {
    eng::Transform* found = self.Find(name);
    // Indexes follow the buttons found, not nameList: without "BtnLeft", "BtnCenter" gets index 0
    // and rises with no delay.
    if (!found) continue;
    eng::SceneObject& button = found->sceneObject();
    btnList.emplace_back(&button);
    Korvet::nsSceneObjectExtensions::AddComponentWithCheck<eng::ui::CanvasGroup>(button);
    buttonPositonList.push_back(found->localPosition());
    // Kept aligned with btnList; a missing child stays absent and is skipped.
    backGroundList.push_back(ChildObject(*found, "TransitionBtnBase/TransitionBtnBg/Cover"));
    decorationTopList.push_back(ChildObject(*found, path + "Deco"));
  }
}

void UIGlobalNaviScreenAnimation::SetupInAnimation(Callback onComplete) {
  SetIsAnimation(true);
  tw::Sequence s = tw::NewSequence();
  *slideInSequence = s;
  if (BaseCanvasGroup) BaseCanvasGroup->alpha = 1;
  if (title) title->SetActive(true);
  // Alpha and position are restored before any tween is built, because a From tween takes the
  // given value as its start and the present one as its end.
  for (size_t j = 0; j < btnList.size(); ++j) {
    if (!btnList[j]) continue;
    btnList[j]->SetActive(true);
    if (auto* group = btnList[j]->GetComponent<eng::ui::CanvasGroup>()) group->alpha = 1;
    // A run after an earlier one starts from the places the buttons were found at.
    btnList[j]->transform().SetLocalPosition(buttonPositonList[j]);
  }
  for (size_t j = 0; j < btnList.size(); ++j) {
    if (!btnList[j]) continue;
    // Three buttons start at 0, 0.08 and 0.16 s. Each cover follows its button by 0.1 s, so the
    // third cover runs from 0.26 to 0.56 s.
    const float at = static_cast<float>(j) * kButtonDelay;
    s.Insert(at, tw::MoveY(&btnList[j]->transform(), -200, 0.2f, true).From().SetEase(tw::Ease::OutExpo));
    if (auto* group = btnList[j]->GetComponent<eng::ui::CanvasGroup>())
      s.Insert(at, tw::Fade(group, 0, 0.2f).From());
    if (backGroundList[j])
      s.Insert(at + 0.1f,
               tw::MoveY(&backGroundList[j]->transform(), 230, 0.3f, true).From().SetEase(tw::Ease::OutExpo));
  }
  // The first button's decoration sets the start height for the others too, 20 below its own y;
  // when it is absent, no decoration is tweened.
  eng::SceneObject* first = decorationTopList.empty() ? nullptr : decorationTopList.front().get();
  if (first) {
    const float y0 = first->transform().localPosition().y;
    for (const auto& decoration : decorationTopList) {
      if (!decoration) continue;
      if (auto* image = decoration->GetComponent<eng::ui::Graphic>()) s.Insert(0.2f, tw::Fade(image, 0, 0.2f).From());
      s.Insert(0.2f, tw::MoveY(&decoration->transform(), y0 - 20, 0.3f, true).From().SetEase(tw::Ease::OutBack));
    }
  }
  eng::Ref<UIGlobalNaviScreenAnimation> self = this;
  s.OnComplete([self, callback = std::move(onComplete)] {
    // The flag is cleared before the caller's callback, which therefore already sees the entrance
    // as finished.
    if (self) self->SetIsAnimation(false);
    if (callback) callback();
  });
  Enqueue(s, WaitMode::WAIT);
}

void UIGlobalNaviScreenAnimation::SetupOutAnimation(Callback onComplete) {
  tw::Sequence s = tw::NewSequence();
  eng::Ref<eng::ui::CanvasGroup> group = BaseCanvasGroup;
  // Hiding sits inside the sequence, so it happens when the sequence plays and not when this
  // method is called.
  s.AppendCallback([group, callback = std::move(onComplete)] {
    if (group) group->alpha = 0;
    if (callback) callback();
  });
  Enqueue(s, WaitMode::WAIT);
}

}  // namespace Vantor
