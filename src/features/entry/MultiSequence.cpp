/*
 * Opens the multiplayer menu when the sequence enters its first state. The constructor takes the
 * cached entry once, and the first update passes its battle type to the new screen. When that
 * screen reports its setup done, a weak listener raises the SetupDone flag here.
 */
#include "features/entry/MultiSequence.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "core/korvet/Debug.h"
#include "features/entry/BattlePresenter.h"
#include "ui/screens/CreateScreen.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

MultiSequence::MultiSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  VM* owner = vm();
  try {
    // An entry of another type raises the cast exception; cacheData then stays null and the menu
    // opens with None.
    cacheData = owner && owner->cache ? owner->cache->GetOnce<MultiSequenceCache>(CacheKey::SequenceChange) : nullptr;
  } catch (const Korvet::InvalidCastException& e) {
    Debug::LogError(std::string("multi sequence cache not readable: ") + e.what());
  }
}

void MultiSequence::OnUpdateSequence(SubState& state) {
  if (!state.IsState(0) || !state.IsOnEnter()) return;
  IUIPresenter* screen = CreateScreen(vm(), UIType::Multi_Top);
  battlePresenter = screen;
  if (auto* menu = dynamic_cast<BattlePresenter*>(screen)) menu->Setup(cacheData ? cacheData->battleType : UIBattleType::None);
  if (!screen) return;
  NodeRef<MultiSequence> self(this);
  screen->onSetupDone().AddListener(eng::WeakListener(self, &MultiSequence::AddSequenceFlag, SequenceFlag::SetupDone));
}

}  // namespace Vantor
