/*
 * Requests changes to the shop and store sequences through the VM's SequenceManager, leaving a tab
 * record first when the target is the shop menu.
 */
#include "features/shop/ShopSequenceCache.h"

#include <memory>

#include "core/app/VM.h"
#include "core/korvet/CacheManager.h"
#include "sequence/SequenceManager.h"

namespace Vantor {

void ShopSequenceCache::ChangeToShop(VM* vm, ShopType shopType) {
  if (!vm) return;
  if (vm->cache) {
    auto record = std::make_shared<ShopSequenceCache>();
    record->shopType = shopType;
    vm->cache->Set(CacheKey::SequenceChange, record);
  }
  ChangeToStore(vm, SequenceType::Shop);
}

void ShopSequenceCache::ChangeToStore(VM* vm, SequenceType type) {
  // Without a manager nothing changes, though a record already stored by ChangeToShop stays
  // cached.
  SequenceManager* manager = vm ? vm->sequence.get() : nullptr;
  if (manager) manager->ChangeSequence(type, manager->GetSequenceChangeScreenEffectType(type), false);
}

}  // namespace Vantor
