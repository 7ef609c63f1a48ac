/*
 * Opens the card pack store for the single-player tab and offers the way back to this sequence.
 * BackToSingle leaves a request in the cache, which the next SingleSequence picks up in its
 * constructor.
 */
#include "features/story/single/SingleSequence.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "features/entry/LobbyCache.h"
#include "features/shop/ShopPackStore.h"
#include "features/story/single/SinglePresenter.h"
#include "ui/screens/CreateScreen.h"

namespace Vantor {

// Without a VM or cache, or with no request stored, cacheData can be null.
SingleSequence::SingleSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  VM* owner = vm();
  if (owner && owner->cache) cacheData = owner->cache->GetOnce<SingleSequenceCache>(CacheKey::Single);
}

void SingleSequence::OnUpdateSequence(SubState& state) {
  if (!state.IsState(0) || !state.IsOnEnter()) return;
  // The cast gives null for a missing screen as well as for another type, and both steps below are
  // then skipped.
  auto* store = dynamic_cast<ShopPackStorePresenter*>(CreateScreen(vm(), UIType::Shop_PackStore));
  // The card shop shows its store without the bars; here the footer stays, its tabs being the way on.
  if (store) store->SetFooterFlag(FooterFlag{});
  if (store && store->vm()) store->Setup(store->vm()->playerLocalData);
}

// The request must be stored before the change, because the new sequence reads it while being
// constructed.
void BackToSingle(VM* vm) {
  if (vm && vm->cache) vm->cache->Set(CacheKey::Single, std::make_shared<SingleSequenceCache>());
  ChangeSequenceWithItsEffect(vm, SequenceType::Single, false);
}

}  // namespace Vantor
