#pragma once
// The card detail's half modal: the card large with its texts, skills, flavour block and animated figure, and the
// buttons for voice, motion, enlarging, crafting, disassembling and searching. It draws the model and turns presses and
// flicks into events; the presenter decides.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedCard.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "assets/ManagedSkeleton.h"
#include "assets/ManagedVoice.h"
#include "cards/CardDetailViewModel.h"
#include "cards/CardSkillViewItem.h"
#include "core/app/ConstDefines.h"
#include "core/korvet/ActorAnimation.h"
#include "core/tree/UIBaseBehaviour.h"
#include "features/deck/card/SmallCardWidgets.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Assets.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Text.h"
#include "platform/kits/skel/SkeletonAnimation.h"
#include "ui/animation/UIFlickModalAnimation.h"
#include "ui/events/UIEvent.h"
#include "ui/view/ViewBase.h"
#include "ui/widgets/CommonButtonViewItem.h"

namespace kit::gesture {
class Gesture;
struct GestureEventArgs;
}  // namespace kit::gesture

namespace Vantor {

// The figure of a minion or relic, playing its idle loop; each press plays the next motion it has once.
class CardDetailMinionViewItem : public eng::ComponentT<CardDetailMinionViewItem, UIBaseBehaviour>,
                                 public ICompleteAnimationHandler {
 public:
  static constexpr const char* kGrayscaleRate = "_GrayscaleRate";

  CardDetailMinionViewItem() = default;
  CardDetailMinionViewItem(const CardDetailMinionViewItem& other);

  void Setup(IBehaviour* parent, const CardDetailViewModel& model);
  void Empty();
  void ChangeNextMotion();
  // A one-shot motion ended: back to the idle loop, the chosen motion kept for the next press.
  void OnComplete() override;

  ActorAnimation* actorAnimation() const { return m_ActorAnimation.get(); }
  ActorAnimeType nowAnimationType = ActorAnimeType::Idling;

  ManagedSkeleton m_Skeleton;
  std::shared_ptr<eng::Material> material = eng::Material::Create("UI/Grayscale");

 private:
  void OnSkeletonLoaded();

  eng::Ref<ActorAnimation> m_ActorAnimation;
};

class CardFlavorContentViewItem : public eng::ComponentT<CardFlavorContentViewItem, UIBaseBehaviour> {
 public:
  CardFlavorContentViewItem() = default;
  CardFlavorContentViewItem(const CardFlavorContentViewItem& other);

  void Setup(IBehaviour* parent, const ICard& card, const MasterData::MExpansion* expansion,
             const MasterData::MVoiceActor* voiceActor, const MasterData::MIllustrator* illustrator);

  eng::Ref<eng::ui::Text> m_FlavorText;
  eng::Ref<eng::ui::Text> m_PackTitleText;
  eng::Ref<eng::ui::Text> m_PackNameText;
  eng::Ref<eng::ui::Text> m_RarityText;
  eng::Ref<eng::ui::Text> m_VoiceActorTitleText;
  eng::Ref<eng::ui::Text> m_VoiceActorNameText;
  eng::Ref<eng::ui::Text> m_IllustratorTitleText;
  eng::Ref<eng::ui::Text> m_IllustratorNameText;
  ManagedImage m_PackIcon;
};

class CardDetailView : public eng::ComponentT<CardDetailView, ViewBase> {
 public:
  enum class CardDetailMenuEvent : int32_t {
    ChangeMinionMotion = 0,
    PlayCharaVoice = 1,
    CardScale = 2,
    CardSearch = 3
  };
  using Place = ConstDefines::CardDetailPlace;

  static constexpr const char* kVoiceCue = "CardDetail";
  static constexpr const char* kOrgAtlas = "Atlas/UICommon/UICommon";

  CardDetailView() = default;
  CardDetailView(const CardDetailView& other);

  void Setup(Place place, std::shared_ptr<CardDetailViewModel> model);
  void SetupArrow(bool first, bool last);
  // The places with the craft and disassemble parts, and those whose enlarge button needs an owned, coloured card.
  static bool HasGenerateArea(Place place);
  static bool EnlargeNeedsOwnedCard(Place place);

