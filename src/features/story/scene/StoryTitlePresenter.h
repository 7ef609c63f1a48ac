#pragma once
// The chapter title card (screen type Story_Title), a child screen of the story screen: the first tap
// after its view has loaded closes it; it counts as finished once its animator rests in "Idle".

#include "features/story/orn/OrnAction.h"
#include "features/story/scene/IStoryPresenter.h"
#include "features/story/scene/StoryTitleView.h"
#include "features/story/scene/StoryViewItems.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class StoryTitlePresenter : public UIPresenter<StoryTitleView>, public IStoryPresenter {
 public:
  using UIPresenter::UIPresenter;

  virtual void Setup(const Orn::Title& title);
  void OnLoaded(StoryTitleView& view) override;
  void OnTapNext() override;
  bool IsCompleted() override;

  Orn::Title titleData;
};

// The narration screen (screen type Story_Narration): a text written over the story; the shared next
// cursor bounces at its tap waits and at its end. A narration without a shortcut cannot be hurried.
class StoryNarrationPresenter : public UIPresenter<StoryNarrationView>, public IStoryPresenter {
 public:
  using UIPresenter::UIPresenter;

  virtual void Setup(const Orn::Narration& narration, StoryNextButtonViewItem* nextButton);
  void OnLoaded(StoryNarrationView& view) override;
  void OnTapNext() override;
  bool IsCompleted() override;
  void OnKill() override;

  float textDisappearDuration = 0.225f;
  Orn::Narration narration;
  eng::Ref<StoryNextButtonViewItem> nextButton;  // the story view's, not owned
};

}  // namespace Vantor
