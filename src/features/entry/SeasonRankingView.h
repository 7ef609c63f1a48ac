#pragma once
// The season ranking screen's model and view: the player's standing (rank image, name plate, points and a
// gauge of the rating within the rank) and the rank milestones of the player's rank missions, the highest
// on top, each with the rating that reaches it and its reward.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "assets/ManagedAtlasSprite.h"
#include "assets/ManagedImage.h"
#include "assets/ManagedPrefab.h"
#include "core/korvet/nsGuageSlider.h"
#include "core/tree/UIBaseBehaviour.h"
#include "data/master/MissionRecords.h"
#include "data/master/ProfileRecords.h"
#include "features/home/RankingMenuScrollView.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/RectTransform.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "ui/view/AnimatorView.h"

namespace Vantor {

class IManagedResourceUser;

// One milestone row, from the master mission of a rank mission.
struct SeasonRankingItemData {
  SeasonRankingItemData() = default;
  explicit SeasonRankingItemData(const MasterData::MMission& mission);

  int32_t rankingID = 0;    // the rank the milestone reaches
  int32_t rankingAsset = 0;
  int32_t rankingPoint = 0;  // the rating at which that rank starts
  int32_t rewardID = 0;
  int32_t rewardCount = 0;
  int32_t rewardType = 0;  // a RewardType
};

class SeasonRankingViewModel {
 public:
  // One carousel cell, the rank point ranking; no rows yet.
  static std::shared_ptr<SeasonRankingViewModel> Build();

  // The index of the first row of the player's rank; -1 when none.
  int32_t GetMyRankingIndex() const;

  std::optional<std::vector<std::shared_ptr<SeasonRankingItemData>>> itemDatas;  // none until fetched
  std::vector<RankingMenuScrollItemData> menuDatas;
};

class SeasonRankingScrollViewItem : public eng::ComponentT<SeasonRankingScrollViewItem, UIBaseBehaviour> {
 public:
  void Setup(const SeasonRankingItemData& data, IManagedResourceUser& user);

  ManagedImage m_RankImage;
  ManagedAtlasSprite m_RankImageName;
  eng::Ref<eng::ui::Text> m_RankPoint;
  ManagedAtlasSprite m_RewardIcon;
  eng::Ref<eng::ui::Text> m_RewardCount;
  eng::Ref<eng::ui::Text> m_RewardTitle;
  eng::Ref<eng::SceneObject> m_RewardAnchor;
  eng::Ref<eng::SceneObject> m_TitleAnchor;
  // Made on first use, instantiating under the title block.
  eng::Transient<std::shared_ptr<ManagedPrefab<>>> m_Title;
};

class SeasonRankingView : public eng::ComponentT<SeasonRankingView, AnimatorView> {
 public:
  enum class State : int32_t { Wait = 0 };

  // Again with the rows once they are fetched: the rows of an earlier call are replaced.
  void Setup(std::shared_ptr<SeasonRankingViewModel> model);
  // Scrolls the rows to the index, counted from the bottom row, over 1 s; -1 goes to the bottom.
  void ScrollToIndex(int32_t index);

  void OnPressMyRanking() { m_OnPressMyRanking.Invoke(); }
  void OnPressClose() { m_OnPressClose.Invoke(); }

  // The rows made by the last Setup, top first.
  const std::vector<eng::Ref<SeasonRankingScrollViewItem>>& rows() const { return *m_Rows; }
  State state() const { return m_State; }

  eng::Ref<SeasonRankingScrollViewItem> m_PrefabScrollViewItem;
  eng::Ref<eng::RectTransform> m_ScrollViewRoot;
  eng::Ref<eng::SceneObject> m_MyRankingArea;
  eng::Ref<RankingMenuScrollView> m_MenuScrollView;
  eng::Ref<eng::ui::ScrollRect> m_RankPointScrollView;
  eng::Ref<eng::ui::Text> m_playerPointText;
  eng::Ref<eng::ui::Text> m_ratingPointText;
  ManagedImage m_RankImage;
  ManagedAtlasSprite m_RankName;
  eng::Ref<Korvet::nsGuageSlider> m_rankingGuageSlider;

  eng::ui::Event<> m_OnPressMyRanking;
  eng::ui::Event<> m_OnPressClose;
  std::shared_ptr<SeasonRankingViewModel> model;

 private:
  eng::Transient<std::vector<eng::Ref<SeasonRankingScrollViewItem>>> m_Rows;
  State m_State = State::Wait;
};

// Shared by the ranking screens.
namespace rank_view {
inline constexpr const char* kRankAtlas = "Atlas/UIRank/UIRank";
// "ui_rank_lbl_" and the rank id in two digits.
std::string RankLabelSprite(int32_t rankId);
// The first row of the master rank table with the id; none (and no log line) when the table lacks it.
std::shared_ptr<MasterData::MRank> FindRank(int32_t id);
}  // namespace rank_view

}  // namespace Vantor
