#pragma once
// The pack store's carousel of pack icons: the centred pack is the selected one, a tapped icon scrolls to
// the centre, the pager moves one pack either way and wraps. The first centring after set-up and a jump
// select silently.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedImage.h"
#include "features/shop/ExpansionPack.h"
#include "platform/engine/ui/Event.h"
#include "ui/widgets/CommonFooterScrollItem.h"
#include "ui/widgets/CommonFooterScrollItemContext.h"
#include "ui/widgets/CommonFooterScrollView.h"

namespace Vantor {

struct ShopPackSelectScrollItemData {
  std::shared_ptr<ExpansionPack> pack;

  int32_t id() const { return pack ? pack->id : 0; }
  bool operator==(const ShopPackSelectScrollItemData& other) const { return pack == other.pack; }
};

using ShopPackSelectScrollItemContext = CommonFooterScrollItemContext<ShopPackSelectScrollItemData>;

class ShopPackSelectScrollItem
    : public eng::ComponentT<ShopPackSelectScrollItem,
                             CommonFooterScrollItem<ShopPackSelectScrollItemData, ShopPackSelectScrollItemContext>> {
 public:
  // The pack's select icon, when the cell has an icon.
  void OnSetup() override;
  std::string GetPrefabPath() override;

  ManagedImage m_Icon;
};

class ShopPackSelectScrollView
    : public eng::ComponentT<ShopPackSelectScrollView,
                             CommonFooterScrollView<ShopPackSelectScrollItemData, ShopPackSelectScrollItemContext>> {
 public:
  // Pack ids.
  eng::ui::Event<int32_t> onPressExpansionIcon;
  eng::ui::Event<int32_t> onActiveExpansionIcon;

 protected:
  void OnWake() override;
};

}  // namespace Vantor
