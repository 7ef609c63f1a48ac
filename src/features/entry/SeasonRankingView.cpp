/*
 * Turns rank missions into row data and draws them together with the local player's standing. A
 * mission becomes a SeasonRankingItemData, the view model keeps these in the order received, and
 * the view's Setup creates the rows in reverse, so the last item ends up on top. Indexes passed
 * between GetMyRankingIndex and ScrollToIndex follow the model's order, not the order of the row
 * objects. Player and master data may each be absent, and the code falls back to zeros or leaves
 * parts out.
 */
#include "features/entry/SeasonRankingView.h"

#include <string>
#include <utility>

#include "assets/PathUtility.h"
#include "core/korvet/Format.h"
#include "core/korvet/ScrollRectExtension.h"
#include "data/master/MasterDataManager.h"
#include "data/master/MasterDataSet.h"
#include "data/master/RewardType.h"
#include "data/player/PlayerDataManager.h"
#include "data/player/PlayerDataSet.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Ease.h"

namespace Vantor {

namespace rank_view {

// Rank 7 gives "ui_rank_lbl_07".
std::string RankLabelSprite(int32_t rankId) { return Korvet::Format("ui_rank_lbl_{0:D2}", rankId); }

// A linear search in which a miss is an ordinary result: the view also asks for the rank below the
// player's, which need not exist.
std::shared_ptr<MasterData::MRank> FindRank(int32_t id) {
  const auto master = MasterDataManager::MasterDataSet();
  if (!master || !master->m_rank_list) return nullptr;
  for (const auto& row : *master->m_rank_list)
    if (row && row->id == id) return row;
  return nullptr;
}

}  // namespace rank_view

namespace {

// Null while there is no player data set; callers test for it.
std::shared_ptr<PlayerData::TPlayer> LocalPlayer() {
  const auto set = PlayerDataManager::GetPlayerDataSet();
  return set ? set->t_player : nullptr;
}

}  // namespace

// The mission's `num` is the rank to reach. If rank 4 has a range_max of 1499, a mission with num
// 5 gets a rankingPoint of 1500. Without master data the asset and the point stay 0.
SeasonRankingItemData::SeasonRankingItemData(const MasterData::MMission& mission)
    : rankingID(mission.num),
      rewardID(mission.reward1_id),
      rewardCount(mission.reward1_num),
      rewardType(mission.reward1_type) {
  const auto master = MasterDataManager::MasterDataSet();
  if (!master) return;
  rankingAsset = master->GetRank(rankingID)->asset_id;
  // The rank below ends one short of where this one starts; below the lowest the placeholder's 0 gives 1.
  rankingPoint = master->GetRank(rankingID - 1)->range_max + 1;
}

std::shared_ptr<SeasonRankingViewModel> SeasonRankingViewModel::Build() {
  auto model = std::make_shared<SeasonRankingViewModel>();
  // Only the rank point board has a season.
  model->menuDatas = {RankingMenuScrollItemData(RankingType::RankPoint)};
  return model;
}

// With items for ranks 2, 3 and 4 and a player of rank 3 the result is 1. Before the fetch there
// are no items, so it is -1.
int32_t SeasonRankingViewModel::GetMyRankingIndex() const {
  const auto player = LocalPlayer();
  if (!itemDatas || !player) return -1;
  for (size_t i = 0; i < itemDatas->size(); ++i)
    if ((*itemDatas)[i] && (*itemDatas)[i]->rankingID == player->m_rank_id) return static_cast<int32_t>(i);
  return -1;
}

void SeasonRankingScrollViewItem::Setup(const SeasonRankingItemData& data, IManagedResourceUser& user) {
  if (m_RankPoint) m_RankPoint->SetText(std::to_string(data.rankingPoint));
  if (!ManagedImageExtension::IsNullOrEmpty(&m_RankImage))
    m_RankImage.LoadAsync(user, PathUtility::GetRankImagePath(data.rankingAsset), false);
  // A title is shown as a prefab, other rewards as an icon with a count. Each branch switches both
  // anchors, so one block does not stay visible behind the other.
  if (data.rewardType == static_cast<int32_t>(RewardType::TITLE)) {
    if (m_RewardAnchor) m_RewardAnchor->SetActive(false);
    if (m_TitleAnchor) {
      m_TitleAnchor->SetActive(true);
      const auto master = MasterDataManager::MasterDataSet();
      const int32_t asset = master ? master->GetTitle(data.rewardID)->asset_id : 0;
      // Kept for later calls on the same row. It needs the anchor's transform as parent, which is
      // why it is made inside the anchor check.
      if (!*m_Title) *m_Title = std::make_shared<ManagedPrefab<>>(this, false, &m_TitleAnchor->transform());
      (*m_Title)->LoadAsync(user, PathUtility::GetTitlePrefabPath(asset), nullptr);
    }
  } else {
    if (m_RewardAnchor) m_RewardAnchor->SetActive(true);
    if (m_TitleAnchor) m_TitleAnchor->SetActive(false);
    if (ManagedAtlasSpriteExtension::IsEnable(&m_RewardIcon))
      m_RewardIcon.LoadAsync(user, "Atlas/UIPartsItem/UIPartsItem", Korvet::Format("item_icon_{0:D2}", data.rewardID),
                             false);
    // The no-break space keeps the X and the number on one line.
    if (m_RewardCount) m_RewardCount->SetText("X\u00A0" + std::to_string(data.rewardCount));
  }
  if (ManagedAtlasSpriteExtension::IsEnable(&m_RankImageName))
    m_RankImageName.LoadAsync(user, rank_view::kRankAtlas, rank_view::RankLabelSprite(data.rankingID), false);
  const auto player = LocalPlayer();
  // A player of rank 5 gets this text on the rows for rank 5 and below. It is not reset elsewhere,
  // which works because the view makes new row objects at each Setup.
  if (m_RewardTitle && player && player->m_rank_id >= data.rankingID) m_RewardTitle->SetText("已达成");
}

void SeasonRankingView::Setup(std::shared_ptr<SeasonRankingViewModel> _model) {
  model = std::move(_model);
  if (m_MyRankingArea) m_MyRankingArea->SetActive(true);
  if (m_MenuScrollView && model) m_MenuScrollView->Setup(this, model->menuDatas);

  for (auto& row : *m_Rows)
    if (row) {
      // Hidden first, so the old row is out of sight whenever the destruction takes effect.
      row->sceneObject().SetActive(false);
      eng::Destroy(row->sceneObject());
    }
  m_Rows->clear();
  if (m_PrefabScrollViewItem && m_ScrollViewRoot && model && model->itemDatas && !model->itemDatas->empty()) {
    const auto& items = *model->itemDatas;
    // Reversed so that item 0 becomes the bottom row, the end from which ScrollToIndex counts.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (!*it) continue;
      auto& row = eng::Instantiate(*m_PrefabScrollViewItem, &m_ScrollViewRoot->transform());
      row.sceneObject().SetActive(true);
      row.transform().SetLocalScale({1, 1, 1});
      row.Setup(**it, *this);
      m_Rows->emplace_back(&row);
    }
    const eng::Vector2 size = m_ScrollViewRoot->sizeDelta();
    // Sized by the rows really made, since null items are skipped: five rows give a height of
    // 1200. The width is kept.
    m_ScrollViewRoot->SetSizeDelta({size.x, static_cast<float>(m_Rows->size()) * 240.0f});
  }

