#include "ui/view/ViewBase.h"

#include "assets/SoundManager.h"
#include "core/app/VM.h"
#include "platform/engine/core/SceneObject.h"

namespace Vantor {

ViewBase::ViewBase(const ViewBase& other) : eng::ComponentT<ViewBase, UIBaseBehaviour>(other), m_Attrs(other.m_Attrs) {}

eng::ui::CanvasGroup* ViewBase::BaseCanvasGroup() {
  if (!*baseCanvasGroup) *baseCanvasGroup = GetComponent<eng::ui::CanvasGroup>();
  return baseCanvasGroup->get();
}

void ViewBase::Initialize() {
  animationSubscriptions->Clear();
  animationFunc->Clear();
  for (AnimationBase* anim : GetComponents<AnimationBase>()) {
    anim->Reset();
    animationFunc->anims.emplace_back(anim);
    eng::Ref<ViewBase> self(this);
    animationSubscriptions->Add(anim->IsAnimation().Subscribe([self](const bool& animating) {
      if (self) self->OnAnimation(animating, nullptr);
    }));
  }
}

eng::Task ViewBase::RunPhase(eng::Ref<ViewBase> self, Phase phase) {
  if (!self) co_return;
  const std::vector<eng::Ref<AnimationBase>> anims = self->animationFunc->anims;
  for (const auto& anim : anims) {
    if (!anim) continue;
    switch (phase) {
      case Phase::In: anim->In(); break;
      case Phase::Hide: anim->Hide(); break;
      case Phase::Show: anim->Show(); break;
    }
  }
  for (const auto& anim : anims)
    while (anim && anim->IsPlaying()) co_await eng::NextFrame{};
  if (phase == Phase::In && self) self->isOpened = true;
}

eng::Task ViewBase::RunClose(eng::Ref<ViewBase> self) {
  if (!self) co_return;
  const std::vector<eng::Ref<AnimationBase>> anims = self->animationFunc->anims;
  for (const auto& anim : anims) {
    if (!anim) continue;
    anim->Stop();
    anim->Out();
  }
  for (const auto& anim : anims)
    while (anim && anim->IsPlaying()) {
      if (!self || !self->IsActive()) co_return;
      co_await eng::NextFrame{};
    }
}

eng::Task ViewBase::Open() { return RunPhase(eng::Ref<ViewBase>(this), Phase::In); }
eng::Task ViewBase::Close() { return RunClose(eng::Ref<ViewBase>(this)); }
eng::Task ViewBase::Hide() { return RunPhase(eng::Ref<ViewBase>(this), Phase::Hide); }
eng::Task ViewBase::Show() { return RunPhase(eng::Ref<ViewBase>(this), Phase::Show); }

void ViewBase::EnableButton() {
  if (auto* group = BaseCanvasGroup()) group->blocksRaycasts = true;
}

void ViewBase::DisableButton() {
  if (auto* group = BaseCanvasGroup()) group->blocksRaycasts = false;
}

bool ViewBase::IsEnableButton() {
  auto* group = BaseCanvasGroup();
  return !group || group->blocksRaycasts;
}

void ViewBase::OnAnimation(bool animating, rx::Disposable* disposable) {
  if (animating) {
    DisableButton();
    return;
  }
  EnableButton();
  if (disposable) disposable->Dispose();
}

SoundManager* ViewBase::Sound() {
  VM* owner = vm();
  return owner ? owner->soundManager.get() : nullptr;
}

void ViewBase::PlayBasicSE(PlayBasicSEType type) { PlaySE(PlayBasicSETypeExtension::GetName(type)); }

void ViewBase::PlaySE(const std::string& cue) {
  if (auto* sound = Sound()) sound->PlaySe(cue);
}

void ViewBase::PlayBattleSE(const std::string& cue) {
  if (auto* sound = Sound()) sound->PlayBattleSE(cue);
}

void ViewBase::PlaySpecialSE(const std::string& cue) {
  if (auto* sound = Sound()) sound->PlaySpecialSE(cue);
}

void ViewBase::PlayStorySE(const std::string& cue) {
  if (auto* sound = Sound()) sound->PlayStorySE(cue);
}

void ViewBase::OnBehaviourDestroy() {
  animationSubscriptions->Dispose();
  UIBaseBehaviour::OnBehaviourDestroy();
}

}  // namespace Vantor
