#pragma once
// The deck summary widget of the room lobby, the weekend challenge and the stage select: the deck's name,
// factions, card counts against the deck size, cost curve, expansions, avatar and card back.

#include <memory>

#include "assets/ManagedPrefab.h"
#include "cards/DeckDetailWidgets.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

class DeckDetailViewModel;

class BattleLobbyDeckViewItem : public eng::ComponentT<BattleLobbyDeckViewItem, UIBaseBehaviour> {
 public:
  // Attaches under `parent` and fills the widget; a null model changes nothing.
  void Setup(IBehaviour* parent, std::shared_ptr<DeckDetailViewModel> model);

  // Created on first use, with the item as owner, under their anchors.
  ManagedPrefab<eng::SceneObject>& Avatar();
  ManagedPrefab<eng::SceneObject>& Sleeve();

  std::shared_ptr<DeckDetailViewModel> model;
  eng::Ref<eng::ui::Text> m_DeckName;
  eng::Ref<eng::ui::Image> m_InfluenceImage;  // not filled
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::Transform> m_CardbackAnchor;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<eng::ui::Text> m_CardNum;
  eng::Ref<eng::ui::Text> m_CardNumMax;
  eng::Ref<eng::ui::Text> m_MinionNum;
  eng::Ref<eng::ui::Text> m_SpellNum;
  eng::Ref<eng::ui::Text> m_RelicNum;
  eng::Ref<DeckDetailCostGaugeCollection> m_CostGraf;
  eng::Ref<DeckDetailExpansionCollection> m_UseExpansionImages;

 private:
  void SetupAvatar();
  void SetupCardBack();

  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
  eng::Transient<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Sleeve;
};

}  // namespace Vantor
