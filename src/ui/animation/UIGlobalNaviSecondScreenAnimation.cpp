/*
 * Moves the buttons of the parent screen and its own buttons in one sequence, which it plays
 * itself. On wake it records the parent buttons' home positions, parks its own buttons to the left
 * and deactivates its object. PlayAnime opens the screen and Out returns everything to the
 * recorded homes, so both need the same button name. Each raises isAnimation at the start and
 * lowers it in its completion callback.
 */
#include "ui/animation/UIGlobalNaviSecondScreenAnimation.h"

#include <algorithm>

#include "platform/engine/ui/Canvas.h"
#include "platform/tween/Tw.h"

namespace Vantor {

UIGlobalNaviSecondScreenAnimation::UIGlobalNaviSecondScreenAnimation(const UIGlobalNaviSecondScreenAnimation&) =
    default;

UIGlobalNaviSecondScreenAnimation::~UIGlobalNaviSecondScreenAnimation() { KillSequence(); }

// Kill(false) stops the sequence without completing it. Clearing the optional afterwards lets both
// OnDestroyed and the destructor call this: the second call finds nothing to kill.
void UIGlobalNaviSecondScreenAnimation::KillSequence() {
  if (*slideInSequence) (*slideInSequence)->Kill(false);
  slideInSequence->reset();
}

void UIGlobalNaviSecondScreenAnimation::OnWake() {
  parentBtnList.clear();
  btnPos.clear();
  eng::Transform* parentTransform = transform().parent();
  parent = parentTransform ? &parentTransform->sceneObject() : nullptr;
  if (parentTransform) {
    eng::Transform* titleTransform = parentTransform->Find("HomeTitle");
    parentTitle = titleTransform ? &titleTransform->sceneObject() : nullptr;
    for (const std::string& name : parentNameList) {
      // A missing parent button is left out of both lists, which stay aligned.
      eng::Transform* found = parentTransform->Find(name);
      if (!found) continue;
      parentBtnList.emplace_back(&found->sceneObject());
      // Stored at the same index as the button; Out reads it as the place to return to.
      const eng::Vector3 p = found->localPosition();
      btnPos.push_back({p.x, p.y});
    }
  }
  for (const auto& b : btnList) {
    if (!b) continue;
    eng::Vector3 p = b->transform().localPosition();
    // Only x changes, to -1200 by default; PlayAnime later slides the buttons to x 0.
    p.x = -moveX;
    b->transform().SetLocalPosition(p);
  }
  sceneObject().SetActive(false);
}

void UIGlobalNaviSecondScreenAnimation::Begin() { isAnimation->SetValue(true); }

void UIGlobalNaviSecondScreenAnimation::PlayAnime(const std::string& name) {
  Begin();
  sceneObject().SetActive(true);
  if (parentTitle) parentTitle->SetActive(false);
  tw::Sequence s = tw::NewSequence();
  for (const auto& b : parentBtnList) {
    if (!b) continue;
    eng::Transform* t = &b->transform();
    // The chosen button first moves to x 0 in 0.2 s, then rises to y 970 between 0.2 and 0.5 s.
    // The others drop and fade from 0 to 0.4 s.
    if (b->name() == name) {
      s.Insert(0, tw::MoveX(t, 0, 0.2f, true).SetEase(tw::Ease::InExpo));
      s.Insert(0.2f, tw::MoveY(t, 970, 0.3f, true).SetEase(tw::Ease::OutExpo));
    } else {
      s.Insert(0, tw::MoveY(t, -200, 0.4f, true).SetEase(tw::Ease::OutExpo));
      if (auto* group = b->GetComponent<eng::ui::CanvasGroup>()) s.Insert(0, tw::Fade(group, 0, 0.4f));
    }
  }
  for (size_t i = 0; i < btnList.size(); ++i) {
    if (!btnList[i]) continue;
    // With three buttons the starts are 0.3, 0.38 and 0.46 s, so the last one arrives at 0.66 s.
    s.Insert(static_cast<float>(i) * 0.08f + 0.3f,
             tw::MoveX(&btnList[i]->transform(), 0, 0.2f, true).SetEase(tw::Ease::OutExpo));
  }
  eng::Ref<UIGlobalNaviSecondScreenAnimation> self = this;
  s.OnComplete([self, name] {
    if (!self) return;
    // The other parent buttons are deactivated only now, after their fade has been seen; the
    // chosen one stays active.
    for (const auto& b : self->parentBtnList)
      if (b && b->name() != name) b->SetActive(false);
    self->isAnimation->SetValue(false);
  });
  *slideInSequence = s;
  s.Play();
}

void UIGlobalNaviSecondScreenAnimation::Out(const std::string& name) {
  Begin();
  tw::Sequence s = tw::NewSequence();
  // Reversed so that the last button leaves first. The list keeps this order until the completion
  // callback reverses it again, so the two reversals must stay paired.
  std::reverse(btnList.begin(), btnList.end());
  for (size_t i = 0; i < btnList.size(); ++i) {
    if (!btnList[i]) continue;
    s.Insert(static_cast<float>(i) * 0.08f,
             tw::MoveX(&btnList[i]->transform(), -moveX, 0.2f, true).SetEase(tw::Ease::OutExpo));
  }
  for (size_t k = 0; k < parentBtnList.size(); ++k) {
    const auto& b = parentBtnList[k];
    if (!b) continue;
    eng::Transform* t = &b->transform();
    const eng::Vector2 home = btnPos[k];
    // The chosen button goes down from 0.2 to 0.4 s and sideways from 0.3 to 0.7 s, overlapping
    // for 0.1 s. The others return from 0.4 to 0.8 s.
    if (b->name() == name) {
      s.Insert(0.2f, tw::MoveY(t, home.y, 0.2f, true).SetEase(tw::Ease::OutExpo));
      s.Insert(0.3f, tw::MoveX(t, home.x, 0.4f, true).SetEase(tw::Ease::OutExpo));
    } else {
      if (auto* group = b->GetComponent<eng::ui::CanvasGroup>()) s.Insert(0.4f, tw::Fade(group, 1, 0.4f));
      s.Insert(0.4f, tw::MoveY(t, home.y, 0.4f, true).SetEase(tw::Ease::OutExpo));
    }
  }
  eng::Ref<UIGlobalNaviSecondScreenAnimation> self = this;
  // PlayAnime left the other parent buttons inactive, so they are activated before their fade and
  // move begin. With a different name than PlayAnime got, the button named here would not be
  // reactivated.
  s.OnStart([self, name] {
    if (!self) return;
    for (const auto& b : self->parentBtnList)
      if (b && b->name() != name) b->SetActive(true);
  });
  s.OnComplete([self] {
    if (!self) return;
    std::reverse(self->btnList.begin(), self->btnList.end());
    self->isAnimation->SetValue(false);
    if (self->parentTitle) self->parentTitle->SetActive(true);
    // Deactivated last, once the buttons are out and the parent's title is back.
    self->sceneObject().SetActive(false);
  });
  *slideInSequence = s;
  s.Play();
}

}  // namespace Vantor
