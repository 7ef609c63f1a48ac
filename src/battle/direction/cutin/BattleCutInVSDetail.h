#pragma once
// One side's panel in the versus cut-in: name, battle points, factions, rank emblem and title.

#include <memory>

#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace Vantor {

struct Player;
class DeckDetailOrgViewItem;

class BattleCutInVSDetail : public eng::ComponentT<BattleCutInVSDetail, UIBaseBehaviour> {
 public:
  BattleCutInVSDetail() = default;
  BattleCutInVSDetail(const BattleCutInVSDetail& other);

  // Attaches under `parent`, which owns the panel from then on, and shows the room player.
  void Setup(IBehaviour* parent, const Player& roomPlayer);

  DeckDetailOrgViewItem* orgViewItem() const;
  ManagedImage& rank() { return m_Rank; }
  // Created on first use, with the panel as owner, uncached, placed under the title anchor.
  ManagedPrefab<eng::SceneObject>& title();

  eng::Ref<eng::ui::Text> nameText;
  eng::Ref<eng::ui::Text> battlePointText;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  ManagedImage m_Rank;
  eng::Ref<eng::Transform> titleAnchor;

 private:
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
};

}  // namespace Vantor
