#pragma once
// The rows of the rankings screen: the position badge, the three player rows (rank points, player points,
// deck share counts) with their avatar, rank, title and the "my_rank" call-out, the card-use row with its
// card face, the four pooled lists, and the faction win-rate gauge.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedCard.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "cards/CardDetailViewModel.h"
#include "core/app/CardEnums.h"
#include "data/master/MCard.h"
#include "features/home/ranking/RankingViewModel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/core/Fresh.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Controls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/events/UIEvent.h"
#include "ui/widgets/ScrollItemBase.h"
#include "ui/widgets/ScrollViewBase.h"

namespace Vantor {

class IManagedResourceUser;

// A position badge for one range of positions (bounds included).
class RankingIconViewItem : public eng::ComponentT<RankingIconViewItem, UIBaseBehaviour> {
 public:
  // With an owner the badge shows rank `rankId`'s picture and name; without one the position number and icon.
  void Setup(int32_t ranking, IManagedResourceUser* owner, int32_t rankId);
  bool Serves(int32_t ranking) const { return m_MinRanking <= ranking && ranking <= m_MaxRanking; }

  int32_t m_MinRanking = 0;
  int32_t m_MaxRanking = 0;
  eng::Ref<eng::ui::Text> m_Ranking;
  ManagedAtlasSprite m_Icon;
  ManagedImage m_RankImageBig;
  ManagedAtlasSprite m_RankImageName;
};

class RankingScrollViewItemAnimation : public eng::ComponentT<RankingScrollViewItemAnimation, eng::Behaviour> {
 public:
  static const int32_t kPlayer;
  static const int32_t kOther;
  static const int32_t kMyRank;

  void Play(int32_t trigger) {
    if (m_Animator) m_Animator->SetTrigger(trigger);
  }
  eng::Ref<eng::anim::Animator> m_Animator;
};

// Shows each badge of `items` whose range holds `ranking`; hides the others.
void SetupRankingBadges(const std::vector<eng::Ref<RankingIconViewItem>>& items, int32_t ranking,
                        IManagedResourceUser* owner, int32_t rankId);
// The logged-in player's id; 0 without player data.
int64_t RankingLocalPlayerId();

// What the three player rows share; Data is one of the three player row records.
template <class Data>
class RankingPlayerScrollViewItem : public ScrollItemBase<Data> {
 public:
  RankingPlayerScrollViewItem() = default;
  RankingPlayerScrollViewItem(const RankingPlayerScrollViewItem&) = default;

  void OnSetup(const Data& data) override;
  ManagedPrefab<eng::SceneObject>& Avatar();
  ManagedPrefab<eng::SceneObject>& Title();

  std::vector<eng::Ref<RankingIconViewItem>> m_RankingItems;
  ManagedImage m_RankImage;
  eng::Ref<eng::Transform> m_AvatarAnchor;
  eng::Ref<eng::ui::Text> m_UserName;
  eng::Ref<eng::Transform> m_TitleAnchor;
  eng::Ref<RankingScrollViewItemAnimation> m_Animator;

 protected:
  virtual eng::ui::Text* PointsText() const = 0;
  virtual int64_t Points(const Data& data) const = 0;
  // RankPoint rows show the player's rank in the badge.
  virtual bool BadgeShowsRank() const { return false; }

