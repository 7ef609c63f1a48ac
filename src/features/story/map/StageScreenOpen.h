#pragma once
// Opening a child screen of a story map screen, and starting a stage: the screen of `type` over `opener`, whose `onClose` runs
// with the answer once it has closed, while the opener still lives.

#include <functional>
#include <memory>

#include "core/screen/UIType.h"
#include "ui/presenter/UIPresenter.h"

namespace Vantor {
struct StoryCache;
}

namespace Vantor::UI {

// Null (the opener's `onClose` never runs) when no screen of the type could be made.
IUIPresenter* OpenStageChild(UIPresenterBase& opener, UIType type,
                             std::function<void(UIPresenterBase& opener, const UIAnswerPtr& answer)> onClose);

// Leaves the stage for the story sequence and asks for it, forced, with its configured screen effect.
void StartStoryStage(UIPresenterBase& from, std::shared_ptr<StoryCache> cache);

}  // namespace Vantor::UI
