#pragma once
// The movements of the pack opening view: the fade-in with its tap prompt, the opening timeline, the cards
// rising out of the box (once per pack), the change to the next pack and the fade-out. The screen decides
// when each runs; this only builds the tweens.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/korvet/nsFlag.h"
#include "features/shop/gacha/GachaViewModel.h"
#include "platform/engine/anim/TimelinePlayer.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"
#include "ui/animation/AnimationBase.h"

namespace Vantor {

class GachaCardView;

class UIGachaAnimationMaster : public eng::ComponentT<UIGachaAnimationMaster, AnimationBase> {
 public:
  enum class Flag : int32_t { First = 0, CardAnimationEnd = 1 };

  void Initialize() override;
  void Setup(std::shared_ptr<GachaViewModel> viewModel, std::vector<eng::Ref<GachaCardView>> cardItems);
  void SetupInAnimation(Callback onComplete) override;
  void SetupPlayAnimation(Callback onComplete) override;
  void SetupPlay2Animation(Callback onComplete) override;
  void SetupOutAnimation(Callback onComplete) override;
  // The cards rise from the box to their places; started at once, outside the queue.
  void SetupCardMoveTopAnimation();
  // Hands each card a bobbing depth from 7 to 13 in a random order.
  void OnCardMoveEnd();

  eng::anim::TimelinePlayer* playableDirector() const { return m_PlayableDirector.get(); }
  eng::SceneObject* anchorAll() const { return m_AnchorAll.get(); }
  eng::SceneObject* blackFilter() const { return m_BlackFilter.get(); }
  eng::SceneObject* panelButton() const { return m_PanelButton.get(); }
  eng::SceneObject* topCharacter() const { return m_TopCharacter.get(); }
  eng::SceneObject* stayObject() const { return m_StayObject.get(); }
  eng::ui::Image* bgCover() const { return m_BgCover.get(); }
  eng::SceneObject* skipButton() const { return m_SkipButton.get(); }
  eng::SceneObject* nextButton() const { return m_NextButton.get(); }
  eng::SceneObject* completeButton() const { return m_CompleteButton.get(); }
  eng::ui::Image* boxTopImage() const { return m_BoxTopImage.get(); }
  eng::ui::Image* ringWrapBackTopImage() const { return m_RingWrapBackTopImage.get(); }
  eng::ui::Image* ringWrapFrontTopImage() const { return m_RingWrapFrontTopImage.get(); }

  std::vector<float> cardposXList = {-500, 0, 500, 300, -300, 250, -250};
  std::vector<float> cardposYList = {4070, 4580, 4070, 3370, 3370, 3770, 3770};
  std::vector<float> cardposBoxXList = {-155, 0, 155, -155, 155, -155, 155};
  std::vector<float> cardposBoxYList = {130, 130, 130, 130, 85, 85, 85};
  Korvet::nsFlag<Flag> flag;
  std::shared_ptr<GachaViewModel> viewModel;
  std::vector<eng::Ref<GachaCardView>> cardItems;
  std::optional<tw::Sequence> touchLoopSequence;

  eng::Ref<eng::anim::TimelinePlayer> m_PlayableDirector;
  eng::Ref<eng::SceneObject> m_AnchorAll;
  eng::Ref<eng::SceneObject> m_BlackFilter;
  eng::Ref<eng::SceneObject> m_PanelButton;
  eng::Ref<eng::SceneObject> m_TopCharacter;
  eng::Ref<eng::SceneObject> m_StayObject;
  eng::Ref<eng::ui::Image> m_BgCover;
  eng::Ref<eng::SceneObject> m_SkipButton;
  eng::Ref<eng::SceneObject> m_NextButton;
  eng::Ref<eng::SceneObject> m_CompleteButton;
  eng::Ref<eng::ui::Image> m_BoxTopImage;
  eng::Ref<eng::ui::Image> m_RingWrapBackTopImage;
  eng::Ref<eng::ui::Image> m_RingWrapFrontTopImage;

 private:
  eng::ui::Image* BlackImage() const;
  // The transform of card slot i's parent, which the movements place.
  eng::Transform* SlotParent(size_t i) const;
};

}  // namespace Vantor