 private:
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Avatar;
  eng::Fresh<std::unique_ptr<ManagedPrefab<eng::SceneObject>>> m_Title;
};

class RankingRankPointScrollViewItem
    : public eng::ComponentT<RankingRankPointScrollViewItem, RankingPlayerScrollViewItem<RankingRankPointScrollCellData>> {
 public:
  eng::Ref<eng::ui::Text> m_RankPoint;

 protected:
  eng::ui::Text* PointsText() const override { return m_RankPoint.get(); }
  int64_t Points(const RankingRankPointScrollCellData& d) const override { return d.rankPoint; }
  bool BadgeShowsRank() const override { return true; }
};

class RankingPlayerPointScrollViewItem
    : public eng::ComponentT<RankingPlayerPointScrollViewItem,
                             RankingPlayerScrollViewItem<RankingPlayerPointScrollCellData>> {
 public:
  eng::Ref<eng::ui::Text> m_PlayerPoint;

 protected:
  eng::ui::Text* PointsText() const override { return m_PlayerPoint.get(); }
  int64_t Points(const RankingPlayerPointScrollCellData& d) const override { return d.playerPoint; }
};

class RankingDeckShareNumScrollViewItem
    : public eng::ComponentT<RankingDeckShareNumScrollViewItem,
                             RankingPlayerScrollViewItem<RankingDeckShareNumScrollCellData>> {
 public:
  // Bound to the row's button: the row's player's shared decks.
  void OnPressDeckRecipe();

  eng::Ref<eng::ui::Text> m_DeckShareNum;
  UIEvent::OnPressRankingUser m_OnPressDeckRecipe;

 protected:
  eng::ui::Text* PointsText() const override { return m_DeckShareNum.get(); }
  int64_t Points(const RankingDeckShareNumScrollCellData& d) const override { return d.deckShareNum; }
};

class RankingCardUseRateScrollViewItem
    : public eng::ComponentT<RankingCardUseRateScrollViewItem, ScrollItemBase<RankingCardUseRateScrollCellData>> {
 public:
  RankingCardUseRateScrollViewItem() = default;
  RankingCardUseRateScrollViewItem(const RankingCardUseRateScrollViewItem& other);

  void OnSetup(const RankingCardUseRateScrollCellData& data) override;
  // Bound to the row's button.
  void OnPressCard();
  // The faction's name and the card type's, a line break, then the tribes joined by ",".
  static std::string GetCardInfoText(const MasterData::MCard& card);

  std::vector<eng::Ref<RankingIconViewItem>> m_RankingItems;
  eng::Ref<eng::ui::Text> m_CardUseRate;
  eng::Ref<eng::ui::Text> m_CardName;
  eng::Ref<eng::ui::Text> m_InfoText;
  eng::Ref<eng::Transform> m_CardAnchor;
  ManagedAtlasSprite m_InfluenceImage;
  UIEvent::OnPressCard m_OnPressCard;

 private:
  eng::Fresh<std::unique_ptr<ManagedCard>> m_Card;
};

class RankingRankPointScrollView
    : public eng::ComponentT<RankingRankPointScrollView,
                             ScrollViewBase<RankingRankPointScrollViewItem, RankingRankPointScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
};

class RankingPlayerPointScrollView
    : public eng::ComponentT<RankingPlayerPointScrollView,
                             ScrollViewBase<RankingPlayerPointScrollViewItem, RankingPlayerPointScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
};

class RankingCardUseRateScrollView
    : public eng::ComponentT<RankingCardUseRateScrollView,
                             ScrollViewBase<RankingCardUseRateScrollViewItem, RankingCardUseRateScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  UIEvent::OnPressCard m_OnPressCard;

 protected:
  void OnCreateUIItem(RankingCardUseRateScrollViewItem* item) override;
};

class RankingDeckShareNumScrollView
    : public eng::ComponentT<RankingDeckShareNumScrollView,
                             ScrollViewBase<RankingDeckShareNumScrollViewItem, RankingDeckShareNumScrollCellData>> {
 public:
  eng::Ref<eng::ui::ScrollRect> m_ScrollRect;
  UIEvent::OnPressRankingUser m_OnPressDeckRecipe;

 protected:
  void OnCreateUIItem(RankingDeckShareNumScrollViewItem* item) override;
};

// The faction win rates as stacked gauge layers and one text line per faction.
class RankingOrgWinRateViewItem : public eng::ComponentT<RankingOrgWinRateViewItem, UIBaseBehaviour> {
 public:
  void Setup(const RankingOrgWinRateViewModel& model);
  void Reset(const std::string& text);

  std::vector<Org> m_DispOrgs;
  std::vector<eng::Ref<eng::ui::Image>> m_GaugeImages;
  eng::Ref<eng::ui::Text> m_RateText;
  std::vector<eng::Ref<eng::SceneObject>> m_DispItems;
  eng::Ref<ScrollViewNoItem> m_NoItem;
};

// The faction's name text; empty for NONE and NEUTRAL.
std::string RankingOrgName(Org org);

}  // namespace Vantor
