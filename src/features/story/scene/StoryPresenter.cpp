/*
 * Loads the story screen and passes its button events on to the interpreter. The interpreter is
 * not owned, so OnLoaded and OnStoryTalkEvent fetch it through interpreter(), which gives null
 * once its node is gone; presses then do nothing, apart from the report sent for Skip.
 */
#include "features/story/scene/StoryPresenter.h"

#include <memory>

#include "api/PlayerNotifyActionAuth.h"
#include "assets/PathUtility.h"
#include "core/app/VM.h"
#include "net/HttpManager.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

void StoryPresenter::Setup(IStoryInterpreter& interpreter) {
  // Both are set before the load starts, since OnLoaded asks the interpreter about the prologue.
  interpreter_ = &interpreter;
  interpreterNode_ = NodeRef<IBehaviour>(&interpreter.node());
  LoadViewAsync(PathUtility::GetUIPrefabPath("UIStory"));
  Open(false);
}

void StoryPresenter::OnLoaded(StoryView& view) {
  IStoryInterpreter* target = interpreter();
  view.Setup(target ? target->IsProglogue() : false);
  NodeRef<StoryPresenter> self(this);
  view.onStoryTalkEvent().AddListener(eng::WeakForward(self, &StoryPresenter::OnStoryTalkEvent));
}

void StoryPresenter::OnStoryTalkEvent(StoryTalkEvent e) {
  IStoryInterpreter* target = interpreter();
  switch (e) {
    case StoryTalkEvent::Next:
      if (target) target->Next();
      break;
    case StoryTalkEvent::Skip:
      // Fire-and-forget: sent on every press, also when the interpreter then ignores the skip.
      if (VM* owner = vm())
        if (HttpManager* http = owner->httpManager.get())
          http->WWW(std::make_shared<PlayerNotifyActionAuth>(PlayerActionType::SkipPrologue, ""));
      if (target) target->Skip();
      break;
    case StoryTalkEvent::Log:
      if (target) target->OpenLog();
      break;
    case StoryTalkEvent::Auto:
      if (target) target->ChangeAuto();
      break;
  }
}

}  // namespace Vantor
