#pragma once
// The roulette ticket of the pack store's selected pack: its icon and the player's count.

#include <cstdint>
#include <memory>

#include "assets/ManagedAtlasSprite.h"
#include "ui/view/ViewBase.h"
#include "data/master/MItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

// The item's icon sprite from its atlas, when the image is there and enabled.
void LoadItemIcon(IManagedResourceUser& user, ManagedAtlasSprite& sprite, const MasterData::MItem* item);

class ShopPackStoreRouletteItem : public eng::ComponentT<ShopPackStoreRouletteItem, ViewBase> {
 public:
  // Attaches under `parent`; the icon when the image is enabled, the count when the text exists.
  void Setup(IBehaviour* parent, const std::shared_ptr<MasterData::MItem>& item, int32_t num);

  ManagedAtlasSprite m_ItemImage;
  eng::Ref<eng::ui::Text> m_ItemNum;
};

}  // namespace Vantor
