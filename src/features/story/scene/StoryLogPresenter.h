#pragma once
// The backlog screen (screen type Story_Log), opened over a playing scene with its collected lines; its
// close button closes it.

#include <vector>

#include "features/story/scene/StoryLogView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class StoryLogPresenter : public UIPresenter<StoryLogView> {
 public:
  using UIPresenter::UIPresenter;

  virtual void Setup(std::vector<StoryLog> logs);
  void OnLoaded(StoryLogView& view) override;

  std::vector<StoryLog> logs;
};

}  // namespace Vantor
