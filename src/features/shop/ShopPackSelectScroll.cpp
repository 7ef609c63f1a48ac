/*
 * Loads each pack's select icon into its carousel cell and passes the carousel's item events on as
 * bare pack ids, with 0 for an item that has no pack.
 */
#include "features/shop/ShopPackSelectScroll.h"

#include "assets/PathUtility.h"

namespace Vantor {

std::string ShopPackSelectScrollItem::GetPrefabPath() { return PathUtility::GetExpansionSelectIcon(data().id()); }

void ShopPackSelectScrollItem::OnSetup() {
  if (m_Icon.image()) m_Icon.LoadAsync(*this, GetPrefabPath(), false);
}

void ShopPackSelectScrollView::OnWake() {
  CommonFooterScrollView::OnWake();
  // Both listeners test this Ref first and do nothing once it is empty.
  eng::Ref<ShopPackSelectScrollView> self(this);
  m_OnPressItem.AddListener([self](const ShopPackSelectScrollItemData& item) {
    if (self) self->onPressExpansionIcon.Invoke(item.id());
  });
  m_OnActiveItem.AddListener([self](const ShopPackSelectScrollItemData& item) {
    if (self) self->onActiveExpansionIcon.Invoke(item.id());
  });
}

}  // namespace Vantor
