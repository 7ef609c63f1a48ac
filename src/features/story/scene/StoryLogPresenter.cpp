/*
 * Opens the backlog over the collected lines: Setup stores them before it starts the load, because
 * OnLoaded builds the view's model from them.
 */
#include "features/story/scene/StoryLogPresenter.h"

#include "assets/PathUtility.h"
#include "ui/presenter/WeakClose.h"

namespace Vantor {

void StoryLogPresenter::Setup(std::vector<StoryLog> entries) {
  logs = std::move(entries);
  LoadViewAsync(PathUtility::GetUIPrefabPath("UIStory_Log"));
  Open(false);
}

void StoryLogPresenter::OnLoaded(StoryLogView& view) {
  view.Setup(StoryLogViewModel{logs});
  NodeRef<StoryLogPresenter> self(this);
  view.onPressClose().AddListener(WeakClose(self));
}

}  // namespace Vantor
