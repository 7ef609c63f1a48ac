#include "features/shop/ShopPackStoreRouletteItem.h"

#include <string>

#include "assets/PathUtility.h"

namespace Vantor {

void ShopPackStoreRouletteItem::Setup(IBehaviour* parent, const std::shared_ptr<MasterData::MItem>& item,
                                      int32_t num) {
  Attach(parent);
  if (item && m_ItemImage.image() && m_ItemImage.image()->enabled())
    m_ItemImage.LoadAsync(*this, item->GetAtlasPath(), PathUtility::GetItemIconPath(item->id), false);
  if (m_ItemNum) m_ItemNum->SetText(std::to_string(num));
}

}  // namespace Vantor
