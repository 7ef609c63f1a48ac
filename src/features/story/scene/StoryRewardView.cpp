/*
 * Fills the clear reward block and animates it. Initialize makes the block transparent, and Play
 * adds the fade and the sound to the caller's sequence, so the block stays hidden until that
 * sequence reaches 0.5 s.
 */
#include "features/story/scene/StoryRewardView.h"

#include "assets/SoundManager.h"
#include "assets/T.h"
#include "core/app/Core.h"
#include "core/app/VM.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tween/UiTweens.h"

namespace Vantor {

void StoryRewardView::Setup(std::shared_ptr<CommonRewardViewItemModel> model) {
  if (m_Title) m_Title->SetText(UI::T::_("Common_ClearFee"));
  if (!m_RewardItem) return;
  // Read before the model is moved away in the next call.
  const bool card = model && model->rewardType == RewardType::CARD;
  m_RewardItem->Setup(this, std::move(model));
  if (m_RewardItem->m_Num) m_RewardItem->m_Num->sceneObject().SetActive(!card);
}

void StoryRewardAnimation::Initialize() {
  if (auto* group = m_Root ? m_Root->GetComponent<eng::ui::CanvasGroup>() : nullptr) group->alpha = 0;
}

void StoryRewardAnimation::Play(tw::Sequence& sequence) {
  if (auto* group = m_Root ? m_Root->GetComponent<eng::ui::CanvasGroup>() : nullptr)
    sequence.Insert(0.5f, tw::Fade(eng::Ref<eng::ui::CanvasGroup>(group), 1, 0.5f));
  // Captured by value, so the callback can test whether the effect still exists when it fires.
  eng::Ref<eng::anim::ParticleSystem> effect = m_RewardGetEffect;
  sequence.InsertCallback(0.5f, [effect] {
    if (VM* vm = Core::vm())
      if (SoundManager* sound = vm->soundManager.get()) sound->PlaySe("ItemDrop");
    if (effect) effect->Play();
  });
}

}  // namespace Vantor
