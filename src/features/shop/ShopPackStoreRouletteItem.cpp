/*
 * Fills the ticket widget with an item's icon and a count; a null item or a missing or disabled
 * image requests no icon, though the count is still written.
 */
#include "features/shop/ShopPackStoreRouletteItem.h"

#include <string>

#include "assets/PathUtility.h"

namespace Vantor {

void LoadItemIcon(IManagedResourceUser& user, ManagedAtlasSprite& sprite, const MasterData::MItem* item) {
  if (item && sprite.image() && sprite.image()->enabled())
    sprite.LoadAsync(user, item->GetAtlasPath(), PathUtility::GetItemIconPath(item->id), false);
}

void ShopPackStoreRouletteItem::Setup(IBehaviour* parent, const std::shared_ptr<MasterData::MItem>& item,
                                      int32_t num) {
  Attach(parent);
  LoadItemIcon(*this, m_ItemImage, item.get());
  if (m_ItemNum) m_ItemNum->SetText(std::to_string(num));
}

}  // namespace Vantor
