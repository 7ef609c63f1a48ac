#pragma once
// The story screen (screen type Story): turns the player's Next, Skip, Log and Auto presses into calls on
// the interpreter that opened it. Each Skip press also reports the prologue skip to the server.

#include "core/tree/IBehaviour.h"
#include "features/story/scene/IStoryInterpreter.h"
#include "features/story/scene/StoryView.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {

class StoryPresenter : public UIPresenter<StoryView> {
 public:
  using UIPresenter::UIPresenter;

  virtual void Setup(IStoryInterpreter& interpreter);
  void OnLoaded(StoryView& view) override;

  // The interpreter while its node lives; not owned.
  IStoryInterpreter* interpreter() const { return interpreterNode_ ? interpreter_ : nullptr; }

 private:
  void OnStoryTalkEvent(StoryTalkEvent e);

  IStoryInterpreter* interpreter_ = nullptr;
  NodeRef<IBehaviour> interpreterNode_;
};

}  // namespace Vantor
