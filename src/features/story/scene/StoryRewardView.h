#pragma once
// The clear reward block of the battle result screen when a story stage pays a reward, and its clip:
// the block fades in and the reward's sound and particles play half a second into the result sequence.

#include <memory>

#include "platform/engine/anim/ParticleSystem.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/animation/UITweenClip.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonRewardViewItem.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

class StoryRewardView : public eng::ComponentT<StoryRewardView, ViewBase> {
 public:
  // A card reward shows no count.
  void Setup(std::shared_ptr<CommonRewardViewItemModel> model);

  eng::Ref<eng::ui::Text> m_Title;
  eng::Ref<CommonRewardViewItem> m_RewardItem;
};

class StoryRewardAnimation : public eng::ComponentT<StoryRewardAnimation, UITweenClip> {
 public:
  void Initialize() override;
  void Play(tw::Sequence& sequence) override;

  eng::Ref<eng::SceneObject> m_Root;  // carries the opacity group
  eng::Ref<eng::anim::ParticleSystem> m_RewardGetEffect;
};

}  // namespace Vantor
