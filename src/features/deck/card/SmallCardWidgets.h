#pragma once
// Pieces of a card outside the card face: faction and rarity icons, a name row with type icon and emblem,
// and the cost, power and toughness block.

#include <cstdint>
#include <memory>
#include <string>

#include "assets/ManagedAtlasSprite.h"
#include "core/app/CardEnums.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Text.h"

namespace eng {
class PrefabNode;
}

namespace MasterData {
struct MCard;
}

namespace Vantor {

class ICard;

class CardRarityViewItem : public eng::ComponentT<CardRarityViewItem, UIBaseBehaviour> {
 public:
  CardRarityViewItem() = default;
  CardRarityViewItem(const CardRarityViewItem& other)
      : ComponentT(other), m_influenceIcon(other.m_influenceIcon), m_RareIcon(other.m_RareIcon) {}

  void Setup(IBehaviour* parent, const ICard& card);

  ManagedAtlasSprite m_influenceIcon;
  ManagedAtlasSprite m_RareIcon;
};

struct CommonCardNameViewItemModel {
  // The master card of the id (none when the id has no card).
  static std::shared_ptr<CommonCardNameViewItemModel> Build(int32_t mcardId, int32_t num);
  static std::shared_ptr<CommonCardNameViewItemModel> Build(std::shared_ptr<MasterData::MCard> mcard, int32_t num);

  // "Common_CardNameAndNum" with the name and the count; empty without a card.
  std::string GetCardName() const;

  std::shared_ptr<MasterData::MCard> mcard;
  int32_t num = 0;
};

class CommonCardNameViewItem : public eng::ComponentT<CommonCardNameViewItem, UIBaseBehaviour> {
 public:
  CommonCardNameViewItem() = default;
  CommonCardNameViewItem(const CommonCardNameViewItem& other)
      : ComponentT(other), m_CardType(other.m_CardType), m_CardSymbol(other.m_CardSymbol), m_CardName(other.m_CardName) {}

  void Setup(IBehaviour* parent, const std::shared_ptr<CommonCardNameViewItemModel>& model);

  ManagedAtlasSprite m_CardType;
  ManagedAtlasSprite m_CardSymbol;
  eng::Ref<eng::ui::Text> m_CardName;
};

class CardIconViewItem : public eng::ComponentT<CardIconViewItem, eng::Behaviour> {
 public:
  // Plain numbers; power and toughness only for a minion.
  void Setup(CardType cardType, int32_t powerCount, int32_t toughnessCount, int32_t manaCost);
  // The current numbers in the texts of their change.
  void Setup(const ICard& card);

  eng::Ref<eng::SceneObject> m_powerCountObject;
  eng::Ref<eng::SceneObject> m_toughnessCountObject;
  eng::Ref<eng::SceneObject> m_manaCostObject;
  eng::Ref<eng::ui::Text> m_powerCountText;
  eng::Ref<eng::ui::Text> m_powerCountBuffText;
  eng::Ref<eng::ui::Text> m_powerCountDebuffText;
  eng::Ref<eng::ui::Text> m_toughnessCountText;
  eng::Ref<eng::ui::Text> m_toughnessCountBuffText;
  eng::Ref<eng::ui::Text> m_toughnessCountDebuffText;
  eng::Ref<eng::ui::Text> m_toughnessCountDecreaseText;
  eng::Ref<eng::ui::Text> m_manaCostText;
  eng::Ref<eng::ui::Text> m_manaCostIncreaseText;
};

namespace layouts {
// Each widget with every part it can carry.
CardRarityViewItem& BuildCardRarity(eng::PrefabNode parent);
CommonCardNameViewItem& BuildCardNameRow(eng::PrefabNode parent);
CardIconViewItem& BuildCardIcons(eng::PrefabNode parent);
}  // namespace layouts

}  // namespace Vantor
