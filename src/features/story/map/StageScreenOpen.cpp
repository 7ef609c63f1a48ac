/*
 * Opens a child screen and reports its answer to the opener, and hands a stage over to the story
 * sequence through the cache of the VM.
 */
#include "features/story/map/StageScreenOpen.h"

#include <utility>

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"
#include "features/story/scene/StoryCache.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor::UI {

IUIPresenter* OpenStageChild(UIPresenterBase& opener, UIType type,
                             std::function<void(UIPresenterBase& opener, const UIAnswerPtr& answer)> onClose) {
  IUIPresenter* screen = CreateScreen(opener.vm(), type);
  if (!screen) return nullptr;
  // The child keeps a handle that can be tested, not the reference, because the opener may be gone
  // or killed by the time the child closes.
  NodeRef<UIPresenterBase> self(&opener);
  screen->onClose().AddListener([self, onClose = std::move(onClose)](const UIAnswerPtr& answer) {
    UIPresenterBase* presenter = self.get();
    if (presenter && !presenter->IsKilled() && onClose) onClose(*presenter, answer);
  });
  return screen;
}

void StartStoryStage(UIPresenterBase& from, std::shared_ptr<StoryCache> cache) {
  VM* owner = from.vm();
  if (!owner) return;
  // The stage goes into the cache before the sequence changes, so it is already there when the
  // story sequence starts. A null cache leaves the old entry in place.
  if (owner->cache && cache) owner->cache->Set(CacheKey::Story, std::move(cache));
  if (owner->sequence)
    owner->sequence->ChangeSequence(SequenceType::Story,
                                    owner->sequence->GetSequenceChangeScreenEffectType(SequenceType::Story), true);
}

}  // namespace Vantor::UI
