#pragma once
// The shared deck widgets: the like button with its count, the favourite button (also used for favourite
// replays), a key card slot, and the shared deck cell that draws one deck in the browser's list and in the
// detail, share, copy and withdraw dialogs. Every part of the cell is optional; a part its layout lacks is
// skipped.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/ManagedCard.h"
#include "cards/CardDetailViewModel.h"
#include "cards/DeckDetailWidgets.h"
#include "core/tree/UIBaseBehaviour.h"
#include "features/deck/recipe/DeckRecipeContentViewItemModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"

namespace eng {
class PrefabNode;
}

namespace Vantor {

class ICard;

using DeckRecipeModelPtr = std::shared_ptr<DeckRecipeContentViewItemModel>;

class DeckRecipeLikeButtonViewItem : public eng::ComponentT<DeckRecipeLikeButtonViewItem, UIBaseBehaviour> {
 public:
  DeckRecipeLikeButtonViewItem() = default;
  DeckRecipeLikeButtonViewItem(const DeckRecipeLikeButtonViewItem& other)
      : ComponentT(other), m_LikeNums(other.m_LikeNums), m_OnButton(other.m_OnButton), m_OffButton(other.m_OffButton) {}

  // The count, and the liked state unless the deck is the viewing player's own, whose buttons stay inert.
  void Setup(const DeckRecipeContentViewItemModel& data);
  void OnPressLike() { onPressLike.Invoke(); }

  std::vector<eng::Ref<eng::ui::Text>> m_LikeNums;
  eng::Ref<eng::ui::Button> m_OnButton;
  eng::Ref<eng::ui::Button> m_OffButton;
  eng::ui::Event<> onPressLike;
};

class DeckRecipeFavoriteButtonViewItem : public eng::ComponentT<DeckRecipeFavoriteButtonViewItem, UIBaseBehaviour> {
 public:
  static constexpr const char* kFavoriteTrigger = "Favorite";

  DeckRecipeFavoriteButtonViewItem() = default;
  DeckRecipeFavoriteButtonViewItem(const DeckRecipeFavoriteButtonViewItem& other)
      : ComponentT(other), m_OnButton(other.m_OnButton), m_OffButton(other.m_OffButton), m_Animator(other.m_Animator) {}

  // `anim` plays the mark only for a favourite: a newly marked one, not one drawn again.
  void Setup(bool isFavorite, bool isInteractable, bool anim);
  void OnPressFavorite() { onPressFavorite.Invoke(); }

  eng::Ref<eng::ui::Button> m_OnButton;
  eng::Ref<eng::ui::Button> m_OffButton;
  eng::Ref<eng::anim::Animator> m_Animator;
  eng::ui::Event<> onPressFavorite;
};

// One key card: a dummy until the pooled card face has loaded.
class DeckRecipeKeyCardViewItem : public eng::ComponentT<DeckRecipeKeyCardViewItem, UIBaseBehaviour> {
 public:
  DeckRecipeKeyCardViewItem() = default;
  DeckRecipeKeyCardViewItem(const DeckRecipeKeyCardViewItem& other)
      : ComponentT(other), m_CardAnchor(other.m_CardAnchor), m_CardArea(other.m_CardArea), m_DummyArea(other.m_DummyArea) {}

  void Setup(IBehaviour* parent, std::shared_ptr<const ICard> card);
  void SetDummy(bool dummy);
  // A slot with a card asks for the card's detail; an empty one does nothing.
  void OnPressCard();

  ManagedCard& cardHandle();
  const std::shared_ptr<const ICard>& card() const { return card_; }

  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::SceneObject> m_CardArea;
  eng::Ref<eng::SceneObject> m_DummyArea;
  eng::ui::Event<CardDetailViewModel&> onPressCard;

 private:
  std::shared_ptr<const ICard> card_;
  std::unique_ptr<ManagedCard> m_Card;
};

class DeckRecipeContentViewItem : public eng::ComponentT<DeckRecipeContentViewItem, UIBaseBehaviour> {
 public:
  DeckRecipeContentViewItem() = default;
  DeckRecipeContentViewItem(const DeckRecipeContentViewItem& other);

  void Setup(IBehaviour* parent, DeckRecipeModelPtr data);
  void SetDeckName(const std::string& deckName);
  void SetArchType(int32_t archType);
  void SetKeyCardList(const std::vector<int32_t>& keyCardList);
  void SetLike(const DeckRecipeContentViewItemModel& data);
  void SetFavorite(const DeckRecipeContentViewItemModel& data, bool anim);

  void OnPressLike() { onPressLike.Invoke(data); }
  void OnPressFavorite() { onPressFavorite.Invoke(data); }
  void OnPressCard(CardDetailViewModel& model) { onPressCard.Invoke(data, model); }

  eng::Ref<eng::ui::Text> m_DeckName;
  eng::Ref<eng::ui::Text> m_PlayerName;
  eng::Ref<eng::ui::Text> m_ShareData;
  eng::Ref<eng::ui::Text> m_ShareNum;
  eng::Ref<DeckRecipeLikeButtonViewItem> m_LikeItem;
  eng::Ref<DeckRecipeFavoriteButtonViewItem> m_FavoriteItem;
  eng::Ref<eng::ui::Text> m_MinionNum;
  eng::Ref<eng::ui::Text> m_SpellNum;
  eng::Ref<eng::ui::Text> m_RelicNum;
  eng::Ref<eng::ui::Text> m_ArcType;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<DeckDetailCostGaugeCollection> m_CostGraf;
  eng::Ref<DeckDetailExpansionCollection> m_UseExpansionImages;
  std::vector<eng::Ref<DeckRecipeKeyCardViewItem>> m_KeyCards;

  eng::Fresh<eng::ui::Event<const DeckRecipeModelPtr&>> onPressLike;
  eng::Fresh<eng::ui::Event<const DeckRecipeModelPtr&>> onPressFavorite;
  eng::Fresh<eng::ui::Event<const DeckRecipeModelPtr&, CardDetailViewModel&>> onPressCard;
  eng::Fresh<DeckRecipeModelPtr> data;

 private:
  // The widgets' presses reach this item's handlers once.
  void BindParts();
  eng::Transient<bool> bound_;
};

namespace layouts {
// The full cell on `node`: texts, both buttons, counts, arch type, factions, cost curve, card packs and
// `keyCardSlots` key card slots.
DeckRecipeContentViewItem& BuildDeckRecipeContent(eng::PrefabNode node, int32_t keyCardSlots);
// The favourite button alone, with its "Favorite" trigger, for the screens that mark favourites.
DeckRecipeFavoriteButtonViewItem& BuildDeckRecipeFavoriteButton(eng::PrefabNode node);
}  // namespace layouts

}  // namespace Vantor