  // Bound in the layout.
  void OnPressMotion();
  void OnPressVoice();
  void OnPressScale();
  void OnPressSearch();
  void OnPressCloseButton();
  void OnPressLeftArrow();
  void OnPressRightArrow();
  void OnFlickGesture(kit::gesture::Gesture& gesture, const kit::gesture::GestureEventArgs& args);
  // A horizontal flick on the modal; acts only toward a card the arrows offer.
  void Flick(UIEvent::FlickDirection direction);

  // Created on first use under their anchors.
  ManagedCard& cardPrefab();
  ManagedPrefab<>& coverPrefab();
  ManagedVoice& voice();
  const std::vector<std::unique_ptr<ManagedPrefab<CardSkillViewItem>>>& skillItemList() const {
    return m_SkillItemList;
  }
  const std::shared_ptr<CardDetailViewModel>& model() const { return m_Model; }
  Place place() const { return m_Place; }

  eng::Ref<eng::ui::Text> m_NameText;
  ManagedAtlasSprite m_OrgImage;
  eng::Ref<eng::ui::Text> m_OrgNameText;
  eng::Ref<eng::ui::Text> m_CardTypeText;
  eng::Ref<eng::SceneObject> m_TribeGroup;
  eng::Ref<eng::ui::Text> m_TribeText;
  eng::Ref<eng::SceneObject> m_ButtonArea;
  eng::Ref<eng::ui::Text> m_DustNumText;
  eng::Ref<CardFlavorContentViewItem> m_FlavorContent;
  eng::Ref<CardRarityViewItem> m_RarityItem;
  eng::Ref<eng::Transform> m_CoverAnchor;
  eng::Ref<eng::Transform> m_CardAnchor;
  eng::Ref<CardDetailMinionViewItem> m_MinionItem;
  eng::Ref<eng::Transform> m_SkillAnchor;
  eng::Ref<eng::SceneObject> m_NoSkillObject;
  eng::Ref<CommonButtonViewItem> m_ScaleButton;
  eng::Ref<eng::SceneObject> m_GenerateArea;
  eng::Ref<eng::Transform> m_CraftAnchor;
  eng::Ref<eng::Transform> m_DisassemblyAnchor;
  eng::Ref<eng::SceneObject> m_SearchArea;
  eng::Ref<CommonButtonViewItem> m_VoiceButton;
  eng::Ref<CommonButtonViewItem> m_CloseButton;
  eng::Ref<eng::SceneObject> m_LeftArrow;
  eng::Ref<eng::SceneObject> m_RightArrow;
  eng::Ref<eng::SceneObject> m_DetailArea;
  eng::Ref<UIFlickModalAnimation> m_FlickModalAnimation;

  UIEvent::OnPressClose m_OnPressClose;
  eng::ui::Event<CardDetailMenuEvent> m_OnPressCardDetailMenu;
  UIEvent::OnFlick m_OnFlick;

 private:
  void SetupSkills();
  // Loads the figure-card skills one after another from `next`, so that they stack in order.
  void LoadStackedSkill(size_t next, std::vector<std::pair<std::string, std::shared_ptr<MasterData::MCardSkill>>> rows);
  ManagedPrefab<CardSkillViewItem>& AddSkillItem(const std::string& set, std::shared_ptr<MasterData::MCardSkill> skill,
                                                 std::function<void()> onLoad);
  void LeaveCard(UIEvent::FlickDirection direction);

  Place m_Place = Place::HOME;
  std::shared_ptr<CardDetailViewModel> m_Model;
  std::unique_ptr<ManagedCard> m_CardPrefab;
  std::unique_ptr<ManagedPrefab<>> m_CoverPrefab;
  std::unique_ptr<ManagedVoice> m_Voice;
  std::vector<std::unique_ptr<ManagedPrefab<CardSkillViewItem>>> m_SkillItemList;
  // Bumped by every Setup, so a stacked load of an earlier card stops.
  uint64_t m_SkillGeneration = 0;
};

}  // namespace Vantor
