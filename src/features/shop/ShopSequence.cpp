/*
 * Opens the shop menu screen when the sequence enters state 0, passing on the tab taken from the
 * cache in the constructor, or ShopType::None without a record.
 */
#include "features/shop/ShopSequence.h"

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "features/shop/ShopPresenter.h"
#include "ui/screens/UIController.h"
#include "platform/engine/core/WeakListener.h"

namespace Vantor {

ShopSequence::ShopSequence(IBehaviour* parent, eng::Transform* transform) : SequenceBase(parent, transform) {
  VM* owner = vm();
  if (owner && owner->cache) cacheData = owner->cache->GetOnce<ShopSequenceCache>(CacheKey::SequenceChange);
}

void ShopSequence::OnUpdateSequence(SubState& state) {
  if (state.GetState() != 0 || !state.IsOnEnter()) return;
  VM* owner = vm();
  UIController* controller = owner ? owner->uiController.get() : nullptr;
  IUIPresenter* screen = controller ? controller->Create(UIType::Shop, false) : nullptr;
  shopPresenter = screen;
  // The work is tied to the state's entry, so a screen that could not be created is not tried
  // again on later updates.
  if (!screen) return;
  NodeRef<ShopSequence> self(this);
  // Connected before Setup, so a completion signalled during Setup is not missed.
  screen->onSetupDone().AddListener(eng::WeakListener(self, &ShopSequence::AddSequenceFlag, SequenceFlag::SetupDone));
  if (auto* shop = dynamic_cast<ShopPresenter*>(screen)) shop->Setup(cacheData ? cacheData->shopType : ShopType::None);
}

}  // namespace Vantor
