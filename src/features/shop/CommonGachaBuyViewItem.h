#pragma once
// One way of paying for a pack or a supply draw: what the player holds of the paying item, the price,
// the button label, and the option's id raised when the button is pressed.

#include <memory>
#include <string>

#include "assets/ManagedAtlasSprite.h"
#include "features/shop/ExpansionPack.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace Vantor {

class IManagedResourceUser;

class CommonGachaBuyViewItemModel {
 public:
  std::string itemNum;
  std::string exchangeRate;
  std::string exchangeButton;
  ExpansionPack::Consumption consumption;

  // The pack screens' texts ("CardShop_..." keys by the paying item's type).
  static std::shared_ptr<CommonGachaBuyViewItemModel> Build(const ExpansionPack::Consumption& option);
  // The supply draw screens' texts ("SupplyShop_..." keys).
  static std::shared_ptr<CommonGachaBuyViewItemModel> BuildForSupply(const ExpansionPack::Consumption& option);
};

class CommonGachaBuyViewItem : public eng::ComponentT<CommonGachaBuyViewItem, eng::Behaviour> {
 public:
  // Fills only the parts the layout has; `user` owns the icon load. The limit text shows only when the
  // layout gives its label key.
  void Setup(IManagedResourceUser& user, std::shared_ptr<CommonGachaBuyViewItemModel> model);
  // Bound to the exchange button: raises the option's id.
  void OnPressBuyPack();

  eng::ui::Text* itemNum() const { return m_ItemNum.get(); }
  eng::ui::Text* itemExchangeRate() const { return m_ItemExchangeRate.get(); }
  CommonButtonViewItem* exchangeButton() const { return m_ExchangeButton.get(); }
  eng::ui::Text* limitAmountText() const { return m_LimitAmountText.get(); }
  const std::string& limitAmountTextLabel() const { return m_LimitAmountTextLabel; }
  ManagedAtlasSprite& itemImage() { return m_ItemImage; }
  UIEvent::OnPressBuyPack& onPressPurchase() { return m_OnPressPurchase; }

  std::shared_ptr<CommonGachaBuyViewItemModel> model;
  eng::Ref<eng::ui::Text> m_ItemNum;
  eng::Ref<eng::ui::Text> m_ItemExchangeRate;
  eng::Ref<CommonButtonViewItem> m_ExchangeButton;
  eng::Ref<eng::ui::Text> m_LimitAmountText;
  std::string m_LimitAmountTextLabel;
  ManagedAtlasSprite m_ItemImage;
  UIEvent::OnPressBuyPack m_OnPressPurchase;
};

}  // namespace Vantor
