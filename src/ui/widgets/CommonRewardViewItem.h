/*
 * Declares a widget that shows one reward at a time, in whichever slot fits its kind. Sprites are
 * held by value, while prefab loaders sit behind getters that create them on demand. Callers run
 * Setup with a model and subscribe to onPressCard to hear about card presses.
 */
#pragma once
// The reward item: one picture slot for the reward's kind, its name, count and description.

#include <memory>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedCard.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/widgets/CommonRewardViewItemModel.h"

namespace Vantor {

// A forward declaration is enough, as this header only takes the class by reference.
class CardDetailViewModel;

class CommonRewardViewItem : public eng::ComponentT<CommonRewardViewItem, UIBaseBehaviour> {
 public:
  CommonRewardViewItem() = default;
  CommonRewardViewItem(const CommonRewardViewItem& other);
  ~CommonRewardViewItem() override;

  // Shares ownership of the model and may be called again to show another reward.
  void Setup(IBehaviour* _parent, std::shared_ptr<CommonRewardViewItemModel> _model);
  // A card reward: raises onPressCard with the card's detail model; anything else does nothing.
  void OnPressCard();
  void OnPressCard(CardDetailViewModel& _model);

  // Null before the first Setup and after a Setup with a null model.
  const std::shared_ptr<CommonRewardViewItemModel>& model() const { return model_; }
  ManagedAtlasSprite& ItemImage() { return m_ItemImage; }
  // Creates the loader when there is none yet, so calling it is not a pure read.
  ManagedCard& CardPrefab();
  ManagedPrefab<eng::SceneObject>& Icon();
  ManagedAtlasSprite& SleeveImage() { return m_SleeveImage; }
  ManagedPrefab<eng::SceneObject>& Sleeve();
  ManagedPrefab<eng::SceneObject>& Special();
  ManagedAtlasSprite& TitleImage() { return m_TitleImage; }
  ManagedPrefab<eng::SceneObject>& Avatar();
  UIEvent::OnPressCard& onPressCard() { return m_OnPressCard; }

  ManagedAtlasSprite m_ItemImage;
  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<eng::Transform> m_IconAnchor;
  ManagedAtlasSprite m_SleeveImage;
  // When wired, this takes precedence over m_SleeveImage and the sleeve is loaded as a prefab.
  eng::Ref<eng::Transform> m_SleeveAnchor;
  eng::Ref<eng::Transform> m_SpecialAnchor;
  ManagedAtlasSprite m_TitleImage;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::ui::Text> m_ItemName;
  eng::Ref<eng::ui::Text> m_Num;
  eng::Ref<eng::Transform> m_Count;
  eng::Ref<eng::ui::Text> m_Description;
  eng::Ref<eng::SceneObject> m_GotObject;
  // Listeners added here are not carried over to a copy of the item.
  UIEvent::OnPressCard m_OnPressCard;

 private:
  void HideAll();
  void SetupCard();
  // Also serves as the identity check for card loads: a finished load counts only if its model is
  // still this one.
  std::shared_ptr<CommonRewardViewItemModel> model_;
  // The loaders stay null until their getter is first called, so kinds never shown cost nothing.
  std::unique_ptr<ManagedCard> m_CardPrefab;
  std::unique_ptr<ManagedPrefab<eng::SceneObject>> m_Icon;
  std::unique_ptr<ManagedPrefab<eng::SceneObject>> m_Sleeve;
  std::unique_ptr<ManagedPrefab<eng::SceneObject>> m_Special;
  std::unique_ptr<ManagedPrefab<eng::SceneObject>> m_Avatar;
  // The face this item listens to, and the listener's token there.
  eng::Ref<CardView> pressSource_;
  // 0 while there is no subscription.
  int pressToken_ = 0;
};

}  // namespace Vantor
