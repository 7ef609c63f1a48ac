#pragma once
// Stand-in view templates of the pack screens: the pack store, the count dialog, the contents panel, the
// card list, the pickup cards, the legend counter help and the draw results, and a buy-button part.

#include <string>

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

// The pieces the shop's templates are made of: a centred outlined label, a centred image, and a labelled
// button whose press calls the view's handler.
eng::ui::Text& ShopText(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                        eng::Vector2 size = {500, 48});
eng::ui::Image& ShopImage(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, eng::Vector2 size);
template <class V>
CommonButtonViewItem& ShopButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position, V& view,
                                 void (V::*handler)()) {
  CommonButtonViewItem& item = layouts::LabelledButton(parent, name, position);
  item.Button()->onClick.AddPersistentListener(view, handler);
  return item;
}

// Under the UI asset path ("UIShop_PackStore" ...), the panels of expansions 1 to 3 and the buy-button
// parts "gachabuybutton" and "gachabuybuttonlimit" under the parts path.
void RegisterShopPackLayouts(eng::PrefabRegistry& registry);

}  // namespace Vantor
