#pragma once
// The profile block of one battle participant in the battle menu and the mulligan screen: icon, rank
// emblem and label, title, name, rating, the deck's factions, cost curve and card counts, and in rank
// battles the win streak. Every part is optional.

#include <cstdint>
#include <memory>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "cards/DeckDetailWidgets.h"
#include "core/tree/UIBaseBehaviour.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"

namespace eng {
class PrefabNode;
}

namespace Vantor {

class BattleData;
class BattleDataManager;

class BattleMenuPlayerDetail : public eng::ComponentT<BattleMenuPlayerDetail, UIBaseBehaviour> {
 public:
  static constexpr const char* kRankAtlas = "Atlas/UIRank/UIRank";

  BattleMenuPlayerDetail() = default;
  BattleMenuPlayerDetail(const BattleMenuPlayerDetail& other);

  // Attaches under `parent` and fills the block from that side's room record.
  void Setup(IBehaviour* parent, const BattleData& playerData, const BattleDataManager& battleDataManager);

  // The slots are made on first use, on their anchors.
  ManagedPrefab<>& avatar();
  ManagedPrefab<>& title();
  ManagedImage& rank() { return m_Rank; }
  ManagedAtlasSprite& rankName() { return m_RankName; }
  DeckDetailOrgViewItem* orgViewItem() const { return m_OrgViewItem.get(); }
  DeckDetailCostGaugeCollection* costGraf() const { return m_CostGraf.get(); }
  eng::ui::Text* minionNumText() const { return m_MinionNumText.get(); }
  eng::ui::Text* spellNumText() const { return m_SpellNumText.get(); }
  eng::ui::Text* relicNumText() const { return m_RelicNumText.get(); }
  eng::ui::Text* win_streak_count() const { return m_Win_streak_count.get(); }

  eng::Ref<eng::Transform> avatarAnchor;
  eng::ui::Text* playerName() const { return playerNameText.get(); }
  eng::Ref<eng::ui::Text> playerNameText;
  ManagedImage m_Rank;
  ManagedAtlasSprite m_RankName;
  eng::Ref<eng::Transform> titleAnchor;
  eng::Ref<eng::ui::Text> battlePoint;
  eng::Ref<DeckDetailOrgViewItem> m_OrgViewItem;
  eng::Ref<DeckDetailCostGaugeCollection> m_CostGraf;
  eng::Ref<eng::ui::Text> m_MinionNumText;
  eng::Ref<eng::ui::Text> m_SpellNumText;
  eng::Ref<eng::ui::Text> m_RelicNumText;
  eng::Ref<eng::ui::Text> m_Win_streak_count;

 private:
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Avatar;
  eng::Transient<std::unique_ptr<ManagedPrefab<>>> m_Title;
};

namespace layouts {
// The whole block on `node`: anchors, emblem and label images, texts, factions and cost curve.
BattleMenuPlayerDetail& BuildBattleMenuPlayerDetail(eng::PrefabNode node);
}  // namespace layouts

}  // namespace Vantor
