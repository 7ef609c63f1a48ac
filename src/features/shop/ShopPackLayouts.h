#pragma once
// Stand-in view templates of the pack screens: the pack store, the count dialog, the contents panel, the
// card list, the pickup cards, the legend counter help and the draw results, and a buy-button part.

#include <cstdint>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/kits/scroll/Scroller.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/layouts/DialogLayouts.h"
#include "ui/layouts/HelpLayouts.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class ItemPaymentConfirmView;

// The pack count dialog's panel, inside the 720-wide canvas.
inline constexpr float kBuyPackConfirmPanelWidth = 680;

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

// A store's dark ground and its heading under the bars: its name (the phrase `titlePhrase`) and a line on what
// it sells (`linePhrase`), so that it says what it is with its list empty. Built before the store's own parts.
void StoreHeading(eng::PrefabNode root, const std::string& titlePhrase, const std::string& linePhrase);

// A shop button of `size`, captioned by the phrase `phrase`.
template <class V>
CommonButtonViewItem& CaptionedShopButton(eng::PrefabNode parent, const std::string& name, eng::Vector2 position,
                                          eng::Vector2 size, V& view, void (V::*handler)(), const std::string& phrase) {
  CommonButtonViewItem& item = ShopButton(parent, name, position, view, handler);
  eng::PrefabNode(item.sceneObject()).rect().SetSizeDelta(size);
  return layouts::Captioned(item, phrase);
}

// A purchase confirmation's shared parts, on its own dimmed ground and a titled panel inside the 720-wide canvas:
// room at the panel's top for what is bought (the offer's own parts, placed from the panel's centre between
// y = kPurchaseOfferBottom and the title band), the question under it, the price with its item's icon, what the
// player holds before and after, a "Free" mark in the price's place, and captioned Buy and Cancel at the bottom.
struct PurchaseConfirmParts {
  explicit PurchaseConfirmParts(eng::PrefabNode p) : panel(p), payment(p), price(p), free(p) {}
  eng::PrefabNode panel;
  eng::PrefabNode payment;  // the price and the holdings, shown when there is a price
  eng::PrefabNode price;    // the price's row in it
  eng::PrefabNode free;
  eng::ui::Text* question = nullptr;
  eng::ui::Text* resultTitle = nullptr;
  eng::ui::Text* paymentAmount = nullptr;
  eng::ui::Image* paymentIcon = nullptr;
  eng::ui::Image* holdingIcon = nullptr;
  eng::ui::Text* preAmount = nullptr;
  eng::ui::Text* afterAmount = nullptr;
  CommonButtonViewItem* decide = nullptr;
};
inline constexpr float kPurchaseConfirmWidth = 680;
inline constexpr float kPurchaseConfirmHeight = 1060;
inline constexpr float kPurchaseOfferBottom = 20;
PurchaseConfirmParts PurchaseConfirmPanel(eng::PrefabNode root);
// Binds the parts to the fields each confirmation's view names in its own way; the price and "Free" objects when
// the view shows one or the other.
void BindPurchaseConfirm(const PurchaseConfirmParts& parts, eng::Ref<eng::ui::Text>& question,
                         eng::Ref<eng::ui::Text>& resultTitle, std::vector<ManagedAtlasSprite>& icons,
                         eng::Ref<eng::ui::Text>& paymentAmount, eng::Ref<eng::ui::Text>& preAmount,
                         eng::Ref<eng::ui::Text>& afterAmount, eng::Ref<eng::SceneObject>* payment = nullptr,
                         eng::Ref<eng::SceneObject>* free = nullptr);
// The parts with Buy and Cancel pressing `decide` and `cancel` of `view`.
template <class V>
PurchaseConfirmParts PurchaseConfirm(eng::PrefabNode root, V& view, void (V::*decide)(), void (V::*cancel)()) {
  PurchaseConfirmParts parts = PurchaseConfirmPanel(root);
  const float y = -kPurchaseConfirmHeight / 2 + 70;
  parts.decide =
      &CaptionedShopButton(parts.panel, "DecideButton", {-160, y}, {280, 88}, view, decide, "Shop_BuyConfirmDecide");
  CaptionedShopButton(parts.panel, "CancelButton", {160, y}, {280, 88}, view, cancel, "Common_Cancel");
  return parts;
}

// The parts bound to an item-paid confirmation's common fields, its Buy and Cancel pressing decide and cancel;
// `marks`: the paid and free objects too.
PurchaseConfirmParts ItemPaymentConfirmLayout(eng::PrefabNode root, ItemPaymentConfirmView& view, bool marks = true);

// The "select" pose animator of a carousel cell.
eng::anim::Animator& ShopCarouselCellAnimator(eng::PrefabNode cell);

// A footer carousel under `parent`: scroller and view on one object, an inactive cell template with its
// picture, "select" pose and tap, and the two pager areas bound to the store view's handlers.
template <class Scroll, class Cell, class Store>
Scroll& ShopCarousel(eng::PrefabNode parent, const std::string& name, Store& store, void (Store::*prev)(),
                     void (Store::*next)(), ManagedImage Cell::*picture) {
  eng::PrefabNode node = parent.Child(name);
  node.Rect(eng::Anchor::TopCenter, {0, -200}, {1000, 220});
  node.Add<kit::scroll::Scroller>();
  auto& scroll = node.Add<Scroll>();
  scroll.cellInterval = 0.25f;
  scroll.scrollOffset = 0.5f;
  eng::PrefabNode cell = node.Child("Cell");
  cell.Rect(eng::Anchor::MiddleCenter, {0, 0}, {200, 200});
  auto& item = cell.Add<Cell>();
  (item.*picture).m_Image = &cell.Add<eng::ui::Image>();
  item.m_Animator = &ShopCarouselCellAnimator(cell);
  cell.Add<eng::ui::Button>().onClick.AddPersistentListener<Cell>(item, &Cell::OnPressedCell);
  cell.Active(false);
  scroll.m_CellPrefab = &cell.object();
  for (bool forward : {false, true}) {
    eng::PrefabNode area = parent.Child(forward ? "NextArea" : "PrevArea");
    area.Rect(eng::Anchor::TopCenter, {forward ? 540.0f : -540.0f, -200}, {80, 120});
    area.Add<eng::ui::Image>();
    area.Add<eng::ui::Button>().onClick.AddPersistentListener(store, forward ? next : prev);
    (forward ? scroll.m_NextButtonArea : scroll.m_PrevButtonArea) = &area.object();
  }
  return scroll;
}

// Under the UI asset path ("UIShop_PackStore" ...), the panels of expansions 1 to 3 and the buy-button
// parts "gachabuybutton" and "gachabuybuttonlimit" under the parts path.
void RegisterShopPackLayouts(eng::PrefabRegistry& registry);
// The contents panel of any pack, under the pack's own path, unless that path has a template already.
void RegisterShopExpansionPanelLayout(eng::PrefabRegistry& registry, int32_t expansionId);

}  // namespace Vantor