  const auto player = LocalPlayer();
  const int32_t rankId = player ? player->m_rank_id : 0;
  const auto rank = rank_view::FindRank(rankId);
  if (!ManagedImageExtension::IsNullOrEmpty(&m_RankImage)) {
    // A rank the table lacks has no image to show.
    if (rank && rank->asset_id != 0) {
      // An earlier Setup may have hidden the image, so it is switched on again.
      m_RankImage.m_Image->sceneObject().SetActive(true);
      m_RankImage.LoadAsync(*this, PathUtility::GetRankImagePath(rank->asset_id), false);
    } else {
      m_RankImage.m_Image->sceneObject().SetActive(false);
    }
  }
  if (ManagedAtlasSpriteExtension::IsEnable(&m_RankName))
    m_RankName.LoadAsync(*this, rank_view::kRankAtlas, rank_view::RankLabelSprite(rankId), false);
  if (m_playerPointText) m_playerPointText->SetText(std::to_string(player ? player->player_point : 0));
  if (m_ratingPointText) m_ratingPointText->SetText(std::to_string(player ? player->rating_point : 0));
  if (Korvet::nsGuageSlider* gauge = m_rankingGuageSlider.get()) {
    gauge->Setup();
    // The gauge covers only the current rank. With a range_max of 999 below and 1499 here, a
    // rating of 1200 stands at 201 of 500, about 40 percent. Without a lower rank it starts at 0.
    const auto below = rank_view::FindRank(rankId - 1);
    gauge->SetMinValue(below ? static_cast<float>(below->range_max) : 0.0f);
    gauge->SetMaxValue(rank ? static_cast<float>(rank->range_max) : 0.0f);
    // Set last, when both bounds already belong to the current rank.
    gauge->SetValue(static_cast<float>(player ? player->rating_point : 0));
  }
  m_State = State::Wait;
}

void SeasonRankingView::ScrollToIndex(int32_t index) {
  Korvet::ScrollRectExtension::ScrollToIndexV(m_RankPointScrollView, index, static_cast<int32_t>(m_Rows->size()), 1.0f,
                                             tw::Ease::OutCirc);
}

}  // namespace Vantor
